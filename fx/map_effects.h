// Visual effects that the game rules start on map cells (explosions, hit markers). They are
// decoration only: without a screen they do nothing, and they never change the game.
#pragma once
#include <cstdint>

void ShowExplosionAtCell(int16_t mapNr);
void ShowStationExplosionAtCell(int16_t mapNr);
void ShowHitMarkerAtCell(int16_t mapNr);

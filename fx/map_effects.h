// Visual effects that the game rules start on map cells (explosions, hit markers). They are
// decoration only: without a screen they do nothing, and they never change the game. They are
// placed in map pixels, so they stay on their cell while the view scrolls.
#pragma once
#include <cstdint>

void ShowExplosionAtCell(int16_t mapNr);         // a fleet destroyed
void ShowStationExplosionAtCell(int16_t mapNr);  // a station destroyed: larger and longer
void ShowHitMarkerAtCell(int16_t mapNr);         // a besieging fleet hit by its planet

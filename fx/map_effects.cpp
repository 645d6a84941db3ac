// Without the particle system the effects are not shown.
#include "fx/map_effects.h"

void ShowExplosionAtCell(int16_t) {}
void ShowStationExplosionAtCell(int16_t) {}
void ShowHitMarkerAtCell(int16_t) {}

#include "fx/map_effects.h"

#include "fx/particles.h"
#include "world/world.h"

namespace {

// The middle of a cell's 64 x 64 picture box, from the cell's map position.
constexpr int CELL_CENTRE = 31;

// clang-format off
const EffectPart FLEET_EXPLOSION[] = {
    {PT_MAP_SMOKE, 0, 1}, {PT_MAP_DEBRIS, 0, 1}, {PT_MAP_FLAME, 0, 1},
    {PT_MAP_FLASH, 0, 1}, {PT_MAP_SHOCKWAVE, 0, 1},
};
// A station burns in several places and for longer.
const EffectPart STATION_EXPLOSION[] = {
    {PT_MAP_SMOKE, 12, 2}, {PT_MAP_DEBRIS, 6, 2}, {PT_MAP_FLAME, 12, 1.6f},
    {PT_MAP_FLASH, 8, 2}, {PT_MAP_SHOCKWAVE, 0, 1},
};
// A hit: a short flare with sparks and a wisp of smoke; the fleet's picture stays over the
// cell, so the ring and the sparks are what shows around it.
const EffectPart HIT_MARKER[] = {
    {PT_MAP_SMOKE, 4, 0.3f}, {PT_MAP_DEBRIS, 0, 0.5f}, {PT_MAP_FLAME, 0, 0.3f},
    {PT_MAP_FLASH, 0, 1},    {PT_MAP_SHOCKWAVE, 0, 1},
};
// clang-format on

template <int N>
void ShowAtCell(const EffectPart (&parts)[N], int16_t mapNr) {
  if (!ParticlesReady() || mapNr < 0 || mapNr >= MAP_CELLS) return;
  const MapCell& c = gMap[mapNr];
  StartEffectParts(parts, N, c.X + CELL_CENTRE, c.Y + CELL_CENTRE);
}

}  // namespace

void ShowExplosionAtCell(int16_t mapNr) { ShowAtCell(FLEET_EXPLOSION, mapNr); }
void ShowStationExplosionAtCell(int16_t mapNr) { ShowAtCell(STATION_EXPLOSION, mapNr); }
void ShowHitMarkerAtCell(int16_t mapNr) { ShowAtCell(HIT_MARKER, mapNr); }

#include "rules/paths.h"

#include <cstdlib>

int16_t gPathTarget = -1;

int HexDistance(int16_t a, int16_t b) {
  if (!IsMapCell(a) || !IsMapCell(b)) return DISTANCE_NO_CELL;  // no cell is that far from anything
  const MapCell& ca = gMap[a];
  const MapCell& cb = gMap[b];
  int dr = abs(ca.Row - cb.Row);
  int dc = abs(ca.Col - cb.Col);
  // Crossing into a row of the other parity costs one column more on the side the half-cell
  // shift points away from.
  int extra = 0;
  bool aOdd = (ca.Row % 2) == 1;
  if ((ca.Row % 2) != (cb.Row % 2)) {
    if ((ca.Col < cb.Col && aOdd) || (ca.Col >= cb.Col && !aOdd)) extra = 1;
  }
  int across = dc + extra + dr / 2;
  return across > dr ? across : dr;
}

void DistanceSweep(int16_t origin) {
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    gMap[c].Distance = static_cast<int16_t>(HexDistance(origin, c));
  }
}

// A cell the flood may enter for a fleet of `owner`: visible, and free of the fleets and
// planets of other players unless it is the target, which may be attacked.
static bool Passable(int16_t cell, int16_t owner) {
  const MapCell& m = gMap[cell];
  if (!m.Visible) return false;
  if (cell == gPathTarget) return true;
  if (m.FleetNr != -1 && gFleet[m.FleetNr].Owner != owner) return false;
  if (m.PlanetNr != -1 && gPlanet[m.PlanetNr].Owner != -1 && gPlanet[m.PlanetNr].Owner != owner) {
    return false;
  }
  return true;
}

// Breadth-first: each cell is reached first by its least step count. The target is entered but
// not passed through; counts above 100 never beat the initial 101.
static void Flood(int16_t cell, int16_t step, int16_t owner) {
  static int16_t queue[MAP_CELLS];
  int head = 0;
  int tail = 0;
  gMap[cell].Distance = step;
  queue[tail++] = cell;
  while (head < tail) {
    int16_t c = queue[head++];
    if (c == gPathTarget) continue;
    int16_t s = static_cast<int16_t>(gMap[c].Distance + 1);
    if (s >= DISTANCE_UNREACHED) continue;
    for (int16_t n : gMap[c].Neighbour) {
      if (n == -1 || gMap[n].Distance <= s || !Passable(n, owner)) continue;
      gMap[n].Distance = s;
      queue[tail++] = n;
    }
  }
}

// The neighbour to step back to: the one with the least Distance; among equals the one nearest
// to the target in pixels, and among those the last in direction order. −1 in `dir` when no
// neighbour is nearer to the origin than `count`.
static int ChooseStepBack(int16_t cell, int16_t count) {
  int16_t least = DISTANCE_NO_CELL;
  for (int16_t n : gMap[cell].Neighbour) {
    int16_t d = n == -1 ? DISTANCE_NO_CELL : gMap[n].Distance;
    if (d < least) least = d;
  }
  if (least >= count) return -1;
  const MapCell& target = gMap[gPathTarget];
  int best = -1;
  int32_t bestPixels = 0;
  for (int dir = 0; dir < DIRECTIONS; dir++) {
    int16_t n = gMap[cell].Neighbour[dir];
    if (n == -1 || gMap[n].Distance != least) continue;
    int32_t dx = gMap[n].X - target.X;
    int32_t dy = gMap[n].Y - target.Y;
    int32_t pixels = dx * dx + dy * dy;
    if (best == -1 || pixels <= bestPixels) {
      best = dir;
      bestPixels = pixels;
    }
  }
  return best;
}

// Builds the path from `cell` backwards: each step goes at the front of the fleet's path.
static void TraceBack(Fleet& f, int16_t cell, int16_t count) {
  while (count > 0) {
    int dir = ChooseStepBack(cell, count);
    if (dir == -1) return;
    if (!AddElem(f.ListDirection, ADD_FRONT)) return;
    int16_t slot = GetNextElem(f.ListDirection);
    f.Direction[slot] = static_cast<int16_t>(DIRECTIONS - 1 - dir);
    count--;
    cell = gMap[cell].Neighbour[dir];
  }
}

int PlanPath() {
  if (!IsMapCell(gSelectedMapNr)) return -1;
  int16_t fleet = gMap[gSelectedMapNr].FleetNr;
  if (fleet < 0 || fleet >= MAX_FLEETS) return -1;
  Fleet& f = gFleet[fleet];
  InitList(f.ListDirection, PATH_STEPS);
  if (!IsMapCell(f.TargetMapNr)) return -1;
  gPathTarget = f.TargetMapNr;

  for (int16_t c = 0; c < gListMap.NrElem; c++) gMap[c].Distance = DISTANCE_UNREACHED;
  Flood(static_cast<int16_t>(gSelectedMapNr), 0, f.Owner);

  // A target the flood never got to (out of sight, walled off or too far) has no path; tracing
  // back from it would wander from whichever neighbour the flood did reach.
  int16_t count = gMap[gPathTarget].Distance;
  if (count >= DISTANCE_UNREACHED) return 0;
  TraceBack(f, gPathTarget, count);
  return f.ListDirection.NrElem;
}

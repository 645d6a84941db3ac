// Path planning on the largest map (32 × 32 cells): a fleet in one corner plans its way to the
// far corner, across an open map and across one strewn with enemy fleets and planets.
#include "rules/paths.h"

#include <benchmark/benchmark.h>

#include "app/random.h"
#include "world/map_cells.h"
#include "world/world.h"

static int16_t PutBlocker(int16_t cell, int16_t owner, bool planet) {
  if (planet) {
    if (!AddElem(gListPlanet, ADD_BACK)) return -1;
    int16_t p = GetNextElem(gListPlanet);
    gPlanet[p].MapNr = cell;
    gPlanet[p].Owner = owner;
    gMap[cell].PlanetNr = p;
    return p;
  }
  if (!AddElem(gListFleet, ADD_BACK)) return -1;
  int16_t f = GetNextElem(gListFleet);
  gFleet[f].MapNr = cell;
  gFleet[f].Owner = owner;
  gMap[cell].FleetNr = f;
  return f;
}

// A 32 × 32 map in sight everywhere, the moving fleet on cell 0 aimed at the last cell; with
// obstacles, about one cell in six away from the two corners holds an enemy fleet or planet.
static void SetUpMap(bool obstacles) {
  InitWorld();
  SetupMapCells(32, 32);
  for (int16_t c = 0; c < gListMap.NrElem; c++) gMap[c].Visible = 1;
  int16_t last = static_cast<int16_t>(gListMap.NrElem - 1);
  int16_t fleet = PutBlocker(0, 0, false);
  gFleet[fleet].TargetMapNr = last;
  gSelectedMapNr = 0;
  if (!obstacles) return;
  SRand(7);
  for (int16_t c = 0; c <= last; c++) {
    bool nearEnds = HexDistance(c, 0) <= 1 || HexDistance(c, last) <= 1;
    if (Rand() % 6 == 0 && !nearEnds) PutBlocker(c, 1, Rand() % 2 == 0);
  }
}

static void BM_PlanPath(benchmark::State& state) {
  SetUpMap(state.range(0) != 0);
  int steps = 0;
  for (auto _ : state) {
    steps = PlanPath();
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps;
  if (steps <= 0) state.SkipWithError("no path found");
}
BENCHMARK(BM_PlanPath)->Arg(0)->Arg(1)->ArgName("obstacles")->Unit(benchmark::kMicrosecond);

// Generation of a new game on the largest map (32 × 32 cells) with eight players, with the
// game folder's rule parameters and name lists: at each density choice, and with every player taking
// the traits that add twin planets and starting fleets.
#include <benchmark/benchmark.h>

#include "app/random.h"
#include "bench/game_data.h"
#include "data/names.h"
#include "data/parameters.h"
#include "newgame/newgame.h"
#include "world/world.h"

// Density choice 0 sparse, 1 medium, 2 dense, 3 custom at the highest percentage.
static bool SetUpEightPlayers(int density, bool startTraits) {
  InitWorld();
  if (!LoadGameFolderData()) return false;
  SRand(1);
  gMapWidth = 32;
  gMapHeight = 32;
  gDensityPercent = gParam.pdpmax;
  SetMapSize(CHOICE_CUSTOM);
  SetDensity(density);
  ResetPlayerNameUse();
  SetupPlayers(1, 7);
  for (int p = 0; startTraits && p < gNrPlayers; p++) {
    gPlayer[p].Traits[TRAIT_TWIN_PLANET] = 1;
    gPlayer[p].Traits[TRAIT_BLITZ] = 1;
    gPlayer[p].Traits[TRAIT_RAPID_COLONISING] = 1;
  }
  return true;
}

static void BM_NewGame32x32EightPlayers(benchmark::State& state) {
  if (!SetUpEightPlayers(int(state.range(0)), state.range(1) != 0)) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  uint32_t seed = 1;
  for (auto _ : state) {
    SRand(seed++);  // a different map each time
    benchmark::DoNotOptimize(NewGame());
  }
  state.counters["planets"] = gListPlanet.NrElem;
}
BENCHMARK(BM_NewGame32x32EightPlayers)
    ->ArgNames({"density", "traits"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

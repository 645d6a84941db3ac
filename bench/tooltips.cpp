// The tooltip pass in a large game between eight players in mid-course (the game folder's
// texts, rules and fonts): composing the text of every map cell, and the pass of one frame
// while the box is being composed, cut and measured (it fades in) and while it stands.
#include "screens/tooltips/tooltips.h"

#include <benchmark/benchmark.h>

#include "bench/game_data.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "screens/tooltips/tooltip_texts.h"
#include "world/world.h"

// The game, played once for all benchmarks: the own planet with the most buildings of the
// player in turn, -1 when the game could not be played.
static int16_t gBusiestPlanetCell = -1;

static bool PlayLargeGame() {
  static bool played = false;
  if (played) return gBusiestPlanetCell >= 0;
  played = true;
  if (!LoadGameFolderData()) return false;
  {
    WorkIn game(ORBELUNE_GAME_DIR);
    DefineFileTable();
    InitFonts();
    LoadFonts();
  }
  GameSetup setup;
  if (!PickHeadlessSetup(&setup, 11, 0, 8)) return false;
  setup.MapSize = 2;
  setup.Density = 2;
  if (!StartHeadlessGame(11, setup)) return false;
  RunHeadless(60, 4000000);
  DetachHeadless();
  int most = -1;
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    const Planet& p = gPlanet[n];
    int buildings = 0;
    for (int k = 0; k < p.NrSlots; k++) buildings += p.Building[k] != BUILDING_EMPTY;
    if (p.Owner == gAktPlayerNr && buildings > most) most = buildings, gBusiestPlanetCell = p.MapNr;
  }
  InitScreenTweens();
  return gBusiestPlanetCell >= 0;
}

static void BM_ComposeEveryCellTooltip(benchmark::State& state) {
  if (!PlayLargeGame()) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  static char text[TOOLTIP_TEXT_SIZE];
  for (auto _ : state) {
    for (int16_t cell = 0; cell < gListMap.NrElem; cell++) {
      ComposeTooltip(HOVER_CELL + cell, text, sizeof text);
      benchmark::DoNotOptimize(text[0]);
    }
  }
  state.SetItemsProcessed(state.iterations() * gListMap.NrElem);
}
BENCHMARK(BM_ComposeEveryCellTooltip)->Unit(benchmark::kMicrosecond);

// A frame whose pass composes the busiest own planet's text, cuts it into lines and measures them.
static void BM_PassWhileFadingIn(benchmark::State& state) {
  if (!PlayLargeGame()) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  MouseOver = HOVER_CELL + gBusiestPlanetCell;
  for (auto _ : state) {
    gTooltipTween.Value = -1;
    TooltipPass();
    benchmark::DoNotOptimize(gTooltip.Width);
  }
}
BENCHMARK(BM_PassWhileFadingIn)->Unit(benchmark::kNanosecond);

// A frame over a box that stands: nothing is composed.
static void BM_PassAtRest(benchmark::State& state) {
  if (!PlayLargeGame()) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  MouseOver = HOVER_CELL + gBusiestPlanetCell;
  gTooltipTween.Value = -1;
  TooltipPass();
  gTooltipTween.Value = 255;
  for (auto _ : state) {
    TooltipPass();
    benchmark::DoNotOptimize(gTooltip.Shown);
  }
}
BENCHMARK(BM_PassAtRest)->Unit(benchmark::kNanosecond);

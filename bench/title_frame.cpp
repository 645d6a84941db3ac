// Frames of the title screen with the main menu panel open, and of the new-game setup screen
// with eight players, on SDL's offscreen video driver
// (OpenGL on the CPU when there is no graphics card): each frame is one logic step, the two
// layers, the screen and the present, finished by reading one pixel back so that the figure
// includes the rasterising. Reported as frames per second (items) and time per frame.
#include "bench/screen_bench.h"
#include "newgame/newgame.h"
#include "screens/core/layers.h"

static bool MenuPanelShown() { return gbMenuPanelShown; }

// The program's start-up as far as the title screen, its panel fully shown.
static bool StartTitleScreen() { return StartProgramToTitle() && RunFramesUntil(MenuPanelShown); }

static void BM_TitleScreenFrame(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartTitleScreen()) {
    state.SkipWithError("no display or no game data");
    return;
  }
  TimeFrames(state, nullptr);
  StopProgram();
}
// Time is the wall time of a frame; CPU is the main thread's alone (the rasteriser's own threads
// are left out).
BENCHMARK(BM_TitleScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the title screen's "New game" to the setup screen, faded in, with eight players.
static bool StartSetupScreen() {
  if (!StartTitleScreen()) return false;
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_NEW_GAME;
  for (int i = 0; i < 5000 && !(Scene == SCENE_SETUP && SubScene == 2); i++) RunFrame();
  for (int p = gNrPlayers; p < 8; p++) AddPlayer(p % 2 == 1);
  return Scene == SCENE_SETUP && SubScene == 2;
}

static void BM_SetupScreenFrame(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartSetupScreen()) {
    state.SkipWithError("no display or no game data");
    return;
  }
  TimeFrames(state, nullptr);
  StopProgram();
}
BENCHMARK(BM_SetupScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

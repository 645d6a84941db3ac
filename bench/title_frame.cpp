// Frames of the title screen with the main menu panel open, and of the new-game setup screen
// with eight players, on SDL's offscreen video driver
// (OpenGL on the CPU when there is no graphics card): each frame is one logic step, the two
// layers, the screen and the present, finished by reading one pixel back so that the figure
// includes the rasterising. Reported as frames per second (items) and time per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/clock.h"
#include "app/frame.h"
#include "app/settings.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "game_data.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"
#include "screens/layers.h"
#include "screens/scenes.h"
#include "screens/screens.h"
#include "world/newgame.h"

static void TitleStep() {
  UpdateScreenTweens();
  ScreensLogicStep();
}

// The program's start-up as far as the title screen, its panel fully shown.
static bool StartTitleScreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!GameFolderBuilt()) return false;
  InstallFakePlatform();
  gSettings = DEFAULT_SETTINGS;
  gSettings.FullScreen = false;
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  ReadPakIndex();
  LoadParameters();
  ResetLanguage();
  LoadLanguage("eng");
  DefineFileTable();
  InitFonts();
  if (!SetupDisplay()) return false;
  RestoreDeviceObjects();
  InitScreens();
  InitScreenTweens();
  SetFixedStepMode(true);
  SetLogicStep(TitleStep);
  gbAppActive = true;
  for (int i = 0; i < 5000 && !gbMenuPanelShown; i++) RunFrame();
  return gbMenuPanelShown;
}

static void MeasureFrames(benchmark::State& state) {
  for (auto _ : state) {
    RunFrame();
    uint32_t pixel;
    gPlatform.ReadPixels(nullptr, 512, 384, 1, 1, &pixel);
    benchmark::DoNotOptimize(pixel);
  }
  state.SetItemsProcessed(state.iterations());
}

static void StopProgram() {
  SetLogicStep(nullptr);
  ShutdownGraphics();
  FreeImageBytes();
  FreePakIndex();
  RestorePlatform();
}

static void BM_TitleScreenFrame(benchmark::State& state) {
  WorkIn game(ORBELUNE_GAME_DIR);
  if (!StartTitleScreen()) {
    state.SkipWithError("no display or no game data");
    return;
  }
  MeasureFrames(state);
  StopProgram();
}
// CPU time counts every thread of the process: the rasteriser works on threads of its own.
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
  MeasureFrames(state);
  StopProgram();
}
BENCHMARK(BM_SetupScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

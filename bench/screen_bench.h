// What the frame benchmarks share: the program's start-up on SDL's offscreen video driver as far
// as the title screen, frames run until something holds, frames timed (each one logic step, the
// layers, the screen and the present, finished by reading one pixel back so that the figure
// includes the rasterising, with the quads handed to the renderer counted), and the shutdown.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/clock.h"
#include "app/settings.h"
#include "bench/game_data.h"
#include "data/pak.h"
#include "frame/frame.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"
#include "screens/core/scenes.h"
#include "screens/core/screens.h"

constexpr int BENCH_FRAME_LIMIT = 20000;

inline void ScreensBenchStep() {
  UpdateScreenTweens();
  ScreensLogicStep();
}

inline bool RunFramesUntil(bool (*done)()) {
  for (int i = 0; i < BENCH_FRAME_LIMIT; i++) {
    if (done()) return true;
    RunFrame();
  }
  return false;
}

inline bool TitleSceneReached() { return Scene == SCENE_MAIN_MENU; }

// The program's start-up (data of the game folder, which must be the working directory) as far
// as the title screen.
inline bool StartProgramToTitle() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!GameFolderBuilt()) return false;
  InstallFakePlatform();
  gSettings = DEFAULT_SETTINGS;
  gSettings.FullScreen = false;
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  LoadHeadlessData();
  DefineFileTable();
  InitFonts();
  if (!SetupDisplay()) return false;
  RestoreDeviceObjects();
  InitScreens();
  InitScreenTweens();
  SetFixedStepMode(true);
  SetLogicStep(ScreensBenchStep);
  gbAppActive = true;
  return RunFramesUntil(TitleSceneReached);
}

inline void StopProgram() {
  SetLogicStep(nullptr);
  ShutdownGraphics();
  FreeImageBytes();
  FreePakIndex();
  RestorePlatform();
}

// The quads handed to the renderer are counted on their way.
inline int64_t gBenchQuads = 0;
inline void (*gBenchDrawQuad)(GfxTexture*, const float[8], const float[4], uint32_t, int) = nullptr;

inline void CountedQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb,
                        int blend) {
  gBenchQuads++;
  gBenchDrawQuad(texture, xy, src, argb, blend);
}

// Frames per second (items), time per frame and quads per frame; `beforeFrame` (may be null)
// runs ahead of every frame.
inline void TimeFrames(benchmark::State& state, void (*beforeFrame)()) {
  gBenchDrawQuad = gPlatform.DrawQuad;
  gPlatform.DrawQuad = CountedQuad;
  gBenchQuads = 0;
  for (auto _ : state) {
    if (beforeFrame) beforeFrame();
    RunFrame();
    uint32_t pixel;
    gPlatform.ReadPixels(nullptr, 512, 384, 1, 1, &pixel);
    benchmark::DoNotOptimize(pixel);
  }
  gPlatform.DrawQuad = gBenchDrawQuad;
  state.SetItemsProcessed(state.iterations());
  state.counters["quads_per_frame"] =
      double(gBenchQuads) / double(state.iterations() ? state.iterations() : 1);
}

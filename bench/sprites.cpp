// Drawing 2000 sprites of 64 x 64 pixels into the 1024 x 768 back buffer, on SDL's offscreen
// video driver (OpenGL on the CPU when there is no graphics card); each frame is finished
// by reading one pixel back, so the figure includes the rasterising.
#include <benchmark/benchmark.h>

#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"

constexpr int SPRITES = 2000;
constexpr int16_t SOURCE = TEX_KURZOR;

static bool StartDisplay() {
  if (!StartOffscreenDisplay()) return false;
  // The sprites' picture: a 64 x 64 target filled with a half-transparent colour.
  gTextureSlot[SOURCE].Wanted = true;
  if (CreateRenderTexture(SOURCE, 64, 64, FORMAT_A8R8G8B8) != 0) return false;
  gPlatform.SetRenderTarget(gTextureSlot[SOURCE].Texture);
  gPlatform.Clear(0x80FFC040);
  gPlatform.SetRenderTarget(nullptr);
  return true;
}

static void DrawFrame(bool turned, int blend) {
  gPlatform.Clear(0xFF000000);
  BeginSprites(false);
  SetSpriteBlend(blend);
  Sprite s;
  InitSprite(&s, SOURCE, 0, 0, 64, 64);
  SetSpriteCentre(&s, 32, 32);
  for (int i = 0; i < SPRITES; i++) {
    s.PosX = float((i * 37) % 960);
    s.PosY = float((i * 53) % 704);
    s.Rotation = turned ? float(i) * 0.01f : 0;
    s.Colour = 0xFF000000 | uint32_t(i * 2654435761u >> 8);
    DrawSprite(&s);
  }
  EndSprites();
  uint32_t pixel;
  gPlatform.ReadPixels(nullptr, 512, 384, 1, 1, &pixel);
  benchmark::DoNotOptimize(pixel);
}

static void BM_DrawSprites(benchmark::State& state) {
  if (!StartDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  bool turned = state.range(0) != 0;
  int blend = int(state.range(1));
  for (auto _ : state) DrawFrame(turned, blend);
  state.SetItemsProcessed(state.iterations() * SPRITES);
  StopOffscreenDisplay();
}
BENCHMARK(BM_DrawSprites)
    ->ArgNames({"turned", "blend"})
    ->Args({0, BLEND_NORMAL})
    ->Args({1, BLEND_NORMAL})
    ->Args({1, BLEND_ADDITIVE})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

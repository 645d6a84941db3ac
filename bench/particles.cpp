// 10,000 live particles on SDL's offscreen video driver, with the game's particle pictures and
// descriptions from the game folder: one logic step of all of them, and one frame drawing them
// in the map's five types (2,000 each). The frame is measured without handing the quads to the
// renderer (the effects' own work), as submitted, and finished by reading one pixel back, which
// adds the rasterising of the offscreen renderer.
#include "fx/particles.h"

#include <benchmark/benchmark.h>

#include "app/clock.h"
#include "data/pak.h"
#include "game_data.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"

constexpr int TYPES = 5;
constexpr int MAP_TYPES[TYPES] = {PT_MAP_DEBRIS, PT_MAP_SMOKE, PT_MAP_FLAME, PT_MAP_FLASH, PT_MAP_SHOCKWAVE};

static bool StartDisplay() {
  if (!GameFolderBuilt()) return false;
  WorkIn game(ORBELUNE_GAME_DIR);
  ReadPakIndex();
  if (!StartOffscreenDisplay()) return false;
  for (int i = 0; i < TYPES; i++) gTextureSlot[TEX_PARTICLE + i].Wanted = true;
  CreateWantedTextures();
  InitParticles();
  LoadParticlePrototypes();
  return gTextureSlot[TEX_PARTICLE].Texture != nullptr;
}

// Every particle list slot taken: systems of the five map types spread over the screen, their
// particles living far longer than the run; then the systems stop emitting, so that each step
// advances the same 10,000 particles.
static void FillParticles() {
  ClearParticles();
  fStepFraction = 1;
  fStepTime = float(LOGIC_STEP_LENGTH);
  for (int t : MAP_TYPES) {
    ParticleSystem& p = gParticlePrototype[t];
    p.ParticleLifeMin = p.ParticleLifeMax = 1000;
    p.Emission = MAX_PARTICLES / TYPES;
    p.SystemLifetime = 1.5f;
  }
  for (int k = 0; k < TYPES * 4; k++) {
    const int s = StartEffect(MAP_TYPES[k % TYPES]);
    SetEffectRect(s, 100 + 40 * k, 100, 140 + 40 * k, 600);
    gParticleSystem[s].Emission = MAX_PARTICLES / TYPES / 4;
  }
  while (LiveParticleCount() < MAX_PARTICLES) UpdateParticles();
  for (int s = 0; s < MAX_PARTICLE_SYSTEMS; s++) gParticleSystem[s].Finished = 1;
}

static void BM_UpdateParticles(benchmark::State& state) {
  InitParticles();
  for (int t : MAP_TYPES) ReadParticleFile(&gParticlePrototype[t], nullptr, t);
  FillParticles();
  for (auto _ : state) UpdateParticles();
  state.counters["particles"] = LiveParticleCount();
  state.SetItemsProcessed(state.iterations() * LiveParticleCount());
}
BENCHMARK(BM_UpdateParticles)->Unit(benchmark::kMicrosecond);

static void DrawFrame(bool finish) {
  gPlatform.Clear(0xFF000000);
  BeginSprites(false);
  for (int t : MAP_TYPES) DrawParticles(t);
  EndSprites();
  if (!finish) return;
  uint32_t pixel;
  gPlatform.ReadPixels(nullptr, 512, 384, 1, 1, &pixel);
  benchmark::DoNotOptimize(pixel);
}

static void NoQuad(GfxTexture*, const float*, const float*, uint32_t, int) {}

// One logic step and one frame, as the game screen spends them: with the quads left out (the
// effects' own share), submitted to the renderer, and finished by reading a pixel back.
static void BM_StepAndFrame(benchmark::State& state) {
  if (!StartDisplay()) {
    state.SkipWithError("no display or no game folder (build the game first)");
    return;
  }
  FillParticles();
  const int mode = int(state.range(0));
  const auto drawQuad = gPlatform.DrawQuad;
  if (mode == 0) gPlatform.DrawQuad = NoQuad;
  for (auto _ : state) {
    UpdateParticles();
    DrawFrame(mode == 2);
  }
  gPlatform.DrawQuad = drawQuad;
  state.counters["particles"] = LiveParticleCount();
  StopOffscreenDisplay();
}
BENCHMARK(BM_StepAndFrame)->ArgName("quads")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

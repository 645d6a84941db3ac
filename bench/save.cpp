// Save and load of a slot holding a 32 × 32 map with 8 players: the whole file path (with the
// forced write to disk and the rename) and the image in memory alone. Goal: under 10 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/game_data.h"
#include "save/savegame.h"
#include "tests/save/sample_world.h"

namespace fs = std::filesystem;

static const SaveTime TIME = {2024, 6, 1, 1, 12, 0, 0, 0};

// A busy late game: every player with fleets on the move, stations and anomalies.
static void BuildLargeGame() {
  SampleWorldOptions o;
  o.Width = 32;
  o.Height = 32;
  o.Players = 8;
  o.Seed = 2024;
  o.FleetsPer100Cells = 40;
  o.MaxPathSteps = 20;
  BuildSampleWorld(o);
}

// The slot files go to a folder of their own below the system's temporary folder.
static fs::path BenchFolder() {
  fs::path dir = fs::temp_directory_path() / "orbelune-bench-save";
  fs::create_directories(dir);
  return dir;
}

static void BM_SaveSlot(benchmark::State& state) {
  WorkIn folder(BenchFolder());
  BuildLargeGame();
  for (auto _ : state) {
    if (!SaveGameToFile("save01.dat")) state.SkipWithError(gSaveError);
  }
  state.counters["bytes"] = double(fs::file_size("save01.dat"));
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

static void BM_LoadSlot(benchmark::State& state) {
  WorkIn folder(BenchFolder());
  BuildLargeGame();
  if (!SaveGameToFile("save01.dat")) state.SkipWithError(gSaveError);
  for (auto _ : state) {
    if (!LoadGameFromFile("save01.dat")) state.SkipWithError(gSaveError);
  }
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

static void BM_WriteSaveImage(benchmark::State& state) {
  BuildLargeGame();
  std::vector<uint8_t> buffer(SAVE_MAX_SIZE);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteSaveImage(buffer.data(), SAVE_MAX_SIZE, TIME));
  }
}
BENCHMARK(BM_WriteSaveImage)->Unit(benchmark::kMillisecond);

static void BM_LoadSaveImage(benchmark::State& state) {
  BuildLargeGame();
  std::vector<uint8_t> image(SAVE_MAX_SIZE);
  int32_t length = WriteSaveImage(image.data(), SAVE_MAX_SIZE, TIME);
  for (auto _ : state) {
    if (!LoadSaveImage(image.data(), length)) state.SkipWithError(gSaveError);
  }
}
BENCHMARK(BM_LoadSaveImage)->Unit(benchmark::kMillisecond);

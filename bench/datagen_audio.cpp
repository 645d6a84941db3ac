// Generating the game's data with orbelune-datagen's own code: the sound effects, the music,
// and everything (pictures, fonts, texts and sounds) as the build makes it, with the
// generator's worker threads. Wall time and the whole process's processor time are reported.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/datagen/datagen.h"

static void Generate(benchmark::State& state, const char* filter) {
  GenContext ctx;
  ctx.AssetsDir = ORBELUNE_SOURCE_DIR "/assets";
  ctx.FontsDir = "/usr/share/fonts/truetype/dejavu";
  size_t files = 0;
  for (auto _ : state) {
    std::vector<std::string> errors;
    std::vector<DataFile> made = GenerateAll(ctx, filter, &errors);
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
    files = made.size();
    benchmark::DoNotOptimize(made.data());
  }
  state.counters["files"] = double(files);
}

static void BM_GenerateSoundEffects(benchmark::State& state) { Generate(state, "sounds"); }
static void BM_GenerateMusic(benchmark::State& state) { Generate(state, "music"); }
static void BM_GenerateAllData(benchmark::State& state) { Generate(state, ""); }

BENCHMARK(BM_GenerateSoundEffects)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_GenerateMusic)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_GenerateAllData)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Loading of all text data at start-up: the parameters with both name lists, then the English
// and the Hungarian language tables, from the game folder's archive.
#include <benchmark/benchmark.h>

#include "bench/game_data.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"

static void BM_LoadAllTextData(benchmark::State& state) {
  if (!GameFolderBuilt()) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  WorkIn game(ORBELUNE_GAME_DIR);
  ReadPakIndex();
  for (auto _ : state) {
    LoadParameters();
    ResetLanguage();
    LoadLanguage("eng");
    LoadLanguage("hun");
    benchmark::DoNotOptimize(LangText(TXT_loading));
  }
  FreePakIndex();
}
BENCHMARK(BM_LoadAllTextData)->Unit(benchmark::kMillisecond);

// Loading of all text data at start-up: the parameters with both name lists, then the English
// and the Hungarian language tables, from files converted into a scratch game folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/language.h"
#include "data/parameters.h"

namespace fs = std::filesystem;

// Converts the UTF-8 sources into Windows-1250 files below `dir`; false when one is missing.
static bool PrepareGameFolder(const fs::path& dir, std::string* missing) {
  const char* const files[] = {"text/parameters.txt", "text/planets.txt", "text/players.txt",
                               "lang/lang_eng.txt", "lang/lang_hun.txt"};
  for (const char* name : files) {
    fs::path source = fs::path(ORBELUNE_SOURCE_DIR) / "assets" / name;
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      *missing = source.string();
      return false;
    }
    std::stringstream utf8;
    utf8 << in.rdbuf();
    std::string text = utf8.str();
    std::vector<char> out(text.size() + 1);
    ConvertResult r = Utf8ToCp1250(text.c_str(), out.data(), out.size());
    fs::create_directories((dir / name).parent_path());
    std::ofstream(dir / name, std::ios::binary).write(out.data(), std::streamsize(r.Length));
  }
  return true;
}

static void BM_LoadAllTextData(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("orbelune-bench-textdata-" + std::to_string(getpid()));
  std::string missing;
  if (!PrepareGameFolder(dir, &missing)) {
    state.SkipWithError(("missing source " + missing).c_str());
    return;
  }
  fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    LoadParameters();
    ResetLanguage();
    LoadLanguage("eng");
    LoadLanguage("hun");
    benchmark::DoNotOptimize(LangText(TXT_loading));
  }
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadAllTextData)->Unit(benchmark::kMillisecond);

// Generation of a new game on the largest map (32 × 32 cells) with eight players, with the
// shipped rule parameters and name lists: at each density choice, and with every player taking
// the traits that add twin planets and starting fleets.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/random.h"
#include "data/codepage.h"
#include "data/filestream.h"
#include "data/names.h"
#include "data/parameters.h"
#include "world/newgame.h"
#include "world/world.h"

// Reads a shipped text source (UTF-8 under assets/) as the game reads the converted file.
static bool ReadShipped(const char* name, void (*read)(FileStream*)) {
  std::ifstream in(std::string(ORBELUNE_SOURCE_DIR) + "/assets/text/" + name, std::ios::binary);
  if (!in) return false;
  std::stringstream utf8;
  utf8 << in.rdbuf();
  const std::string text = utf8.str();
  std::vector<char> bytes(text.size() + 1);
  ConvertResult r = Utf8ToCp1250(text.c_str(), bytes.data(), bytes.size());
  FileStream fs;
  InitFileStream(&fs, name);
  fs.Data = reinterpret_cast<uint8_t*>(bytes.data());
  fs.Size = uint32_t(r.Length);
  fs.State = FS_LOADED;
  read(&fs);
  return true;
}

// Density choice 0 sparse, 1 medium, 2 dense, 3 custom at the highest percentage.
static bool SetUpEightPlayers(int density, bool startTraits) {
  InitWorld();
  SetDefaultParameters();
  if (!ReadShipped("planets.txt", ReadPlanetNames) || !ReadShipped("players.txt", ReadPlayerNames) ||
      !ReadShipped("parameters.txt", ReadParameters)) {
    return false;
  }
  SRand(1);
  gMapWidth = 32;
  gMapHeight = 32;
  gDensityPercent = gParam.pdpmax;
  SetMapSize(CHOICE_CUSTOM);
  SetDensity(density);
  ResetPlayerNameUse();
  SetupPlayers(1, 7);
  for (int p = 0; startTraits && p < gNrPlayers; p++) {
    gPlayer[p].Traits[TRAIT_TWIN_PLANET] = 1;
    gPlayer[p].Traits[TRAIT_BLITZ] = 1;
    gPlayer[p].Traits[TRAIT_RAPID_COLONISING] = 1;
  }
  return true;
}

static void BM_NewGame32x32EightPlayers(benchmark::State& state) {
  if (!SetUpEightPlayers(int(state.range(0)), state.range(1) != 0)) {
    state.SkipWithError("assets/text sources missing");
    return;
  }
  uint32_t seed = 1;
  for (auto _ : state) {
    SRand(seed++);  // a different map each time
    benchmark::DoNotOptimize(NewGame());
  }
  state.counters["planets"] = gListPlanet.NrElem;
}
BENCHMARK(BM_NewGame32x32EightPlayers)
    ->ArgNames({"density", "traits"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

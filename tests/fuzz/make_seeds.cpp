// Writes the seed corpus of the fuzz targets: real saves of small sample worlds of several
// shapes, made by the game's own save procedure (small files keep the fuzzer fast; the tests
// cover the large maps), and a profile.
// Usage: fuzz_save_seeds SAVE_FOLDER PROFILE_FOLDER
#include <cstdio>

#include "app/log.h"
#include "newgame/newgame.h"
#include "save/profile.h"
#include "save/savegame.h"
#include "tests/save/sample_world.h"

static int WriteSaves(const char* folder) {
  struct Seed {
    int Width, Height, Players, Fleets;
    bool Stations;
  } seeds[] = {
      {8, 8, 2, 10, false}, {8, 8, 3, 40, true},  {9, 8, 5, 20, true},
      {8, 12, 4, 15, true}, {10, 9, 8, 30, true},
  };
  int n = 0;
  for (const Seed& s : seeds) {
    SampleWorldOptions o;
    o.Width = s.Width;
    o.Height = s.Height;
    o.Players = s.Players;
    o.Seed = uint32_t(100 + n);
    o.FleetsPer100Cells = s.Fleets;
    o.Stations = s.Stations;
    BuildSampleWorld(o);
    snprintf(gSaveName, sizeof gSaveName, "Seed %d", n);
    char path[512];
    snprintf(path, sizeof path, "%s/save%02d.dat", folder, n++);
    if (!SaveGameToFile(path)) {
      fprintf(stderr, "%s: %s\n", path, gSaveError);
      return 1;
    }
  }
  return 0;
}

static int WriteProfiles(const char* folder) {
  snprintf(gUserFolder, sizeof gUserFolder, "%s/", folder);
  gMapSize = 3;
  gMapWidth = 20;
  gMapHeight = 18;
  gDensity = 3;
  gDensityPercent = 40;
  gRandomOrder = 1;
  gShowTipOfTheDay = 0;
  SaveProfile();
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s SAVE_FOLDER PROFILE_FOLDER\n", argv[0]);
    return 2;
  }
  return WriteSaves(argv[1]) || WriteProfiles(argv[2]);
}

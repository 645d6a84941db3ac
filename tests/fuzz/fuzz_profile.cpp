// Fuzzing the profile reader: whatever the bytes, the setup choices come out within their ranges,
// and writing them and reading them back changes nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/parameters.h"
#include "newgame/newgame.h"
#include "save/profile.h"
#include "world/world.h"

// Each input passes through ReadProfileImage into the global setup variables, which Current copies
// for checking. The copy is tested against the parameter tables, then written out and read back,
// and both copies must agree. A failed Require aborts, which the fuzzer records as a crash.
static void Require(bool condition) {
  if (!condition) abort();
}

struct Choices {
  int16_t Size, Width, Height, Density, Percent;
  uint8_t RandomOrder, Tips;
};

static Choices Current() {
  return Choices{gMapSize, gMapWidth, gMapHeight, gDensity, gDensityPercent, gRandomOrder, gShowTipOfTheDay};
}

static bool Same(const Choices& a, const Choices& b) {
  return a.Size == b.Size && a.Width == b.Width && a.Height == b.Height && a.Density == b.Density &&
         a.Percent == b.Percent && a.RandomOrder == b.RandomOrder && a.Tips == b.Tips;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetDefaultParameters();
  const int16_t sizes[3][2] = {{12, 10}, {16, 14}, {24, 20}};
  // The preset sizes are filled in here because the range checks compare width and height with
  // this table.
  memcpy(gParam.mapsize, sizes, sizeof sizes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadProfileImage(data, int32_t(size < 64 ? size : 64));
  Choices c = Current();
  // Choices 0 to 2 are presets whose values must equal the tables; 3 is the custom choice, checked
  // against limits instead.
  Require(c.Size >= 0 && c.Size <= 3 && c.Density >= 0 && c.Density <= 3);
  if (c.Size == 3) {
    Require(c.Width >= 8 && c.Width <= 32 && c.Height >= 8 && c.Height <= 32);
  } else {
    Require(c.Width == gParam.mapsize[c.Size][0] && c.Height == gParam.mapsize[c.Size][1]);
  }
  if (c.Density == 3) {
    Require(c.Percent >= gParam.pdpmin && c.Percent <= gParam.pdpmax);
  } else {
    Require(c.Percent == gParam.defpdp[c.Density]);
  }
  uint8_t bytes[PROFILE_SIZE];
  WriteProfileImage(bytes);
  ReadProfileImage(bytes, PROFILE_SIZE);
  Require(Same(c, Current()));
  return 0;
}

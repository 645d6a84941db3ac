// Fuzzing the save game loader: any bytes are either refused, leaving the running game exactly
// as it was, or loaded into a world that saves to a file which loads and saves unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "save/savegame.h"
#include "tests/save/sample_world.h"

static const SaveTime TIME = {2024, 1, 1, 1, 12, 0, 0, 0};
static uint8_t gBefore[SAVE_MAX_SIZE];  // the running world, saved once after each change
static int32_t gBeforeLength = 0;
static uint8_t gAfter[SAVE_MAX_SIZE];
static uint8_t gAgain[SAVE_MAX_SIZE];

static int32_t Save(uint8_t* buffer) { return WriteSaveImage(buffer, SAVE_MAX_SIZE, TIME); }

static void Require(bool condition) {
  if (!condition) abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  BuildSampleWorld(SampleWorldOptions{});
  gBeforeLength = Save(gBefore);
  Require(gBeforeLength > 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > size_t(SAVE_MAX_SIZE)) return 0;
  if (!LoadSaveImage(data, int32_t(size))) {
    Require(gSaveError[0] != '\0');
    Require(Save(gAfter) == gBeforeLength && memcmp(gBefore, gAfter, size_t(gBeforeLength)) == 0);
    return 0;
  }
  int32_t first = Save(gAfter);
  Require(first > 0);
  Require(LoadSaveImage(gAfter, first));
  Require(Save(gAgain) == first && memcmp(gAfter, gAgain, size_t(first)) == 0);
  memcpy(gBefore, gAgain, size_t(first));
  gBeforeLength = first;
  return 0;
}

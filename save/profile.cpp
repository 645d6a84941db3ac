#include "save/profile.h"

#include <cstdio>

#include "app/log.h"
#include "data/parameters.h"
#include "save/stream.h"
#include "world/world.h"

uint8_t gShowTipOfTheDay = 1;

constexpr int CHOICE_CUSTOM = 3;
constexpr int MAP_SIDE_MIN = 8;
constexpr int MAP_SIDE_MAX = 32;

static int16_t Clamp16(int v, int lo, int hi) { return int16_t(v < lo ? lo : v > hi ? hi : v); }

static int16_t Choice(int choice) {
  return int16_t(choice < 0 || choice > CHOICE_CUSTOM ? CHOICE_CUSTOM : choice);
}

// A map size choice: a preset takes its columns and rows, the custom size is kept within 8..32.
static void ApplyMapSizeChoice(int choice) {
  gMapSize = Choice(choice);
  if (gMapSize == CHOICE_CUSTOM) {
    gMapWidth = Clamp16(gMapWidth, MAP_SIDE_MIN, MAP_SIDE_MAX);
    gMapHeight = Clamp16(gMapHeight, MAP_SIDE_MIN, MAP_SIDE_MAX);
  } else {
    gMapWidth = gParam.mapsize[gMapSize][0];
    gMapHeight = gParam.mapsize[gMapSize][1];
  }
}

// A density choice: a preset takes its percentage, the custom one is kept within the limits.
static void ApplyDensityChoice(int choice) {
  gDensity = Choice(choice);
  if (gDensity == CHOICE_CUSTOM) {
    gDensityPercent = Clamp16(gDensityPercent, gParam.pdpmin, gParam.pdpmax);
  } else {
    gDensityPercent = gParam.defpdp[gDensity];
  }
}

// The file's seven values in order; a read past the end leaves the value as it was.
static void StreamProfile(ByteStream& s) {
  StreamI16(s, gMapSize);
  StreamI16(s, gMapWidth);
  StreamI16(s, gMapHeight);
  if (!s.Writing) ApplyMapSizeChoice(gMapSize);
  StreamI16(s, gDensity);
  StreamI16(s, gDensityPercent);
  if (!s.Writing) ApplyDensityChoice(gDensity);
  StreamU8(s, gRandomOrder);
  StreamU8(s, gShowTipOfTheDay);
}

void ProfilePath(char* out, int size) { snprintf(out, size_t(size), "%sprofile.dat", gUserFolder); }

static void ApplyProfileDefaults() {
  ApplyMapSizeChoice(1);
  ApplyDensityChoice(1);
  gRandomOrder = 0;
  gShowTipOfTheDay = 1;
}

void ReadProfileImage(const uint8_t* data, int32_t length) {
  ApplyProfileDefaults();
  ByteStream s = ReadingStream(data, length);
  StreamProfile(s);
}

void WriteProfileImage(uint8_t* out) {
  ByteStream s = WritingStream(out, PROFILE_SIZE);
  StreamProfile(s);
}

void LoadProfile() {
  char path[USER_FOLDER_SIZE + 16];
  ProfilePath(path, sizeof path);
  uint8_t bytes[PROFILE_SIZE];
  int32_t length = ReadFileBytes(path, bytes, PROFILE_SIZE);
  ReadProfileImage(bytes, length < 0 ? 0 : length);  // a missing file gives the defaults
}

void SaveProfile() {
  char path[USER_FOLDER_SIZE + 16];
  ProfilePath(path, sizeof path);
  uint8_t bytes[PROFILE_SIZE];
  WriteProfileImage(bytes);
  const char* reason = nullptr;
  if (!WriteFileSafely(path, bytes, PROFILE_SIZE, &reason)) {
    WriteLogF(true, "* Hiba! A profil mentése sikertelen (%s): %s\n", path, reason);
  }
}

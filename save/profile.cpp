/*
 * Keeps the new-game choices and the tip setting in a small file in the user's folder. One
 * routine, StreamProfile, serves both reading and writing, so the two directions cannot drift
 * apart in field order.
 */
#include "save/profile.h"

#include <cstdio>

#include "app/log.h"
#include "data/parameters.h"
#include "newgame/newgame.h"
#include "save/stream.h"
#include "world/world.h"

// The file's seven values in order; a read past the end leaves the value as it was.
static void StreamProfile(ByteStream& s) {
  StreamI16(s, gMapSize);
  StreamI16(s, gMapWidth);
  StreamI16(s, gMapHeight);
  // Only on reading are the set functions applied to the values just loaded; on writing, the
  // globals are stored untouched.
  if (!s.Writing) SetMapSize(gMapSize);
  StreamI16(s, gDensity);
  StreamI16(s, gDensityPercent);
  if (!s.Writing) SetDensity(gDensity);
  StreamU8(s, gRandomOrder);
  StreamU8(s, gShowTipOfTheDay);
}

void ProfilePath(char* out, int size) { snprintf(out, size_t(size), "%sprofile.dat", gUserFolder); }

static void ApplyProfileDefaults() {
  SetMapSize(1);
  SetDensity(1);
  gRandomOrder = 0;
  gShowTipOfTheDay = 1;
}

void ReadProfileImage(const uint8_t* data, int32_t length) {
  // Defaults go in first because a short image leaves the remaining values alone, which then keep
  // these settings instead of earlier ones.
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
  // A failed save is only logged; the caller is not told and play goes on.
  if (!WriteFileSafely(path, bytes, PROFILE_SIZE, &reason)) {
    WriteLogF(true, "* Hiba! A profil mentése sikertelen (%s): %s\n", path, reason);
  }
}

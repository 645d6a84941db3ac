#include "data/names.h"

#include <cstdio>
#include <cstring>

#include "app/random.h"
#include "data/keyvalue.h"
#include "data/language.h"

PlanetNamePool gPlanetNames[PLANET_TYPES];
PlayerNamePool gPlayerNames[PLAYABLE_RACES];

static const char* const PLANET_MARKERS[PLANET_TYPES] = {"[Desert]", "[Lava]", "[Water]"};
static const char* const PLAYER_MARKERS[PLAYABLE_RACES] = {
    "[Human]", "[Amazon]", "[Insectoid]", "[Tentacle]", "[Siliconitis]", "[Mechanized Menace]"};

static int MarkerIndex(const char* line, const char* const* markers, int count) {
  for (int i = 0; i < count; i++) {
    if (KeyIs(line, markers[i])) return i;
  }
  return -1;
}

// Walks a name file: a marker line selects the pool, any other line is a name for it. The
// callback gets the pool and the name (cut to POOL_NAME_LENGTH characters).
template <typename AddName>
static void ReadNameLines(FileStream* fs, const char* const* markers, int pools, AddName add) {
  char line[LINE_BUFFER_SIZE];
  int pool = 0;
  fs->Pos = 0;
  while (ReadLine(fs, line)) {
    StripComment(line);
    TrimBlanks(line);
    if (!line[0]) continue;
    int marker = MarkerIndex(line, markers, pools);
    if (marker >= 0) {
      pool = marker;
      continue;
    }
    line[POOL_NAME_LENGTH] = '\0';
    add(pool, line);
  }
}

void CopyText(char* dst, size_t size, const char* src) {
  size_t n = strnlen(src, size - 1);
  memcpy(dst, src, n);
  dst[n] = '\0';
}

// Adds a name at the back of a pool; -1 when the pool is full and the name is dropped.
template <typename Pool>
static int16_t AddPoolName(Pool& pool, const char* name) {
  if (!AddElem(pool.List, ADD_BACK)) return -1;
  int16_t slot = GetNextElem(pool.List);
  CopyText(pool.Entry[slot].Name, sizeof pool.Entry[slot].Name, name);
  return slot;
}

static void EmptyPlanetPools() {
  for (PlanetNamePool& p : gPlanetNames) {
    InitList(p.List, PLANET_POOL_SIZE);
    p.NrUsed = 0;
  }
}

static void EmptyPlayerPools() {
  for (PlayerNamePool& p : gPlayerNames) InitList(p.List, PLAYER_POOL_SIZE);
}

void ReadPlanetNames(FileStream* fs) {
  EmptyPlanetPools();
  ReadNameLines(fs, PLANET_MARKERS, PLANET_TYPES, [](int pool, const char* name) {
    int16_t slot = AddPoolName(gPlanetNames[pool], name);
    if (slot >= 0) gPlanetNames[pool].Entry[slot].Used = 0;
  });
}

void ReadPlayerNames(FileStream* fs) {
  EmptyPlayerPools();
  ReadNameLines(fs, PLAYER_MARKERS, PLAYABLE_RACES, [](int pool, const char* name) {
    int16_t slot = AddPoolName(gPlayerNames[pool], name);
    if (slot >= 0) gPlayerNames[pool].Entry[slot].UseCount = 0;
  });
}

// A file that does not load leaves the pools empty (the file loader has logged it).
static void LoadNameFile(const char* path, void (*empty)(), void (*read)(FileStream*)) {
  empty();
  FileStream fs;
  InitFileStream(&fs, path);
  if (LoadFileNow(&fs)) read(&fs);
  FreeFileStream(&fs);
}

void LoadPlanetNames() { LoadNameFile("text\\planets.txt", EmptyPlanetPools, ReadPlanetNames); }
void LoadPlayerNames() { LoadNameFile("text\\players.txt", EmptyPlayerPools, ReadPlayerNames); }

void ClearPlanetNameUse() {
  for (PlanetNamePool& p : gPlanetNames) {
    for (PlanetName& n : p.Entry) n.Used = 0;
    p.NrUsed = 0;
  }
}

void ResetPlayerNameUse() {
  for (PlayerNamePool& p : gPlayerNames) {
    for (int16_t s = GetFirstElem(p.List); s != -1; s = GetNextElem(p.List)) p.Entry[s].UseCount = 0;
  }
}

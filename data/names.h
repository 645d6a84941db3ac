// The name pools of planets (one per planet type, "text\planets.txt") and of computer players
// (one per race, "text\players.txt"), and the drawing of names from them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/game_constants.h"
#include "app/indexlist.h"
#include "data/filestream.h"

constexpr int PLANET_POOL_SIZE = 100;
constexpr int PLAYER_POOL_SIZE = 32;
constexpr int POOL_NAME_LENGTH = 64;  // characters kept of a name line

struct PlanetName {
  char Name[POOL_NAME_LENGTH + 1];
  uint8_t Used;
};

struct PlanetNamePool {
  IndexList List;  // capacity PLANET_POOL_SIZE, filled from the front only
  PlanetName Entry[PLANET_POOL_SIZE];
  int32_t NrUsed;
};

struct PlayerName {
  char Name[POOL_NAME_LENGTH + 1];
  int16_t UseCount;
};

struct PlayerNamePool {
  IndexList List;  // capacity PLAYER_POOL_SIZE
  PlayerName Entry[PLAYER_POOL_SIZE];
};

extern PlanetNamePool gPlanetNames[PLANET_TYPES];
extern PlayerNamePool gPlayerNames[PLAYABLE_RACES];

void LoadPlanetNames();
void LoadPlayerNames();
// The same, over a file already in memory; the pools are emptied first.
void ReadPlanetNames(FileStream* fs);
void ReadPlayerNames(FileStream* fs);

// Copies a text, cut to fit, always terminated.
void CopyText(char* dst, size_t size, const char* src);
void ResetPlayerNameUse();
void ClearPlanetNameUse();  // every planet name unused again (start of map generation)

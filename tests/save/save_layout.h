// Test helpers for save files: an independent reading of the file layout that finds the offset
// of every part (so that tests can check fields and break them on purpose), and a snapshot of
// everything the running game holds, to prove that a refused file changed nothing.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "save/savegame.h"

using Bytes = std::vector<uint8_t>;

int32_t I16At(const Bytes& b, int32_t at);
int32_t I32At(const Bytes& b, int32_t at);
void PutI16(Bytes& b, int32_t at, int32_t v);
void PutI32(Bytes& b, int32_t at, int32_t v);

// An IndexList in the file: where it starts and the offset and slot number of each entry.
struct ListLayout {
  int32_t At = -1;
  std::vector<int32_t> Entries;  // offset of each entry (int32 slot, Prev, Next)
  std::vector<int32_t> Slots;
};

struct SaveLayout {
  int32_t NrPlayers = 0;
  std::map<int, int32_t> Player;  // record number → offset
  int32_t GameBlock = -1;
  ListLayout MapList, PlanetList, FleetList, AnomalyList, StationList;
  std::map<int, int32_t> Cell, Planet, FleetHead, Anomaly, Station;  // slot → offset
  std::map<int, ListLayout> FleetPath;                               // fleet slot → its path list
  std::map<int, int32_t> FleetDirections;                            // fleet slot → first value
  int32_t NrAnomalies = -1, TurnOrder = -1, Tail = -1, End = -1;
};

// Walks a well-formed image by the layout alone; End is where the last field ends.
SaveLayout ParseLayout(const Bytes& image);

constexpr SaveTime FIXED_TIME = {2024, 3, 5, 14, 21, 7, 9, 123};
Bytes SaveImage();  // the running world with FIXED_TIME; empty when the save failed

// Everything of the running game that a load may change, saved whole for comparison.
struct WorldSnapshot {
  Bytes Image;
  std::string Tables;  // the raw table records, lists and the fleets in use
};
WorldSnapshot TakeSnapshot();
bool SameWorld(const WorldSnapshot& a, const WorldSnapshot& b);

/*
 * Reads and patches save images for the tests, and copies the running world for comparison.
 * ParseLayout moves one position through the image from front to back: each part starts where the
 * one before it ended, and the counts stored in the lists decide how far it moves. The byte
 * helpers put values together from single bytes, so the tests see the file's byte order and not
 * the machine's.
 */
#include "save_layout.h"

#include <cstring>

#include "world/world.h"

// The cast to int16_t brings the sign back: bytes FF FF read as -1, not 65535. An offset past the
// end makes at() throw.
int32_t I16At(const Bytes& b, int32_t at) { return int16_t(b.at(at) | b.at(at + 1) << 8); }

int32_t I32At(const Bytes& b, int32_t at) {
  return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                 uint32_t(b.at(at + 3)) << 24);
}

void PutI16(Bytes& b, int32_t at, int32_t v) {
  b.at(at) = uint8_t(v);
  b.at(at + 1) = uint8_t(v >> 8);
}

void PutI32(Bytes& b, int32_t at, int32_t v) {
  for (int i = 0; i < 4; i++) b.at(at + i) = uint8_t(uint32_t(v) >> (8 * i));
}

// Reads one list at `at`; returns where its entries end.
static int32_t ParseList(const Bytes& b, int32_t at, ListLayout& list) {
  list.At = at;
  int32_t count = I16At(b, at + 6);
  int32_t pos = at + SAVE_LIST_HEAD_SIZE;
  for (int i = 0; i < count; i++) {
    list.Entries.push_back(pos);
    list.Slots.push_back(I32At(b, pos));
    pos += SAVE_LIST_ENTRY_SIZE;
  }
  return pos;
}

// A list followed by one record of `size` bytes per entry.
static int32_t ParseTable(const Bytes& b, int32_t at, ListLayout& list, int32_t size,
                          std::map<int, int32_t>& records) {
  int32_t pos = ParseList(b, at, list);
  for (int32_t slot : list.Slots) {
    records[slot] = pos;
    pos += size;
  }
  return pos;
}

SaveLayout ParseLayout(const Bytes& b) {
  SaveLayout l;
  l.NrPlayers = I32At(b, SAVE_HEADER_SIZE);
  int32_t pos = SAVE_HEADER_SIZE + 4;
  for (int i = 0; i <= l.NrPlayers; i++) {
    // The record after the last player is the monster's: with 2 players, i = 0, 1, 2 fills keys 0,
    // 1 and MONSTER_PLAYER.
    l.Player[i < l.NrPlayers ? i : MONSTER_PLAYER] = pos;
    pos += SAVE_PLAYER_SIZE;
  }
  l.GameBlock = pos;
  pos += SAVE_GAME_BLOCK_SIZE;
  pos = ParseTable(b, pos, l.MapList, SAVE_CELL_SIZE, l.Cell);
  pos = ParseTable(b, pos, l.PlanetList, SAVE_PLANET_SIZE, l.Planet);
  pos = ParseList(b, pos, l.FleetList);
  for (int32_t slot : l.FleetList.Slots) {
    l.FleetHead[slot] = pos;
    // Paths differ in length, so the next fleet's offset is known only once this path is read;
    // ParseTable's fixed record size does not fit here.
    pos = ParseList(b, pos + SAVE_FLEET_HEAD_SIZE, l.FleetPath[slot]);
    l.FleetDirections[slot] = pos;
    pos += 2 * int32_t(l.FleetPath[slot].Slots.size());
  }
  l.NrAnomalies = pos;
  pos = ParseTable(b, pos + 4, l.AnomalyList, SAVE_ANOMALY_SIZE, l.Anomaly);
  pos = ParseTable(b, pos, l.StationList, SAVE_STATION_SIZE, l.Station);
  l.TurnOrder = pos;
  l.Tail = pos + 4 * MAX_PLAYERS;
  l.End = l.Tail + SAVE_TAIL_SIZE;
  return l;
}

Bytes SaveImage() {
  Bytes image(SAVE_MAX_SIZE);
  // A failed write returns 0, and the resize then leaves the image empty.
  int32_t length = WriteSaveImage(image.data(), int32_t(image.size()), FIXED_TIME);
  image.resize(size_t(length));
  return image;
}

template <class T>
static void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

WorldSnapshot TakeSnapshot() {
  WorldSnapshot s;
  s.Image = SaveImage();
  Append(s.Tables, gMap);
  Append(s.Tables, gPlanet);
  Append(s.Tables, gAnomaly);
  Append(s.Tables, gStation);
  for (const IndexList* list : {&gListMap, &gListPlanet, &gListFleet, &gListAnomaly, &gListStation}) {
    Append(s.Tables, *list);
  }
  for (int16_t f = gListFleet.FirstElem; f != -1; f = gListFleet.Slot[f].Next) Append(s.Tables, gFleet[f]);
  for (const Player& p : gPlayer) {
    // Of the message log only the line count is compared, not its text.
    s.Tables.append(reinterpret_cast<const char*>(&p), offsetof(Player, MessageLog));
    Append(s.Tables, p.MessageLog.NrLines);
  }
  return s;
}

bool SameWorld(const WorldSnapshot& a, const WorldSnapshot& b) {
  return a.Image == b.Image && a.Tables == b.Tables;
}

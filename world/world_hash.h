// A 64-bit hash of the whole world, so that runs can be compared: every field of every record
// in use (map cells, planets, fleets with their paths, anomalies, stations, the players with
// their message logs) and the game-wide values, taken field by field so that padding never
// counts. Records are taken in list order and a reference counts by the place of the record it
// names in that order, never by slot number, so a loaded game (whose free slots come in another
// order) hashes like the one saved.
#pragma once
#include <cstdint>

uint64_t WorldHash();
// The same without the message logs, which a save file does not hold: a game loaded from a file
// hashes like the world that was saved into it.
uint64_t SavedWorldHash();

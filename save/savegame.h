// Save games: the whole running world written to one of eight slot files in a fixed
// little-endian layout, and read back only after the whole file has been checked.
#pragma once
#include <cstdint>

#include "app/log.h"
#include "world/world.h"

constexpr int SAVE_SLOTS = 8;
constexpr int SAVE_NAME_SIZE = 64;
constexpr int SAVE_HEADER_SIZE = 84;  // signature, name and time
constexpr int SAVE_ERROR_SIZE = 256;
constexpr int SAVE_PLAYER_SIZE = 260;
constexpr int SAVE_LIST_HEAD_SIZE = 8;
constexpr int SAVE_LIST_ENTRY_SIZE = 8;
constexpr int SAVE_CELL_SIZE = 38;
constexpr int SAVE_PLANET_SIZE = 136;
constexpr int SAVE_FLEET_HEAD_SIZE = 32;
constexpr int SAVE_ANOMALY_SIZE = 16;
constexpr int SAVE_STATION_SIZE = 16;
constexpr int SAVE_GAME_BLOCK_SIZE = 51;
constexpr int SAVE_TAIL_SIZE = 24;

// A table stored as its list and the records of the slots in use.
constexpr int32_t SaveTableSize(int32_t slots, int32_t recordSize) {
  return SAVE_LIST_HEAD_SIZE + slots * (SAVE_LIST_ENTRY_SIZE + recordSize);
}
// The longest file a world can give: every table full.
constexpr int32_t SAVE_MAX_SIZE =
    SAVE_HEADER_SIZE + 4 + PLAYER_RECORDS * SAVE_PLAYER_SIZE + SAVE_GAME_BLOCK_SIZE +
    SaveTableSize(MAP_CELLS, SAVE_CELL_SIZE) + SaveTableSize(MAX_PLANETS, SAVE_PLANET_SIZE) +
    SaveTableSize(MAX_FLEETS, SAVE_FLEET_HEAD_SIZE + SaveTableSize(PATH_STEPS, 2)) + 4 +
    SaveTableSize(MAX_ANOMALIES, SAVE_ANOMALY_SIZE) + SaveTableSize(MAX_STATIONS, SAVE_STATION_SIZE) +
    4 * MAX_PLAYERS + SAVE_TAIL_SIZE;

// Local time of a save: year, month, day of the week (Sunday 0), day, hour, minute, second,
// milliseconds.
struct SaveTime {
  uint16_t Year, Month, DayOfWeek, Day, Hour, Minute, Second, Milliseconds;
};

SaveTime CurrentSaveTime();  // the local time now

// What the menus show of a save, read from its header and its player records: the name, the
// time, the turn and the players (name and colour) in record order.
struct SaveSlotInfo {
  bool Empty;
  char Name[SAVE_NAME_SIZE + 1];
  SaveTime Time;
  int32_t TurnNr;     // 0 when the file ends before the game-wide block
  int32_t NrPlayers;  // 0 to MAX_PLAYERS
  uint8_t Colour[MAX_PLAYERS];
  char PlayerName[MAX_PLAYERS][SAVE_NAME_SIZE + 1];
};

extern int16_t gSaveSlot;  // slot chosen in the save popup, -1 none
extern int16_t gLoadSlot;  // slot chosen in the load popup, -1 none
extern char gSaveName[SAVE_NAME_SIZE];
extern SaveSlotInfo gSaveSlotInfo[SAVE_SLOTS];
extern SaveSlotInfo gAutosaveInfo;        // the autosave's, read with the slots
extern bool gAnySave;                     // some slot begins like a save; the menus enable loading with it
extern char gSaveError[SAVE_ERROR_SIZE];  // why the last save or load failed; "" after success

// The autosave is one more slot after the eight the player chooses from: written at the start
// of every human player's turn, loaded by the title's Continue, never listed with the others.
constexpr int AUTOSAVE_SLOT = SAVE_SLOTS;

// "savegame/save01.dat" for slot 0 ... "savegame/save08.dat" for slot 7 and
// "savegame/autosave.dat" for AUTOSAVE_SLOT, below the user folder.
constexpr int SAVE_PATH_SIZE = USER_FOLDER_SIZE + 32;
void SaveSlotPath(int slot, char* out, int size);

// Reads the header of every slot file into gSaveSlotInfo (and the autosave's into
// gAutosaveInfo) and sets gAnySave by the eight slots.
void ListSaveSlots();
// The same for one file; false (and Empty) when it does not begin like a save.
bool ReadSaveSlotInfo(const char* path, SaveSlotInfo* info);

// The autosave: written with the language's autosave name and without a note in the message
// log; false, as SaveSlot, when it could not be written (the old autosave is then whole).
bool SaveAutosave();

// Save into the slot (creating the save folder), then note it in the log of the player in turn
// and list the slots again. False, with gSaveError and a "* " log line, when the game could
// not be written; the slot's previous file is then left as it was.
bool SaveSlot(int slot);
bool SaveGame();  // SaveSlot(gSaveSlot)

// Load a slot: the file is checked whole before anything of the running game changes. False,
// with gSaveError and a "* " log line, when the slot is empty or the file is refused; the
// running game is then exactly as it was. On success the game-loaded note goes into the log of
// the player in turn.
bool LoadSlot(int slot);
bool LoadGame();  // LoadSlot(gLoadSlot)

// The same for any file: the save name is gSaveName, the time the current local time.
bool SaveGameToFile(const char* path);
bool LoadGameFromFile(const char* path);

// The file in memory. WriteSaveImage returns the length written, 0 when the running world
// does not pass the load checks (gSaveError says why) or the buffer is too small.
int32_t WriteSaveImage(uint8_t* buffer, int32_t capacity, const SaveTime& time);
bool CheckSaveImage(const uint8_t* data, int32_t length);  // the world is never touched
bool LoadSaveImage(const uint8_t* data, int32_t length);   // checks, then replaces the world

// The work of the autoplay tool: its command line, a game between computer players only, run to
// its end through the headless driver (and, on request, saved and loaded back once every game
// turn to prove that the save file holds the whole game), and the one-line JSON report.
#pragma once
#include <cstdint>

#include "world/world.h"

// Exit codes of the tool.
constexpr int AUTOPLAY_EXIT_DONE = 0;
constexpr int AUTOPLAY_EXIT_RULE_ERROR = 1;  // a rule logged an "*** Error" line
constexpr int AUTOPLAY_EXIT_USAGE = 2;       // bad arguments or unreadable data
constexpr int AUTOPLAY_EXIT_LOAD_REFUSED = 3;
constexpr int AUTOPLAY_EXIT_SAVE_FAILED = 4;  // the --save file could not be written

constexpr int AUTOPLAY_DEFAULT_PLAYERS = 4;
constexpr int32_t AUTOPLAY_DEFAULT_TURNS = 500;
constexpr int32_t AUTOPLAY_TURN_LIMIT = 1000000;  // the largest --max-turns
// A game turn that takes this many logic steps (over an hour of game time) is stuck.
constexpr int64_t AUTOPLAY_TURN_STEPS = 1000000;
constexpr int AUTOPLAY_TEXT_SIZE = 512;

extern const char AUTOPLAY_USAGE[];

struct AutoplayOptions {
  int32_t Players;
  int16_t MapSize;  // 0 small, 1 medium, 2 large, 3 custom (MapWidth × MapHeight)
  int16_t MapWidth;
  int16_t MapHeight;
  int16_t Density;  // 0 sparse, 1 medium, 2 dense, 3 custom (DensityPercent)
  int16_t DensityPercent;
  uint32_t Seed;
  int32_t MaxTurns;
  uint8_t RandomOrder;
  uint8_t SaveCheck;
  uint8_t Help;
  uint8_t SetupGiven;    // --players, --size, --density or --random-order was given
  const char* DataDir;   // nullptr: the game folder
  const char* LogFile;   // nullptr: no log file
  const char* LoadFile;  // nullptr: a new game
  const char* SaveFile;  // nullptr: no save file
  int32_t SaveTurn;      // --save-turn: the game turn to save in; -1 at the end of the run
};

void DefaultAutoplayOptions(AutoplayOptions* options);
// False, with the reason in `error`, for an unknown option, a missing, malformed or
// out-of-range value, --load together with an option of the new-game set-up, or --save-turn
// without --save.
bool ParseAutoplayArgs(int argc, const char* const* argv, AutoplayOptions* options, char* error,
                       int errorSize);

// How a run ended.
constexpr int8_t AUTOPLAY_GAME_OVER = 0;
constexpr int8_t AUTOPLAY_MAX_TURNS = 1;
constexpr int8_t AUTOPLAY_STUCK = 2;  // a game turn never ended (logged as an error)

struct AutoplayResult {
  uint32_t Seed;
  int32_t Players;
  int16_t MapSize, MapWidth, MapHeight;
  int32_t Turns;   // game turns played; the one in which the game ended counts
  int32_t Winner;  // -1 for none
  int8_t End;
  int32_t Planets[MAX_PLAYERS];
  int32_t Stations[MAX_PLAYERS];
  int32_t Ships[MAX_PLAYERS];
  int32_t Errors;                    // "*** Error" lines logged since the game began
  int64_t WallMicros;                // the whole run, from the start of the game
  int64_t AIMicros;                  // spent in the computer players' steps
  uint64_t Hash;                     // WorldHash at the end
  int32_t SaveChecks;                // saves taken and loaded back (--save-check; not in the report)
  char Failure[AUTOPLAY_TEXT_SIZE];  // the first failed save check, "" when none (Windows-1250)
  uint8_t SaveWanted;                // --save was given: the two values below are reported
  int32_t SavedTurn;                 // gTurnNr of the world written to the file, -1 none
  uint64_t SavedHash;                // SavedWorldHash of that world
};

// A clock in nanoseconds for the timings; the tool passes the platform's counter.
using AutoplayClock = uint64_t (*)();

// True when the rule parameters, the name lists and the English language file can be read
// from the working directory (loose files or archive); else the first missing one's name.
bool AutoplayDataReadable(char* missing, int size);

// Plays the game the options ask for with the data already loaded: a new game drawn from the
// seed, or the file of --load with a computer player in every seat. With --save it writes the
// game as a save file, in the first step of game turn --save-turn (or later) at which nothing
// moves or fights and the computer player in turn has not begun, or else at the end: a finished
// game as it ended, a game stopped at the turn limit at that moment of its last turn. Returns
// the exit code; the result is filled when the game ran (codes 0, 1 and 4). Codes 2, 3 and 4
// leave the reason in `error` (Windows-1250, as the save code words it).
int PlayAutoplay(const AutoplayOptions& options, AutoplayClock clock, AutoplayResult* result, char* error,
                 int errorSize);

// The report line, without a line break: the length written (cut to fit `size`).
int FormatAutoplayJson(const AutoplayResult& result, char* out, int size);

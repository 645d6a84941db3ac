/*
 * Reads the command line into AutoplayOptions, plays a whole game between computer players and
 * turns the outcome into one line of JSON. PlayAutoplay starts or loads a game, then puts
 * ComputerStep in place of the installed computer players' step; from there each of their steps is
 * timed and the save work is done just before it. The state of a run is kept in the one global
 * gSession, so runs can't overlap, and the options and the result must outlive the run because
 * gSession points into them. The rule parameters must be loaded before PlayAutoplay, which checks
 * a custom density against them.
 */
#include "game/autoplay.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/execution.h"
#include "app/log.h"
#include "app/random.h"
#include "data/filestream.h"
#include "data/parameters.h"
#include "game/game_step.h"
#include "game/headless.h"
#include "newgame/newgame.h"
#include "rules/battle.h"
#include "rules/economy_internal.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "world/world_hash.h"

const char AUTOPLAY_USAGE[] =
    "usage: orbelune-autoplay [--players N] [--size small|medium|large|WxH]\n"
    "                         [--density sparse|medium|dense|PERCENT] [--seed S] [--max-turns T]\n"
    "                         [--random-order] [--data DIR] [--log FILE] [--save-check] [--load FILE]\n"
    "                         [--save FILE [--save-turn T]]\n"
    "Plays a game between computer players without screen or sound and prints one JSON line.\n"
    "Defaults: 4 players, medium map, medium density, seed 1, at most 500 game turns, data from\n"
    "the game folder. --save writes the game as a save file at its end, or in game turn T.\n"
    "Exit codes: 0 finished, 1 a rule logged an error, 2 bad arguments or unreadable data,\n"
    "3 the --load file was refused, 4 the --save file could not be written.\n";

namespace {

// ---------------------------------------------------------------------------------------------
// Command line

const char* const PRESET_SIZES[3] = {"small", "medium", "large"};
// The place of a name in this list and in the one above is the value stored in Density or MapSize,
// so the order can't change alone. The report also takes its size name from PRESET_SIZES.
const char* const PRESET_DENSITIES[3] = {"sparse", "medium", "dense"};

// The result is always false, so a caller can write the reason and fail in one return statement. A
// text longer than the buffer is cut.
bool Fail(char* error, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool Fail(char* error, int size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(error, size_t(size), format, args);
  va_end(args);
  return false;
}

// A whole decimal number within lo..hi; no sign, blanks or trailing characters.
bool ReadNumber(const char* text, uint64_t lo, uint64_t hi, uint64_t* value) {
  // The first character has to be a digit because strtoull itself skips blanks and accepts a sign:
  // "-1" would come back as a huge positive number.
  if (!text || text[0] < '0' || text[0] > '9') return false;
  // strtoull reports overflow only through errno and never clears it, so an old error has to be
  // wiped first.
  errno = 0;
  char* end = nullptr;
  unsigned long long v = strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *value = v;
  return true;
}

// Exact, case-sensitive match; -1 tells the callers to try the text as a custom value.
int PresetIndex(const char* text, const char* const (&names)[3]) {
  for (int i = 0; i < 3; i++) {
    if (strcmp(text, names[i]) == 0) return i;
  }
  return -1;
}

// A preset name, or width and height around an x: "24x16" is cut at index 2, giving "24" and "16".
// The options are written only when both numbers are good.
bool ReadSize(const char* text, AutoplayOptions* o) {
  int preset = PresetIndex(text, PRESET_SIZES);
  if (preset >= 0) {
    o->MapSize = int16_t(preset);
    return true;
  }
  const char* x = strpbrk(text, "xX");
  // At most 3 characters before the x, so that they fit into width with its closing zero.
  if (!x || x == text || size_t(x - text) > 3) return false;
  char width[4] = {};
  memcpy(width, text, size_t(x - text));
  uint64_t w = 0, h = 0;
  // ReadNumber refuses an empty text and trailing characters, so "24x" and "24x16x8" both fail
  // here.
  if (!ReadNumber(width, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX, &w) ||
      !ReadNumber(x + 1, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX, &h)) {
    return false;
  }
  o->MapSize = CHOICE_CUSTOM;
  o->MapWidth = int16_t(w);
  o->MapHeight = int16_t(h);
  return true;
}

// The percentage is checked against the parameters' range once they are read.
bool ReadDensity(const char* text, AutoplayOptions* o) {
  int preset = PresetIndex(text, PRESET_DENSITIES);
  if (preset >= 0) {
    o->Density = int16_t(preset);
    return true;
  }
  uint64_t percent = 0;
  if (!ReadNumber(text, 0, 100, &percent)) return false;
  o->Density = CHOICE_CUSTOM;
  o->DensityPercent = int16_t(percent);
  return true;
}

// Ties a row of OPTIONS to its case in ApplyOption; a new option needs both, and a place in
// IsSetupOption if it shapes a new game.
enum OptionId {
  OPT_PLAYERS,
  OPT_SIZE,
  OPT_DENSITY,
  OPT_SEED,
  OPT_MAX_TURNS,
  OPT_RANDOM_ORDER,
  OPT_DATA,
  OPT_LOG,
  OPT_SAVE_CHECK,
  OPT_LOAD,
  OPT_SAVE,
  OPT_SAVE_TURN,
  OPT_HELP
};

// One row of the option table. Expected is printed only for options that take a value, so it is
// null for the others.
struct OptionName {
  const char* Name;
  OptionId Id;
  bool TakesValue;
  const char* Expected;  // what the value should look like, for the error message
};

// The limits in these texts are written out by hand, while ApplyOption checks against constants;
// when a constant changes, its text has to follow.
const OptionName OPTIONS[] = {
    {"--players", OPT_PLAYERS, true, "a player count from 2 to 8"},
    {"--size", OPT_SIZE, true, "small, medium, large or WxH with W and H from 8 to 32"},
    {"--density", OPT_DENSITY, true, "sparse, medium, dense or a percentage"},
    {"--seed", OPT_SEED, true, "a number from 0 to 4294967295"},
    {"--max-turns", OPT_MAX_TURNS, true, "a number of game turns from 1 to 1000000"},
    {"--random-order", OPT_RANDOM_ORDER, false, nullptr},
    {"--data", OPT_DATA, true, "a folder"},
    {"--log", OPT_LOG, true, "a file name"},
    {"--save-check", OPT_SAVE_CHECK, false, nullptr},
    {"--load", OPT_LOAD, true, "a save file"},
    {"--save", OPT_SAVE, true, "a file name"},
    {"--save-turn", OPT_SAVE_TURN, true, "a game turn from 0 to 1000000"},
    {"--help", OPT_HELP, false, nullptr},
};

// The argument may go on with "=value", so only its first length characters are compared. The
// length test keeps "--save" from matching "--save-check" or "--save-turn".
const OptionName* FindOption(const char* arg, size_t length) {
  for (const OptionName& o : OPTIONS) {
    if (strlen(o.Name) == length && strncmp(arg, o.Name, length) == 0) return &o;
  }
  return nullptr;
}

// Checks and stores one value; false makes the caller print what was expected. Value is null for
// the options without one, and those cases never fail, since that message prints both the value
// and Expected. File and folder names are kept as pointers into argv, not copied.
bool ApplyOption(OptionId id, const char* value, AutoplayOptions* o) {
  uint64_t number = 0;
  switch (id) {
    case OPT_PLAYERS:
      if (!ReadNumber(value, MIN_PLAYERS, MAX_PLAYERS, &number)) return false;
      o->Players = int32_t(number);
      break;
    case OPT_SIZE: return ReadSize(value, o);
    case OPT_DENSITY: return ReadDensity(value, o);
    case OPT_SEED:
      if (!ReadNumber(value, 0, UINT32_MAX, &number)) return false;
      o->Seed = uint32_t(number);
      break;
    case OPT_MAX_TURNS:
      if (!ReadNumber(value, 1, AUTOPLAY_TURN_LIMIT, &number)) return false;
      o->MaxTurns = int32_t(number);
      break;
    case OPT_RANDOM_ORDER: o->RandomOrder = 1; break;
    // An empty name, as in "--data=", is refused here and in the other cases that take a name.
    case OPT_DATA: o->DataDir = value; return value[0] != '\0';
    case OPT_LOG: o->LogFile = value; return value[0] != '\0';
    case OPT_SAVE_CHECK: o->SaveCheck = 1; break;
    case OPT_LOAD: o->LoadFile = value; return value[0] != '\0';
    case OPT_SAVE: o->SaveFile = value; return value[0] != '\0';
    case OPT_SAVE_TURN:
      if (!ReadNumber(value, 0, AUTOPLAY_TURN_LIMIT, &number)) return false;
      o->SaveTurn = int32_t(number);
      break;
    case OPT_HELP: o->Help = 1; break;
  }
  return true;
}

// The options that describe a new game and so clash with --load. The seed is not among them: a
// loaded game uses it to restart the random numbers.
bool IsSetupOption(OptionId id) {
  return id == OPT_PLAYERS || id == OPT_SIZE || id == OPT_DENSITY || id == OPT_RANDOM_ORDER;
}

}  // namespace

void DefaultAutoplayOptions(AutoplayOptions* options) {
  *options = AutoplayOptions{};
  options->Players = AUTOPLAY_DEFAULT_PLAYERS;
  options->MapSize = 1;
  options->MapWidth = MAP_DEFAULT_WIDTH;
  options->MapHeight = MAP_DEFAULT_HEIGHT;
  options->Density = 1;
  options->Seed = 1;
  options->MaxTurns = AUTOPLAY_DEFAULT_TURNS;
  // Game turn 0 is a valid --save-turn, so "not given" has to be a negative number.
  options->SaveTurn = -1;
}

// Goes through the arguments once, starting after the program name; when an option is repeated,
// the last value stays. --help only sets its flag, so a later bad argument still makes the call
// fail.
bool ParseAutoplayArgs(int argc, const char* const* argv, AutoplayOptions* options, char* error,
                       int errorSize) {
  DefaultAutoplayOptions(options);
  error[0] = '\0';
  for (int i = 1; i < argc; i++) {
    const char* arg = argv[i];
    const char* equals = strchr(arg, '=');  // "--seed=5" as well as "--seed 5"
    // The first equals sign ends the name, so a value may contain more of them: "--size=24x16" has
    // a name of 6 characters and the value "24x16".
    size_t nameLength = equals ? size_t(equals - arg) : strlen(arg);
    const OptionName* option = FindOption(arg, nameLength);
    if (!option) return Fail(error, errorSize, "unknown option '%s'", arg);
    const char* value = nullptr;
    if (option->TakesValue) {
      // A value in its own argument is consumed here by moving i on, whatever it looks like, even
      // if it starts with dashes.
      value = equals ? equals + 1 : (i + 1 < argc ? argv[++i] : nullptr);
      if (!value) return Fail(error, errorSize, "%s needs a value: %s", option->Name, option->Expected);
    } else if (equals) {
      return Fail(error, errorSize, "%s takes no value", option->Name);
    }
    if (!ApplyOption(option->Id, value, options)) {
      return Fail(error, errorSize, "%s '%s': expected %s", option->Name, value, option->Expected);
    }
    if (IsSetupOption(option->Id)) options->SetupGiven = 1;
  }
  // Combinations are checked after the loop because the options may come in any order.
  if (options->LoadFile && options->SetupGiven) {
    return Fail(error, errorSize,
                "--load continues the game in the file: --players, --size, --density and "
                "--random-order do not apply");
  }
  if (options->SaveTurn >= 0 && !options->SaveFile) return Fail(error, errorSize, "--save-turn needs --save");
  return true;
}

// ---------------------------------------------------------------------------------------------
// Data

bool AutoplayDataReadable(char* missing, int size) {
  static const char* const FILES[] = {"text\\parameters.txt", "text\\planets.txt", "text\\players.txt",
                                      "lang\\lang_eng.txt"};
  for (const char* name : FILES) {
    FileStream fs;
    InitFileStream(&fs, name);
    const bool loaded = LoadFileNow(&fs);
    FreeFileStream(&fs);
    if (!loaded) return Fail(missing, size, "%s", name);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The computer players' call point, wrapped: their time is measured, and the save check runs
// where the next step of the player in turn would begin his turn's work.

namespace {

// The state of one run, filled by InstallComputers and used by ComputerStep and the save
// functions.
struct Session {
  ComputerPlayer Inner;  // the computer players installed before the wrap
  AutoplayClock Clock;
  uint64_t AINanos;
  bool SaveCheck;
  int32_t CheckedTurn;  // the game turn of the last save check
  uint32_t Seed;
  const char* SaveFile;  // --save, nullptr none
  int32_t SaveTurn;      // the game turn from which the file is written, -1 only at the end
  bool SaveDone;         // written, or tried and failed
  char SaveError[SAVE_ERROR_SIZE];
  AutoplayResult* Result;
};
Session gSession;

// The file image of a save check, and the one written after loading it back.
uint8_t gImage[SAVE_MAX_SIZE];
uint8_t gImageAgain[SAVE_MAX_SIZE];
// The message logs are the players' notes and not part of the file (a loaded game starts with
// empty ones); they are kept aside so that a checked run ends with the same logs.
TextLog gKeptLogs[PLAYER_RECORDS];

// The computer player in turn has not begun his turn's work (a computer player that is not
// installed has none).
bool ComputerAtTurnStart() { return gSession.Inner.Step != AIStep || AIState == AISTATE_BEGIN; }

// Nothing is under way that a save file does not hold.
bool NothingInFlight() {
  // BeginGameSession, which follows the load in a save check, clears the move, battle, defence and
  // automatic-move states, so anything under way at that moment would be lost. With the AIStep
  // player, AIState must also still be at its beginning, because his turn is started over.
  return !gbMoving && !gbBattle && !gbDefencePending && !gbAutoMove && !gbHumanTurnStart &&
         !gHeadless.BattleOpen && !gGameOver && ComputerAtTurnStart();
}

// Every failure is logged as an "*** Error" line, the kind that the result counts in Errors;
// Failure keeps only the first one.
void SaveCheckFailed(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SaveCheckFailed(const char* format, ...) {
  char text[SAVE_ERROR_SIZE + 64];  // room for the loader's reason and a few words
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteLogF(true, "*** Error: SaveCheck() #1: %d. kör: %s\n", int(gTurnNr), text);
  AutoplayResult& r = *gSession.Result;
  if (r.Failure[0] == '\0') snprintf(r.Failure, sizeof r.Failure, "game turn %d: %s", int(gTurnNr), text);
}

// The index counts from 0; equal ranges give length.
int32_t FirstDifference(const uint8_t* a, const uint8_t* b, int32_t length) {
  for (int32_t i = 0; i < length; i++) {
    if (a[i] != b[i]) return i;
  }
  return length;
}

// Save into memory (with a fixed time, so equal worlds give equal bytes), load it back, save
// again and compare; then the game goes on from the loaded world as a loaded game does.
void SaveAndLoadBack() {
  const SaveTime fixedTime = {};
  const int32_t length = WriteSaveImage(gImage, SAVE_MAX_SIZE, fixedTime);
  if (length == 0) return SaveCheckFailed("a mentés sikertelen: %s", gSaveError);
  // Copied before the load, which replaces the players' records.
  for (int p = 0; p < PLAYER_RECORDS; p++) gKeptLogs[p] = gPlayer[p].MessageLog;
  if (!LoadSaveImage(gImage, length)) return SaveCheckFailed("a betöltés sikertelen: %s", gSaveError);
  for (int p = 0; p < PLAYER_RECORDS; p++) gPlayer[p].MessageLog = gKeptLogs[p];
  // Counts the images that loaded, before the comparison, so one that then differs is counted too.
  gSession.Result->SaveChecks++;
  const int32_t again = WriteSaveImage(gImageAgain, SAVE_MAX_SIZE, fixedTime);
  // A second save that fails has length 0 and is reported here as a different length. The memcmp
  // below relies on the lengths being equal.
  if (again != length) {
    SaveCheckFailed("az újramentés hossza eltér (%d, nem %d bájt)", int(again), int(length));
  } else if (memcmp(gImage, gImageAgain, size_t(length)) != 0) {
    SaveCheckFailed("az újramentés a(z) %d. bájtnál eltér",
                    int(FirstDifference(gImage, gImageAgain, length)));
  }
  // Also reached after a difference, since the loaded world is already in place. It calls the
  // computer player's TurnStart, which the wrap leaves as it was because only Step is replaced.
  BeginGameSession(false);
}

// The game as a save file, named after the run so that the load dialog tells it apart.
void WriteSaveFile() {
  // Set before the attempt, so a failed save is not tried again at the next step; SavedTurn
  // staying at -1 is what marks the failure.
  gSession.SaveDone = true;
  snprintf(gSaveName, sizeof gSaveName, "autoplay seed %u after %d turns", unsigned(gSession.Seed),
           int(gTurnNr));
  if (!SaveGameToFile(gSession.SaveFile)) {
    snprintf(gSession.SaveError, sizeof gSession.SaveError, "%s", gSaveError);
    return;
  }
  gSession.Result->SavedTurn = gTurnNr;
  gSession.Result->SavedHash = SavedWorldHash();
}

// True from the wanted turn onward, not only in it: if turn 50 offers no quiet moment, the first
// one in turn 51 or later serves. A negative SaveTurn leaves the file to SaveAtTheEnd.
bool SaveDue() {
  return gSession.SaveFile && !gSession.SaveDone && gSession.SaveTurn >= 0 && gTurnNr >= gSession.SaveTurn &&
         NothingInFlight();
}

// Runs in place of the installed players' Step. The file is written before the save check because
// the check ends in BeginGameSession, which raises gbHumanTurnStart; NothingInFlight would then be
// false and the file would have to wait for a later step.
void ComputerStep() {
  if (SaveDue()) WriteSaveFile();
  if (gSession.SaveCheck && gTurnNr != gSession.CheckedTurn && NothingInFlight()) {
    // Noted before the check runs, so a turn is checked once even if its check fails.
    gSession.CheckedTurn = gTurnNr;
    SaveAndLoadBack();
  }
  // The clock starts after the save work, which therefore counts in the wall time but not in the
  // players' time.
  const uint64_t start = gSession.Clock();
  if (gSession.Inner.Step) {
    gSession.Inner.Step();
  } else if (!gbMoving && !gbBattle) {
    // PlayerInTurnStep has the same fallback but tests for a null Step, which it can't see while
    // this wrapper is installed.
    NextTurn();  // no computer player installed: he ends his turn at once
  }
  gSession.AINanos += gSession.Clock() - start;
}

// The old call point is copied before its Step is replaced; a second call without RemoveComputers
// between would make the wrapper call itself.
void InstallComputers(const AutoplayOptions& o, AutoplayClock clock, AutoplayResult* result) {
  gSession = Session{};
  gSession.Inner = gComputerPlayer;
  gSession.Clock = clock;
  gSession.SaveCheck = o.SaveCheck != 0;
  // No game turn has this number, so turn 0 is checked as well.
  gSession.CheckedTurn = -1;
  gSession.Seed = o.Seed;
  gSession.SaveFile = o.SaveFile;
  gSession.SaveTurn = o.SaveTurn;
  gSession.Result = result;
  result->SaveWanted = o.SaveFile ? 1 : 0;
  result->SavedTurn = -1;
  gComputerPlayer.Step = ComputerStep;
}

// A game stopped at its turn limit is saved at the moment of its last turn at which a save holds
// the whole game (a few steps on); a finished or stuck game as it stands.
bool SaveAtTheEnd(int8_t end, char* error, int size) {
  if (!gSession.SaveDone && end == AUTOPLAY_MAX_TURNS) {
    // Makes SaveDue true from the current turn on, whatever --save-turn asked for.
    gSession.SaveTurn = gTurnNr;
    for (int64_t i = 0; i < AUTOPLAY_TURN_STEPS && !gSession.SaveDone && !gGameOver; i++) HeadlessStep();
  }
  if (!gSession.SaveDone) WriteSaveFile();
  if (gSession.Result->SavedTurn >= 0) return true;
  return Fail(error, size, "%s: %s", gSession.SaveFile, gSession.SaveError);
}

void RemoveComputers() { gComputerPlayer = gSession.Inner; }

// ---------------------------------------------------------------------------------------------
// Starting and running

bool CheckDensity(const AutoplayOptions& o, char* error, int size) {
  if (o.Density != CHOICE_CUSTOM) return true;
  if (o.DensityPercent >= gParam.pdpmin && o.DensityPercent <= gParam.pdpmax) return true;
  return Fail(error, size, "--density %d: expected a percentage from %d to %d", int(o.DensityPercent),
              int(gParam.pdpmin), int(gParam.pdpmax));
}

// The seed picks a whole set-up first; the map, density and turn order from the options then
// replace what it picked. Done the other way round, the pick would overwrite the options.
bool StartNewGame(const AutoplayOptions& o, char* error, int size) {
  GameSetup setup;
  if (!PickHeadlessSetup(&setup, o.Seed, 0, o.Players))
    return Fail(error, size, "no set-up for %d players", int(o.Players));
  setup.MapSize = o.MapSize;
  setup.MapWidth = o.MapWidth;
  setup.MapHeight = o.MapHeight;
  setup.Density = o.Density;
  setup.DensityPercent = o.DensityPercent;
  setup.RandomOrder = o.RandomOrder;
  setup.ShowTips = 0;
  if (!StartHeadlessGame(o.Seed, setup)) return Fail(error, size, "the game set-up was refused");
  return true;
}

// A saved game goes on with a computer player in every seat.
bool ContinueSavedGame(const AutoplayOptions& o, char* error, int size) {
  if (!LoadGameFromFile(o.LoadFile)) return Fail(error, size, "%s", gSaveError);
  for (int p = 0; p < gNrPlayers; p++) gPlayer[p].IsHuman = 0;
  // Restarts the random numbers from --seed, so the same file can be continued in different ways.
  SRand(o.Seed);
  AttachHeadless(false);
  return true;
}

// The limit counts from the turn the game is in: a game loaded in turn 120 with --max-turns 50
// stops when gTurnNr reaches 170. One turn is requested per call, so the step limit applies to
// each turn and not to the whole game.
int8_t PlayTurns(int32_t maxTurns) {
  // Added in 64 bits, so a high turn number from a save file can't overflow the sum.
  const int64_t lastTurn = int64_t(gTurnNr) + maxTurns;
  for (;;) {
    if (gGameOver) return AUTOPLAY_GAME_OVER;
    if (gTurnNr >= lastTurn) return AUTOPLAY_MAX_TURNS;
    if (RunHeadless(1, AUTOPLAY_TURN_STEPS) == HEADLESS_STEP_LIMIT) {
      WriteLogF(true, "*** Error: PlayTurns() #1: a(z) %d. kör nem ért véget %lld lépés alatt\n",
                int(gTurnNr), static_cast<long long>(AUTOPLAY_TURN_STEPS));
      return AUTOPLAY_STUCK;
    }
  }
}

// Guards the result's arrays, which have MAX_PLAYERS places; holdings with an owner outside them
// are left out of the count.
bool IsPlayerNr(int owner) { return owner >= 0 && owner < MAX_PLAYERS; }

// Adds to the arrays, so they must be zero beforehand; PlayAutoplay clears the whole result at its
// start. Ships sums all entries of NrShips over a player's fleets.
void CountHoldings(AutoplayResult* r) {
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    if (IsPlayerNr(gPlanet[n].Owner)) r->Planets[gPlanet[n].Owner]++;
  }
  for (int16_t n = FirstInList(gListStation); n != -1; n = NextInList(gListStation, n)) {
    if (IsPlayerNr(gStation[n].Owner)) r->Stations[gStation[n].Owner]++;
  }
  for (int16_t n = FirstInList(gListFleet); n != -1; n = NextInList(gListFleet, n)) {
    const Fleet& f = gFleet[n];
    if (!IsPlayerNr(f.Owner)) continue;
    for (int16_t ships : f.NrShips) r->Ships[f.Owner] += ships;
  }
}

}  // namespace

int PlayAutoplay(const AutoplayOptions& options, AutoplayClock clock, AutoplayResult* result, char* error,
                 int errorSize) {
  *result = AutoplayResult{};
  error[0] = '\0';
  if (!CheckDensity(options, error, errorSize)) return AUTOPLAY_EXIT_USAGE;
  const uint64_t start = clock();
  // The log's counter runs on across games, so the result takes the difference.
  const int errorsBefore = gLogErrorCount;
  if (options.LoadFile) {
    if (!ContinueSavedGame(options, error, errorSize)) return AUTOPLAY_EXIT_LOAD_REFUSED;
  } else if (!StartNewGame(options, error, errorSize)) {
    return AUTOPLAY_EXIT_USAGE;
  }
  // Comes after the start, so the early returns above have no wrapper to take out.
  InstallComputers(options, clock, result);
  result->End = PlayTurns(options.MaxTurns);

  AutoplayResult& r = *result;
  r.Seed = options.Seed;
  r.Players = gNrPlayers;
  r.MapSize = gMapSize;
  r.MapWidth = gMapWidth;
  r.MapHeight = gMapHeight;
  // Turns are numbered from 0. Stopping on reaching turn 500 means 500 were played, 0 to 499; a
  // game that ends during turn 73 has played 74. For a loaded game the turns before the save count
  // too.
  r.Turns = r.End == AUTOPLAY_MAX_TURNS ? gTurnNr : gTurnNr + 1;
  r.Winner = r.End == AUTOPLAY_GAME_OVER ? gWinnerNr : -1;
  CountHoldings(&r);
  r.Errors = gLogErrorCount - errorsBefore;
  r.Hash = WorldHash();
  r.AIMicros = int64_t(gSession.AINanos / 1000);
  r.WallMicros = int64_t((clock() - start) / 1000);
  int code = r.Errors > 0 ? AUTOPLAY_EXIT_RULE_ERROR : AUTOPLAY_EXIT_DONE;
  // Comes after the figures above are taken, because it may play the game on by some steps: Hash
  // and Turns describe the end of the run, SavedHash and SavedTurn the world in the file. A failed
  // save replaces the exit code of a rule error.
  if (options.SaveFile && !SaveAtTheEnd(r.End, error, errorSize)) code = AUTOPLAY_EXIT_SAVE_FAILED;
  RemoveComputers();
  DetachHeadless();
  return code;
}

// ---------------------------------------------------------------------------------------------
// Report

namespace {

// Appends formatted text to a fixed buffer. Length never passes Size - 1, which leaves room for
// the closing zero; once the buffer is full, further calls do nothing and the text stays cut.
struct Writer {
  char* Out;
  int Size;
  int Length;
  // The format is argument 2 for the attribute because the hidden this pointer counts as the
  // first.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    if (Length >= Size - 1) return;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(Out + Length, size_t(Size - Length), format, args);
    va_end(args);
    // vsnprintf returns the length the text would have had. With Size 10 and Length 6 there is
    // room for 3 characters and the zero; a text of 5 gives n = 5, so Length becomes 9 and not 11.
    if (n > 0) Length = n < Size - Length ? Length + n : Size - 1;
  }
  // Starts with a comma, so it can't be the first member of the object. Two values 3 and 0 give
  // ,"planets":[3,0].
  void Array(const char* key, const int32_t* values, int count) {
    Add(",\"%s\":[", key);
    for (int i = 0; i < count; i++) Add(i ? ",%d" : "%d", int(values[i]));
    Add("]");
  }
};

// Indexed by AutoplayResult.End, in the order of AUTOPLAY_GAME_OVER, AUTOPLAY_MAX_TURNS and
// AUTOPLAY_STUCK.
const char* const END_NAMES[] = {"gameover", "maxturns", "steplimit"};

}  // namespace

// The strings put in are fixed names and formatted numbers, so nothing needs JSON escaping. With a
// size of 0 or less, out is not touched.
int FormatAutoplayJson(const AutoplayResult& r, char* out, int size) {
  if (size <= 0) return 0;
  out[0] = '\0';
  Writer w{out, size, 0};
  w.Add("{\"seed\":%u,\"players\":%d,", unsigned(r.Seed), int(r.Players));
  if (r.MapSize >= 0 && r.MapSize < 3) {
    w.Add("\"size\":\"%s\"", PRESET_SIZES[r.MapSize]);
  } else {
    w.Add("\"size\":\"%dx%d\"", int(r.MapWidth), int(r.MapHeight));
  }
  // A value outside the known ones is reported as "steplimit" and can't index past END_NAMES.
  const int end = r.End >= 0 && r.End <= AUTOPLAY_STUCK ? r.End : AUTOPLAY_STUCK;
  w.Add(",\"turns\":%d,\"winner\":%d,\"reason\":\"%s\"", int(r.Turns), int(r.Winner), END_NAMES[end]);
  // Limited to the places the result's arrays have, whatever Players says.
  const int players = r.Players < 0 ? 0 : r.Players > MAX_PLAYERS ? MAX_PLAYERS : r.Players;
  w.Array("planets", r.Planets, players);
  w.Array("stations", r.Stations, players);
  w.Array("ships", r.Ships, players);
  // The hash is written as a string of 16 hex digits: many JSON readers hold numbers as doubles,
  // which are exact only up to 2^53.
  w.Add(",\"errors\":%d,\"wall_us\":%lld,\"ai_us\":%lld,\"hash\":\"%016llx\"", int(r.Errors),
        static_cast<long long>(r.WallMicros), static_cast<long long>(r.AIMicros),
        static_cast<unsigned long long>(r.Hash));
  // After a failed save these read -1 and a hash of zeros.
  if (r.SaveWanted) {
    w.Add(",\"save_turn\":%d,\"save_hash\":\"%016llx\"", int(r.SavedTurn),
          static_cast<unsigned long long>(r.SavedHash));
  }
  w.Add("}");
  return w.Length;
}

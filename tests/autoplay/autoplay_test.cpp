// The autoplay tool's work: its command line, its report line, whole games with the save check
// and with --load, and a world hash that does not depend on slot numbers.
#include "game/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "rules/economy_internal.h"
#include "save/savegame.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "support/world_fixture.h"
#include "world/world_hash.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Command line

struct ParseCase {
  // The arguments without the program name, which Parse puts in front.
  std::vector<const char*> Args;
  // Whether the parse must succeed; the loop below also expects an empty error text exactly when
  // this is true.
  bool Ok;
};

// Runs the real parser on a command line given without its program name. The vector is taken by
// value, so inserting argv[0] leaves the caller's list alone. The arguments in these tests are
// string literals, so a pointer that the options keep into them outlives the vector.
bool Parse(std::vector<const char*> args, AutoplayOptions* o, std::string* error = nullptr) {
  args.insert(args.begin(), "orbelune-autoplay");
  char text[AUTOPLAY_TEXT_SIZE];
  bool ok = ParseAutoplayArgs(int(args.size()), args.data(), o, text, sizeof text);
  // The text is read after a success too, so the parser has to leave a terminated string in the
  // buffer either way.
  if (error) *error = text;
  return ok;
}

TEST(AutoplayArgs, DefaultsAreFourPlayersMediumSeedOneFiveHundredTurns) {
  AutoplayOptions o;
  ASSERT_TRUE(Parse({}, &o));
  EXPECT_EQ(o.Players, 4);
  EXPECT_EQ(o.MapSize, 1);
  EXPECT_EQ(o.Density, 1);
  EXPECT_EQ(o.Seed, 1u);
  EXPECT_EQ(o.MaxTurns, 500);
  EXPECT_FALSE(o.RandomOrder || o.SaveCheck || o.Help || o.SetupGiven);
  EXPECT_EQ(o.DataDir, nullptr);
  EXPECT_EQ(o.LogFile, nullptr);
  EXPECT_EQ(o.LoadFile, nullptr);
}

TEST(AutoplayArgs, EveryOptionTakesItsValue) {
  AutoplayOptions o;
  // Mixes the two ways of giving a value, as the next argument and after an equals sign. The seed
  // is the largest that fits in 32 unsigned bits.
  ASSERT_TRUE(Parse({"--players", "8", "--size", "20x12", "--density=35", "--seed", "4294967295",
                     "--max-turns", "7", "--random-order", "--data", "d", "--log=l.txt", "--save-check"},
                    &o));
  EXPECT_EQ(o.Players, 8);
  // A size in numbers is no named choice: MapSize only says that it is custom, and the two sides
  // stand in fields of their own. The density works the same way with its percentage.
  EXPECT_EQ(o.MapSize, CHOICE_CUSTOM);
  EXPECT_EQ(o.MapWidth, 20);
  EXPECT_EQ(o.MapHeight, 12);
  EXPECT_EQ(o.Density, CHOICE_CUSTOM);
  EXPECT_EQ(o.DensityPercent, 35);
  EXPECT_EQ(o.Seed, 4294967295u);
  EXPECT_EQ(o.MaxTurns, 7);
  EXPECT_TRUE(o.RandomOrder && o.SaveCheck && o.SetupGiven);
  EXPECT_STREQ(o.DataDir, "d");
  EXPECT_STREQ(o.LogFile, "l.txt");

  ASSERT_TRUE(Parse({"--size", "large", "--density", "sparse"}, &o));
  EXPECT_EQ(o.MapSize, 2);
  EXPECT_EQ(o.Density, 0);
  // The same options object is parsed into again. The two calls before gave a map setup, which is
  // refused together with --load, so this call succeeds only if nothing of that setup lingers from
  // the earlier parses.
  ASSERT_TRUE(Parse({"--load", "save01.dat", "--seed", "0", "--max-turns", "3"}, &o));
  EXPECT_STREQ(o.LoadFile, "save01.dat");
  EXPECT_EQ(o.Seed, 0u);
  EXPECT_EQ(o.SaveFile, nullptr);
  EXPECT_EQ(o.SaveTurn, -1);  // without --save-turn: at the end
  ASSERT_TRUE(Parse({"--save", "end.dat", "--save-turn=12", "--load", "save01.dat"}, &o));
  EXPECT_STREQ(o.SaveFile, "end.dat");
  EXPECT_EQ(o.SaveTurn, 12);
}

TEST(AutoplayArgs, BadArgumentsAreRefusedWithTheReason) {
  // Most rows sit just outside a limit: 1 and 9 players, a side of 7 or 33, a seed of 2^32, a turn
  // limit of 1000001. The accepted 8X32 shows that 8 and 32 are still inside and that a capital X
  // will do, while 0016x14 is refused for its form, though 16 is a valid side. The --load rows put
  // the setup option once after it and once before it, so the refusal cannot depend on the order.
  const ParseCase cases[] = {
      {{"--players", "1"}, false},
      {{"--players", "9"}, false},
      {{"--players", "4x"}, false},
      {{"--players", "+4"}, false},
      {{"--players"}, false},
      {{"--size", "huge"}, false},
      {{"--size", "7x12"}, false},
      {{"--size", "16x33"}, false},
      {{"--size", "16x"}, false},
      {{"--size", "x16"}, false},
      {{"--size", "0016x14"}, false},
      {{"--density", "101"}, false},
      {{"--density", "thick"}, false},
      {{"--seed", "-1"}, false},
      {{"--seed", "4294967296"}, false},
      {{"--seed", ""}, false},
      {{"--max-turns", "0"}, false},
      {{"--max-turns", "1000001"}, false},
      {{"--data", ""}, false},
      {{"--save-check=1"}, false},
      {{"--bogus"}, false},
      {{"seed"}, false},
      {{"--load", "a.dat", "--players", "2"}, false},
      {{"--random-order", "--load", "a.dat"}, false},
      {{"--save", ""}, false},
      {{"--save-turn", "5"}, false},  // nothing to save
      {{"--save", "s.dat", "--save-turn", "-1"}, false},
      {{"--save", "s.dat", "--save-turn", "1000001"}, false},
      {{"--save", "s.dat", "--save-turn", "0"}, true},
      {{"--size", "8X32", "--density", "10"}, true},
      {{"--help"}, true},
  };
  for (const ParseCase& c : cases) {
    AutoplayOptions o;
    std::string error;
    std::string args;
    for (const char* a : c.Args) args += std::string(a) + " ";
    EXPECT_EQ(Parse(c.Args, &o, &error), c.Ok) << args;
    EXPECT_EQ(error.empty(), c.Ok) << args << ": " << error;
  }
  // The table only asks that there is some error text; this call checks that it names the option,
  // the refused value and the accepted range.
  AutoplayOptions o;
  std::string error;
  Parse({"--players", "9"}, &o, &error);
  EXPECT_NE(error.find("--players '9'"), std::string::npos) << error;
  EXPECT_NE(error.find("2 to 8"), std::string::npos) << error;
}

// ---------------------------------------------------------------------------------------------
// Report line

TEST(AutoplayReport, OneJsonLineWithEveryField) {
  // Value-initialised, so entries not set below are zero: Planets[0], Planets[1] and Ships[1] have
  // to show up as 0 in the arrays and not be left out.
  AutoplayResult r{};
  // Above the largest signed 32-bit number, so printing it as a signed int would show a negative
  // seed.
  r.Seed = 4000000000u;
  r.Players = 3;
  r.MapSize = 1;
  r.Turns = 87;
  r.Winner = 2;
  r.End = AUTOPLAY_GAME_OVER;
  r.Planets[2] = 11;
  r.Stations[2] = 1;
  r.Ships[0] = 5;
  r.Ships[2] = 321;
  r.Planets[3] = 99;  // beyond the players: not reported
  r.Errors = 0;
  r.WallMicros = 123456;
  r.AIMicros = 789;
  // The zero digits at the front and inside show that the hash is printed with all its 16 digits;
  // without padding it would start with "ab".
  r.Hash = 0x00ab00cd00ef0012ull;
  char line[1024];
  int length = FormatAutoplayJson(r, line, sizeof line);
  const std::string want =
      "{\"seed\":4000000000,\"players\":3,\"size\":\"medium\",\"turns\":87,\"winner\":2,"
      "\"reason\":\"gameover\",\"planets\":[0,0,11],\"stations\":[0,0,1],\"ships\":[5,0,321],"
      "\"errors\":0,\"wall_us\":123456,\"ai_us\":789,\"hash\":\"00ab00cd00ef0012\"}";
  EXPECT_EQ(line, want);
  // The returned length leaves out the terminating zero.
  EXPECT_EQ(length, int(want.size()));

  // A custom map has no size name, so its sides are printed instead, without padding: 20 and 9
  // give "20x9".
  r.MapSize = CHOICE_CUSTOM;
  r.MapWidth = 20;
  r.MapHeight = 9;
  r.Winner = -1;
  r.End = AUTOPLAY_MAX_TURNS;
  FormatAutoplayJson(r, line, sizeof line);
  EXPECT_NE(std::string(line).find("\"size\":\"20x9\",\"turns\":87,\"winner\":-1,\"reason\":\"maxturns\""),
            std::string::npos)
      << line;
  r.End = AUTOPLAY_STUCK;
  FormatAutoplayJson(r, line, sizeof line);
  EXPECT_NE(std::string(line).find("\"reason\":\"steplimit\""), std::string::npos) << line;

  // With --save, the game turn and the hash of the world in the file close the line.
  r.SaveWanted = 1;
  r.SavedTurn = 12;
  r.SavedHash = 0x0123456789abcdefull;
  FormatAutoplayJson(r, line, sizeof line);
  EXPECT_NE(std::string(line).find("\"hash\":\"00ab00cd00ef0012\",\"save_turn\":12,"
                                   "\"save_hash\":\"0123456789abcdef\"}"),
            std::string::npos)
      << line;
  // Back to a line without the save fields; it is the full text that the cut one below is compared
  // with.
  r.SaveWanted = 0;
  FormatAutoplayJson(r, line, sizeof line);

  // A short buffer gets a cut, terminated line.
  char small[16];
  // Of 16 bytes one goes to the terminator, so 15 characters fit. The result is the length
  // written, not the length the whole line would have had.
  EXPECT_EQ(FormatAutoplayJson(r, small, sizeof small), 15);
  EXPECT_EQ(std::string(small), std::string(line).substr(0, 15));
}

// ---------------------------------------------------------------------------------------------
// Whole games

uint64_t gFakeNanos = 0;
// Stands in for the real clock: each call moves the time on by 1000 ns, so it never runs
// backwards. The counter is not reset between games, so only differences between two readings mean
// anything.
uint64_t FakeClock() { return gFakeNanos += 1000; }

class AutoplayGame : public ShippedGameTest {};

// Starts from the defaults, then picks the map size below medium and a low turn limit to keep the
// games short. A test changes further fields in the copy it gets.
AutoplayOptions SmallGame(uint32_t seed, int players, int turns) {
  AutoplayOptions o;
  DefaultAutoplayOptions(&o);
  o.Seed = seed;
  o.Players = players;
  o.MapSize = 0;
  o.MaxTurns = turns;
  return o;
}

// The report line without its two times.
std::string Report(const AutoplayResult& r) {
  char line[2048];
  FormatAutoplayJson(r, line, sizeof line);
  std::string text = line;
  const size_t from = text.find("\"wall_us\":");
  const size_t to = text.find("\"hash\":");
  // Cuts from the wall time up to the hash, which takes out both times and the comma after them:
  // "errors":0,"wall_us":5,"ai_us":2,"hash":... becomes "errors":0,"hash":... . What is left can
  // be compared between two runs of one game.
  if (from != std::string::npos && to != std::string::npos) text.erase(from, to - from);
  return text;
}

// Plays one game to its end and returns the exit code. The world it played stays in the globals
// afterwards, and the tests go on to hash, check, change or save it there.
int Play(const AutoplayOptions& o, AutoplayResult* r, std::string* error = nullptr) {
  char text[AUTOPLAY_TEXT_SIZE];
  int code = PlayAutoplay(o, FakeClock, r, text, sizeof text);
  if (error) *error = text;
  return code;
}

TEST_F(AutoplayGame, TheSaveCheckLoadsEveryGameTurnAndEndsLikeThePlainRun) {
  // Each seed is played twice with the same options except for SaveCheck. Equal reports and hashes
  // then mean that saving and loading in the middle of the game lost nothing that its later course
  // depends on.
  for (uint32_t seed : {3u, 8u}) {
    AutoplayOptions o = SmallGame(seed, 3, 40);
    o.RandomOrder = 1;
    AutoplayResult plain, checked;
    ASSERT_EQ(Play(o, &plain), AUTOPLAY_EXIT_DONE);
    EXPECT_EQ(plain.SaveChecks, 0);
    o.SaveCheck = 1;
    ASSERT_EQ(Play(o, &checked), AUTOPLAY_EXIT_DONE) << checked.Failure;
    EXPECT_STREQ(checked.Failure, "");
    EXPECT_EQ(Report(checked), Report(plain));
    EXPECT_EQ(checked.Hash, plain.Hash);
    // Once in every game turn that a player began (the last one may end before).
    EXPECT_GE(checked.SaveChecks, checked.Turns - 1) << seed;
    // With the lower bound above, a game reported with 40 turns must have made 39 or 40 checks.
    EXPECT_LE(checked.SaveChecks, checked.Turns) << seed;
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
}

TEST_F(AutoplayGame, ASeedReplaysTheGameAndAnotherSeedDoesNot) {
  AutoplayResult a, b, c;
  ASSERT_EQ(Play(SmallGame(5, 2, 30), &a), AUTOPLAY_EXIT_DONE);
  ASSERT_EQ(Play(SmallGame(5, 2, 30), &b), AUTOPLAY_EXIT_DONE);
  ASSERT_EQ(Play(SmallGame(6, 2, 30), &c), AUTOPLAY_EXIT_DONE);
  // Compared without the times; for the third game only the hash has to differ, as two seeds may
  // well agree in some of the counts.
  EXPECT_EQ(Report(a), Report(b));
  EXPECT_NE(a.Hash, c.Hash);
  EXPECT_EQ(a.Players, 2);
  EXPECT_EQ(a.Errors, 0);
  EXPECT_LE(a.Turns, 30);
  // Whether this seed finishes within 30 turns depends on the rules and parameters, so both
  // endings are accepted, each with what must hold for it: a winner who still owns a planet, or
  // the full number of turns and no winner.
  if (a.End == AUTOPLAY_GAME_OVER) {
    EXPECT_GE(a.Winner, 0);
    EXPECT_GT(a.Planets[a.Winner], 0);
  } else {
    EXPECT_EQ(a.Turns, 30);
    EXPECT_EQ(a.Winner, -1);
  }
}

TEST_F(AutoplayGame, ADensityOutsideTheParametersIsABadArgument) {
  AutoplayOptions o = SmallGame(1, 2, 1);
  o.Density = CHOICE_CUSTOM;
  // One above the limit in the loaded parameters. The options are filled in directly here, without
  // the command line parser, so it is the start of the game that has to refuse the value.
  o.DensityPercent = int16_t(gParam.pdpmax + 1);
  AutoplayResult r;
  std::string error;
  EXPECT_EQ(Play(o, &r, &error), AUTOPLAY_EXIT_USAGE);
  EXPECT_NE(error.find("--density"), std::string::npos) << error;
  // The lower limit itself is still allowed.
  o.DensityPercent = gParam.pdpmin;
  EXPECT_EQ(Play(o, &r), AUTOPLAY_EXIT_DONE);
}

// The first bytes of a file image; a length beyond its end gives the whole of it.
std::string Slice(const std::string& bytes, size_t length) { return bytes.substr(0, length); }

TEST_F(AutoplayGame, ALoadedGameGoesOnWithComputersAndABrokenFileChangesNothing) {
  const std::string dir = ScratchDir();
  AutoplayResult r;
  AutoplayOptions o = SmallGame(11, 4, 3);
  ASSERT_EQ(Play(o, &r), AUTOPLAY_EXIT_DONE);
  // The save below has to hold a game that is still going on, otherwise there would be nothing for
  // the loaded run to continue.
  ASSERT_EQ(r.End, AUTOPLAY_MAX_TURNS);
  // Changed in the live world before it is saved, so the file holds a human seat that the loaded
  // run must hand over to the computer.
  gPlayer[1].IsHuman = 1;  // a seat taken by a human in the saved game
  const std::string path = dir + "/game.dat";
  ASSERT_TRUE(SaveGameToFile(path.c_str())) << gSaveError;
  const std::string bytes = ReadFile(path);

  struct Broken {
    const char* What;
    std::string Bytes;
  };
  std::string wrongSignature = bytes;
  // Only the first byte differs; the rest of the file stays valid, so the signature alone must
  // cause the refusal.
  wrongSignature[0] = 's';
  // The cuts fall at later and later points, so that the loader fails in different stages of its
  // reading. The last two lengths, one byte short and one too many, show that a file must end
  // exactly where its data does.
  const Broken broken[] = {
      {"empty", ""},
      {"signature only", Slice(bytes, 4)},
      {"header only", Slice(bytes, SAVE_HEADER_SIZE)},
      {"cut in the players", Slice(bytes, SAVE_HEADER_SIZE + 4 + 100)},
      {"cut in the tables", Slice(bytes, bytes.size() / 2)},
      {"last byte missing", Slice(bytes, bytes.size() - 1)},
      {"a byte too many", bytes + "x"},
      {"wrong signature", wrongSignature},
  };
  // Taken once, before the loop. The world is not restored between the cases, so a refused load
  // that changed any hashed part of it would be noticed at once and in the cases after it.
  const uint64_t world = WorldHash();
  for (const Broken& b : broken) {
    const std::string file = dir + "/broken.dat";
    WriteFile(file, b.Bytes);
    AutoplayOptions load = SmallGame(1, 4, 5);
    load.LoadFile = file.c_str();
    std::string error;
    EXPECT_EQ(Play(load, &r, &error), AUTOPLAY_EXIT_LOAD_REFUSED) << b.What;
    EXPECT_FALSE(error.empty()) << b.What;
    EXPECT_EQ(WorldHash(), world) << b.What;
  }
  AutoplayOptions missing = SmallGame(1, 4, 5);
  missing.LoadFile = "no/such/save.dat";
  EXPECT_EQ(Play(missing, &r), AUTOPLAY_EXIT_LOAD_REFUSED);

  AutoplayOptions load = SmallGame(1, 4, 5);
  load.LoadFile = path.c_str();
  ASSERT_EQ(Play(load, &r), AUTOPLAY_EXIT_DONE);
  EXPECT_EQ(r.Players, 4);
  EXPECT_EQ(r.MapSize, 0);
  for (int p = 0; p < 4; p++) EXPECT_EQ(gPlayer[p].IsHuman, 0) << p;
  if (r.End == AUTOPLAY_MAX_TURNS) {
    // The turn limit counts from the loaded game: it was saved after 3 turns, and 5 more make 8 in
    // the report.
    EXPECT_EQ(r.Turns, 3 + 5);  // five more game turns
  }
  EXPECT_EQ(CheckWorldInvariants(), "");
}

// Saves of real games: written in the game turn asked for, or at the end, as files that load
// back into the world that was saved, in the game's slot folder too; saving changes no game.
TEST_F(AutoplayGame, SavesOfRealGamesLoadBackAsTheWorldThatWasSaved) {
  const std::string dir = ScratchDir();
  const struct {
    const char* What;
    uint32_t Seed;
    // A SaveTurn of -1 asks for the save at the end of the run, as on the command line without
    // --save-turn.
    int Players, MaxTurns, SaveTurn;
    int8_t End;
    int WantTurn;  // -1: the turn of the game's end
  } cases[] = {
      {"in game turn 4", 3, 4, 40, 4, AUTOPLAY_GAME_OVER, 4},
      {"at the turn limit", 11, 4, 6, -1, AUTOPLAY_MAX_TURNS, 6},
      {"a turn after the limit: at the end", 11, 4, 6, 50, AUTOPLAY_MAX_TURNS, 6},
      {"a finished game", 3, 2, 100, -1, AUTOPLAY_GAME_OVER, -1},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/game.dat";
    AutoplayOptions o = SmallGame(c.Seed, c.Players, c.MaxTurns);
    AutoplayResult plain, saved;
    ASSERT_EQ(Play(o, &plain), AUTOPLAY_EXIT_DONE) << c.What;
    o.SaveFile = path.c_str();
    o.SaveTurn = c.SaveTurn;
    ASSERT_EQ(Play(o, &saved), AUTOPLAY_EXIT_DONE) << c.What;
    ASSERT_EQ(saved.End, c.End) << c.What;
    const std::string report = Report(saved);
    // Cuts the report where the save fields begin and puts the closing brace back, which must give
    // the very line of the run without a save.
    EXPECT_EQ(report.substr(0, report.find(",\"save_turn\"")) + "}", Report(plain)) << c.What;
    // A game that is over is saved with a turn number one below the reported count: if it reports
    // 20 turns, the file holds turn 19.
    const int want = c.WantTurn >= 0 ? c.WantTurn : saved.Turns - 1;
    EXPECT_EQ(saved.SavedTurn, want) << c.What;

    // Loading replaces the world that the run left in the globals, so the checks below look at
    // what came out of the file.
    ASSERT_TRUE(LoadGameFromFile(path.c_str())) << c.What << ": " << gSaveError;
    EXPECT_EQ(gTurnNr, want) << c.What;
    EXPECT_EQ(SavedWorldHash(), saved.SavedHash) << c.What;
    // Only the last case saves a finished game. In the first one the run does end with a winner,
    // but its file was written in turn 4, when the game was still open.
    EXPECT_EQ(gGameOver != 0, c.End == AUTOPLAY_GAME_OVER && c.WantTurn < 0) << c.What;
    EXPECT_EQ(CheckWorldInvariants(), "") << c.What;
  }

  // The file is a slot file: the load dialog lists it by its name and loads it.
  ChangeDir cd(dir);
  // The result is true only when the folder is newly made, so the scratch folder must not hold one
  // already.
  ASSERT_TRUE(std::filesystem::create_directories("savegame"));
  // Slot files count from 1 and the slot table from 0, so save03.dat is entry 2. The copied file
  // comes from the last case of the loop, as each case writes over the same path; the seed and
  // turns in the expected name are that game's.
  std::filesystem::copy_file("game.dat", "savegame/save03.dat");
  ListSaveSlots();
  ASSERT_FALSE(gSaveSlotInfo[2].Empty);
  EXPECT_STREQ(gSaveSlotInfo[2].Name, "autoplay seed 3 after 19 turns");
  EXPECT_TRUE(LoadSlot(2)) << gSaveError;

  // A file that cannot be written: the run is reported, with its own exit code.
  AutoplayOptions o = SmallGame(3, 2, 5);
  o.SaveFile = "no/such/folder/game.dat";
  AutoplayResult r;
  std::string error;
  EXPECT_EQ(Play(o, &r, &error), AUTOPLAY_EXIT_SAVE_FAILED);
  EXPECT_NE(error.find("no/such/folder/game.dat: "), std::string::npos) << error;
  EXPECT_EQ(r.SavedTurn, -1);
  // The failed save does not cut the game short: all five turns are played and reported, and only
  // SavedTurn stays at -1.
  EXPECT_EQ(r.Turns, 5);
}

TEST(AutoplayData, AFolderWithoutTheTextFilesIsUnreadable) {
  ChangeDir empty(ScratchDir());
  ReadPakIndex();
  char missing[AUTOPLAY_TEXT_SIZE];
  EXPECT_FALSE(AutoplayDataReadable(missing, sizeof missing));
  // The name comes back as the game's own path, with a backslash, and not as a path on the disk.
  EXPECT_STREQ(missing, "text\\parameters.txt");
  ChangeDir assets(std::string(ORBELUNE_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(AutoplayDataReadable(missing, sizeof missing));
}

// ---------------------------------------------------------------------------------------------
// World hash

// Gives the record of slot `a` the slot `b` and the other way round, in the list's chains and
// in every reference `fix` rewrites: the same world under other slot numbers.
template <typename Record, typename Fix>
void Renumber(IndexList& list, Record* table, int16_t a, int16_t b, Fix fix) {
  // Swaps the two numbers and leaves every other one as it is, -1 included. It is its own inverse,
  // so one function serves for links, list heads and outside references.
  auto other = [a, b](int16_t s) { return s == a ? b : s == b ? a : s; };
  // Copies, because both slots are overwritten below while their old links are still needed.
  const IndexSlot slotA = list.Slot[a], slotB = list.Slot[b];
  for (int16_t n : {slotA.Prev, slotA.Next, slotB.Prev, slotB.Next}) {
    if (n == -1 || n == a || n == b) continue;
    list.Slot[n].Prev = other(list.Slot[n].Prev);
    list.Slot[n].Next = other(list.Slot[n].Next);
  }
  // Each slot takes over the other's links, themselves renumbered, which also covers two
  // neighbours: with a = 2 followed by b = 5, the old Prev of 5 is 2, so slot 2 gets Prev 5 and
  // slot 5 gets Next 2.
  list.Slot[a] = IndexSlot{other(slotB.Prev), other(slotB.Next)};
  list.Slot[b] = IndexSlot{other(slotA.Prev), other(slotA.Next)};
  list.FirstElem = other(list.FirstElem);
  list.FirstFree = other(list.FirstFree);
  list.AktElem = other(list.AktElem);
  // The records move along with the links, so each one keeps its place in the chain and only its
  // number changes.
  std::swap(table[a], table[b]);
  fix(other);
}

template <typename Other>
void FixCellRefs(int16_t MapCell::*field, Other other) {
  // Goes through the cells in the map list and rewrites the one field chosen by the member
  // pointer; -1 means that the cell refers to nothing.
  for (int16_t c = FirstInList(gListMap); c != -1; c = NextInList(gListMap, c)) {
    if (gMap[c].*field != -1) gMap[c].*field = other(gMap[c].*field);
  }
}

TEST_F(AutoplayGame, TheWorldHashCountsRecordsByTheirPlaceNotTheirSlot) {
  AutoplayResult r;
  ASSERT_EQ(Play(SmallGame(2, 4, 8), &r), AUTOPLAY_EXIT_DONE);
  const uint64_t base = WorldHash();
  // The reported hash is that of the world still in the globals, so it can serve as the base for
  // the changes below.
  ASSERT_EQ(r.Hash, base);
  // What the two steps below need: a second fleet to trade places with, and an unused slot to move
  // the first one to.
  ASSERT_GE(gListFleet.NrElem, 2);
  ASSERT_GT(gListFleet.FirstFree, -1);

  // A fleet moved to a free slot: the same world.
  const int16_t fleet = gListFleet.FirstElem;
  const int16_t freeSlot = gListFleet.FirstFree;
  Renumber(gListFleet, gFleet, fleet, freeSlot, [](auto other) { FixCellRefs(&MapCell::FleetNr, other); });
  ASSERT_EQ(CheckWorldInvariants(), "");
  ASSERT_EQ(gListFleet.FirstElem, freeSlot);
  // The first fleet now has another number and the cells follow it, but it is still first in the
  // walk, so the hash must not move.
  EXPECT_EQ(WorldHash(), base);

  // Two fleets trading slots trade places in the walk order: another world.
  const int16_t first = gListFleet.FirstElem;
  const int16_t second = gListFleet.Slot[first].Next;
  // Here the records are swapped without their links. The chain still visits the slots in the same
  // order but finds the two fleets the other way round.
  std::swap(gFleet[first], gFleet[second]);
  FixCellRefs(&MapCell::FleetNr, [first, second](int16_t s) {
    return s == first ? second : s == second ? first : s;
  });
  ASSERT_EQ(CheckWorldInvariants(), "");
  // The cells were corrected and the invariants hold, so the changed order of the fleets is all
  // that is left to tell the two worlds apart.
  EXPECT_NE(WorldHash(), base);
}

}  // namespace

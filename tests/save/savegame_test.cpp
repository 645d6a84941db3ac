/*
 * Tests saving and loading with whole worlds: a world is built, written to an image in memory or
 * to a slot file, loaded over a different world and written again, and the bytes must match.
 * ParseLayout finds the offsets in an image; the layout tests compare them with literal numbers,
 * and the broken-file tests use them to spoil chosen fields. A refused load must leave a snapshot
 * of the running game unchanged and put its reason in gSaveError. The world is global state, so
 * each test builds the one it needs first. The slot tests work in a scratch folder, because slot
 * paths are relative to the working directory while gUserFolder is empty.
 */
#include "save/savegame.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "sample_world.h"
#include "save_layout.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

static SampleWorldOptions Options(int width, int height, int players, uint32_t seed) {
  // Fields not set here, such as Stations and FleetsPer100Cells, keep the defaults of
  // SampleWorldOptions; a test that needs other values sets them on the result.
  SampleWorldOptions o;
  o.Width = width;
  o.Height = height;
  o.Players = players;
  o.Seed = seed;
  return o;
}

static Bytes FileBytes(const std::string& path) {
  std::string s = ReadFile(path);
  return Bytes(s.begin(), s.end());
}

static void WriteBytes(const std::string& path, const Bytes& b) {
  // The string is built from the range, not from a C string, so zero bytes inside the image do not
  // end it early.
  WriteFile(path, std::string(b.begin(), b.end()));
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(SaveGame, SaveLoadSaveGivesTheSameBytesOnEveryMapSize) {
  const int sides[] = {8, 9, 14, 16, 31, 32};
  int players = 2;
  uint32_t seed = 1;
  for (int width : sides) {
    for (int height : sides) {
      // Options gets the seed before the increment, the next line sees it after. The first world
      // has seed 1 and keeps its stations, as 2 % 3 is not 0; the second has seed 2 and goes
      // without, as 3 % 3 is 0. So every third world tests an empty station list.
      SampleWorldOptions o = Options(width, height, players, seed++);
      o.Stations = seed % 3 != 0;
      // The player count runs from 2 to MAX_PLAYERS and then starts again at 2, so the 36 map
      // sizes also cover each possible number of players.
      players = players == MAX_PLAYERS ? 2 : players + 1;
      BuildSampleWorld(o);
      Bytes first = SaveImage();
      ASSERT_FALSE(first.empty()) << gSaveError;
      // ParseLayout walks the image without the loader's code. If it ends exactly at the image's
      // size, no part is longer or shorter than the layout constants say.
      EXPECT_EQ(ParseLayout(first).End, int32_t(first.size())) << width << "x" << height;

      // Load into a different world, so that nothing of the original survives by chance.
      BuildSampleWorld(Options(12, 10, 7, seed + 100));
      ASSERT_TRUE(LoadSaveImage(first.data(), int32_t(first.size()))) << gSaveError;
      EXPECT_EQ(SaveImage(), first) << width << "x" << height << " players " << o.Players;
    }
  }
}

// A world as the rules' tests build it, with every consistency rule holding, keeps them all.
TEST(SaveGame, AConsistentWorldStaysConsistentThroughALoad) {
  MakeTestMap(12, 9);
  SetupTestPlayers(3, CREDO_WARMONGER);
  PutPlanet(CellAt(1, 1), PLANET_WATER, SIZE_LARGE, 0, 500);
  PutPlanet(CellAt(5, 7), PLANET_LAVA, SIZE_SMALL, 2, 120);
  PutPlanet(CellAt(7, 3), PLANET_DESERT, SIZE_MEDIUM, -1);
  // Fleets may share a cell with a planet, here a player's fleet on its own planet and below a
  // monster on an unowned one. The station and the anomaly get cells of their own, because the
  // loader refuses either of them beside a planet and the two of them together.
  PutFleet(CellAt(1, 1), 0, 2, 10, 0);
  int16_t f = PutFleet(CellAt(3, 4), 1, 0, 3, 4);
  PutFleet(CellAt(7, 3), MONSTER_PLAYER, 0, 20, 0);
  PutStation(CellAt(2, 8), 2, MODULE_LOGISTICS, true);
  PutAnomaly(CellAt(6, 0), ANOMALY_SMALL_CLOUD, 3);
  GiveResearchTrait(1, RTRAIT_TRANSPORT_BOOSTERS);
  for (int d : {DIR_EAST, DIR_EAST, DIR_SOUTH_EAST}) {
    // SampleAddBack returns the slot it added, and Direction is indexed by that slot, not by the
    // step's place in the path. The two must be filled together.
    gFleet[f].Direction[SampleAddBack(gFleet[f].ListDirection)] = int16_t(d);
  }
  gFleet[f].TargetMapNr = CellAt(4, 7);
  ASSERT_EQ(CheckWorldInvariants(), "");
  Bytes image = SaveImage();
  ASSERT_FALSE(image.empty()) << gSaveError;

  BuildSampleWorld(Options(20, 20, 2, 41));  // records 3 to 7, which a load leaves, stay empty
  ASSERT_TRUE(LoadSaveImage(image.data(), int32_t(image.size()))) << gSaveError;
  EXPECT_EQ(CheckWorldInvariants(), "");
  EXPECT_EQ(SaveImage(), image);
  // Equal images would not show a field that saving leaves out both times, so the path length and
  // the unlocked trait are also checked in memory.
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 3);
  EXPECT_EQ(gPlayer[1].RTraitUnlocked[RTraitGroupOf(RTRAIT_TRANSPORT_BOOSTERS)], 1);
}

TEST(SaveGame, SavingChangesNothingAndSavesTwiceAlike) {
  BuildSampleWorld(Options(16, 14, 4, 7));
  // TakeSnapshot saves an image itself before it copies the tables, so three saves run in this
  // test: one in each snapshot and one between them.
  WorldSnapshot before = TakeSnapshot();
  Bytes again = SaveImage();
  EXPECT_TRUE(SameWorld(before, TakeSnapshot()));  // not even the list cursors move
  EXPECT_EQ(before.Image, again);
}

TEST(SaveGame, LoadRestoresTheWorldWithFreshFreeChainsAndEmptyLogs) {
  BuildSampleWorld(Options(16, 14, 3, 8));
  int16_t cursor = gListFleet.AktElem;
  // Copied before the messages are added, so that the copy holds the record as the sample world
  // left it.
  Player spare = gPlayer[5];  // record 5 is not in a 3-player game
  Bytes image = SaveImage();
  for (int p = 0; p < PLAYER_RECORDS; p++) AddMessage(&gPlayer[p].MessageLog, "before the load");

  BuildSampleWorld(Options(10, 10, 2, 9));
  // Put back after the second world is built, so the comparison at the end shows what the load did
  // to record 5 and not what building a world did.
  gPlayer[5] = spare;
  ASSERT_TRUE(LoadSaveImage(image.data(), int32_t(image.size()))) << gSaveError;
  EXPECT_EQ(gNrPlayers, 3);
  EXPECT_EQ(gMapWidth, 16);
  EXPECT_EQ(gListFleet.AktElem, cursor);
  for (const IndexList* list : {&gListMap, &gListPlanet, &gListFleet, &gListAnomaly, &gListStation}) {
    // The list is validated before the free chain is walked, as the loop below ends only when a
    // Next link is -1.
    EXPECT_TRUE(ValidateIndexList(*list, list->MaxElem));
    int16_t previous = -1;
    // The file holds just the used slots, so the load has to build the free chain itself. Starting
    // from -1, each slot must be greater than the one before: 4, 5, 9 passes, 5, 4, 9 does not.
    for (int16_t s = list->FirstFree; s != -1; s = list->Slot[s].Next) {
      EXPECT_GT(s, previous);  // the lowest free slot is handed out first
      previous = s;
    }
  }
  // These are the four records a 3-player game has in the file; the monster's stands at index
  // MONSTER_PLAYER and not at 3.
  for (int p : {0, 1, 2, MONSTER_PLAYER}) EXPECT_EQ(gPlayer[p].MessageLog.NrLines, 0) << p;
  // The comparison stops where MessageLog begins, so the contents of the log play no part in it.
  EXPECT_EQ(memcmp(&gPlayer[5], &spare, offsetof(Player, MessageLog)), 0);
}

// ---------------------------------------------------------------------------------------------
// The layout

TEST(SaveLayout, HeaderPlayersAndGameBlockSitWhereTheFormatSays) {
  BuildSampleWorld(Options(16, 14, 2, 11));
  snprintf(gSaveName, sizeof gSaveName, "Expedition");
  // The bytes of the test values differ from one another, so a swapped byte order or an offset
  // wrong by one gives another number and cannot pass by chance.
  gPlayer[1].CameraX = 0x1234;
  gPlayer[1].ShowTips = 1;
  gPlayer[1].NrShips[2] = 0x01020304;
  Bytes b = SaveImage();
  SaveLayout l = ParseLayout(b);

  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0x53, 0x41, 0x56, 0x45}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4])), "Expedition");
  EXPECT_EQ(b[4 + 63], 0);  // the rest of the name is zero
  // The time follows the signature and the name, 4 + 64 = 68, as eight int16 fields. The first is
  // the year at 68, the last the 123 of FIXED_TIME at 68 + 7 × 2 = 82, and the player count comes
  // right after it at 84.
  EXPECT_EQ(I16At(b, 68), 2024);
  EXPECT_EQ(I16At(b, 82), 123);
  EXPECT_EQ(I32At(b, 84), 2);
  // Two players: records 0, 1 and the space monster's, 3 × 260 bytes.
  EXPECT_EQ(l.Player[0], 88);
  // The first record starts at 88, after the header's 84 bytes and the 4 of the player count. The
  // monster's is then at 608 and the game block at 868. The offsets are written out as numbers so
  // that a changed layout constant fails here instead of moving the expectation along with it.
  EXPECT_EQ(l.Player[MONSTER_PLAYER], 88 + 2 * 260);
  EXPECT_EQ(l.GameBlock, 88 + 3 * 260);
  int32_t p1 = l.Player[1];
  EXPECT_EQ(I16At(b, p1 + 136), 0x1234);
  EXPECT_EQ(b[p1 + 256], 1);
  // NrShips holds int32 values from offset 148, after the filler bytes 146 and 147, so element 2
  // lies at 148 + 2 × 4 = 156.
  EXPECT_EQ(I32At(b, p1 + 156), 0x01020304);
  // Filler must be written as zero: if it came from whatever memory held, two saves of the same
  // world could differ and the byte comparisons in these tests would fail. The last three fill the
  // record from ShowTips at 256 up to 260 bytes.
  for (int filler : {85, 86, 87, 135, 146, 147, 170, 171, 178, 179, 257, 258, 259}) {
    EXPECT_EQ(b[p1 + filler], 0) << filler;
  }
  EXPECT_EQ(I16At(b, l.GameBlock + 2), 16);  // gMapWidth
  EXPECT_EQ(I16At(b, l.GameBlock + 4), 14);
  // The fields of the game block are packed without alignment: this int32 starts at the odd offset
  // 47 and ends at 51, where the map list begins.
  EXPECT_EQ(I32At(b, l.GameBlock + 47), gCameraY);
  EXPECT_EQ(l.MapList.At, l.GameBlock + 51);
  EXPECT_EQ(l.End, int32_t(b.size()));
  EXPECT_EQ(I32At(b, l.Tail + 20), gSelectedMapNr);
}

TEST(SaveLayout, RecordsKeepTheirFieldOffsetsAndZeroFillers) {
  BuildSampleWorld(Options(8, 8, 2, 12));
  // Any start would do; the search only has to end on a cell whose FleetNr is -1, to see a
  // negative link written as the bytes FF FF.
  int16_t free = 9;
  while (gMap[free].FleetNr != -1) free++;  // a cell without a fleet: FleetNr is -1
  MapCell& cell = gMap[free];
  cell.Distance = 0x0BCD;
  Planet& planet = gPlanet[0];
  planet.FighterOutput = 0x11223344;
  planet.Besieged = 1;
  Anomaly& anomaly = gAnomaly[gListAnomaly.FirstElem];
  anomaly.Angle = 1.5f;  // 0x3FC00000
  Bytes b = SaveImage();
  SaveLayout l = ParseLayout(b);

  int32_t c = l.Cell.at(free);
  EXPECT_EQ(I16At(b, c + 26), -1);
  EXPECT_EQ(I16At(b, c + 34), 0x0BCD);
  // Bytes 25 and 33 are fillers that bring the int16 fields after them, FleetNr at 26 and Distance
  // at 34, to even offsets.
  EXPECT_EQ(b[c + 25], 0);
  EXPECT_EQ(b[c + 33], 0);
  int32_t p = l.Planet.at(0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[p + 14])), planet.Name);
  EXPECT_EQ(I32At(b, p + 112), 0x11223344);
  EXPECT_EQ(b[p + 132], 1);
  for (int filler : {118, 119, 126, 127, 133, 134, 135}) EXPECT_EQ(b[p + filler], 0) << filler;
  int32_t a = l.Anomaly.at(gListAnomaly.FirstElem);
  // The angle is stored as the bit pattern of the float, so it is read as an int32 and compared
  // with the pattern of 1.5.
  EXPECT_EQ(I32At(b, a + 8), 0x3FC00000);
  EXPECT_EQ(I16At(b, a + 6), 0);
}

TEST(SaveLayout, ListsAreStoredAsTheirUsedChain) {
  SampleWorldOptions o = Options(8, 8, 2, 13);
  // Without stations the list has neither entries nor records, which gives the empty list checked
  // below.
  o.Stations = false;
  BuildSampleWorld(o);
  // A fleet with a planned path of three steps, walked partly, so its slots are 1, 2, 3.
  int16_t f = gListFleet.FirstElem;
  Fleet& fleet = gFleet[f];
  InitList(fleet.ListDirection, PATH_STEPS);
  // Slots 0 to 3 get the directions 0 to 3. Deleting slot 0 leaves the chain 1, 2, 3, so slot
  // number and place in the path no longer agree, and a writer that mixed them up would be found
  // out.
  for (int i = 0; i < 4; i++) fleet.Direction[SampleAddBack(fleet.ListDirection)] = int16_t(i);
  DeleteElem(fleet.ListDirection, 0);
  fleet.ListDirection.AktElem = -1;
  Bytes b = SaveImage();
  SaveLayout l = ParseLayout(b);

  // An empty list: its capacity, -1, its cursor and 0.
  int32_t s = l.StationList.At;
  EXPECT_EQ(I16At(b, s), MAX_STATIONS);
  EXPECT_EQ(I16At(b, s + 2), -1);
  EXPECT_EQ(I16At(b, s + 4), -1);
  EXPECT_EQ(I16At(b, s + 6), 0);
  // An empty list takes just its 8-byte head, so the turn order follows at once.
  EXPECT_EQ(l.TurnOrder, s + 8);

  const ListLayout& path = l.FleetPath.at(f);
  EXPECT_EQ(path.At, l.FleetHead.at(f) + 32);
  EXPECT_EQ(path.Slots, (std::vector<int32_t>{1, 2, 3}));
  // The path list takes 8 bytes of head and 3 entries of 8 bytes (int32 slot, int16 Prev, int16
  // Next). The directions start 32 bytes after it.
  EXPECT_EQ(l.FleetDirections.at(f), path.At + 8 + 3 * 8);
  EXPECT_EQ(I16At(b, path.Entries[0] + 4), -1);  // Prev of the first step
  EXPECT_EQ(I16At(b, path.Entries[0] + 6), 2);   // its Next
  EXPECT_EQ(I16At(b, path.Entries[2] + 6), -1);
  // The directions are written in walk order for the used slots only: the first one stored is that
  // of slot 1, which is 1. Slot 0's value, though still in memory, does not appear.
  for (int i = 0; i < 3; i++) EXPECT_EQ(I16At(b, l.FleetDirections.at(f) + 2 * i), i + 1);
  // The fleet list in walk order, with the cursor as it stood.
  EXPECT_EQ(I16At(b, l.FleetList.At + 4), gListFleet.AktElem);
  // The walk follows the live Next links next to the stored slots, so an order sorted by slot
  // number would fail wherever the chain runs differently.
  int16_t walk = gListFleet.FirstElem;
  for (int32_t slot : l.FleetList.Slots) {
    EXPECT_EQ(slot, walk);
    walk = gListFleet.Slot[walk].Next;
  }
}

// ---------------------------------------------------------------------------------------------
// Broken files

struct BrokenCase {
  // Names the case in the failure messages.
  const char* What;
  // Gets a copy of the good image and the layout of the good one. The offsets fit the copy as long
  // as a case writes in place and does not insert or remove bytes before the place it uses.
  std::function<void(Bytes&, const SaveLayout&)> Break;
  // Only a pointer is kept, so a reason put together at run time must live in a string that
  // outlasts the table of cases.
  const char* Reason;  // a part of gSaveError
};

// A small world with something in every table.
static void BuildBrokenFileWorld() {
  SampleWorldOptions o = Options(8, 8, 3, 21);
  // Plenty of fleets, because the test needs at least two of them, and one with a path of two
  // steps or more.
  o.FleetsPer100Cells = 25;
  BuildSampleWorld(o);
}

static int FleetWithPath(const SaveLayout& l) {
  // The map is ordered by slot, so the result is the lowest fleet slot with such a path, the same
  // for each call on one layout. Two steps are asked for so that the first and last entries differ
  // when a case links them into a loop. Without such a fleet the result is -1, and at() would
  // throw on it; the test therefore checks for that first.
  for (const auto& [fleet, path] : l.FleetPath) {
    if (path.Slots.size() >= 2) return fleet;
  }
  return -1;
}

TEST(SaveLoad, BrokenFilesAreRefusedAndTheGameStaysAsItWas) {
  BuildBrokenFileWorld();
  const Bytes good = SaveImage();
  const SaveLayout l = ParseLayout(good);
  ASSERT_GE(FleetWithPath(l), 0);
  // The cases take the first station and the first anomaly without asking, so both lists must have
  // an entry.
  ASSERT_GE(l.StationList.Slots.size(), 1u);
  ASSERT_GE(l.AnomalyList.Slots.size(), 1u);
  // Even rows are one cell shorter than odd ones: 4 × 7 + 4 × 8 = 60. Cells run from 0 to 59,
  // which makes 60 the first number outside the map, the value several cases use. In the same way
  // 3 is the first player index not in this 3-player game.
  const int32_t cells = 8 * 8 - 4;
  const int fleet0 = l.FleetList.Slots[0];
  // Offsets used on this head: Owner at 0, MapNr at 2, TargetMapNr at 26, MoveState at 28.
  const int32_t fleetAt = l.FleetHead.at(fleet0);
  // For the links between cells and records: two fleets, planet 0, a station, an anomaly and a
  // cell with nothing on it, where the sample world has them.
  const int fleet1 = l.FleetList.Slots[1];
  const int station = l.StationList.Slots[0];
  const int anomaly = l.AnomalyList.Slots[0];
  const int16_t fleetCell = gFleet[fleet0].MapNr, otherFleetCell = gFleet[fleet1].MapNr;
  const int16_t planetCell = gPlanet[0].MapNr, stationCell = gStation[station].MapNr;
  const int16_t anomalyCell = gAnomaly[anomaly].MapNr;
  // A cell with none of the four links, so that a case which puts a link or a record there breaks
  // one rule and does not also collide with something already standing on it.
  int16_t emptyCell = 0;
  while (gMap[emptyCell].PlanetNr != -1 || gMap[emptyCell].FleetNr != -1 || gMap[emptyCell].StationNr != -1 ||
         gMap[emptyCell].AnomalyNr != -1) {
    emptyCell++;
  }
  ASSERT_LT(emptyCell, cells);
  // The messages are in Hungarian and carry slot and cell numbers, so these parts are built from
  // the world at hand: fleet 3 on cell 17 gives "FleetNr (3) a(z) 17. cellán". They are named
  // variables because BrokenCase keeps only their c_str().
  const std::string fleetElsewhere =
      "FleetNr (" + std::to_string(fleet0) + ") a(z) " + std::to_string(fleetCell) + ". cellán";
  const std::string fleetUnnamed =
      "flotta #" + std::to_string(fleet0) + ": a(z) " + std::to_string(fleetCell);
  const std::string stationElsewhere =
      "StationNr (" + std::to_string(station) + ") a(z) " + std::to_string(emptyCell) + ".";
  const std::string anomalyUnnamed = "anomália #" + std::to_string(anomaly) + ": a(z)";
  // A record moved onto another cell: its MapNr, and the links of both cells.
  auto moveStation = [=](Bytes& b, const SaveLayout& l, int16_t to) {
    // All three places are changed together, so that record and cells agree again and only the
    // rule against sharing a cell is left to refuse the file.
    PutI16(b, l.Station.at(station), to);
    PutI16(b, l.Cell.at(stationCell) + 28, -1);
    PutI16(b, l.Cell.at(to) + 28, station);
  };
  auto moveAnomaly = [=](Bytes& b, const SaveLayout& l, int16_t to) {
    // An anomaly's MapNr is at offset 2, behind its kind, while a station's is at 0.
    PutI16(b, l.Anomaly.at(anomaly) + 2, to);
    PutI16(b, l.Cell.at(anomalyCell) + 30, -1);
    PutI16(b, l.Cell.at(to) + 30, anomaly);
  };

  // clang-format off
  const BrokenCase cases[] = {
      {"lower-case signature", [](Bytes& b, const SaveLayout&) { memcpy(b.data(), "save", 4); }, "SAVE"},
      {"player count 9", [](Bytes& b, const SaveLayout&) { PutI32(b, 84, 9); }, "(9)"},
      {"player count 1", [](Bytes& b, const SaveLayout&) { PutI32(b, 84, 1); }, "(1)"},
      {"player count -1", [](Bytes& b, const SaveLayout&) { PutI32(b, 84, -1); }, "(-1)"},
      {"map width 33", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.GameBlock + 2, 33); },
       "gMapWidth (33)"},
      {"map height 7", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.GameBlock + 4, 7); },
       "gMapHeight (7)"},
      {"map width 9 leaves the cell count wrong",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.GameBlock + 2, 9); }, "60"},
      {"map list capacity 4097", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.MapList.At, 4097); },
       "(4097)"},
      {"map list capacity 0", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.MapList.At, 0); }, "(0)"},
      {"map list count above its capacity",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.MapList.At + 6, 4097); }, "(4097)"},
      {"map list count one too many", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.MapList.At + 6, 61); },
       "cella lista"},
      {"fleet list capacity 793", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.At, 793); },
       "(793)"},
      {"fleet list count too large",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.At + 6, 700); }, "flotta lista"},
      {"path list capacity 101",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetPath.at(FleetWithPath(l)).At, 101); }, "(101)"},
      {"anomaly count 501", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.NrAnomalies, 501); }, "(501)"},
      {"station list capacity 30000",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.StationList.At, 30000); }, "(30000)"},
      {"fleet slot beyond the capacity",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.FleetList.Entries[0], 792); }, "(792)"},
      {"negative fleet slot", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.FleetList.Entries[0], -5); },
       "(-5)"},
      {"huge slot number",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.AnomalyList.Entries[0], 1 << 20); }, "(1048576)"},
      {"first slot not the one stored",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.At + 2, l.FleetList.Slots[1]); },
       "flotta lista"},
      {"next link out of range",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.Entries[0] + 6, 9000); }, "flotta lista"},
      {"prev link wrong", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.Entries[1] + 4, 777); },
       "flotta lista"},
      {"cursor out of range", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.At + 4, 5000); },
       "5000"},
      {"cursor on a free slot", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetList.At + 4, 791); },
       "791"},
      {"loop in the used chain",
       [](Bytes& b, const SaveLayout& l) {
         // The last entry's Next is -1 in a good file. Pointing back to the first slot, it would
         // keep a reader that trusts the links going round for ever.
         PutI16(b, l.FleetList.Entries.back() + 6, l.FleetList.Slots.front());
       },
       "flotta lista"},
      {"loop in a path",
       [](Bytes& b, const SaveLayout& l) {
         const ListLayout& path = l.FleetPath.at(FleetWithPath(l));
         // The same loop inside a fleet's path, a list with its own head that is read separately
         // for each fleet.
         PutI16(b, path.Entries.back() + 6, path.Slots.front());
       },
       "vonala lista"},
      {"repeated slot",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.FleetList.Entries[1], l.FleetList.Slots[0]); },
       "flotta lista"},
      {"fleet on the first cell outside the map",
       [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt + 2, cells); }, "MapNr (60)"},
      {"fleet on cell 5000", [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt + 2, 5000); },
       "MapNr (5000)"},
      {"fleet target outside the map", [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt + 26, -7); },
       "TargetMapNr (-7)"},
      {"fleet owner 12", [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt, 12); }, "Owner (12)"},
      {"fleet owner of a player not in the game", [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt, 3); },
       "Owner (3)"},
      {"fleet move state 9", [=](Bytes& b, const SaveLayout&) { PutI16(b, fleetAt + 28, 9); },
       "MoveState (9)"},
      {"path direction 6",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.FleetDirections.at(FleetWithPath(l)), 6); },
       "Direction (6)"},
      {"planet owner 12", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Planet.at(0) + 6, 12); },
       "Owner (12)"},
      {"planet with five building slots", [](Bytes& b, const SaveLayout& l) { b[l.Planet.at(0) + 79] = 5; },
       "NrSlots (5)"},
      {"planet building 11", [](Bytes& b, const SaveLayout& l) { b[l.Planet.at(0) + 82] = 11; },
       "Building (11)"},
      {"planet name without end",
       [](Bytes& b, const SaveLayout& l) { memset(&b[l.Planet.at(0) + 14], 'x', 65); }, "#0"},
      {"planet list not starting at 0",
       [](Bytes& b, const SaveLayout& l) {
         // The head and the first entry are changed together and still agree with each other,
         // unlike in the case above that changes only the head of the fleet list.
         PutI16(b, l.PlanetList.At + 2, 5);
         PutI32(b, l.PlanetList.Entries[0], 5);
       },
       "lista"},
      {"anomaly owner 12",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Anomaly.begin()->second + 4, 12); }, "Owner (12)"},
      {"anomaly kind 6", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Anomaly.begin()->second, 6); },
       "Kind (6)"},
      {"station owner 12",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Station.begin()->second + 2, 12); }, "Owner (12)"},
      {"station module 5", [](Bytes& b, const SaveLayout& l) { b[l.Station.begin()->second + 8] = 5; },
       "Module (5)"},
      {"cell naming a free fleet slot",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(0) + 26, 791); }, "FleetNr (791)"},
      {"cell naming planet 999", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(3) + 20, 999); },
       "PlanetNr (999)"},
      {"cell neighbour outside the map",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(3) + 8, 4000); }, "Neighbour (4000)"},
      {"player race 7", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Player.at(1) + 70, 7); }, "Race (7)"},
      {"player research level 11", [](Bytes& b, const SaveLayout& l) { b[l.Player.at(2) + 82] = 11; },
       "ResLevel (11)"},
      {"player home planet 999", [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Player.at(1) + 74, 999); },
       "HomePlanetNr (999)"},
      {"monster's last cell outside the map",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Player.at(MONSTER_PLAYER) + 72, 60); },
       "LastMapNr (60)"},
      {"research trait of another group",
       [](Bytes& b, const SaveLayout& l) { PutI16(b, l.Player.at(0) + 212, 5); }, "RTrait (5)"},
      {"player name without end",
       [](Bytes& b, const SaveLayout& l) { memset(&b[l.Player.at(0) + 6], 'x', 64); }, "#0"},
      {"turn order repeats a player",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.TurnOrder, I32At(b, l.TurnOrder + 4)); },
       "gTurnOrder"},
      {"turn order entry 8", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.TurnOrder + 28, 8); },
       "gTurnOrder"},
      {"player in turn 3", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.Tail + 9, 3); },
       "gAktPlayerNr (3)"},
      {"turn position 3", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.Tail + 1, 3); }, "gTurnPos (3)"},
      {"nobody in turn in a game that goes on",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.Tail + 9, -1); }, "gAktPlayerNr (-1)"},
      {"no turn position in a game that goes on",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.Tail + 1, -1); }, "gTurnPos (-1)"},
      {"turn number -1", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.GameBlock + 22, -1); },
       "gTurnNr (-1)"},
      {"turn number no game reaches",
       [](Bytes& b, const SaveLayout& l) { PutI32(b, l.GameBlock + 22, 2147483645); }, "gTurnNr (2147483645)"},
      {"selected cell outside the map", [](Bytes& b, const SaveLayout& l) { PutI32(b, l.Tail + 20, 60); },
       "gSelectedMapNr (60)"},
      {"a byte too many", [](Bytes& b, const SaveLayout&) { b.push_back(0); }, "1"},
      // Links between the cells and what stands on them.
      {"cell naming a fleet that stands on another cell",
       [=](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(emptyCell) + 26, fleet0); },
       fleetElsewhere.c_str()},
      {"fleet its cell does not name",
       [=](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(fleetCell) + 26, -1); }, fleetUnnamed.c_str()},
      {"two fleets on one cell",
       [=](Bytes& b, const SaveLayout& l) {
         // Fleet 1 is put on fleet 0's cell and its old cell is cleared. Otherwise that cell would
         // name a fleet that stands elsewhere, which is a fault of its own with another message.
         PutI16(b, l.FleetHead.at(fleet1) + 2, fleetCell);
         PutI16(b, l.Cell.at(otherFleetCell) + 26, -1);
       },
       "két flotta"},
      {"cell naming a planet that stands on another cell",
       [=](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(emptyCell) + 20, 0); }, "PlanetNr (0) a(z)"},
      {"station on a cell that names none",
       [=](Bytes& b, const SaveLayout& l) { PutI16(b, l.Station.at(station), emptyCell); },
       stationElsewhere.c_str()},
      {"anomaly its cell does not name",
       [=](Bytes& b, const SaveLayout& l) { PutI16(b, l.Cell.at(anomalyCell) + 30, -1); },
       anomalyUnnamed.c_str()},
      {"planet and station on one cell",
       [=](Bytes& b, const SaveLayout& l) { moveStation(b, l, planetCell); }, "bolygó mellett"},
      {"planet and anomaly on one cell",
       [=](Bytes& b, const SaveLayout& l) { moveAnomaly(b, l, planetCell); }, "bolygó mellett"},
      {"station and anomaly on one cell",
       [=](Bytes& b, const SaveLayout& l) { moveAnomaly(b, l, stationCell); }, "űrállomás és anomália"},
  };
  // clang-format on

  WorldSnapshot before = TakeSnapshot();
  for (const BrokenCase& c : cases) {
    // Each case starts from a fresh copy, so the damage does not add up.
    Bytes broken = good;
    c.Break(broken, l);
    // Stops a case that happens to write the value already there; the file would still be good,
    // and the refusal expected next would mean nothing.
    ASSERT_NE(broken, good) << c.What;
    EXPECT_FALSE(LoadSaveImage(broken.data(), int32_t(broken.size()))) << c.What;
    EXPECT_NE(gSaveError[0], '\0') << c.What;
    // Looks for the expected part of the message, so a file refused for some other reason than the
    // one intended fails the test.
    EXPECT_NE(strstr(gSaveError, c.Reason), nullptr) << c.What << ": " << gSaveError;
    // An ASSERT, because all cases are compared with the same snapshot: once a load has changed
    // the world, the later comparisons would fail as well.
    ASSERT_TRUE(SameWorld(before, TakeSnapshot())) << c.What;
  }
  // The good file still loads, and so does a finished game with nobody in turn.
  EXPECT_TRUE(LoadSaveImage(good.data(), int32_t(good.size()))) << gSaveError;
  Bytes finished = good;
  // Tail + 14 is the game-over flag, Tail + 1 the turn position and Tail + 9 the player in turn.
  // The value -1 in either of the last two is refused above while the game goes on, and accepted
  // here only because the flag is set.
  finished[l.Tail + 14] = 1;
  PutI32(finished, l.Tail + 1, -1);
  PutI32(finished, l.Tail + 9, -1);
  EXPECT_TRUE(LoadSaveImage(finished.data(), int32_t(finished.size()))) << gSaveError;
  EXPECT_TRUE(gGameOver);
  EXPECT_EQ(gAktPlayerNr, -1);
}

TEST(SaveLoad, AFileCutAnywhereIsRefused) {
  BuildBrokenFileWorld();
  const Bytes good = SaveImage();
  WorldSnapshot before = TakeSnapshot();
  for (size_t length = 0; length < good.size(); length++) {
    // Only the length is cut; the buffer behind it still holds the complete file. A loader that
    // read past the given length would find good data there, accept it and fail this check.
    EXPECT_FALSE(LoadSaveImage(good.data(), int32_t(length))) << length;
    // The whole world is compared at lengths 0, 97, 194 and so on, not for each cut, as a snapshot
    // saves and copies everything. The comparison after the loop covers the cuts after the last of
    // these.
    if (length % 97 == 0) {
      ASSERT_TRUE(SameWorld(before, TakeSnapshot())) << length;
    }
  }
  EXPECT_TRUE(SameWorld(before, TakeSnapshot()));
}

TEST(SaveGame, ARunningWorldThatWouldBeRefusedIsNotWritten) {
  BuildSampleWorld(Options(8, 8, 2, 22));
  gPlanet[0].Owner = 12;
  Bytes image(SAVE_MAX_SIZE);
  // The writer checks the world by the loader's rules and returns 0, with the reason in
  // gSaveError, instead of producing a file that could not be loaded again.
  EXPECT_EQ(WriteSaveImage(image.data(), int32_t(image.size()), FIXED_TIME), 0);
  EXPECT_NE(strstr(gSaveError, "Owner (12)"), nullptr) << gSaveError;

  // Planets are walked by slot number from 0: a planet list in another order is refused.
  BuildSampleWorld(Options(8, 8, 2, 22));
  // Slot 0 leaves the front and the new element goes to the back, so the chain now starts with
  // another slot. The world is built anew before this and the next check, because each one damages
  // it.
  DeleteElem(gListPlanet, 0);
  ASSERT_TRUE(AddElem(gListPlanet, ADD_BACK));
  EXPECT_EQ(WriteSaveImage(image.data(), int32_t(image.size()), FIXED_TIME), 0);
  EXPECT_NE(strstr(gSaveError, "nem 0-t"), nullptr) << gSaveError;

  BuildSampleWorld(Options(8, 8, 2, 22));
  // With two players the records up to the game block alone take 868 bytes, so 500 cannot hold the
  // image. The writer is told the smaller size, though the buffer itself is larger.
  EXPECT_EQ(WriteSaveImage(image.data(), 500, FIXED_TIME), 0);  // a buffer too small
}

// ---------------------------------------------------------------------------------------------
// Slot files

TEST(SaveSlots, SlotFilesAreNamedByNumberAndListed) {
  ChangeDir in(ScratchDir());
  char path[64];
  // Slots count from 0 and file names from 1, so slot 3 is save04.
  SaveSlotPath(3, path, sizeof path);
  EXPECT_STREQ(path, "savegame/save04.dat");
  SaveSlotPath(7, path, sizeof path);
  EXPECT_STREQ(path, "savegame/save08.dat");

  ListSaveSlots();
  EXPECT_FALSE(gAnySave);
  BuildSampleWorld(Options(8, 8, 2, 31));
  snprintf(gSaveName, sizeof gSaveName, "Third slot");
  ASSERT_TRUE(SaveSlot(3)) << gSaveError;
  Bytes file = FileBytes("savegame/save04.dat");
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0x53, 0x41, 0x56, 0x45}));
  // The image goes to a .tmp file first and replaces the slot's file once complete; after a
  // successful save no temporary file may be left.
  EXPECT_FALSE(fs::exists("savegame/save04.dat.tmp"));

  // Saving lists the slots again.
  EXPECT_TRUE(gAnySave);
  EXPECT_FALSE(gSaveSlotInfo[3].Empty);
  EXPECT_STREQ(gSaveSlotInfo[3].Name, "Third slot");
  EXPECT_GE(gSaveSlotInfo[3].Time.Year, 2024);
  EXPECT_TRUE(gSaveSlotInfo[2].Empty);

  // A name of all 64 bytes is cut to 64 characters; a lower-case signature or a file shorter
  // than the header leaves the slot empty.
  file[4 + 63] = 'z';
  memset(&file[4], 'n', 63);
  WriteBytes("savegame/save01.dat", file);
  // This file differs from the one in save01 in its first byte only, so the signature alone
  // decides that slot 1 is listed as empty.
  file[0] = 's';
  WriteBytes("savegame/save02.dat", file);
  // The signature is right this time, but five bytes are less than the 84 of the header.
  WriteBytes("savegame/save03.dat", Bytes{'S', 'A', 'V', 'E', 'x'});
  ListSaveSlots();
  EXPECT_EQ(std::string(gSaveSlotInfo[0].Name), std::string(63, 'n') + "z");
  EXPECT_TRUE(gSaveSlotInfo[1].Empty);
  EXPECT_TRUE(gSaveSlotInfo[2].Empty);
  EXPECT_FALSE(LoadSlot(1));
  EXPECT_FALSE(LoadSlot(2));
  EXPECT_FALSE(LoadSlot(5));                  // no file at all
  EXPECT_FALSE(LoadSlot(AUTOSAVE_SLOT));      // no autosave yet
  EXPECT_FALSE(LoadSlot(AUTOSAVE_SLOT + 1));  // no such slot
  // A slot number below the range is refused on saving too, like the one past the autosave on
  // loading.
  EXPECT_FALSE(SaveSlot(-1));
}

// The autosave is a slot of its own that the load list leaves out; its listing, like every
// slot's, tells the turn and the players' names and colours from the file's records, and a file
// cut short tells what it holds.
TEST(SaveSlots, AutosaveListsItsTurnAndPlayers) {
  ChangeDir in(ScratchDir());
  char path[64];
  SaveSlotPath(AUTOSAVE_SLOT, path, sizeof path);
  EXPECT_STREQ(path, "savegame/autosave.dat");
  BuildSampleWorld(Options(8, 8, 3, 35));
  gTurnNr = 17;
  snprintf(gSaveName, sizeof gSaveName, "Typed");
  ASSERT_TRUE(SaveAutosave()) << gSaveError;
  EXPECT_STREQ(gSaveName, "Typed");  // the name being typed in the save dialog is kept
  ListSaveSlots();
  // gAnySave counts the numbered slots only: it stays false although the autosave has just been
  // written and is listed in gAutosaveInfo.
  EXPECT_FALSE(gAnySave);
  ASSERT_FALSE(gAutosaveInfo.Empty);
  EXPECT_EQ(gAutosaveInfo.TurnNr, 17);
  ASSERT_EQ(gAutosaveInfo.NrPlayers, gNrPlayers);
  for (int p = 0; p < gNrPlayers; p++) {
    EXPECT_STREQ(gAutosaveInfo.PlayerName[p], gPlayer[p].Name);
    EXPECT_EQ(gAutosaveInfo.Colour[p], gPlayer[p].Colour);
  }
  EXPECT_TRUE(LoadSlot(AUTOSAVE_SLOT)) << gSaveError;
  EXPECT_EQ(gTurnNr, 17);

  Bytes file = FileBytes(path);
  // That is 84 + 4 + 260 = 348 bytes. The player count still says 3, but only the first record is
  // there and the game block with the turn number is missing.
  file.resize(SAVE_HEADER_SIZE + 4 + SAVE_PLAYER_SIZE);  // one player record of three
  WriteBytes(path, file);
  SaveSlotInfo cut;
  EXPECT_TRUE(ReadSaveSlotInfo(path, &cut));
  // The header is whole, so the slot still counts as readable, but the players are listed all or
  // not at all: one record out of three gives 0, and the turn stays 0.
  EXPECT_EQ(cut.NrPlayers, 0);
  EXPECT_EQ(cut.TurnNr, 0);
}

// An installed game keeps its saves below its user folder, whatever the working directory is;
// the save folder in it is made on the first save.
TEST(SaveSlots, SlotsLieBelowTheUserFolder) {
  const std::string dir = ScratchDir();
  ChangeDir in(dir);
  const std::string user = dir + "/xdg/orbelune/";
  ASSERT_TRUE(fs::create_directories(user));
  // The folder must end with a slash, as the slot path is simply appended to it.
  snprintf(gUserFolder, sizeof gUserFolder, "%s", user.c_str());
  char path[SAVE_PATH_SIZE];
  SaveSlotPath(4, path, sizeof path);
  EXPECT_EQ(std::string(path), user + "savegame/save05.dat");
  BuildSampleWorld(Options(8, 8, 2, 33));
  snprintf(gSaveName, sizeof gSaveName, "Fifth slot");
  EXPECT_TRUE(SaveSlot(4)) << gSaveError;
  EXPECT_TRUE(fs::exists(user + "savegame/save05.dat"));
  // Nothing may be written to the working directory while a user folder is set.
  EXPECT_FALSE(fs::exists(dir + "/savegame"));
  ListSaveSlots();
  EXPECT_STREQ(gSaveSlotInfo[4].Name, "Fifth slot");
  EXPECT_TRUE(LoadSlot(4)) << gSaveError;
  // gUserFolder is global: emptying it brings back the relative paths for the check below and
  // keeps the tests that run later out of this folder.
  gUserFolder[0] = '\0';
  ListSaveSlots();
  EXPECT_FALSE(gAnySave);  // the working directory holds none
}

TEST(SaveSlots, LoadingASlotRestoresTheGameAndNotesItForThePlayerInTurn) {
  ChangeDir in(ScratchDir());
  BuildSampleWorld(Options(16, 14, 4, 32));
  ASSERT_TRUE(SaveSlot(0)) << gSaveError;
  // Both images compared in this test are made with FIXED_TIME, so the time written into the slot
  // file does not matter.
  Bytes saved = SaveImage();
  // Noted now, because building the next world replaces gAktPlayerNr.
  int32_t inTurn = gAktPlayerNr;
  EXPECT_GT(gPlayer[inTurn].MessageLog.NrLines, 0);  // the saved note

  BuildSampleWorld(Options(20, 20, 6, 33));
  // LoadGame takes no argument and reads the slot from gLoadSlot.
  gLoadSlot = 0;
  ASSERT_TRUE(LoadGame()) << gSaveError;
  EXPECT_EQ(SaveImage(), saved);
  EXPECT_EQ(gSaveError[0], '\0');
  // The load empties the logs of the players in the game and then adds its own note for the player
  // in turn, so exactly that one log has lines.
  for (int p : {0, 1, 2, 3}) EXPECT_EQ(gPlayer[p].MessageLog.NrLines > 0, p == inTurn) << p;
}

TEST(SaveSlots, ARefusedFileIsLoggedWithItsReason) {
  ChangeDir in(ScratchDir());
  BuildSampleWorld(Options(8, 8, 2, 34));
  Bytes b = SaveImage();
  SaveLayout l = ParseLayout(b);
  // Offset 6 of a planet record is its owner. The rest of the file stays good, so the reason in
  // the log can only come from this field.
  PutI16(b, l.Planet.at(0) + 6, 12);
  fs::create_directories("savegame");
  WriteBytes("savegame/save05.dat", b);
  // The capture has to start before the load, which writes the line being checked.
  CapturedLog log;
  EXPECT_FALSE(LoadSlot(4));
  std::string text = log.Text();
  EXPECT_NE(text.find("* "), std::string::npos);
  EXPECT_NE(text.find("save05.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("Owner (12)"), std::string::npos) << text;
}

// The previous save of the slot must survive every way a new save can fail.
TEST(SaveSlots, AFailedSaveLeavesThePreviousFileIntact) {
  ChangeDir in(ScratchDir());
  BuildSampleWorld(Options(8, 8, 2, 35));
  ASSERT_TRUE(SaveSlot(1)) << gSaveError;
  const Bytes old = FileBytes("savegame/save02.dat");
  // With other contents and another size, even a partly overwritten slot file would differ from
  // the old bytes.
  BuildSampleWorld(Options(16, 16, 5, 36));  // a different, larger game

  // The temporary file cannot be made.
  fs::create_directories("savegame/save02.dat.tmp/inside");
  // A folder stands where the temporary file would go, and as it is not empty, a plain remove
  // cannot clear it away either.
  EXPECT_FALSE(SaveSlot(1));
  EXPECT_NE(gSaveError[0], '\0');
  EXPECT_EQ(FileBytes("savegame/save02.dat"), old);
  fs::remove_all("savegame/save02.dat.tmp");

  // The disk fills up halfway through the file.
  signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write beyond the size limit fails with an error; by default the signal
  // would end the test program.
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again. The image is certain to
  // exceed 4096 bytes: a 16 × 16 map has 248 cells, and at 36 bytes or more each their records
  // alone take at least 8928.
  small.rlim_cur = 4096;
  bool written;
  std::string logged;
  {
    CapturedLog log;
    setrlimit(RLIMIT_FSIZE, &small);
    written = SaveSlot(1);
    // The limit holds for the whole process, so it is lifted right after the save, before the test
    // writes output of its own. The result and the log text are kept in variables and checked
    // after that.
    setrlimit(RLIMIT_FSIZE, &saved);
    logged = log.Text();
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(FileBytes("savegame/save02.dat"), old);
  // The half-written temporary file must be removed as well, not just kept from replacing the old
  // one.
  EXPECT_FALSE(fs::exists("savegame/save02.dat.tmp"));
  EXPECT_NE(logged.find("* Hiba! A játék mentése sikertelen"), std::string::npos) << logged;
  EXPECT_NE(logged.find("save02.dat"), std::string::npos) << logged;
  EXPECT_NE(logged.find("írása sikertelen"), std::string::npos) << logged;

  // The slot's name is taken by a folder, so the finished file cannot replace it.
  fs::create_directories("savegame/save03.dat/inside");
  // Here the temporary file is written in full and only the last step, the rename onto a folder,
  // fails. The folder must stay and the temporary file must go.
  EXPECT_FALSE(SaveSlot(2));
  EXPECT_TRUE(fs::is_directory("savegame/save03.dat"));
  EXPECT_FALSE(fs::exists("savegame/save03.dat.tmp"));

  // The save folder is a file.
  fs::remove_all("savegame");
  WriteFile("./savegame", "not a folder");
  // The save folder can be neither made nor entered while a file has its name; the save must fail
  // and leave that file as it is.
  EXPECT_FALSE(SaveSlot(1));
  EXPECT_EQ(ReadFile("savegame"), "not a folder");
}

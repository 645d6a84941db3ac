// The player set-up and the generation of new games: the set-up operations, the map's rules
// over a table of sizes, player counts, densities and seeds, the relaxed generation of crowded
// maps, and the same world from the same seed and set-up.
#include "newgame/newgame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/random.h"
#include "data/codepage.h"
#include "data/filestream.h"
#include "data/names.h"
#include "data/parameters.h"
#include "rules/paths.h"
#include "rules/research.h"
#include "save/profile.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "support/world_fixture.h"
#include "world/world.h"

namespace {

// Gives each test an empty world and freshly read texts, because tests change gParam and draw from
// the name pools. The parameters must be read before SetMapSize, which takes its presets from
// gParam; the defaults chosen here are 16x14 cells at 50 percent density.
class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTestWorld();
    ReadShippedText("planets.txt", ReadPlanetNames);
    ReadShippedText("players.txt", ReadPlayerNames);
    ReadShippedText("parameters.txt", ReadParameters);
    gRandomOrder = 0;
    gShowTipOfTheDay = 1;
    gMapWidth = MAP_DEFAULT_WIDTH;
    gMapHeight = MAP_DEFAULT_HEIGHT;
    SetMapSize(1);
    SetDensity(1);
  }
};

// A set-up of n players drawn as the setup screen draws it (the first one human), on a map
// size and density choice, with the custom values given.
void DrawSetup(uint32_t seed, int players, int width, int height, int mapChoice, int density,
               int densityChoice) {
  // Seeding comes first, since SetupPlayers draws at random and NewGame later goes on with the
  // same random sequence. One seed therefore fixes both the players and the map.
  SRand(seed);
  // The custom values must be in place before the two choices are applied: a preset overwrites
  // them, while the custom choice clamps what it finds.
  gMapWidth = int16_t(width);
  gMapHeight = int16_t(height);
  gDensityPercent = int16_t(density);
  SetMapSize(mapChoice);
  SetDensity(densityChoice);
  ASSERT_TRUE(SetupPlayers(1, players - 1));
}

// Every player takes the traits that shape the start (twin planet, blitz, rapid colonising),
// so that crowded maps must make room for all of them.
void GiveStartTraits() {
  // Call this after DrawSetup, which sets gNrPlayers and the player records, and before NewGame,
  // which acts on the traits.
  for (int p = 0; p < gNrPlayers; p++) {
    gPlayer[p].Traits[TRAIT_TWIN_PLANET] = 1;
    gPlayer[p].Traits[TRAIT_BLITZ] = 1;
    gPlayer[p].Traits[TRAIT_RAPID_COLONISING] = 1;
  }
}

// Each even row is one cell shorter than w, and (h + 1) / 2 rows are even: 9x13 gives 117 - 7 =
// 110.
int CellCount(int w, int h) { return w * h - (h + 1) / 2; }

// ---------------------------------------------------------------------------------------------
// The map's rules, checked after a generation.

std::string Where(int seed, int w, int h, int players, int density) {
  // Labels a failure so that the case can be run again. In the big table the number shown is the
  // table's seed, not the one given to SRand: seed 2 with 5 players ran with SRand(2005).
  return "seed " + std::to_string(seed) + ", " + std::to_string(w) + "x" + std::to_string(h) + ", " +
         std::to_string(players) + " players, density " + std::to_string(density);
}

void CheckHomePlanet(int p, const std::string& where) {
  const Player& pl = gPlayer[p];
  // Stops here when the player has no home, as -1 would index before the start of gPlanet.
  ASSERT_GE(pl.HomePlanetNr, 0) << where << ": player " << p;
  const Planet& h = gPlanet[pl.HomePlanetNr];
  const std::string who = where + ": player " + std::to_string(p);
  EXPECT_EQ(h.Owner, p) << who;
  EXPECT_EQ(h.Type, pl.PlanetType) << who;
  EXPECT_EQ(h.Size, SIZE_LARGE) << who;
  EXPECT_EQ(h.NrSlots, 4) << who;
  // A home starts with three finished buildings and its fourth slot empty. Finished means that
  // progress equals the full cost from the parameters; in the empty slot both are 0.
  const int built[BUILDING_SLOTS] = {BUILDING_FACTORY, BUILDING_RESEARCH_CENTER, BUILDING_CITY,
                                     BUILDING_EMPTY};
  for (int s = 0; s < BUILDING_SLOTS; s++) {
    EXPECT_EQ(h.Building[s], built[s]) << who << " slot " << s;
    EXPECT_EQ(h.BuildingDone[s], s < 3 ? 1 : 0) << who << " slot " << s;
    EXPECT_EQ(h.BuildCost[s], s < 3 ? gParam.cost[built[s]] : 0) << who << " slot " << s;
    EXPECT_EQ(h.BuildProgress[s], h.BuildCost[s]) << who << " slot " << s;
  }
  // The unified credo adds 100 people to the starting population from the parameter file.
  const int unified = pl.Credo == CREDO_UNIFIED ? 100 : 0;
  EXPECT_EQ(h.Population, gParam.kezdopopulacio + unified) << who;
  EXPECT_GT(h.MaxPopulation, 0) << who;
  EXPECT_EQ(pl.LastMapNr, h.MapNr) << who;
  EXPECT_EQ(pl.NrPlanets, 1) << who;
  EXPECT_TRUE(pl.Alive) << who;
  // The starting fleet: blitz fighters, two colonisers each for rapid colonising and jack.
  const int fighters = pl.Traits[TRAIT_BLITZ] ? gParam.blitz_nrfighter : 0;
  const int colonisers =
      (pl.Traits[TRAIT_RAPID_COLONISING] ? 2 : 0) + (pl.Credo == CREDO_JACK_OF_ALL_TRADES ? 2 : 0);
  const int16_t fleet = gMap[h.MapNr].FleetNr;
  // Without ships there must be no fleet record at all, not an empty one. With rapid colonising
  // and the jack credo together, the fleet has 2 + 2 = 4 colonisers.
  if (fighters + colonisers == 0) {
    EXPECT_EQ(fleet, -1) << who;
    return;
  }
  ASSERT_NE(fleet, -1) << who;
  EXPECT_EQ(gFleet[fleet].Owner, p) << who;
  EXPECT_EQ(gFleet[fleet].NrShips[SHIP_FIGHTER], fighters) << who;
  EXPECT_EQ(gFleet[fleet].NrShips[SHIP_COLONISER], colonisers) << who;
}

// Looks at the six cells around each planet for another planet. Planets are indexed straight from
// 0 to NrElem - 1, while fleets and anomalies are walked through their lists.
bool PlanetsTouch() {
  for (int16_t n = 0; n < gListPlanet.NrElem; n++) {
    for (int16_t next : gMap[gPlanet[n].MapNr].Neighbour) {
      if (next != -1 && gMap[next].PlanetNr != -1) return true;
    }
  }
  return false;
}

// A twin planet: claimed, unowned, medium, of the player's type, two steps from his home.
bool HasTwinPlanet(int p) {
  const Player& pl = gPlayer[p];
  const int16_t home = gPlanet[pl.HomePlanetNr].MapNr;
  for (int16_t n = 0; n < gListPlanet.NrElem; n++) {
    const Planet& t = gPlanet[n];
    // Distance 2 leaves one cell between twin and home, so a twin planet does not by itself break
    // the rule that planets never touch.
    if (!t.Claimed || t.Owner != -1 || HexDistance(home, t.MapNr) != 2) continue;
    if (t.Type == pl.PlanetType && t.Size == SIZE_MEDIUM) return true;
  }
  return false;
}

// The rules that crowded maps may have to relax: planets never touch, and every player with
// the twin planet trait has his twin planet two steps from home.
bool StrictRulesHold() {
  // Used together with Warned: a map may fail this test only if the generation logged a warning.
  // Players without the twin planet trait are passed over.
  if (PlanetsTouch()) return false;
  for (int p = 0; p < gNrPlayers; p++) {
    if (gPlayer[p].Traits[TRAIT_TWIN_PLANET] && !HasTwinPlanet(p)) return false;
  }
  return true;
}

// Finds a GenerateMap warning of whatever number, but no error lines and no warnings from NewGame.
// With one log shared by many maps, the caller notes the log's length before a generation and
// passes it as from, so that earlier warnings do not count.
bool Warned(CapturedLog& log, size_t from = 0) {
  return log.Text().find("* Warning: GenerateMap() #", from) != std::string::npos;
}

// Neutral garrisons: 16 to 25 fighters on free large planets, 6 to 15 on free medium ones,
// none on small ones; nothing of the monster's anywhere else.
void CheckGarrisons(const std::string& where) {
  // Counts the garrisons found on unowned planets, then compares them with all monster fleets in
  // the list below. Equal numbers prove that the monster has no fleet elsewhere.
  int monsterFleets = 0;
  for (int16_t n = 0; n < gListPlanet.NrElem; n++) {
    const Planet& pl = gPlanet[n];
    // Owned planets are the players' homes, whose fleets CheckHomePlanet examines.
    if (pl.Owner != -1) continue;
    const int16_t fleet = gMap[pl.MapNr].FleetNr;
    if (pl.Size == SIZE_SMALL) {
      EXPECT_EQ(fleet, -1) << where << ": small planet " << n;
      continue;
    }
    ASSERT_NE(fleet, -1) << where << ": planet " << n;
    const Fleet& f = gFleet[fleet];
    // Ten strengths are possible from the lower bound up, hence lo + 9: 16 to 25 on large planets
    // and 6 to 15 on medium ones.
    const int lo = pl.Size == SIZE_LARGE ? 16 : 6;
    EXPECT_EQ(f.Owner, MONSTER_PLAYER) << where;
    EXPECT_GE(f.NrShips[SHIP_FIGHTER], lo) << where << ": planet " << n;
    EXPECT_LE(f.NrShips[SHIP_FIGHTER], lo + 9) << where << ": planet " << n;
    EXPECT_EQ(f.NrShips[SHIP_COLONISER] + f.NrShips[SHIP_BOMBER], 0) << where;
    monsterFleets++;
  }
  int fleets = 0;
  for (int16_t f = GetFirstElem(gListFleet); f != -1; f = GetNextElem(gListFleet)) {
    fleets += gFleet[f].Owner == MONSTER_PLAYER ? 1 : 0;
  }
  EXPECT_EQ(fleets, monsterFleets) << where;
}

// Planet types run through the three types in turn (v mod 3 with v counting down), and the
// pictures of each type in turn from one offset: (k + u) mod 5 for its k-th planet. Claimed
// planets may have changed type since, so their first type is worked out from their place.
void CheckTypeAndPictureSequence(int generated, const std::string& where) {
  // Works out the type of planet 0 from the first unclaimed planet. If planet 4 is unclaimed with
  // type 1, first is (1 + 4) % 3 = 2, and the types run 2, 1, 0, 2, 1.
  int first = -1;
  for (int16_t n = 0; n < generated && first == -1; n++) {
    if (!gPlanet[n].Claimed) first = (gPlanet[n].Type + n) % 3;
  }
  // When every planet is claimed, nothing shows where the sequence began, so there is nothing to
  // compare.
  if (first == -1) return;
  int count[PLANET_TYPES] = {};
  int offset = -1;
  for (int16_t n = 0; n < generated; n++) {
    // In C++ the remainder of a negative number is negative or zero, so 3 is added before the
    // second remainder: for first 2 and n 4, -2 becomes 1.
    const int type = ((first - n) % 3 + 3) % 3;
    if (!gPlanet[n].Claimed) {
      EXPECT_EQ(gPlanet[n].Type, type) << where << ": planet " << n;
    }
    // Counts by the worked-out type, so claimed planets keep their place in the picture sequence.
    // Counting comes before the subtraction, which makes the first planet of a type number 1.
    count[type]++;
    // Turns the picture back into its offset. With offset 3, the first planet of a type has
    // picture 4 and the second picture 0; both give 3 again. A single offset variable serves all
    // types, so they must agree with each other too.
    const int o = ((gPlanet[n].PictureNr - count[type]) % 5 + 5) % 5;
    if (offset == -1) offset = o;
    EXPECT_EQ(o, offset) << where << ": picture of planet " << n;
  }
}

void CheckAnomalies(const std::string& where) {
  // One anomaly for every two planets, rounded down: 29 planets give 14. The planet count includes
  // planets added during generation.
  EXPECT_EQ(gNrAnomalies, gListPlanet.NrElem / 2) << where;
  EXPECT_EQ(gListAnomaly.NrElem, gNrAnomalies) << where;  // there is always room on these maps
  for (int16_t n = GetFirstElem(gListAnomaly); n != -1; n = GetNextElem(gListAnomaly)) {
    const Anomaly& a = gAnomaly[n];
    // Fatal, because Kind indexes the table of life spans just below.
    ASSERT_TRUE(a.Kind >= 0 && a.Kind < ANOMALY_KINDS) << where;
    EXPECT_EQ(gMap[a.MapNr].PlanetNr, -1) << where;
    EXPECT_EQ(a.Owner, -1) << where;
    EXPECT_GE(a.Life, gParam.anomalylife[a.Kind][0]) << where;
    EXPECT_LE(a.Life, gParam.anomalylife[a.Kind][1]) << where;
    EXPECT_TRUE(a.Angle >= 0 && a.Angle <= 360) << where;
  }
}

void CheckStartingResearch(int p, const std::string& where) {
  const Player& pl = gPlayer[p];
  // All fields start at level 1, or at 2 for the scientific credo. A warmonger gets level 3 in
  // warfare alone and keeps 1 in the others.
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    int level = 1;
    if (pl.Credo == CREDO_SCIENTIFIC) level = 2;
    if (pl.Credo == CREDO_WARMONGER && f == RES_WARFARE) level = 3;
    EXPECT_EQ(pl.ResLevel[f], level) << where << ": player " << p << " field " << f;
  }
  EXPECT_EQ(pl.ResearchPool, 0) << where;
  EXPECT_GT(pl.MaxPlanets, 0) << where;
  // ResetPlayer leaves MaxShips at 10001, so a smaller value shows that NewGame has put a
  // calculated limit in its place.
  EXPECT_LT(pl.MaxShips, 10001) << where;
}

void CheckSetupSpread(const std::string& where) {
  int races[PLAYABLE_RACES] = {};
  for (int p = 0; p < gNrPlayers; p++) {
    // Comparing each player only with those before him covers every pair once.
    for (int q = 0; q < p; q++) EXPECT_NE(gPlayer[p].Colour, gPlayer[q].Colour) << where;
    ASSERT_TRUE(gPlayer[p].Race >= 0 && gPlayer[p].Race < PLAYABLE_RACES) << where;
    races[gPlayer[p].Race]++;
  }
  // Spread evenly: no race is used twice before every race is used once.
  for (int r = 0; r < PLAYABLE_RACES; r++) {
    // The upper bound is players divided by races rounded up, the lower one the same rounded down,
    // so the use of any two races differs by at most one.
    EXPECT_LE(races[r], (gNrPlayers + PLAYABLE_RACES - 1) / PLAYABLE_RACES) << where;
    EXPECT_GE(races[r], gNrPlayers / PLAYABLE_RACES) << where;
  }
}

// The state before the first turn: -1 means that no player is on turn, no cell is selected and
// there is no winner. The turn order is also checked to be a permutation of all the player slots.
void CheckGameState(const std::string& where) {
  EXPECT_EQ(gTurnNr, 0);
  EXPECT_EQ(gTurnPos, -1);
  EXPECT_EQ(gAktPlayerNr, -1);
  EXPECT_EQ(gLastHumanNr, -1);
  EXPECT_EQ(gShowHandover, 1);
  EXPECT_EQ(gGameOver, 0);
  EXPECT_EQ(gWinnerNr, -1);
  EXPECT_EQ(gSelectedMapNr, -1);
  EXPECT_EQ(gListStation.NrElem, 0);
  bool seen[MAX_PLAYERS] = {};
  for (int i = 0; i < MAX_PLAYERS; i++) {
    // Must hold before the value is used as an index into seen.
    ASSERT_TRUE(gTurnOrder[i] >= 0 && gTurnOrder[i] < MAX_PLAYERS) << where;
    EXPECT_FALSE(seen[gTurnOrder[i]]) << where;
    seen[gTurnOrder[i]] = true;
    // Slots beyond the players in the game keep their own number even with a random order, so a
    // shuffle can only exchange real players among themselves.
    if (!gRandomOrder || i >= gNrPlayers) {
      EXPECT_EQ(gTurnOrder[i], i) << where;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// A digest of the world tables: every field of every record in use, in list order, and the
// game-wide values.

struct Digest {
  uint64_t H = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(data);
    // Each byte is mixed in by exclusive or and then multiplied, which makes the result depend on
    // the order of the bytes. The unsigned product wraps around modulo 2 to the 64th, as the
    // language defines.
    for (size_t i = 0; i < n; i++) H = (H ^ b[i]) * 1099511628211ull;
  }
  // Hashes the bytes in memory, so it is meant for plain numbers: a whole struct would bring in
  // padding with undefined content. The digest also follows the machine's byte order and is
  // compared only within one run.
  template <typename T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  // Takes arrays element by element; for an array of arrays it calls itself until it reaches
  // single values.
  template <typename T, size_t N>
  void Add(const T (&a)[N]) {
    for (const T& v : a) Add(v);
  }
  // Stops at the terminator, so leftovers of a longer, earlier name behind it do not make equal
  // worlds look different.
  void Text(const char* s, size_t size) { Bytes(s, strnlen(s, size)); }
  // Takes in the order of the list as well as its content: the same elements linked in another
  // order give another digest.
  void List(IndexList& list) {
    Add(list.NrElem);
    for (int16_t n = GetFirstElem(list); n != -1; n = GetNextElem(list)) Add(n);
  }
};

// Lets tests compare two worlds by one number, either to prove that a refused set-up changed
// nothing or that a seed repeats its world. Fields are added one at a time to keep padding out. A
// new world field has to be added here as well, or differences in it go unnoticed.
uint64_t WorldDigest() {
  Digest d;
  d.List(gListMap);
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    const MapCell& m = gMap[c];
    d.Add(m.X), d.Add(m.Y), d.Add(m.Col), d.Add(m.Row), d.Add(m.Neighbour), d.Add(m.PlanetNr);
    d.Add(m.Blocked), d.Add(m.Visible), d.Add(m.Shown), d.Add(m.FleetNr), d.Add(m.StationNr);
    d.Add(m.AnomalyNr), d.Add(m.Reachable), d.Add(m.Distance);
  }
  d.List(gListPlanet);
  for (int16_t n = 0; n < gListPlanet.NrElem; n++) {
    const Planet& p = gPlanet[n];
    d.Add(p.Type), d.Add(p.PictureNr), d.Add(p.Size), d.Add(p.DetailPictureNr), d.Add(p.MapNr);
    d.Add(p.Owner), d.Add(p.Population), d.Add(p.Growth), d.Add(p.MaxPopulation);
    d.Text(p.Name, sizeof p.Name);
    d.Add(p.NrSlots), d.Add(p.Building), d.Add(p.BuildingDone), d.Add(p.BuildProgress);
    d.Add(p.BuildCost), d.Add(p.FighterProgress), d.Add(p.Reserved), d.Add(p.BomberProgress);
    d.Add(p.Claimed), d.Add(p.Trait), d.Add(p.FighterOutput), d.Add(p.FightersNext);
    d.Add(p.BomberOutput), d.Add(p.BombersNext), d.Add(p.ResearchOutput), d.Add(p.Besieged);
  }
  d.List(gListFleet);
  for (int16_t n = GetFirstElem(gListFleet); n != -1; n = GetNextElem(gListFleet)) {
    // Not const, unlike the other records, because List needs a changeable ListDirection to walk
    // it.
    Fleet& f = gFleet[n];
    d.Add(f.Owner), d.Add(f.MapNr), d.Add(f.NrShips), d.Add(f.NrMarked), d.Add(f.Range);
    d.Add(f.MovesLeft), d.Add(f.Sight), d.Add(f.TargetMapNr), d.Add(f.MoveState);
    d.Add(f.AIMark), d.Add(f.MarkFlag);
    d.List(f.ListDirection);
  }
  d.List(gListAnomaly);
  for (int16_t n = GetFirstElem(gListAnomaly); n != -1; n = GetNextElem(gListAnomaly)) {
    const Anomaly& a = gAnomaly[n];
    d.Add(a.Kind), d.Add(a.MapNr), d.Add(a.Owner), d.Add(a.Angle), d.Add(a.Life), d.Add(a.Strength);
  }
  // Only the list is taken, not the station records, as a new game starts without stations.
  d.List(gListStation);
  // Runs over all player records, including the monster's and those not in the game, so remains of
  // an earlier game in an unused record would show.
  for (const Player& p : gPlayer) {
    d.Add(p.IsHuman), d.Add(p.Alive), d.Add(p.JustDied), d.Add(p.Credo), d.Add(p.PlanetType);
    d.Add(p.Colour), d.Text(p.Name, sizeof p.Name), d.Add(p.Race), d.Add(p.LastMapNr);
    d.Add(p.HomePlanetNr), d.Add(p.ResearchPool), d.Add(p.ResLevel), d.Add(p.ResPoints);
    d.Add(p.LevelUp), d.Add(p.ResField), d.Add(p.Traits), d.Add(p.BattlesWon), d.Add(p.CameraX);
    d.Add(p.CameraY), d.Add(p.NrPlanets), d.Add(p.MaxPlanets), d.Add(p.NrStations), d.Add(p.NrShips);
    d.Add(p.MaxShips), d.Add(p.TotalFighterOutput), d.Add(p.TotalFightersNext);
    d.Add(p.TotalBomberOutput), d.Add(p.TotalBombersNext), d.Add(p.TotalGrowth);
    d.Add(p.TotalResearch), d.Add(p.AnomaliesHeld), d.Add(p.AnomalyStrength), d.Add(p.RTrait);
    d.Add(p.RTraitUnlocked), d.Add(p.RTraitNotice), d.Add(p.ShowTips), d.Add(p.MessageLog.NrLines);
  }
  d.Add(gNrPlayers), d.Add(gMapSize), d.Add(gMapWidth), d.Add(gMapHeight), d.Add(gMapClass);
  d.Add(gDensity), d.Add(gDensityPercent), d.Add(gNrPlanetsPlaced), d.Add(gNrTwinPlanets);
  d.Add(gTurnNr), d.Add(gScrollMinX), d.Add(gScrollMaxX), d.Add(gScrollMinY), d.Add(gScrollMaxY);
  d.Add(gMapScrolls), d.Add(gCameraX), d.Add(gCameraY), d.Add(gNrAnomalies), d.Add(gTurnOrder);
  d.Add(gRandomOrder), d.Add(gTurnPos), d.Add(gLastHumanNr), d.Add(gAktPlayerNr);
  d.Add(gShowHandover), d.Add(gGameOver), d.Add(gWinnerNr), d.Add(gNoHumanLeft);
  d.Add(gSelectedMapNr);
  return d.H;
}

// ---------------------------------------------------------------------------------------------
// The set-up

TEST_F(NewGameTest, MapSizeAndDensityChoices) {
  struct SizeCase {
    int choice, width, height;
    int wantChoice, wantWidth, wantHeight;
  };
  // Choices 0 to 2 take preset sizes and ignore the custom ones. Choice 3 clamps each side to 8 to
  // 32, so 40x5 becomes 32x8; a choice outside the range, such as 7 or -1, is treated as 3.
  const SizeCase sizes[] = {
      {0, 20, 20, 0, 12, 10}, {1, 20, 20, 1, 16, 14}, {2, 9, 9, 2, 24, 20},
      {3, 40, 5, 3, 32, 8},   {7, 13, 31, 3, 13, 31}, {-1, 3, 33, 3, 8, 32},
  };
  for (const SizeCase& c : sizes) {
    // Set again for every case, since SetMapSize overwrites these values with its result.
    gMapWidth = int16_t(c.width);
    gMapHeight = int16_t(c.height);
    SetMapSize(c.choice);
    EXPECT_EQ(gMapSize, c.wantChoice) << c.choice;
    EXPECT_EQ(gMapWidth, c.wantWidth) << c.choice;
    EXPECT_EQ(gMapHeight, c.wantHeight) << c.choice;
  }
  struct DensityCase {
    int choice, percent, wantChoice, wantPercent;
  };
  // The same pattern for density: three presets of 25, 50 and 75 percent, and custom values
  // clamped to 10 to 90, so 5 becomes 10 and 95 becomes 90.
  const DensityCase densities[] = {
      {0, 60, 0, 25}, {1, 60, 1, 50}, {2, 60, 2, 75}, {3, 60, 3, 60}, {3, 5, 3, 10}, {9, 95, 3, 90},
  };
  for (const DensityCase& c : densities) {
    gDensityPercent = int16_t(c.percent);
    SetDensity(c.choice);
    EXPECT_EQ(gDensity, c.wantChoice) << c.choice;
    EXPECT_EQ(gDensityPercent, c.wantPercent) << c.choice;
  }
}

TEST_F(NewGameTest, ResetPlayerOffersSixResearchTraitsAndMakesTheMonster) {
  for (uint32_t seed = 1; seed <= 20; seed++) {
    SRand(seed);
    // Covers every record, the monster's included, because ResetPlayer sets that one up too.
    for (int p = 0; p < PLAYER_RECORDS; p++) {
      ResetPlayer(p);
      const Player& pl = gPlayer[p];
      int offered = 0;
      for (int g = 0; g < RTRAIT_GROUPS; g++) {
        // -1 marks a group without an offer. An offered trait stands in the slot of its own group,
        // so no two offers can share a group; whatever the seed, six groups have one.
        if (pl.RTrait[g] == -1) continue;
        offered++;
        EXPECT_EQ(RTraitGroupOf(pl.RTrait[g]), g);
      }
      EXPECT_EQ(offered, 6) << "seed " << seed << " player " << p;
      EXPECT_EQ(pl.Alive, 1);
      EXPECT_EQ(pl.ResField, RES_PROPULSION);
      EXPECT_EQ(pl.MaxShips, 10001);
      for (int f = 0; f < RESEARCH_FIELDS; f++) EXPECT_EQ(pl.ResLevel[f], 1);
    }
    EXPECT_EQ(gPlayer[MONSTER_PLAYER].Race, RACE_SPACE_MONSTER);
    EXPECT_EQ(gPlayer[MONSTER_PLAYER].Colour, COLOUR_GREY);
    EXPECT_EQ(gPlayer[MONSTER_PLAYER].IsHuman, 0);
    // Without a draw, credo and colour follow the record's number, while the name counts from one.
    EXPECT_EQ(gPlayer[3].Credo, 3);
    EXPECT_EQ(gPlayer[3].Colour, 3);
    EXPECT_STREQ(gPlayer[3].Name, "Player 4");
  }
}

TEST_F(NewGameTest, PlayersComeAndGoWithinTwoToEight) {
  SRand(5);
  DefaultSetup();
  ASSERT_EQ(gNrPlayers, 2);
  EXPECT_EQ(gPlayer[0].IsHuman, 1);
  EXPECT_EQ(gPlayer[1].IsHuman, 0);
  // Refused, as a game needs at least two players.
  RemovePlayer(0);
  EXPECT_EQ(gNrPlayers, 2) << "two players stay";
  // Two players and six more reach the limit of eight, so the next call must do nothing.
  for (int i = 0; i < 6; i++) AddPlayer(true);
  ASSERT_EQ(gNrPlayers, 8);
  CheckSetupSpread("eight players");
  AddPlayer(true);
  EXPECT_EQ(gNrPlayers, 8) << "no ninth player";
  // Removing moves the later records down, whole.
  char third[64];
  // Copied out before the removal, because removing player 2 overwrites record 3 with what was
  // record 4.
  memcpy(third, gPlayer[3].Name, sizeof third);
  const uint8_t colour = gPlayer[3].Colour;
  RemovePlayer(2);
  EXPECT_EQ(gNrPlayers, 7);
  EXPECT_STREQ(gPlayer[2].Name, third);
  EXPECT_EQ(gPlayer[2].Colour, colour);
}

TEST_F(NewGameTest, AddedPlayersGetUniqueColoursAndRacesSpreadEvenly) {
  for (uint32_t seed = 1; seed <= 40; seed++) {
    SRand(seed);
    // Seeds give 0, 1 or 2 humans, with computers filling up to eight, so set-ups without a human
    // are covered too. Humans take the first records.
    ASSERT_TRUE(SetupPlayers(seed % 3, 8 - seed % 3));
    CheckSetupSpread("seed " + std::to_string(seed));
    for (int p = 0; p < gNrPlayers; p++) {
      EXPECT_EQ(gPlayer[p].Credo, RACE_DEFAULT_CREDO[gPlayer[p].Race]);
      EXPECT_EQ(gPlayer[p].PlanetType, RACE_DEFAULT_PLANET_TYPE[gPlayer[p].Race]);
      EXPECT_EQ(gPlayer[p].IsHuman, p < int(seed % 3) ? 1 : 0);
    }
  }
  // Refused at both ends: one player in all is too few, and 5 + 4 = 9 are too many.
  EXPECT_FALSE(SetupPlayers(1, 0));
  EXPECT_FALSE(SetupPlayers(5, 4));
}

TEST_F(NewGameTest, RerollGivesAComputerAnotherRace) {
  SRand(11);
  SetupPlayers(1, 1);
  // Repeated because a plain random draw would also give another race much of the time; over
  // thirty rerolls a repeat would very likely turn up.
  for (int i = 0; i < 30; i++) {
    const int16_t old = gPlayer[1].Race;
    RerollPlayer(1);
    EXPECT_NE(gPlayer[1].Race, old);
    EXPECT_EQ(gPlayer[1].Credo, RACE_DEFAULT_CREDO[gPlayer[1].Race]);
  }
  const int16_t human = gPlayer[0].Race;
  RerollPlayer(0);
  EXPECT_EQ(gPlayer[0].Race, human) << "humans choose their race themselves";
}

TEST_F(NewGameTest, SetupRecordRoundTripsAndRefusesBadChoices) {
  SRand(3);
  SetupPlayers(2, 3);
  GameSetup s;
  // The record is filled from a valid world and then edited, so each later refusal comes from the
  // one field that is spoilt.
  ReadGameSetup(&s);
  ASSERT_EQ(s.NrPlayers, 5);
  s.Player[4].Race = RACE_TENTACLE;
  s.Player[4].Traits[TRAIT_TWIN_PLANET] = 1;
  snprintf(s.Player[4].Name, sizeof s.Player[4].Name, "Zorg");
  s.Player[3].Name[0] = '\0';  // drawn again
  s.MapSize = 3;
  // A size out of range is not refused but clamped: 40 becomes 32 below, while 11 stays.
  s.MapWidth = 40;
  s.MapHeight = 11;
  ASSERT_TRUE(ApplyGameSetup(s));
  EXPECT_EQ(gNrPlayers, 5);
  EXPECT_EQ(gPlayer[4].Race, RACE_TENTACLE);
  EXPECT_EQ(gPlayer[4].Traits[TRAIT_TWIN_PLANET], 1);
  EXPECT_STREQ(gPlayer[4].Name, "Zorg");
  EXPECT_NE(gPlayer[3].Name[0], '\0');
  EXPECT_EQ(gMapWidth, 32);
  EXPECT_EQ(gMapHeight, 11);

  // Each entry spoils one field through a plain function pointer, to which a lambda without
  // captures converts.
  struct Bad {
    const char* what;
    void (*spoil)(GameSetup&);
  };
  const Bad bad[] = {
      {"one player", [](GameSetup& g) { g.NrPlayers = 1; }},
      {"nine players", [](GameSetup& g) { g.NrPlayers = 9; }},
      {"monster race", [](GameSetup& g) { g.Player[1].Race = RACE_SPACE_MONSTER; }},
      {"credo", [](GameSetup& g) { g.Player[2].Credo = CREDOS; }},
      {"planet type", [](GameSetup& g) { g.Player[0].PlanetType = PLANET_TYPES; }},
      {"grey", [](GameSetup& g) { g.Player[0].Colour = COLOUR_GREY; }},
      {"same colour", [](GameSetup& g) { g.Player[3].Colour = g.Player[1].Colour; }},
  };
  CapturedLog log;
  for (const Bad& b : bad) {
    // Works on a fresh copy, so that faults do not add up from case to case.
    GameSetup spoilt = s;
    b.spoil(spoilt);
    // Equal digests before and after both calls show that the whole record is checked before
    // anything is written. A refusal halfway would leave some players changed.
    const uint64_t before = WorldDigest();
    EXPECT_FALSE(ApplyGameSetup(spoilt)) << b.what;
    EXPECT_FALSE(StartGame(spoilt)) << b.what;
    EXPECT_EQ(WorldDigest(), before) << b.what << " changed the world";
  }
  EXPECT_NE(log.Text().find("*** Error: ApplyGameSetup() #"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// NewGame

TEST_F(NewGameTest, PlanetCountCellsAndScrollLimits) {
  struct Case {
    int width, height, players, density;
    int planets, cells, minX, maxX, minY, maxY, cameraX, cameraY, mapClass;
  };
  // The limits fit simple sums: on x one is -19 and the other 50 * width - 826, on y one is -22
  // and the other 43 * height - 639, the smaller being the minimum. Width 8 gives -426, width 32
  // gives 774. The camera starts midway, rounded toward zero: (-426 - 19) / 2 = -222.
  const Case cases[] = {
      {16, 14, 2, 50, 29, 217, -26, -19, -37, -22, -22, -29, 1},
      {8, 8, 8, 25, 10, 60, -426, -19, -295, -22, -222, -158, 0},
      {32, 32, 8, 90, 231, 1008, -19, 774, -22, 737, 377, 357, 2},
      {12, 10, 3, 10, 5, 115, -226, -19, -209, -22, -122, -115, 0},
  };
  for (const Case& c : cases) {
    SRand(9);
    gMapWidth = int16_t(c.width);
    gMapHeight = int16_t(c.height);
    gDensityPercent = int16_t(c.density);
    SetMapSize(CHOICE_CUSTOM);
    SetDensity(CHOICE_CUSTOM);
    ASSERT_TRUE(SetupPlayers(1, c.players - 1));
    ASSERT_TRUE(NewGame());
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(gNrPlanetsPlaced, c.planets) << where;
    EXPECT_EQ(gListMap.NrElem, c.cells) << where;
    EXPECT_EQ(gScrollMinX, c.minX) << where;
    EXPECT_EQ(gScrollMaxX, c.maxX) << where;
    EXPECT_EQ(gScrollMinY, c.minY) << where;
    EXPECT_EQ(gScrollMaxY, c.maxY) << where;
    EXPECT_EQ(gCameraX, c.cameraX) << where;
    EXPECT_EQ(gCameraY, c.cameraY) << where;
    EXPECT_EQ(gMapScrolls, 1) << where;
    EXPECT_EQ(gMapClass, c.mapClass) << where;
  }
}

// The table: every size preset and custom sizes from 8 to 32, two to eight players, each
// density choice, several seeds; every other seed gives every player the start traits.
TEST_F(NewGameTest, GeneratedMapsKeepTheirRules) {
  // The presets carry a size of 0x0 because SetMapSize replaces it.
  struct Size {
    int choice, width, height;
  };
  const Size sizes[] = {{0, 0, 0},  {1, 0, 0},  {2, 0, 0},   {3, 8, 8},   {3, 8, 32},
                        {3, 32, 8}, {3, 9, 13}, {3, 20, 11}, {3, 27, 30}, {3, 32, 32}};
  const int densityChoices[] = {0, 1, 2, 3};
  const int seeds[] = {1, 2, 3};
  CapturedLog log;
  int strictMaps = 0;
  for (const Size& size : sizes) {
    for (int players = 2; players <= 8; players++) {
      for (int density : densityChoices) {
        for (int seed : seeds) {
          // With the custom density the seed also picks the percentage: 10, 50 and 90 for seeds 1,
          // 2 and 3. Adding the player count to the seed gives each count its own random sequence.
          DrawSetup(uint32_t(seed * 1000 + players), players, size.width, size.height, size.choice,
                    density == 3 ? 10 + 40 * (seed - 1) : 0, density);
          if (seed % 2 == 0) GiveStartTraits();
          // Read back after the set-up, as presets and clamping decide the real size.
          const int w = gMapWidth;
          const int h = gMapHeight;
          const std::string where = Where(seed, w, h, players, gDensityPercent);
          CheckSetupSpread(where);
          const size_t logBefore = log.Text().size();
          ASSERT_TRUE(NewGame()) << where;
          const bool strict = !Warned(log, logBefore);
          strictMaps += strict ? 1 : 0;
          // One direction only: a warned map may still happen to keep the strict rules, but a map
          // that breaks them must have been warned about.
          EXPECT_TRUE(StrictRulesHold() || !strict) << where << ": relaxed without a warning";
          EXPECT_EQ(CheckWorldInvariants(), "") << where;
          EXPECT_EQ(gListMap.NrElem, CellCount(w, h)) << where;
          const int generated = gListPlanet.NrElem;
          // A relaxed generation may add up to one planet per player, when a home finds no
          // suitable planet among those placed.
          EXPECT_LE(generated, gNrPlanetsPlaced + gNrTwinPlanets + (strict ? 0 : players)) << where;
          for (int p = 0; p < players; p++) {
            CheckHomePlanet(p, where);
            CheckStartingResearch(p, where);
          }
          CheckGarrisons(where);
          // Skipped for relaxed maps, whose added planets need not follow the sequence.
          if (strict) CheckTypeAndPictureSequence(generated, where);
          CheckAnomalies(where);
          CheckGameState(where);
          // A fatal assertion inside a helper returns only from that helper. This check ends the
          // table at the first bad map instead of repeating the failure for the rest.
          if (HasFailure()) return;
        }
      }
    }
  }
  // Only crowded small maps may need a relaxed rule.
  EXPECT_GT(strictMaps, 700);
}

TEST_F(NewGameTest, RandomTurnOrderShufflesThePlayersOnly) {
  bool shuffled = false;
  for (uint32_t seed = 1; seed <= 10; seed++) {
    DrawSetup(seed, 5, 16, 14, 1, 50, 1);
    gRandomOrder = 1;
    ASSERT_TRUE(NewGame());
    CheckGameState("seed " + std::to_string(seed));
    // Five players have 120 possible orders, and a shuffle may well return the original one, so a
    // change in any of the ten games is enough. CheckGameState has already made sure that only
    // players moved.
    for (int i = 0; i < 5; i++) shuffled = shuffled || gTurnOrder[i] != i;
  }
  EXPECT_TRUE(shuffled);
}

// Eight players on the smallest map: with twin planets for all, most maps have no room for
// every twin planet two steps from home, so the rules are relaxed, never without a warning;
// generation still ends with a consistent world where every player has his home.
TEST_F(NewGameTest, EightPlayersOnTheSmallestMapRelaxWithWarnings) {
  const int densities[] = {10, 50, 90};
  int twinMaps = 0;
  int twinMapsWarned = 0;
  // The first pass keeps the traits as the set-up left them, the second forces the start traits on
  // all eight players.
  for (int startTraits = 0; startTraits < 2; startTraits++) {
    for (int seed = 1; seed <= 12; seed++) {
      for (int density : densities) {
        // A new log for each map, so Warned can search it from the start.
        CapturedLog log;
        DrawSetup(uint32_t(seed), 8, 8, 8, CHOICE_CUSTOM, density, CHOICE_CUSTOM);
        if (startTraits) GiveStartTraits();
        const std::string where = Where(seed, 8, 8, 8, density) + (startTraits ? ", twins" : "");
        ASSERT_TRUE(NewGame()) << where;
        const bool warned = Warned(log);
        EXPECT_TRUE(StrictRulesHold() || warned) << where << ": relaxed without a warning";
        EXPECT_EQ(CheckWorldInvariants(), "") << where;
        for (int p = 0; p < 8; p++) CheckHomePlanet(p, where);
        CheckGarrisons(where);
        CheckGameState(where);
        twinMaps += startTraits;
        twinMapsWarned += startTraits && warned ? 1 : 0;
        if (HasFailure()) return;
      }
    }
  }
  // The second pass makes 12 seeds * 3 densities = 36 maps, of which at least 19 must have warned.
  EXPECT_GT(twinMapsWarned, twinMaps / 2);
}

// GenerateMap on its own, where even the relaxed rules run out: no planets placed at all (each
// home on a new planet), three cells that all touch (a home next to another planet), and a map
// without cells (no home at all). Each ends, with its lines in the log.
TEST_F(NewGameTest, GenerationWithoutRoomStillEnds) {
  struct Case {
    int width, height, players, planets;
    const char* line;
    int homes;
  };
  // The 2x2 map has one cell in row 0 and two in row 1, each touching the other two. Such sizes
  // lie below the smallest map NewGame allows, so GenerateMap is called directly.
  const Case cases[] = {
      {8, 8, 4, 0, "* Warning: GenerateMap() #1:", 4},
      {2, 2, 2, 5, "* Warning: GenerateMap() #2:", 2},
      {0, 0, 2, 5, "*** Error: GenerateMap() #5:", 0},
  };
  for (const Case& c : cases) {
    CapturedLog log;
    SRand(21);
    SetupPlayers(1, c.players - 1);
    // Written straight to the globals after the players are set up; going through SetMapSize would
    // raise them to 8.
    gMapWidth = int16_t(c.width);
    gMapHeight = int16_t(c.height);
    // Set by hand because NewGame, which otherwise works out both counts, is not run here.
    gNrPlanetsPlaced = c.planets;
    gNrTwinPlanets = 0;
    GenerateMap();
    EXPECT_NE(log.Text().find(c.line), std::string::npos) << c.line;
    int homes = 0;
    for (int p = 0; p < c.players; p++) {
      // No home is a permitted outcome in this test; the expected number of homes is compared
      // after the loop.
      if (gPlayer[p].HomePlanetNr == -1) continue;
      homes++;
      EXPECT_EQ(gPlanet[gPlayer[p].HomePlanetNr].Owner, p) << c.line;
    }
    EXPECT_EQ(homes, c.homes) << c.line;
    // Only this map has room to keep planets apart; on three touching cells it cannot be done.
    if (c.width == 8) {
      EXPECT_FALSE(PlanetsTouch());
    }
    EXPECT_EQ(CheckWorldInvariants(), "") << c.line;
  }
}

TEST_F(NewGameTest, UnusableSetupIsRefusedAndOddPresetsAreKeptInRange) {
  SRand(4);
  SetupPlayers(1, 2);
  CapturedLog log;
  // Changed behind the set-up functions, which would refuse such a value, to reach NewGame's own
  // checks. Each value is put right again before the next fault, so every refusal has a single
  // cause.
  gNrPlayers = 1;
  EXPECT_FALSE(NewGame());
  gNrPlayers = 3;
  gPlayer[2].PlanetType = 7;
  EXPECT_FALSE(NewGame());
  gPlayer[2].PlanetType = PLANET_LAVA;
  EXPECT_NE(log.Text().find("*** Error: NewGame() #1"), std::string::npos);
  EXPECT_NE(log.Text().find("*** Error: NewGame() #2"), std::string::npos);
  // A preset that the parameter file left at 0 × 0.
  gParam.mapsize[0][0] = 0;
  gParam.mapsize[0][1] = 0;
  // The preset passes its zeros on, and NewGame then raises both sides to the minimum of 8 with a
  // warning instead of refusing. An 8x8 map has 64 - 4 = 60 cells.
  SetMapSize(0);
  ASSERT_TRUE(NewGame());
  EXPECT_EQ(gMapWidth, 8);
  EXPECT_EQ(gMapHeight, 8);
  EXPECT_EQ(gListMap.NrElem, 60);
  EXPECT_NE(log.Text().find("* Warning: NewGame() #3"), std::string::npos);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

// The same seed and set-up give the same world, also after other games have used the name
// pools in between; another seed gives another world.
TEST_F(NewGameTest, SameSeedAndSetupGiveTheSameWorld) {
  struct Case {
    int players, width, height, density;
    bool startTraits, randomOrder;
  };
  // clang-format off
  const Case cases[] = {
      {8, 32, 32, 90, true, true}, {2, 16, 14, 50, false, false}, {8, 8, 8, 90, true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    DrawSetup(77, c.players, c.width, c.height, CHOICE_CUSTOM, c.density, CHOICE_CUSTOM);
    if (c.startTraits) GiveStartTraits();
    gRandomOrder = c.randomOrder ? 1 : 0;
    GameSetup setup;
    // Taken once, before any game is started, so that all four games below begin from an identical
    // record.
    ReadGameSetup(&setup);
    ASSERT_TRUE(StartGame(setup));  // a game before, which leaves its marks on the name pools
    SRand(1234);
    ASSERT_TRUE(StartGame(setup));
    const uint64_t first = WorldDigest();
    // A game from another seed lies between the two equal ones, so the repeat cannot succeed
    // merely because the old world was left standing.
    SRand(99);
    ASSERT_TRUE(StartGame(setup));
    const uint64_t other = WorldDigest();
    // Leftovers of play that StartGame must clear: both values are part of the digest, so a
    // remainder would make the comparison fail.
    gAktPlayerNr = 1;  // as in a game under way, with a fleet selected
    gSelectedMapNr = gPlanet[gPlayer[1].HomePlanetNr].MapNr;
    SRand(1234);
    ASSERT_TRUE(StartGame(setup));
    // Equality covers the drawn names too, so the name pools must start afresh for each game,
    // whatever earlier games took from them.
    EXPECT_EQ(WorldDigest(), first) << c.width << "x" << c.height;
    EXPECT_NE(other, first) << c.width << "x" << c.height;
  }
}

}  // namespace

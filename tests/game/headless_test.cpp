#include "game/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/execution.h"
#include "data/language.h"
#include "data/parameters.h"
#include "game/orders.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "support/world_fixture.h"
#include "world/world_hash.h"

namespace {

class Headless : public ShippedGameTest {
 protected:
  void SetUp() override {
    ShippedGameTest::SetUp();
    gHeadless.HumanTurn = nullptr;
    gComputerPlayer = {nullptr, nullptr};
  }
  void TearDown() override {
    gHeadless.HumanTurn = nullptr;
    gComputerPlayer = {nullptr, nullptr};
    ShippedGameTest::TearDown();
  }
};

GameSetup DrawSetup(uint32_t seed, int humans, int computers) {
  GameSetup setup;
  EXPECT_TRUE(PickHeadlessSetup(&setup, seed, humans, computers));
  setup.MapSize = 0;
  setup.Density = 1;
  setup.RandomOrder = 0;
  setup.ShowTips = 0;
  return setup;
}

// ---------------------------------------------------------------------------------------------
// Humans who only end their turns: between two of his turns a player's planet grows by the
// growth shown, and his ships and research grow by the forecast shown, within the limits.

struct Seen {
  bool Valid;
  int32_t TurnNr;
  int16_t Planet;
  int16_t Population, Growth, MaxPopulation;
  int32_t Ships[SHIP_TYPES];
  int32_t ShipsNext[SHIP_TYPES];
  int32_t MaxShips;
  int32_t Research;  // points gathered, the pool included
  int32_t ResearchNext;
  bool Artifacts;  // ancient artifacts add points of their own
};
Seen gSeen[MAX_PLAYERS];
int gChecks = 0;

int32_t ResearchGathered(const Player& p) {
  int32_t sum = p.ResearchPool;
  for (int32_t points : p.ResPoints) sum += points;
  return sum;
}

int32_t Produced(int32_t before, int32_t next, int32_t fleetLimit, int32_t playerLimit) {
  int32_t room = std::min(fleetLimit, playerLimit) - before;
  return before + std::max(0, std::min(next, room));
}

void CheckAgainstLastTurn(int player) {
  const Seen& s = gSeen[player];
  const Player& p = gPlayer[player];
  const Planet& home = gPlanet[s.Planet];
  ASSERT_EQ(home.Owner, player);
  EXPECT_EQ(p.NrPlanets, 1);
  EXPECT_EQ(home.Population, std::min<int32_t>(s.Population + s.Growth, s.MaxPopulation))
      << "player " << player << " turn " << gTurnNr;
  EXPECT_EQ(p.NrShips[SHIP_FIGHTER], Produced(s.Ships[SHIP_FIGHTER], s.ShipsNext[SHIP_FIGHTER],
                                              gParam.maxship[SHIP_FIGHTER], s.MaxShips))
      << "player " << player << " turn " << gTurnNr;
  EXPECT_EQ(p.NrShips[SHIP_BOMBER],
            Produced(s.Ships[SHIP_BOMBER], s.ShipsNext[SHIP_BOMBER], gParam.maxship[SHIP_BOMBER], s.MaxShips))
      << "player " << player << " turn " << gTurnNr;
  if (!s.Artifacts) {
    EXPECT_EQ(ResearchGathered(p), s.Research + s.ResearchNext) << "player " << player << " turn " << gTurnNr;
  }
  gChecks++;
}

void EndTurnAndCheck(int player) {
  Seen& s = gSeen[player];
  if (s.Valid && s.TurnNr == gTurnNr - 1) CheckAgainstLastTurn(player);
  const Player& p = gPlayer[player];
  s.Valid = true;
  s.TurnNr = gTurnNr;
  s.Planet = p.HomePlanetNr;
  const Planet& home = gPlanet[s.Planet];
  s.Population = home.Population;
  s.Growth = home.Growth;
  s.MaxPopulation = home.MaxPopulation;
  for (int t = 0; t < SHIP_TYPES; t++) s.Ships[t] = p.NrShips[t];
  s.ShipsNext[SHIP_FIGHTER] = p.TotalFightersNext;
  s.ShipsNext[SHIP_BOMBER] = p.TotalBombersNext;
  s.MaxShips = p.MaxShips;
  s.Research = ResearchGathered(p);
  s.ResearchNext = p.TotalResearch;
  s.Artifacts = home.Trait == PTRAIT_ANCIENT_ARTIFACTS;
  HumanEndTurn();
}

TEST_F(Headless, FiftyGameTurnsOfHumansWhoOnlyEndTheirTurns) {
  for (Seen& s : gSeen) s = Seen();
  gChecks = 0;
  GameSetup setup = DrawSetup(20240601, 3, 0);
  setup.Player[1].Credo = CREDO_SCIENTIFIC;
  ASSERT_TRUE(StartHeadlessGame(7, setup));
  const int16_t population[3] = {gPlanet[gPlayer[0].HomePlanetNr].Population,
                                 gPlanet[gPlayer[1].HomePlanetNr].Population,
                                 gPlanet[gPlayer[2].HomePlanetNr].Population};
  gHeadless.HumanTurn = EndTurnAndCheck;

  EXPECT_EQ(RunHeadless(50, 100000), HEADLESS_TURNS_DONE);
  EXPECT_EQ(gTurnNr, 50);
  // Every turn from the second on is checked, and the first of turn 50 (the run stops after
  // the step that began it).
  EXPECT_EQ(gChecks, 3 * 49 + 1);
  EXPECT_EQ(CheckWorldInvariants(), "");
  // Hot seat: every human turn began with a hand-over, the first of turn 50 included.
  EXPECT_EQ(gHeadless.WindowCount[HWIN_HANDOVER], 3 * 50 + 1);
  EXPECT_GT(gHeadless.WindowCount[HWIN_LEVEL_UP], 0);
  EXPECT_EQ(gHeadless.WindowCount[HWIN_ELIMINATION], 0);
  for (int p = 0; p < 3; p++) {
    const Player& pl = gPlayer[p];
    EXPECT_GT(gPlanet[pl.HomePlanetNr].Population, population[p]) << p;
    EXPECT_GT(pl.NrShips[SHIP_FIGHTER], 0) << p;
    EXPECT_GT(ResearchGathered(pl), 0) << p;
    int levels = 0;
    for (int f = 0; f < RESEARCH_FIELDS; f++) levels += pl.ResLevel[f];
    EXPECT_GT(levels, RESEARCH_FIELDS) << p;  // research has raised some level
    EXPECT_GT(pl.MessageLog.NrLines, 0) << p;
  }
}

// Every event message in a player's log, whichever rule wrote it, ends with " |" so that an
// empty line follows it: the line before each turn header is empty, and so is the last line.
// With the shipped English and Hungarian texts, humans and computer players.
TEST_F(Headless, EveryEventMessageIsFollowedByAnEmptyLine) {
  for (const char* language : {"eng", "hun"}) {
    if (strcmp(language, "eng") != 0) {
      ChangeDir data(ORBELUNE_GAME_DIR);
      LoadLanguage(language);
    }
    InstallComputerPlayers();
    GameSetup setup = DrawSetup(31, 2, 3);
    ASSERT_TRUE(StartHeadlessGame(31, setup));
    RunHeadless(40, 400000);
    int entries = 0;
    for (int p = 0; p < gNrPlayers; p++) {
      const TextLog& log = gPlayer[p].MessageLog;
      std::string before = "";  // an empty line stands before the first header too
      for (int i = 0; i < log.NrLines; i++) {
        const std::string line = MessageLine(&log, i);
        if (line.compare(0, 2, "$2") == 0) {
          entries++;
          EXPECT_EQ(before, "") << language << ", player " << p << ", line " << i;
        }
        before = line;
      }
      EXPECT_EQ(before, "") << language << ", player " << p << ": the last line";
    }
    EXPECT_GT(entries, 50) << language;
    EXPECT_GT(gHeadless.WindowCount[HWIN_LEVEL_UP], 0) << language;
  }
}

// ---------------------------------------------------------------------------------------------
// Replays

uint64_t PlayAndHash(uint32_t seed, int turns) {
  GameSetup setup = DrawSetup(seed, 2, 2);
  setup.RandomOrder = 1;
  setup.ShowTips = 1;
  EXPECT_TRUE(StartHeadlessGame(seed, setup));
  EXPECT_EQ(RunHeadless(turns, 100000), HEADLESS_TURNS_DONE);
  EXPECT_EQ(CheckWorldInvariants(), "");
  return WorldHash();
}

TEST_F(Headless, TheSameSeedReplaysTheSameGame) {
  const uint64_t first = PlayAndHash(99, 12);
  const int tips = gHeadless.WindowCount[HWIN_TIP];
  EXPECT_EQ(tips, 2);  // each human sees one tip in his first turn
  EXPECT_EQ(PlayAndHash(99, 12), first);
  EXPECT_NE(PlayAndHash(100, 12), first);
}

TEST_F(Headless, TheWorldHashSeesEveryKindOfRecord) {
  ASSERT_TRUE(StartHeadlessGame(5, DrawSetup(5, 2, 1)));
  ASSERT_EQ(RunHeadless(2, 10000), HEADLESS_TURNS_DONE);
  AddPlayerMessage(0, "Hello");
  const uint64_t base = WorldHash();
  EXPECT_EQ(WorldHash(), base);
  const int16_t fleet = FirstInList(gListFleet);
  const int16_t anomaly = FirstInList(gListAnomaly);
  ASSERT_NE(fleet, -1);
  ASSERT_NE(anomaly, -1);
  struct Change {
    const char* what;
    std::function<void(int)> apply;  // +1 changes, -1 changes back
  };
  const Change changes[] = {
      {"game turn", [](int d) { gTurnNr += d; }},
      {"turn order", [](int d) { gTurnOrder[7] += d; }},
      {"cell", [](int d) { gMap[3].Shown = uint8_t(gMap[3].Shown + d); }},
      {"planet name", [](int d) { gPlanet[0].Name[0] = char(gPlanet[0].Name[0] + d); }},
      {"planet progress", [](int d) { gPlanet[0].BomberProgress = int16_t(gPlanet[0].BomberProgress + d); }},
      {"fleet", [fleet](int d) { gFleet[fleet].NrMarked[2] = int16_t(gFleet[fleet].NrMarked[2] + d); }},
      {"anomaly angle", [anomaly](int d) { gAnomaly[anomaly].Angle += float(d) * 0.5f; }},
      {"player", [](int d) { gPlayer[1].RTraitNotice[10] = uint8_t(gPlayer[1].RTraitNotice[10] + d); }},
      {"monster",
       [](int d) { gPlayer[MONSTER_PLAYER].BattlesWon = uint8_t(gPlayer[MONSTER_PLAYER].BattlesWon + d); }},
      {"message log",
       [](int d) {
         TextLog& log = gPlayer[0].MessageLog;
         log.Text[log.LineStart[0]] = char(log.Text[log.LineStart[0]] + d);
       }},
  };
  ASSERT_GT(gPlayer[0].MessageLog.NrLines, 0);
  for (const Change& c : changes) {
    c.apply(+1);
    EXPECT_NE(WorldHash(), base) << c.what;
    c.apply(-1);
    EXPECT_EQ(WorldHash(), base) << c.what;
  }
  // A path step counts; the scroll position of a log (the screen's business) does not.
  AddElem(gFleet[fleet].ListDirection, ADD_BACK);
  gFleet[fleet].Direction[GetNextElem(gFleet[fleet].ListDirection)] = DIR_EAST;
  EXPECT_NE(WorldHash(), base);
  InitList(gFleet[fleet].ListDirection, PATH_STEPS);
  EXPECT_EQ(WorldHash(), base);
  gPlayer[0].MessageLog.ScrollOffset = 77;
  EXPECT_EQ(WorldHash(), base);
}

// ---------------------------------------------------------------------------------------------
// Orders, battles and the end of a game on a hand-made map

int16_t gScout = -1, gRaider = -1;
int gHumanTurns = 0;

// First turn: the scout gets a path for the end of the turn, the raider is sent onto the
// monster's fleet at once with two right clicks.
void GiveOrders(int player) {
  EXPECT_EQ(player, 0);
  if (gHumanTurns++ == 0) {
    EXPECT_GT(HumanPlanMove(gScout, CellAt(2, 5)), 0);
    Selection what;
    EXPECT_EQ(OrderSelectCell(gFleet[gRaider].MapNr, &what), ORDER_DONE);
    EXPECT_EQ(OrderRightButton(CellAt(6, 6)), ORDER_DONE);
    EXPECT_EQ(OrderRightButton(CellAt(6, 6)), ORDER_DONE);
    EXPECT_TRUE(gbMoving);
    return;  // asked again once the raider's move and battle are over
  }
  HumanEndTurn();
}

void MakeDuel() {
  MakeTestMap(10, 9);
  SetupTestPlayers(2);
  gPlayer[0].ResLevel[RES_PROPULSION] = 10;
  for (int p = 0; p < 2; p++) {
    int16_t planet = PutPlanet(CellAt(1 + 6 * p, 1 + 6 * p), p % PLANET_TYPES, SIZE_LARGE, p, 300);
    UpdateMaxPopulation(planet);
  }
  gScout = PutFleet(CellAt(2, 2), 0, 0, 3, 0);
  gRaider = PutFleet(CellAt(5, 4), 0, 0, 30, 0);
  PutFleet(CellAt(6, 6), MONSTER_PLAYER, 0, 2, 0);
  gTurnPos = -1;
  gAktPlayerNr = -1;
}

TEST_F(Headless, HumanOrdersMovesAndBattlesThroughTheDriver) {
  MakeDuel();
  gHumanTurns = 0;
  gHeadless.HumanTurn = GiveOrders;
  AttachHeadless(true);
  EXPECT_EQ(RunHeadless(1, 10000), HEADLESS_TURNS_DONE);
  EXPECT_EQ(gMap[CellAt(6, 6)].FleetNr, gRaider);  // won and moved onto the monster's cell
  EXPECT_EQ(gMap[CellAt(2, 5)].FleetNr, gScout);   // moved when the turn ended
  EXPECT_EQ(gHeadless.WindowCount[HWIN_BATTLE], 1);
  ASSERT_GE(gHeadless.NrRecorded, 1);
  bool battle = false;
  for (int i = 0; i < gHeadless.NrRecorded; i++) {
    const HeadlessWindow& w = gHeadless.Recorded[i];
    if (w.Kind != HWIN_BATTLE) continue;
    battle = true;
    EXPECT_EQ(w.Value, MONSTER_PLAYER);
    EXPECT_EQ(w.PlayerInTurn, 0);
  }
  EXPECT_TRUE(battle);
  EXPECT_FALSE(gbBattle);
  EXPECT_EQ(gHeadless.WindowCount[HWIN_HANDOVER], 0);  // one human: no hand-over
  EXPECT_EQ(CheckWorldInvariants(), "");
  // Orders are refused outside the human's turn or for fleets not his.
  gAktPlayerNr = 1;
  EXPECT_EQ(HumanPlanMove(gScout, CellAt(2, 6)), -1);
  EXPECT_FALSE(HumanEndTurn());
}

TEST_F(Headless, TheLastPlanetBombedEndsTheGame) {
  MakeDuel();
  gTurnNr = 1;  // bombing runs from the second game turn on
  const int16_t target = gPlayer[1].HomePlanetNr;
  gPlanet[target].Population = 100;
  PutFleet(gPlanet[target].MapNr, 0, 0, 0, 40);
  AttachHeadless(true);
  EXPECT_EQ(gPlayer[1].JustDied, 1);  // bombed at player 0's turn start
  EXPECT_EQ(RunHeadless(0, 1000), HEADLESS_GAME_OVER);
  EXPECT_EQ(gWinnerNr, 0);
  EXPECT_EQ(gHeadless.WindowCount[HWIN_ELIMINATION], 1);
  EXPECT_EQ(gHeadless.WindowCount[HWIN_GAME_OVER], 1);
  EXPECT_EQ(gPlayer[1].Alive, 0);
  EXPECT_EQ(CheckWorldInvariants(), "");
  // A finished game stays finished.
  const uint64_t hash = WorldHash();
  for (int i = 0; i < 10; i++) HeadlessStep();
  EXPECT_EQ(WorldHash(), hash);
}

TEST_F(Headless, ComputerPlayersPlayThroughTheCallPoint) {
  static int steps;
  steps = 0;
  gComputerPlayer.Step = [] {
    if (gbMoving || gbBattle) return;
    if (++steps % 10 == 0) NextTurn();
  };
  ASSERT_TRUE(StartHeadlessGame(3, DrawSetup(3, 1, 3)));
  EXPECT_EQ(RunHeadless(5, 100000), HEADLESS_TURNS_DONE);
  EXPECT_EQ(steps, 3 * 10 * 5);  // three computers, ten steps each, five game turns
}

}  // namespace

/*
 * Plays short games on the global world tables and checks what a change of turn does to order,
 * winner, planets, fleets, selection and view. A test builds its game with MakeTurnGame, then
 * writes the globals it cares about, then calls NextTurn, ResetTurnOrder or RemovePlayerFleets and
 * reads the globals back. The order matters, because building the game sets up the tables that the
 * later lines alter. Unless a test sets a position itself, the first NextTurn after the setup
 * opens player 0's turn in game turn 0.
 */
#include "rules/turns.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/random.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/research.h"
#include "support/economy_test_support.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

class Turns : public ::testing::Test {
 protected:
  // gComputerPlayer is global, so it is cleared on both sides of a test: nothing set earlier
  // reaches this one, and nothing set here outlives it.
  void SetUp() override { gComputerPlayer = {nullptr, nullptr}; }
  void TearDown() override { gComputerPlayer = {nullptr, nullptr}; }
};

// CheckWorldInvariants answers with a text, empty when it has no complaint. Comparing the text
// instead of a flag puts the complaint itself into the failure message.
void ExpectConsistentWorld() { EXPECT_EQ(CheckWorldInvariants(), ""); }

// ---------------------------------------------------------------------------------------------
// Turn order

TEST_F(Turns, PassesOverADeadPlayerInTheTurnOrder) {
  MakeTurnGame(3, 0);
  // The order is 2, 0, 1 and player 2 is leaving position 0. Position 1 holds the dead player 0,
  // so the turn has to land on position 2, which is player 1.
  gTurnOrder[0] = 2;
  gTurnOrder[1] = 0;
  gTurnOrder[2] = 1;
  gPlayer[0].Alive = 0;
  gTurnNr = 3;
  gTurnPos = 0;
  gAktPlayerNr = 2;
  gSelectedMapNr = HomeCell(2);
  gCameraX = 123;
  gCameraY = 45;

  NextTurn();
  EXPECT_EQ(gAktPlayerNr, 1);
  EXPECT_EQ(gTurnPos, 2);
  // The search stayed within the order, so the game turn does not advance.
  EXPECT_EQ(gTurnNr, 3);
  // The leaving player keeps his view for his next turn.
  EXPECT_EQ(gPlayer[2].LastMapNr, HomeCell(2));
  EXPECT_EQ(gPlayer[2].CameraX, 123);
  EXPECT_EQ(gPlayer[2].CameraY, 45);

  // The order starts over (0, 1, 2 without random order) and the dead player 0 is passed.
  NextTurn();
  EXPECT_EQ(gTurnNr, 4);
  EXPECT_EQ(gTurnOrder[0], 0);
  EXPECT_EQ(gTurnPos, 1);
  // Player 1 moves twice running: he was last in the old order and is the first living player in
  // the new one.
  EXPECT_EQ(gAktPlayerNr, 1);
  ExpectConsistentWorld();
}

TEST_F(Turns, TheGameEndsWhenAtMostOnePlayerIsLeft) {
  struct Case {
    uint8_t alive[3];
    bool over;
    // Winner -1 means that nobody survived. In the rows where the game goes on the value is a
    // filler and is not compared.
    int winner;
  };
  const Case cases[] = {
      {{1, 1, 0}, false, -1}, {{1, 0, 1}, false, -1}, {{0, 1, 0}, true, 1},
      {{1, 0, 0}, true, 0},   {{0, 0, 0}, true, -1},
  };
  for (const Case& c : cases) {
    // Alive flags and the game-over state are globals, so a new game is built for each row.
    MakeTurnGame(3, 0);
    for (int p = 0; p < 3; p++) gPlayer[p].Alive = c.alive[p];
    NextTurn();
    EXPECT_EQ(gGameOver != 0, c.over) << int(c.alive[0]) << int(c.alive[1]) << int(c.alive[2]);
    if (c.over) {
      EXPECT_EQ(gWinnerNr, c.winner);
    } else {
      // While the game goes on, the turn must belong to a living player; with {1, 0, 1} that rules
      // out player 1.
      EXPECT_TRUE(gPlayer[gAktPlayerNr].Alive);
    }
  }
}

TEST_F(Turns, RandomOrderShufflesOnlyThePlayersInTheGame) {
  MakeTurnGame(5, 0);
  gRandomOrder = 1;
  SRand(77);
  // Starts away from 0, so that the check of gTurnPos below proves a reset.
  gTurnPos = 3;
  ResetTurnOrder();
  // Taken before anything else can draw, so that it marks exactly how far the shuffle moved the
  // generator.
  uint32_t after = RandState();
  std::vector<int> seen(MAX_PLAYERS, 0);
  // Counts how often a player number occurs. A lost player would show as 0 and a doubled one as 2,
  // while any permutation of 0 to 4 gives five ones.
  for (int i = 0; i < 5; i++) seen[gTurnOrder[i]]++;
  for (int p = 0; p < 5; p++) EXPECT_EQ(seen[p], 1) << p;
  for (int i = 5; i < MAX_PLAYERS; i++) EXPECT_EQ(gTurnOrder[i], i);
  EXPECT_EQ(gTurnPos, 0);
  // 100 swaps of two drawn positions.
  SRand(77);
  // Two draws for each of 100 swaps make 200. Replaying them from seed 77 must end in the same
  // state, so a shuffle with more or fewer draws fails here even if its order is valid.
  for (int i = 0; i < 200; i++) Rand();
  EXPECT_EQ(RandState(), after);

  gRandomOrder = 0;
  ResetTurnOrder();
  for (int i = 0; i < MAX_PLAYERS; i++) EXPECT_EQ(gTurnOrder[i], i);
  EXPECT_EQ(RandState(), after);  // no draws
  gRandomOrder = 0;
}

// ---------------------------------------------------------------------------------------------
// Turn-start rules

// ---------------------------------------------------------------------------------------------
// Turn-start rules

TEST_F(Turns, TheFirstGameTurnOnlyHoldsAnomaliesAndComputesGrowth) {
  MakeTurnGame(2, 2);
  const int16_t home = gPlayer[0].HomePlanetNr;
  const int16_t enemy = gPlayer[1].HomePlanetNr;
  // Half the maximum leaves room to grow, which the check for positive growth relies on.
  gPlanet[home].Population = int16_t(gPlanet[home].MaxPopulation / 2);
  const int16_t population = gPlanet[home].Population;
  // Slot 3 holds an unfinished building. Its progress must still be 0 after the first turn start
  // and above 0 after player 0's second one.
  Underway(home, 3, BUILDING_SUPPLY_DEPOT, 0, 5000);
  int16_t anomaly = PutAnomaly(CellAt(5, 5), ANOMALY_BIG_WRECK);
  PutFleet(CellAt(5, 5), 0, 0, 5, 0);
  // Three bombers of player 0 stand over the enemy's home planet. Its population must hold through
  // game turn 0 and drop when player 0's turn starts in game turn 1.
  int16_t bombers = PutFleet(gPlanet[enemy].MapNr, 0, 0, 0, 3);
  gFleet[bombers].Range[SHIP_BOMBER] = 0;  // used up: only the turn-start refresh gives it back
  gFleet[bombers].MovesLeft = 0;
  const int16_t enemyPopulation = gPlanet[enemy].Population;
  const int32_t fighters = gPlayer[0].NrShips[SHIP_FIGHTER];

  NextTurn();  // the first turn of the game
  ASSERT_EQ(gAktPlayerNr, 0);
  ASSERT_EQ(gTurnNr, 0);
  EXPECT_EQ(gAnomaly[anomaly].Owner, 0);            // anomalies are held from the start
  EXPECT_GT(gPlanet[home].Growth, 0);               // growth is computed ...
  EXPECT_EQ(gPlanet[home].Population, population);  // ... but not applied
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], fighters);
  EXPECT_EQ(gPlayer[0].ResearchPool, 0);
  EXPECT_EQ(gPlanet[home].BuildProgress[3], 0);
  EXPECT_EQ(gPlanet[enemy].Population, enemyPopulation);
  EXPECT_EQ(gFleet[bombers].MovesLeft, 0);
  // The forecast for the next turn is ready.
  const int16_t growth = gPlanet[home].Growth;
  // Copied now, because player 0's next turn start may compute the forecast anew. The checks below
  // need the old numbers: population plus growth, and fighters plus nextFighters.
  const int16_t nextFighters = gPlayer[0].TotalFightersNext;
  const int32_t research = gPlayer[0].TotalResearch;
  EXPECT_GT(nextFighters, 0);
  EXPECT_GT(research, 0);

  NextTurn();  // player 1, game turn 0
  EXPECT_EQ(gAktPlayerNr, 1);
  NextTurn();  // player 0, game turn 1: everything runs
  ASSERT_EQ(gTurnNr, 1);
  ASSERT_EQ(gAktPlayerNr, 0);
  EXPECT_EQ(gPlanet[home].Population, population + growth);
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], fighters + nextFighters);
  // Adds up the points of the research fields, so the check holds however the total is split among
  // them.
  int32_t points = 0;
  for (int32_t p : gPlayer[0].ResPoints) points += p;
  EXPECT_EQ(points, research);  // produced and distributed in the same turn start
  EXPECT_EQ(gPlayer[0].ResearchPool, 0);
  EXPECT_GT(gPlanet[home].BuildProgress[3], 0);
  EXPECT_LT(gPlanet[enemy].Population, enemyPopulation);
  EXPECT_GT(gFleet[bombers].MovesLeft, 0);
  ExpectConsistentWorld();
}

TEST_F(Turns, TheSelectionAtTurnStart) {
  struct Case {
    const char* what;
    int lastRow, lastCol;  // -1: none
    bool expectKept;
  };
  const Case cases[] = {
      {"no last cell: the home planet", -1, -1, false},
      {"own planet", 1, 1, true},
      {"foreign planet", 1, 5, false},
      {"unoccupied planet", 7, 7, true},
      {"own station", 3, 3, true},
      {"anomaly", 5, 5, true},
      {"empty space", 8, 2, false},
  };
  for (const Case& c : cases) {
    MakeTurnGame(2, 1);
    PutPlanet(CellAt(7, 7), PLANET_WATER, SIZE_SMALL, -1);
    PutStation(CellAt(3, 3), 0);
    PutAnomaly(CellAt(5, 5), ANOMALY_SMALL_CLOUD);
    gPlayer[0].LastMapNr = c.lastRow < 0 ? int16_t(-1) : CellAt(c.lastRow, c.lastCol);
    // With sight out of the way, the rows differ just by what lies on the cell. The last part of
    // the test leaves this level alone to check sight by itself.
    gPlayer[0].ResLevel[RES_PROPULSION] = 10;  // everything in sight
    NextTurn();
    ASSERT_EQ(gAktPlayerNr, 0);
    if (c.lastRow < 0) {
      EXPECT_EQ(gSelectedMapNr, HomeCell(0)) << c.what;
      int32_t x = 0, y = 0;
      // The expected camera comes from the same centring function, so the test needs no pixel
      // numbers of its own.
      CentreViewOnCell(HomeCell(0), &x, &y);
      EXPECT_EQ(gCameraX, x) << c.what;  // a human's view jumps to his camera
      EXPECT_EQ(gCameraY, y) << c.what;
    } else {
      EXPECT_EQ(gSelectedMapNr, c.expectKept ? gPlayer[0].LastMapNr : -1) << c.what;
    }
  }
  // A kept cell out of sight is deselected.
  MakeTurnGame(2, 1);
  // The table above shows that an anomaly's cell is kept when it is in sight, so a result of -1
  // here can be put down to the distance.
  PutAnomaly(CellAt(8, 10), ANOMALY_SMALL_CLOUD);
  gPlayer[0].LastMapNr = CellAt(8, 10);
  NextTurn();
  EXPECT_EQ(gSelectedMapNr, -1);
}

// ---------------------------------------------------------------------------------------------
// The logic step

TEST_F(Turns, RemovePlayerFleetsTakesAllOfHisFleetsOnly) {
  MakeTurnGame(2, 1);
  // Player 1's two fleets are put down before and after the one of player 0, so the removal has to
  // go on past a fleet that stays.
  PutFleet(CellAt(4, 4), 1, 1, 2, 3);
  PutFleet(CellAt(4, 6), 0, 0, 2, 0);
  PutFleet(CellAt(6, 6), 1, 0, 9, 0);
  RemovePlayerFleets(1);
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    EXPECT_NE(gFleet[f].Owner, 1);
  }
  // The loop above would also pass on an empty list; the count shows that player 0's fleet
  // survived.
  EXPECT_EQ(gListFleet.NrElem, 1);
  // The player's ship totals must follow the fleets: 2 + 9 fighters go down to 0, while player 0
  // keeps his 2.
  EXPECT_EQ(gPlayer[1].NrShips[SHIP_FIGHTER], 0);
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 2);
  ExpectConsistentWorld();
}

}  // namespace

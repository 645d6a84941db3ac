// The computer player's turn: the state machine with its pause and budget, the orders it gives
// through the rules, the return phase, building orders and the research field.
#include "ai/execution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/planning.h"
#include "ai_test_support.h"
#include "app/random.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "support/world_fixture.h"
#include "world/world_hash.h"

namespace {

// Players 0 and 2 each hold a planet far away, so that the game goes on; fleets reach ten cells
// and player 1's planets see the whole map (the sight of fleets is their own cell).
void MakeTurnWorld() {
  MakeAIWorld();
  for (int32_t& range : gParam.range) range = 10;
  gPlayer[AI_PLAYER].ResLevel[RES_PROPULSION] = MAX_RESEARCH_LEVEL;
  PutPlanet(CellAt(8, 0), PLANET_DESERT, SIZE_SMALL, ENEMY_HUMAN, 300);
  PutPlanet(CellAt(8, 8), PLANET_WATER, SIZE_SMALL, ENEMY_AI, 300);
}

// Steps of the computer player (moves and battles run to their end in between) until the turn
// has passed or `stop` is reached; the state before each step.
std::vector<int32_t> RunAI(int32_t stop = -1, int limit = 10000) {
  std::vector<int32_t> states;
  const int player = gAktPlayerNr;
  for (int i = 0; i < limit && gAktPlayerNr == player && AIState != stop; i++) {
    FinishMoves();
    states.push_back(AIState);
    AIStep();
  }
  FinishMoves();
  return states;
}

int Count(const std::vector<int32_t>& states, int32_t state) {
  int n = 0;
  for (int32_t s : states) n += s == state ? 1 : 0;
  return n;
}

struct Ships {
  int colonisers, fighters, bombers;
};

Ships ShipsOn(int16_t cell) {
  const int16_t f = gMap[cell].FleetNr;
  if (f == -1) return Ships{0, 0, 0};
  return Ships{gFleet[f].NrShips[SHIP_COLONISER], gFleet[f].NrShips[SHIP_FIGHTER],
               gFleet[f].NrShips[SHIP_BOMBER]};
}

void ExpectShips(int16_t cell, Ships want, const char* what) {
  const Ships got = ShipsOn(cell);
  EXPECT_EQ(got.colonisers, want.colonisers) << what;
  EXPECT_EQ(got.fighters, want.fighters) << what;
  EXPECT_EQ(got.bombers, want.bombers) << what;
}

int16_t HomePlanet(int col, int population = 300) {
  return PutPlanet(RowCell(col), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, population);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The state machine

TEST(ComputerTurn, WithNothingToDoTheTurnPassesAfterThePause) {
  MakeTurnWorld();
  HomePlanet(0, 100);  // too few people to launch; no fleets
  SRand(42);
  std::vector<int32_t> states = RunAI();
  EXPECT_EQ(gAktPlayerNr, ENEMY_AI);
  EXPECT_EQ(AIState, AISTATE_BEGIN);  // the next turn starts the machine over
  const int pause = Count(states, AISTATE_PAUSE);
  EXPECT_GE(pause, 10);
  EXPECT_LE(pause, 20);
  ASSERT_EQ(int(states.size()), 12 + pause);
  std::vector<int32_t> want = {AISTATE_BEGIN, AISTATE_PAUSE_START};
  want.insert(want.end(), size_t(pause), AISTATE_PAUSE);
  want.insert(want.end(),
              {AISTATE_TARGETS, AISTATE_ACTORS, AISTATE_SCORE, AISTATE_CHOOSE, AISTATE_EXECUTE,
               AISTATE_AFTER_PAIR, AISTATE_RETURN, AISTATE_BUILD, AISTATE_RESEARCH, AISTATE_END_TURN});
  EXPECT_EQ(states, want);
  // The pause is the drawn length at 0.1 per step.
  SRand(42);
  const float end = RandomRange(1, 2);
  EXPECT_GE(pause * 0.1f + 0.0001f, end);
  EXPECT_LT((pause - 1) * 0.1f, end);
}

TEST(ComputerTurn, NothingHappensWhileAFleetMovesOrABattleRuns) {
  MakeTurnWorld();
  AIState = AISTATE_TARGETS;
  gbMoving = 1;
  AIStep();
  EXPECT_EQ(AIState, AISTATE_TARGETS);
  gbMoving = 0;
  gbBattle = 1;
  AIStep();
  EXPECT_EQ(AIState, AISTATE_TARGETS);
  gbBattle = 0;
  AIStep();
  EXPECT_EQ(AIState, AISTATE_ACTORS);
}

TEST(ComputerTurn, AFoundingThatKeepsFailingSpendsTheBudgetAndChangesNothing) {
  MakeTurnWorld();
  HomePlanet(0, 100);
  const int16_t free = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t settler = PutFleet(RowCell(6), AI_PLAYER, 1, 0, 0);
  PutFleet(CellAt(7, 0), AI_PLAYER, 0, 1, 0);  // two idle fleets in open space
  PutFleet(CellAt(7, 5), AI_PLAYER, 0, 1, 0);
  PlanTurn();
  ASSERT_EQ(ChosenPairs().size(), 1u);
  // The planet limit is reached after the plan was made: FoundColony refuses every time.
  gPlayer[AI_PLAYER].MaxPlanets = gPlayer[AI_PLAYER].NrPlanets;
  gSelectedMapNr = gFleet[settler].MapNr;
  const uint64_t before = WorldHash();
  AIState = AISTATE_EXECUTE;
  AIBudget = AI_BUDGET;
  std::vector<int32_t> states = RunAI(AISTATE_RETURN);
  EXPECT_EQ(Count(states, AISTATE_EXECUTE), 101);  // 100 down to -1
  EXPECT_EQ(AIBudget, -1);
  EXPECT_EQ(WorldHash(), before);
  EXPECT_EQ(gPlanet[free].Owner, -1);
  // With the budget spent, one fleet at most goes home.
  states = RunAI(AISTATE_RESEARCH);
  EXPECT_EQ(Count(states, AISTATE_RETURN), 1);
  EXPECT_EQ(ShipsOn(CellAt(7, 5)).fighters, 1);  // the second one stayed
}

TEST(ComputerTurn, TheReturnPhaseGetsAFreshBudgetWhenTheAssignmentsEndByThemselves) {
  for (int budget : {1, 0}) {
    MakeTurnWorld();
    HomePlanet(0, 100);
    for (int col = 0; col < 5; col++) PutFleet(CellAt(7, col * 2), AI_PLAYER, 0, 1, 0);
    // No pair is allowed (enemy planets need bombers): the assignments end at once.
    AIState = AISTATE_TARGETS;
    AIBudget = int16_t(budget);
    std::vector<int32_t> states = RunAI(AISTATE_BUILD);
    EXPECT_EQ(Count(states, AISTATE_EXECUTE), 1);
    const int returns = Count(states, AISTATE_RETURN);
    if (budget == 1) {
      // Still within the budget: refilled, and fleets go home one per step until none is left.
      EXPECT_GT(returns, 2);
      EXPECT_EQ(AIBudget, AI_BUDGET - returns);
    } else {
      EXPECT_EQ(returns, 1);  // spent: one fleet at most
      EXPECT_EQ(AIBudget, -2);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Assignments

TEST(Assignments, AttacksLeaveGarrisonsAndSendWhatIsNeeded) {
  struct Case {
    const char* what;
    Ships fleet;
    bool onOwnPlanet;
    uint8_t targetKind;  // TARGET_FLEET: 20 fighters; TARGET_ANOMALY: a big one
    bool targetOnPlanet;
    Ships marked;
    bool replan;
  };
  const Case cases[] = {
      {"enemy fleet in open space", {3, 50, 2}, true, TARGET_FLEET, false, {3, 20, 2}, true},
      {"enemy fleet on a planet", {3, 50, 2}, true, TARGET_FLEET, true, {0, 0, 0}, false},
      {"fighters only against a planet's fleet", {0, 50, 0}, true, TARGET_FLEET, true, {0, 20, 0}, true},
      {"small force", {0, 30, 0}, false, TARGET_FLEET, false, {0, 0, 0}, false},
      {"big anomaly", {0, 100, 0}, false, TARGET_ANOMALY, false, {0, 40, 0}, true},
      {"big anomaly from his planet", {2, 60, 0}, true, TARGET_ANOMALY, false, {2, 0, 0}, true},
  };
  for (const Case& c : cases) {
    MakeTurnWorld();
    gParam.anomalyminship[ANOMALY_BIG_ASTEROIDS] = 50;
    const int16_t start = RowCell(1);
    if (c.onOwnPlanet) HomePlanet(1);
    const int16_t fleet = PutFleet(start, AI_PLAYER, c.fleet.colonisers, c.fleet.fighters, c.fleet.bombers);
    const int16_t goal = RowCell(5);
    int16_t target;
    if (c.targetKind == TARGET_FLEET) {
      if (c.targetOnPlanet) PutPlanet(goal, PLANET_WATER, SIZE_LARGE, ENEMY_AI, 100);
      target = PutFleet(goal, ENEMY_AI, 0, 20, 0);
    } else {
      target = PutAnomaly(goal, ANOMALY_BIG_ASTEROIDS, 5);
    }
    PlanOnePair(c.targetKind, target, ACTOR_FLEET, fleet);
    gbAIReplan = 0;
    EXPECT_TRUE(ExecuteNextPair()) << c.what;
    const Fleet& f = gFleet[fleet];
    EXPECT_EQ(f.NrMarked[SHIP_COLONISER], c.marked.colonisers) << c.what;
    EXPECT_EQ(f.NrMarked[SHIP_FIGHTER], c.marked.fighters) << c.what;
    EXPECT_EQ(f.NrMarked[SHIP_BOMBER], c.marked.bombers) << c.what;
    EXPECT_EQ(gbAIReplan, c.replan ? 1 : 0) << c.what;
    // The move is the one a human starts.
    EXPECT_TRUE(gbMoving) << c.what;
    EXPECT_EQ(gMovingFleetNr, fleet) << c.what;
    EXPECT_EQ(MovingState, MOVING_DECIDE) << c.what;
    EXPECT_EQ(f.MoveState, 1) << c.what;
    EXPECT_EQ(f.TargetMapNr, goal) << c.what;
    EXPECT_EQ(f.ListDirection.NrElem, 4) << c.what;
    EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 1) << c.what;
    FinishMoves();
    ExpectShips(start, c.marked, c.what);
    EXPECT_EQ(CheckWorldInvariants(), "") << c.what;
  }
}

TEST(Assignments, OrdersThatCannotBeCarriedOutAreDropped) {
  struct Case {
    const char* what;
    uint8_t targetKind;
    int moveState;
    int movesLeft;
    bool standsThere;
  };
  const Case cases[] = {
      {"fleet target, fleet moved", TARGET_FLEET, MOVE_NO_STEPS_LEFT, 3, false},
      {"enemy planet, no steps", TARGET_ENEMY_PLANET, MOVE_READY, 0, false},
      {"enemy planet, already there", TARGET_ENEMY_PLANET, MOVE_READY, 3, true},
      {"enemy planet, blocked", TARGET_ENEMY_PLANET, MOVE_BLOCKED, 3, false},
      {"anomaly, no steps", TARGET_ANOMALY, MOVE_READY, 0, false},
      {"anomaly, already there", TARGET_ANOMALY, MOVE_READY, 3, true},
      {"free planet, blocked", TARGET_FREE_PLANET, MOVE_BLOCKED, 3, false},
      {"free planet, no steps", TARGET_FREE_PLANET, MOVE_NO_STEPS_LEFT, 0, false},
  };
  for (const Case& c : cases) {
    MakeTurnWorld();
    const int16_t goal = RowCell(5);
    const int16_t fleet = PutFleet(c.standsThere ? goal : RowCell(1), AI_PLAYER, 1, 10, 10);
    gFleet[fleet].MoveState = int16_t(c.moveState);
    gFleet[fleet].MovesLeft = int16_t(c.movesLeft);
    int16_t target = -1;
    switch (c.targetKind) {
      case TARGET_FLEET: target = PutFleet(goal, ENEMY_AI, 0, 1, 0); break;
      case TARGET_ENEMY_PLANET: target = PutPlanet(goal, PLANET_WATER, SIZE_LARGE, ENEMY_AI, 100); break;
      case TARGET_FREE_PLANET: target = PutPlanet(goal, PLANET_WATER, SIZE_LARGE, -1); break;
      default: target = PutAnomaly(goal, ANOMALY_BIG_CLOUD, 5); break;
    }
    PlanOnePair(c.targetKind, target, ACTOR_FLEET, fleet);
    gSelectedMapNr = gFleet[fleet].MapNr;
    const uint64_t before = WorldHash();
    EXPECT_FALSE(ExecuteNextPair()) << c.what;
    EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 1) << c.what;
    EXPECT_FALSE(gbMoving) << c.what;
    EXPECT_EQ(WorldHash(), before) << c.what;
  }
}

TEST(Assignments, AColonisingFleetGoesThereAndFoundsTheColony) {
  MakeTurnWorld();
  HomePlanet(0, 100);
  const int16_t free = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t settler = PutFleet(RowCell(3), AI_PLAYER, 2, 5, 0);
  PlanOnePair(TARGET_FREE_PLANET, free, ACTOR_FLEET, settler);
  EXPECT_TRUE(ExecuteNextPair());  // the move starts, the pair stays open
  EXPECT_TRUE(gbMoving);
  EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 0);
  FinishMoves();
  ASSERT_EQ(gMap[RowCell(6)].FleetNr, settler);
  gbAIReplan = 0;
  EXPECT_TRUE(ExecuteNextPair());
  EXPECT_EQ(gPlanet[free].Owner, AI_PLAYER);
  EXPECT_EQ(gFleet[settler].NrShips[SHIP_COLONISER], 1);
  EXPECT_EQ(gbAIReplan, 1);
  EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 1);
  EXPECT_FALSE(ExecuteNextPair());  // nothing left
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Assignments, APlanetLaunchesAColoniserAndTheAssignmentsEnd) {
  MakeTurnWorld();
  const int16_t home = HomePlanet(0, 300);
  gPlanet[home].Building[0] = BUILDING_CITY;
  gPlanet[home].BuildingDone[0] = 1;
  const int16_t free = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_LARGE, -1);
  PlanOnePair(TARGET_FREE_PLANET, free, ACTOR_PLANET, home);
  EXPECT_FALSE(ExecuteNextPair());
  EXPECT_EQ(ShipsOn(RowCell(0)).colonisers, 1);
  EXPECT_EQ(gPlanet[home].Population, 300 - gParam.kolonizalopopulacio);
  EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 0);
  // At the ship limit the rules refuse the launch, and nothing changes.
  gPlayer[AI_PLAYER].MaxShips = gPlayer[AI_PLAYER].NrShips[SHIP_COLONISER];
  const uint64_t before = WorldHash();
  EXPECT_FALSE(ExecuteNextPair());
  EXPECT_EQ(WorldHash(), before);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Assignments, APlannedFleetThatIsGoneIsDropped) {
  MakeTurnWorld();
  const int16_t free = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_LARGE, -1);
  const int16_t settler = PutFleet(RowCell(2), AI_PLAYER, 1, 0, 0);
  PlanOnePair(TARGET_FREE_PLANET, free, ACTOR_FLEET, settler);
  // Destroyed in a battle; its slot now holds an enemy fleet.
  DeleteFleet(settler);
  ASSERT_EQ(PutFleet(RowCell(8), ENEMY_AI, 0, 3, 0), settler);
  EXPECT_FALSE(ExecuteNextPair());
  EXPECT_EQ(gAIPair[gListAIPair.FirstElem].Done, 1);
  EXPECT_FALSE(gbMoving);
  // An enemy fleet of the plan that is gone, or now the player's own, is no target.
  const int16_t attacker = PutFleet(RowCell(0), AI_PLAYER, 0, 10, 0);
  const int16_t enemy = PutFleet(RowCell(4), ENEMY_AI, 0, 1, 0);
  PlanOnePair(TARGET_FLEET, enemy, ACTOR_FLEET, attacker);
  DeleteFleet(enemy);
  EXPECT_FALSE(ExecuteNextPair());
  EXPECT_FALSE(gbMoving);
  EXPECT_EQ(gFleet[attacker].TargetMapNr, -1);
}

// ---------------------------------------------------------------------------------------------
// Fleets going home

TEST(ReturnPhase, WhoGoesHomeAndWhatStays) {
  struct Case {
    const char* what;
    Ships fleet;
    int place;  // 0 open space, 1 big anomaly, 2 own planet, 3 enemy planet (population 500), 4 own station
    bool goes;
    Ships staying;  // on the fleet's cell afterwards
  };
  const Case cases[] = {
      {"open space", {0, 5, 0}, 0, true, {0, 0, 0}},
      {"strong on an anomaly", {0, 80, 0}, 1, true, {0, 50, 0}},
      {"weak on an anomaly", {0, 30, 0}, 1, false, {0, 30, 0}},
      {"carrier on an anomaly", {1, 30, 0}, 1, true, {0, 0, 0}},
      {"few on an enemy planet", {0, 5, 1}, 3, true, {0, 0, 0}},
      {"enough on an enemy planet", {0, 6, 1}, 3, false, {0, 6, 1}},
      {"full on his planet", {0, 100, 0}, 2, true, {0, 100, 0}},
      {"not full on his planet", {0, 99, 0}, 2, false, {0, 99, 0}},
      {"guard of a station", {0, 10, 0}, 4, false, {0, 10, 0}},
      {"carrier at a station", {1, 10, 0}, 4, true, {0, 10, 0}},
  };
  for (const Case& c : cases) {
    MakeTurnWorld();
    gParam.anomalyminship[ANOMALY_BIG_ASTEROIDS] = 50;
    gParam.maxship[SHIP_FIGHTER] = 100;
    const int16_t home = RowCell(0);
    HomePlanet(0, 100);
    const int16_t cell = RowCell(4);
    switch (c.place) {
      case 1: PutAnomaly(cell, ANOMALY_BIG_ASTEROIDS, 5); break;
      case 2: HomePlanet(4); break;
      case 3: PutPlanet(cell, PLANET_WATER, SIZE_LARGE, ENEMY_AI, 500); break;
      case 4: PutStation(cell, AI_PLAYER); break;
      default: break;
    }
    const int16_t fleet = PutFleet(cell, AI_PLAYER, c.fleet.colonisers, c.fleet.fighters, c.fleet.bombers);
    EXPECT_EQ(ReturnFleets(), c.goes) << c.what;
    EXPECT_EQ(gFleet[fleet].AIMark, 1) << c.what;
    EXPECT_EQ(gbMoving != 0, c.goes) << c.what;
    FinishMoves();
    ExpectShips(cell, c.staying, c.what);
    const Ships gone{c.fleet.colonisers - c.staying.colonisers, c.fleet.fighters - c.staying.fighters,
                     c.fleet.bombers - c.staying.bombers};
    if (c.place != 2) ExpectShips(home, gone, c.what);
    EXPECT_EQ(CheckWorldInvariants(), "") << c.what;
  }
}

TEST(ReturnPhase, EachFleetIsLookedAtOncePerTurn) {
  MakeTurnWorld();
  HomePlanet(0, 100);
  const int16_t tired = PutFleet(RowCell(3), AI_PLAYER, 0, 5, 0);
  gFleet[tired].MovesLeft = 0;
  const int16_t seen = PutFleet(RowCell(5), AI_PLAYER, 0, 5, 0);
  gFleet[seen].AIMark = 1;
  PutAnomaly(RowCell(7), ANOMALY_BIG_WRECK, 5);
  const int16_t holder = PutFleet(RowCell(7), AI_PLAYER, 0, 40, 0);  // holds it: stays
  EXPECT_FALSE(ReturnFleets());
  EXPECT_EQ(gFleet[tired].AIMark, 0);
  EXPECT_EQ(gFleet[seen].AIMark, 1);
  EXPECT_EQ(gFleet[holder].AIMark, 1);
  // Sent nowhere, and not looked at again: a stronger holder would now be left alone.
  gFleet[holder].NrShips[SHIP_FIGHTER] = 99;
  EXPECT_FALSE(ReturnFleets());
  EXPECT_FALSE(gbMoving);
  // A new fleet in the slot of one already looked at (here an idle one in open space) is
  // looked at in its own right.
  DeleteFleet(seen);
  const int16_t fresh = NewEmptyFleet(RowCell(9), AI_PLAYER);
  ASSERT_EQ(fresh, seen);
  gFleet[fresh].NrShips[SHIP_FIGHTER] = 1;
  gFleet[fresh].Range[SHIP_FIGHTER] = 5;
  RecomputeFleet(fresh);
  EXPECT_TRUE(ReturnFleets());
  EXPECT_EQ(gMovingFleetNr, fresh);
}

TEST(ReturnPhase, NearestOwnPlace) {
  MakeTurnWorld();
  const int16_t c = RowCell(0);
  EXPECT_EQ(NearestOwnPlace(c), c);  // nothing of his
  PutFleet(c, AI_PLAYER, 0, 1, 0);   // a fleet on the cell itself does not count
  EXPECT_EQ(NearestOwnPlace(c), c);
  PutPlanet(RowCell(5), PLANET_LAVA, SIZE_SMALL, AI_PLAYER, 100);
  PutPlanet(RowCell(3), PLANET_LAVA, SIZE_SMALL, AI_PLAYER, 100);
  EXPECT_EQ(NearestOwnPlace(c), RowCell(3));
  PutFleet(RowCell(7), AI_PLAYER, 0, 1, 0);
  PutFleet(CellAt(0, 1), AI_PLAYER, 0, 1, 0);  // three away as well: the planet came first
  ASSERT_EQ(HexDistance(c, CellAt(0, 1)), 3);
  EXPECT_EQ(NearestOwnPlace(c), RowCell(3));
  PutFleet(RowCell(2), AI_PLAYER, 0, 1, 0);
  EXPECT_EQ(NearestOwnPlace(c), RowCell(2));
}

// ---------------------------------------------------------------------------------------------
// Building orders and research

TEST(BuildOrders, FirstEachCommonBuildingThenAtRandom) {
  MakeTurnWorld();
  const int16_t home = HomePlanet(0);  // four slots
  BuildOrders();
  const uint8_t first[] = {BUILDING_CITY, BUILDING_FACTORY, BUILDING_RESEARCH_CENTER,
                           BUILDING_BOMBER_FACTORY};
  for (int s = 0; s < 4; s++) {
    EXPECT_EQ(gPlanet[home].Building[s], first[s]) << s;
    EXPECT_EQ(gPlanet[home].BuildCost[s], BuildingCost(AI_PLAYER, first[s])) << s;
  }
  EXPECT_EQ(CountSlots(BUILDING_CITY), 1);

  // A colony with unexplored planets just beyond its sight (3) gets a supply depot.
  gPlayer[AI_PLAYER].ResLevel[RES_PROPULSION] = 1;
  const int16_t colony = PutPlanet(RowCell(9), PLANET_LAVA, SIZE_MEDIUM, AI_PLAYER, 100);
  const int16_t hidden = PutPlanet(CellAt(7, 9), PLANET_DESERT, SIZE_SMALL, -1);  // 4 away
  gMap[gPlanet[hidden].MapNr].Visible = 0;
  ASSERT_GT(ExpansionPotential(colony), 0);
  const uint32_t draw = RandState();
  BuildOrders();
  EXPECT_EQ(gPlanet[colony].Building[0], BUILDING_CITY);
  EXPECT_EQ(gPlanet[colony].Building[1], BUILDING_SUPPLY_DEPOT);
  // The last slot: factory, research center or bomber factory, drawn skipping the city.
  SetRandState(draw);
  int want;
  do {
    want = Rand() % 4 + 1;
  } while (want == 3);
  EXPECT_EQ(gPlanet[colony].Building[2], want);

  // Once everything exists, every slot after the first is drawn.
  const int16_t late = PutPlanet(CellAt(6, 2), PLANET_LAVA, SIZE_LARGE, AI_PLAYER, 100);
  SRand(9);
  BuildOrders();
  SRand(9);
  EXPECT_EQ(gPlanet[late].Building[0], BUILDING_CITY);
  for (int s = 1; s < 4; s++) {
    do {
      want = Rand() % 4 + 1;
    } while (want == 3);
    EXPECT_EQ(gPlanet[late].Building[s], want) << s;
  }
}

TEST(BuildOrders, ExpansionPotential) {
  MakeTurnWorld();
  // Sight 3: out-of-sight planets up to 5 away count for it, unoccupied ones up to 3 away against.
  gPlayer[AI_PLAYER].ResLevel[RES_PROPULSION] = 1;
  const int16_t p = HomePlanet(0);
  PutPlanet(RowCell(3), PLANET_LAVA, SIZE_SMALL, -1);                     // -1
  const int16_t h1 = PutPlanet(RowCell(2), PLANET_LAVA, SIZE_SMALL, -1);  // hidden and near: +1 -1
  const int16_t h2 = PutPlanet(RowCell(5), PLANET_LAVA, SIZE_SMALL, -1);  // +1
  const int16_t h3 = PutPlanet(RowCell(6), PLANET_LAVA, SIZE_SMALL, -1);  // too far
  for (int16_t q : {h1, h2, h3}) gMap[gPlanet[q].MapNr].Visible = 0;
  EXPECT_EQ(ExpansionPotential(p), 0);
  gPlayer[AI_PLAYER].ResLevel[RES_PROPULSION] = 2;  // sight 4
  EXPECT_EQ(ExpansionPotential(p), 1);
}

TEST(Research, TheFieldFollowsTheLevels) {
  struct Case {
    int env, prop, emp;
    bool tolerant;
    int want;  // -1: drawn at random
  };
  const Case cases[] = {
      {2, 3, 3, false, RES_ENVIRONMENT},
      {3, 1, 3, false, RES_PROPULSION},
      {2, 3, 3, true, RES_EMPIRE},
      {1, 1, 2, false, RES_EMPIRE},
      {1, 1, 4, false, -1},
  };
  for (const Case& c : cases) {
    MakeTurnWorld();
    Player& p = gPlayer[AI_PLAYER];
    p.ResLevel[RES_ENVIRONMENT] = uint8_t(c.env);
    p.ResLevel[RES_PROPULSION] = uint8_t(c.prop);
    p.ResLevel[RES_EMPIRE] = uint8_t(c.emp);
    p.Traits[TRAIT_TOLERANT] = c.tolerant ? 1 : 0;
    SRand(77);
    ResearchChoice();
    SRand(77);
    EXPECT_EQ(p.ResField, c.want >= 0 ? c.want : Rand() % RESEARCH_FIELDS) << c.env << c.prop << c.emp;
  }
  // A field at its last level is refused, as it is to a human: the choice stays.
  MakeTurnWorld();
  Player& p = gPlayer[AI_PLAYER];
  for (uint8_t& level : p.ResLevel) level = MAX_RESEARCH_LEVEL;
  p.ResField = RES_WARFARE;
  ResearchChoice();
  EXPECT_EQ(p.ResField, RES_WARFARE);
}

// ---------------------------------------------------------------------------------------------
// A whole turn with real plans

TEST(ComputerTurn, AWholeTurnColonisesPlansAgainAndBuilds) {
  MakeTurnWorld();
  const int16_t home = HomePlanet(0, 300);
  const int16_t free = PutPlanet(RowCell(3), PLANET_LAVA, SIZE_LARGE, -1);
  PutFleet(RowCell(0), AI_PLAYER, 1, 40, 0);
  std::vector<int32_t> states = RunAI();
  EXPECT_EQ(gAktPlayerNr, ENEMY_AI);
  EXPECT_EQ(gPlanet[free].Owner, AI_PLAYER);     // went there and founded it
  EXPECT_GE(Count(states, AISTATE_TARGETS), 2);  // planned again after the colony
  EXPECT_EQ(gPlanet[home].Building[0], BUILDING_CITY);
  EXPECT_EQ(gPlanet[free].Building[0], BUILDING_CITY);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

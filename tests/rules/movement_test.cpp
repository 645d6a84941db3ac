#include "rules/movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/random.h"
#include "battle_test_support.h"
#include "data/parameters.h"
#include "rules/battle.h"
#include "rules/fleets.h"
#include "rules/game_effects.h"
#include "rules/paths.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

// A 10 × 9 map; player 0 (human, in turn) sees all of it from a station in the corner.
void MakeWorld(int credo = CREDO_EXPANSIONIST) {
  MakeTestMap(10, 9);
  SetupTestPlayers(2, credo);
  gPlayer[0].ResLevel[RES_PROPULSION] = 10;
  PutStation(CellAt(8, 0), 0);
  UpdateVisibility();
}

// Runs Update_Move until the move ends, checking the world after every logic step; the number
// of steps it took.
int RunMove() {
  int calls = 0;
  while (gbMoving && calls < 1000) {
    Update_Move();
    calls++;
    std::string broken = CheckWorldInvariants();
    EXPECT_EQ(broken, "") << "after logic step " << calls;
    if (!broken.empty()) break;
  }
  EXPECT_FALSE(gbMoving);
  return calls;
}

// Plans the fleet's way to `to` and starts the move, as the game screen does.
void StartMove(int16_t fleet, int16_t to) {
  gSelectedMapNr = gFleet[fleet].MapNr;
  gFleet[fleet].TargetMapNr = to;
  PlanPath();
  gMovingFleetNr = fleet;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
}

int Fighters(int16_t cell) {
  int16_t f = gMap[cell].FleetNr;
  return f == -1 ? 0 : gFleet[f].NrShips[SHIP_FIGHTER];
}

}  // namespace

TEST(Move, StepsAlongThePathToTheTarget) {
  MakeWorld();
  int16_t from = CellAt(4, 1);
  int16_t to = CellAt(4, 3);
  int16_t f = PutFleet(from, 0, 0, 3, 0);
  StartMove(f, to);
  RunMove();
  EXPECT_EQ(gMap[from].FleetNr, -1);
  EXPECT_EQ(gMap[to].FleetNr, f);
  EXPECT_EQ(gFleet[f].MovesLeft, 1);
  EXPECT_EQ(gFleet[f].MoveState, MOVE_READY);
  EXPECT_EQ(gFleet[f].TargetMapNr, -1);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 0);
  EXPECT_EQ(gSelectedMapNr, to);
  EXPECT_TRUE(gMap[CellAt(4, 4)].Reachable);  // one step left from the new cell
  EXPECT_FALSE(gMap[CellAt(4, 5)].Reachable);
}

TEST(Move, RunsOutOfRangeAndKeepsTheRestOfThePath) {
  MakeWorld();
  int16_t to = CellAt(4, 6);
  int16_t f = PutFleet(CellAt(4, 1), 0, 1, 3, 0);  // the coloniser goes 2 steps a turn
  StartMove(f, to);
  RunMove();
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 3));
  EXPECT_EQ(gFleet[f].MovesLeft, 0);
  EXPECT_EQ(gFleet[f].MoveState, MOVE_NO_STEPS_LEFT);
  EXPECT_EQ(gFleet[f].TargetMapNr, to);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 3);
  // Next turn the fleet goes on along the path it kept.
  RefreshFleets(0);
  gMovingFleetNr = f;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  RunMove();
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 5));
  EXPECT_EQ(gFleet[f].MoveState, MOVE_NO_STEPS_LEFT);
}

TEST(Move, EachStepIsAnimatedBeforeTheNext) {
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 3, 0);
  StartMove(f, CellAt(4, 3));
  Update_Move();  // first step, at once
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 2));
  EXPECT_EQ(MovingState, MOVING_START_STEP);
  EXPECT_TRUE(gbMoving);
  Update_Move();
  EXPECT_EQ(MovingState, MOVING_ANIMATE);
  EXPECT_EQ(gMoveTween.Value, 0.0f);
  int waited = 0;
  while (MovingState == MOVING_ANIMATE && waited < 100) {
    Update_Move();
    waited++;
  }
  // 0.3 at 0.01 per logic step (the float sum may need one step more).
  EXPECT_GE(waited, 30);
  EXPECT_LE(waited, 31);
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 2));
  Update_Move();
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 3));
  EXPECT_FALSE(gbMoving);
}

// A fleet of 5 fighters and 2 colonisers with some ships marked to stay.
TEST(Move, DividingLeavesTheMarkedShipsBehind) {
  struct Case {
    int marked[SHIP_TYPES];
    int staying[SHIP_TYPES];  // all 0: no garrison
    int16_t reachedCol;
  } cases[] = {
      {{0, 2, 0}, {0, 2, 0}, 3},  // 3 fighters and the colonisers move 2 steps
      {{2, 0, 0}, {2, 0, 0}, 4},  // the fighters alone move 3 steps
      {{0, 0, 0}, {0, 0, 0}, 3},  // nothing marked: the whole fleet moves
      {{2, 5, 0}, {0, 0, 0}, 3},  // everything marked: the whole fleet moves too
  };
  for (const Case& c : cases) {
    MakeWorld();
    int16_t from = CellAt(4, 1);
    int16_t f = PutFleet(from, 0, 2, 5, 0);
    for (int t = 0; t < SHIP_TYPES; t++) gFleet[f].NrMarked[t] = int16_t(c.marked[t]);
    StartMove(f, CellAt(4, 6));
    RunMove();
    EXPECT_EQ(gFleet[f].MapNr, CellAt(4, c.reachedCol)) << c.marked[0] << c.marked[1];
    int16_t g = gMap[from].FleetNr;
    if (c.staying[0] + c.staying[1] == 0) {
      EXPECT_EQ(g, -1);
      continue;
    }
    ASSERT_NE(g, -1);
    for (int t = 0; t < SHIP_TYPES; t++) {
      EXPECT_EQ(gFleet[g].NrShips[t], c.staying[t]);
      EXPECT_EQ(gFleet[f].NrShips[t], (t == 0 ? 2 : t == 1 ? 5 : 0) - c.staying[t]);
      EXPECT_EQ(gFleet[f].NrMarked[t], 0);
    }
    EXPECT_EQ(gFleet[g].MovesLeft, c.marked[0] ? 2 : 3);  // the range it had, unused
  }
}

// The player's own fleet stands on the next cell of the way.
TEST(Move, OwnFleetInTheWay) {
  struct Case {
    int moves;
    int16_t endCol;
    int movesLeft, moveState;
    // clang-format off
  } cases[] = {
      {1, 1, 1, MOVE_BLOCKED},       // cannot pass it with one step
      {2, 3, 0, MOVE_NO_STEPS_LEFT}, // jumps over it onto the free cell behind
      {3, 4, 0, MOVE_NO_STEPS_LEFT}, // jumps, then steps on
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    int16_t f = PutFleet(CellAt(4, 1), 0, 0, 5, 0);
    gFleet[f].Range[SHIP_FIGHTER] = int16_t(c.moves);
    gFleet[f].MovesLeft = int16_t(c.moves);
    int16_t other = PutFleet(CellAt(4, 2), 0, 1, 0, 0);
    StartMove(f, CellAt(4, std::max(3, 1 + c.moves)));
    RunMove();
    EXPECT_EQ(gFleet[f].MapNr, CellAt(4, c.endCol)) << c.moves;
    EXPECT_EQ(gFleet[f].MovesLeft, c.movesLeft);
    EXPECT_EQ(gFleet[f].MoveState, c.moveState);
    EXPECT_EQ(gMap[CellAt(4, 2)].FleetNr, other);
  }
}

TEST(Move, JumpNeedsAFreeVisibleCellBehind) {
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 5, 0);
  PutFleet(CellAt(4, 2), 0, 1, 0, 0);
  PutFleet(CellAt(4, 3), 0, 1, 0, 0);
  StartMove(f, CellAt(4, 4));
  RunMove();
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 1));
  EXPECT_EQ(gFleet[f].MoveState, MOVE_BLOCKED);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 3);
}

TEST(Move, MergesIntoTheFleetOnTheTarget) {
  struct Case {
    int there, moving;
    int after, back;
    int steps;
    // clang-format off
  } cases[] = {
      {4, 3, 7, 0, 1},
      {4, 3, 7, 0, 2},     // the target's range drops to what the newcomers have left
      {98, 5, 100, 3, 1},  // the rest goes back where it came from
      {100, 5, 100, 5, 1}, // a full fleet takes nothing
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    int16_t from = CellAt(4, 1);
    int16_t to = CellAt(4, 1 + c.steps);
    int16_t f = PutFleet(from, 0, 0, c.moving, 0);
    int16_t g = PutFleet(to, 0, 0, c.there, 0);
    gbAIReplan = 0;
    StartMove(f, to);
    RunMove();
    EXPECT_EQ(Fighters(to), c.after);
    EXPECT_EQ(Fighters(from), c.back);
    EXPECT_EQ(gMap[to].FleetNr, g);
    EXPECT_NE(gMap[from].FleetNr, f);  // the moving fleet itself is gone
    EXPECT_EQ(gListFleet.NrElem, c.back ? 2 : 1);
    EXPECT_EQ(gFleet[g].MovesLeft, c.after > c.there ? 3 - c.steps : 3);
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], c.there + c.moving);
    EXPECT_TRUE(gbAIReplan);
  }
}

TEST(Move, StopsBeforeACellOutOfSight) {
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 3, 0);
  StartMove(f, CellAt(4, 3));
  gPlayer[0].ResLevel[RES_PROPULSION] = 1;  // the station in the corner sees 3 cells now
  UpdateVisibility();
  ASSERT_FALSE(gMap[CellAt(4, 2)].Visible);
  EXPECT_EQ(RunMove(), 1);
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 1));
  EXPECT_EQ(gFleet[f].MoveState, MOVE_BLOCKED);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 2);
}

TEST(Move, AForeignFleetOnTheWayEndsTheMove) {
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 3, 0);
  StartMove(f, CellAt(4, 3));
  PutFleet(CellAt(4, 2), 1, 0, 3, 0);  // moved in after the path was planned
  EXPECT_EQ(RunMove(), 1);
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 1));
  EXPECT_EQ(gFleet[f].MovesLeft, 3);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 2);
}

TEST(Move, AttackStartsABattleOnlyWithMovingFighters) {
  struct Case {
    int colonisers, fighters, markedFighters;
    bool battle;
  } cases[] = {{0, 5, 0, true}, {0, 5, 4, true}, {2, 5, 5, false}, {2, 0, 0, false}};
  for (const Case& c : cases) {
    MakeWorld();
    int16_t f = PutFleet(CellAt(4, 1), 0, c.colonisers, c.fighters, 0);
    gFleet[f].NrMarked[SHIP_FIGHTER] = int16_t(c.markedFighters);
    int16_t enemy = PutFleet(CellAt(4, 2), 1, 0, 3, 0);
    StartMove(f, CellAt(4, 2));
    EXPECT_EQ(RunMove(), 1);
    EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 1));
    EXPECT_EQ(gbBattle, c.battle ? 1 : 0);
    if (c.battle) {
      EXPECT_EQ(gBattleInfo.AttFleetNr, f);
      EXPECT_EQ(gBattleInfo.DefFleetNr, enemy);
    } else {
      EXPECT_EQ(gFleet[f].MoveState, MOVE_BLOCKED);
    }
  }
}

TEST(Move, AWonBattleLetsTheFleetMoveOntoTheClearedCell) {
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 50, 0);  // wins in the first volley, losing nothing
  PutFleet(CellAt(4, 3), 1, 0, 1, 0);
  StartMove(f, CellAt(4, 3));
  RunMove();
  EXPECT_TRUE(gbBattle);
  EXPECT_EQ(gBattleInfo.AttFleetNr, f);
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 2));  // waits next to the enemy while the battle runs
  RunBattle();
  EXPECT_EQ(gFleet[f].MapNr, CellAt(4, 3));
  EXPECT_EQ(gFleet[f].NrShips[SHIP_FIGHTER], 50);
  EXPECT_EQ(gFleet[f].MovesLeft, 1);
  EXPECT_EQ(gFleet[f].TargetMapNr, -1);
  EXPECT_EQ(gPlayer[1].NrShips[SHIP_FIGHTER], 0);
}

TEST(Move, AlternateDimensionConvertsMonsters) {
  struct Case {
    int moving;    // fighters of the moving fleet
    int headroom;  // how many more fighters the player may have, -1 for no limit
    int most;      // the most fighters that can cross over
  } cases[] = {{5, -1, 10}, {97, -1, 3}, {5, 1, 1}, {100, -1, 0}};
  for (const Case& c : cases) {
    MakeWorld(CREDO_ALTERNATE_DIMENSION);
    int16_t from = CellAt(4, 1);
    int16_t to = CellAt(4, 2);
    int16_t f = PutFleet(from, 0, 0, c.moving, 0);
    int16_t monster = PutFleet(to, MONSTER_PLAYER, 0, 10, 0);
    if (c.headroom >= 0) gPlayer[0].MaxShips = c.moving + c.headroom;
    int lines = gPlayer[0].MessageLog.NrLines;
    uint32_t seed = RandState();
    int drawn = 1 + Rand() % 10;
    SetRandState(seed);
    int k = std::min(drawn, c.most);

    StartMove(f, to);
    RunMove();
    EXPECT_FALSE(gbBattle);
    EXPECT_EQ(gPlayer[MONSTER_PLAYER].NrShips[SHIP_FIGHTER], 0);
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], c.moving + k);
    EXPECT_EQ(Fighters(to), c.moving + k);
    EXPECT_EQ(gFleet[gMap[to].FleetNr].Owner, 0);
    if (k > 0) {
      EXPECT_EQ(gMap[to].FleetNr, monster);  // the crossed-over fleet takes the newcomers in
      EXPECT_GT(gPlayer[0].MessageLog.NrLines, lines);
    } else {
      EXPECT_EQ(gMap[to].FleetNr, f);  // nobody crossed over: the fleet steps onto the cell
    }
    EXPECT_EQ(gMap[from].FleetNr, -1);
  }
}

TEST(Move, FightersDestroyStationsOfOtherPlayers) {
  struct Case {
    int owner, fighters, bombers;
    bool destroyed;
  } cases[] = {{1, 3, 0, true}, {1, 0, 2, false}, {0, 3, 0, false}};
  for (const Case& c : cases) {
    MakeWorld();
    int16_t at = CellAt(4, 3);
    PutStation(at, c.owner);
    int16_t f = PutFleet(CellAt(4, 1), 0, 0, c.fighters, c.bombers);
    StartMove(f, at);
    RunMove();
    EXPECT_EQ(gFleet[f].MapNr, at);
    EXPECT_EQ(gMap[at].StationNr == -1, c.destroyed);
    EXPECT_EQ(gPlayer[1].NrStations, c.owner == 1 && !c.destroyed ? 1 : 0);
  }
}

TEST(Move, FaultsAreLoggedAndEndTheMove) {
  CapturedLog log;
  MakeWorld();
  int16_t f = PutFleet(CellAt(4, 1), 0, 0, 3, 0);

  gMovingFleetNr = -1;
  gbMoving = 1;
  Update_Move();
  EXPECT_FALSE(gbMoving);
  EXPECT_NE(log.Text().find("*** Error: Update_Move() #1: gMovingFleetNr nem lehet -1\n"), std::string::npos);

  // A fleet its cell does not name: warned about, then the cancel ends the move.
  gMovingFleetNr = f;
  gbMoving = 1;
  MovingState = MOVING_CANCEL;
  gMap[CellAt(4, 1)].FleetNr = -1;
  Update_Move();
  gMap[CellAt(4, 1)].FleetNr = f;
  EXPECT_FALSE(gbMoving);
  EXPECT_NE(log.Text().find("* Warning: Update_Move() #3: SZELLEMFLOTTA "
                            "gMap[mapnr].FleetNr!=fleetnr (gMap[mapnr].FleetNr: -1, fleetnr: 0)\n"),
            std::string::npos);

  // A fleet that is gone.
  DeleteFleet(f);
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  Update_Move();
  EXPECT_FALSE(gbMoving);
  EXPECT_NE(log.Text().find("*** Error: Update_Move() #2: gFleet[fleetnr].MapNr nem lehet -1 "
                            "(fleetnr: 0)\n"),
            std::string::npos);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Move, CorrectPlayLogsNoError) {
  CapturedLog log;
  MakeWorld();
  int16_t a = PutFleet(CellAt(4, 1), 0, 2, 6, 0);
  PutFleet(CellAt(2, 5), 0, 0, 4, 0);
  PutFleet(CellAt(6, 4), 1, 0, 2, 0);
  gFleet[a].NrMarked[SHIP_COLONISER] = 2;
  StartMove(a, CellAt(2, 5));  // leaves a garrison, merges at the target
  RunMove();
  int16_t b = gMap[CellAt(2, 5)].FleetNr;
  RefreshFleets(0);
  StartMove(b, CellAt(6, 4));  // too far: stops on the way
  RunMove();
  RefreshFleets(0);
  gMovingFleetNr = b;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  RunBattle();  // attacks with 10 fighters against 2 and wins at once
  EXPECT_EQ(gFleet[b].MapNr, CellAt(6, 4));
  EXPECT_EQ(log.Text().find("***"), std::string::npos) << log.Text();
  EXPECT_EQ(log.Text().find("* Warning"), std::string::npos) << log.Text();
}

// The rules ask for the fleet-arrival sound once, when the last step of a path ends on a cell
// the player sees; a step that leaves the path unfinished, or an arrival out of sight, is
// silent.
namespace {
int fArrivals;
void CountArrival(int id) { fArrivals += id == SND_FLEET_ARRIVE ? 1 : 0; }
}  // namespace

TEST(Move, AnArrivalOnASeenCellIsHeardOnce) {
  const GameEffects listen = {CountArrival, nullptr, nullptr, nullptr, nullptr, nullptr};
  struct Case {
    const char* Name;
    bool Seen;
    int16_t Colonisers;  // a coloniser stops the fleet after two steps of three
    int Heard;
  };
  const Case cases[] = {
      {"seen, whole path", true, 0, 1},
      {"seen, path cut short", true, 1, 0},
      {"out of sight", false, 0, 0},
  };
  SetGameEffects(&listen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeWorld();
    const int16_t to = CellAt(4, 4);
    // A computer player's move keeps the human's view: the cell stays unseen.
    const int owner = c.Seen ? 0 : 1;
    if (!c.Seen) {
      gAktPlayerNr = owner;
      gMap[to].Shown = 0;
    }
    const int16_t f = PutFleet(CellAt(4, 1), owner, c.Colonisers, 3, 0);
    fArrivals = 0;
    StartMove(f, to);
    RunMove();
    EXPECT_EQ(fArrivals, c.Heard);
  }
  SetGameEffects(nullptr);
}

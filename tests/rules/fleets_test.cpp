/*
 * Checks the fleet table and what depends on it: creating, dividing, merging, moving and deleting
 * fleets, then the cells a player sees and can reach. Each case builds a fresh world in the global
 * tables, changes it through the rules and compares the result with literal numbers or with an
 * independent walk over the map. A fleet and its cell name each other, and the player's ship
 * totals must agree with the fleets, so many tests end with CheckWorldInvariants. During a move
 * the link is broken for a while: LeaveGarrison takes the fleet off its cell, and MoveStep or
 * MergeInto has to follow.
 */
#include "rules/fleets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/parameters.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

// A 10 × 9 map with two players; player 0 (human) is in turn.
void MakeWorld(int credo = CREDO_EXPANSIONIST) {
  MakeTestMap(10, 9);
  SetupTestPlayers(2, credo);
}

int Ships(int16_t fleet, int type) { return gFleet[fleet].NrShips[type]; }

// Replaces the fleet's whole path. The list only manages slots; the direction itself lies in the
// Direction array under the slot of the element just appended, so the slot is asked for right
// after each add.
void SetPath(int16_t fleet, const std::vector<int16_t>& dirs) {
  InitList(gFleet[fleet].ListDirection, PATH_STEPS);
  for (int16_t d : dirs) {
    AddElem(gFleet[fleet].ListDirection, ADD_BACK);
    gFleet[fleet].Direction[GetNextElem(gFleet[fleet].ListDirection)] = d;
  }
}

}  // namespace

TEST(Fleets, NewEmptyFleetStandsOnItsCell) {
  MakeWorld();
  int16_t f = NewEmptyFleet(12, 1);
  ASSERT_NE(f, -1);
  const Fleet& fl = gFleet[f];
  EXPECT_EQ(gMap[12].FleetNr, f);
  EXPECT_EQ(fl.Owner, 1);
  EXPECT_EQ(fl.MapNr, 12);
  // NO_RANGE stands for a ship type the fleet does not hold, which is different from 0, a type
  // that has used up its steps.
  for (int t = 0; t < SHIP_TYPES; t++) {
    EXPECT_EQ(fl.NrShips[t], 0);
    EXPECT_EQ(fl.NrMarked[t], 0);
    EXPECT_EQ(fl.Range[t], NO_RANGE);
  }
  EXPECT_EQ(fl.MovesLeft, 0);
  EXPECT_EQ(fl.TargetMapNr, -1);
  EXPECT_EQ(fl.ListDirection.NrElem, 0);
  EXPECT_EQ(fl.MarkFlag, 1);
}

TEST(Fleets, NewEmptyFleetOnAFullTableIsLogged) {
  CapturedLog log;
  // The map needs more cells than there are fleet slots, because the loop puts one fleet on each
  // of the first MAX_FLEETS cells and cell 900 must still be free.
  MakeTestMap(32, 32);
  SetupTestPlayers(2);
  for (int16_t c = 0; c < MAX_FLEETS; c++) ASSERT_NE(PutFleet(c, 0, 0, 1, 0), -1);
  EXPECT_EQ(NewEmptyFleet(900, 1), -1);
  EXPECT_EQ(gMap[900].FleetNr, -1);
  EXPECT_NE(log.Text().find("*** Error: NewEmptyFleet() #1: fleetnr==-1 (mapnr: 900, playernr: 1)\n"),
            std::string::npos);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Fleets, RemoveShips) {
  struct Case {
    // Ships are listed in the order colonisers, fighters, bombers. An untouched fleet has ranges
    // 2, 3 and 2, and the slowest type present sets movesLeft: {2, 5, 1} moves 2, fighters alone
    // move 3.
    int ships[SHIP_TYPES];
    int marked[SHIP_TYPES];
    int type, n;
    bool deleteWhenEmpty;
    int left[SHIP_TYPES];  // -1 for all three: the fleet is gone
    int movesLeft;
    // clang-format off
  } cases[] = {
      {{2, 5, 1}, {0, 4, 0}, SHIP_FIGHTER, 2, true, {2, 3, 1}, 2},  // marks follow the ships
      {{2, 5, 1}, {0, 0, 0}, SHIP_COLONISER, 2, true, {0, 5, 1}, 2},
      {{0, 5, 0}, {0, 0, 0}, SHIP_FIGHTER, 1, true, {0, 4, 0}, 3},   // fighters only: range 3
      {{2, 5, 0}, {0, 0, 0}, SHIP_COLONISER, 2, true, {0, 5, 0}, 3}, // coloniser range gone
      {{0, 5, 0}, {0, 0, 0}, SHIP_FIGHTER, 5, true, {-1, -1, -1}, 0},
      {{0, 5, 0}, {0, 0, 0}, SHIP_FIGHTER, 9, true, {-1, -1, -1}, 0},  // more than it holds
      {{1, 5, 0}, {0, 0, 0}, SHIP_FIGHTER, 9, true, {1, 0, 0}, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    PutFleet(40, 0, 0, 7, 0);  // another fleet of the owner, untouched
    int16_t f = PutFleet(41, 0, c.ships[0], c.ships[1], c.ships[2]);
    for (int t = 0; t < SHIP_TYPES; t++) gFleet[f].NrMarked[t] = int16_t(c.marked[t]);
    // Removing more ships than there are takes just those present. With 9 fighters asked from {1,
    // 5, 0}, the 5 go, the coloniser stays, and the fleet survives with 2 moves.
    RemoveShips(f, c.type, c.n, c.deleteWhenEmpty);
    EXPECT_EQ(CheckWorldInvariants(), "") << c.type << " " << c.n;
    if (c.left[0] == -1) {
      EXPECT_EQ(gMap[41].FleetNr, -1);
      // Only the fleet on cell 40 is left, so the player's total must be back to its 7 fighters
      // even when 9 were asked from a fleet of 5.
      EXPECT_EQ(gListFleet.NrElem, 1);
      EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 7);
      continue;
    }
    for (int t = 0; t < SHIP_TYPES; t++) EXPECT_EQ(Ships(f, t), c.left[t]) << t;
    EXPECT_EQ(gFleet[f].MovesLeft, c.movesLeft);
    EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 7 + c.left[SHIP_FIGHTER]);
  }
}

TEST(Fleets, RemoveShipsMayKeepAnEmptyFleet) {
  MakeWorld();
  int16_t f = PutFleet(41, 1, 0, 3, 0);
  // With deletion switched off the emptied fleet keeps its slot and its cell. No type is left to
  // set the pace, so MovesLeft becomes NO_RANGE too, unlike the 0 of a new empty fleet.
  RemoveShips(f, SHIP_FIGHTER, 3, false);
  EXPECT_EQ(gMap[41].FleetNr, f);
  EXPECT_EQ(gFleet[f].Range[SHIP_FIGHTER], NO_RANGE);
  EXPECT_EQ(gFleet[f].MovesLeft, NO_RANGE);
  EXPECT_EQ(gPlayer[1].NrShips[SHIP_FIGHTER], 0);
  DeleteFleet(f);  // what the caller does once it is done with the fleet
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Fleets, DeleteFleetMovesTheLastSelectionHome) {
  struct Case {
    bool home;
    // The selection moves only if it stood on the deleted fleet's cell 41: to the home planet on
    // 20 when there is one, otherwise to -1. A selection on cell 50 stays as it is.
    int16_t lastMapNr, want;
  } cases[] = {{true, 41, 20}, {false, 41, -1}, {true, 50, 50}};
  for (const Case& c : cases) {
    MakeWorld();
    if (c.home) PutPlanet(20, PLANET_WATER, SIZE_LARGE, 0, 500);
    int16_t f = PutFleet(41, 0, 1, 2, 3);
    gPlayer[0].LastMapNr = c.lastMapNr;
    DeleteFleet(f);
    EXPECT_EQ(gPlayer[0].LastMapNr, c.want);
    EXPECT_EQ(gMap[41].FleetNr, -1);
    EXPECT_EQ(gListFleet.NrElem, 0);
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
}

TEST(Fleets, DeleteFleetTwiceOrNoneChangesNothing) {
  MakeWorld();
  int16_t a = PutFleet(41, 0, 0, 2, 0);
  PutFleet(42, 0, 0, 3, 0);
  DeleteFleet(-1);
  DeleteFleet(a);
  // The second call must not take the ships off the total again: 5 fighters less 2 gives 3, and
  // subtracting twice would give 1.
  DeleteFleet(a);
  EXPECT_EQ(gListFleet.NrElem, 1);
  EXPECT_EQ(gPlayer[0].NrShips[SHIP_FIGHTER], 3);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Fleets, SplitAndMovesOfTheMovingPart) {
  // Marked ships stay and unmarked ones move, but only if both groups have ships. With none or all
  // of them marked there is no division, and the fleet goes as a whole at the pace of its slowest
  // type.
  struct Case {
    int ships[SHIP_TYPES];
    int marked[SHIP_TYPES];
    bool split;
    int movesLeft;
    // clang-format off
  } cases[] = {
      {{0, 5, 0}, {0, 2, 0}, true, 3},
      {{0, 5, 0}, {0, 0, 0}, false, 3},
      {{0, 5, 0}, {0, 5, 0}, false, 3},    // all marked: the whole fleet moves
      {{2, 5, 0}, {2, 0, 0}, true, 3},     // colonisers stay, fighters go further
      {{2, 5, 0}, {0, 5, 0}, true, 2},
      {{2, 5, 1}, {2, 5, 1}, false, 2},
      {{0, 5, 0}, {0, 9, 0}, false, 3},    // marks above the ships are cut to them
      {{0, 5, 0}, {0, -2, 0}, false, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    int16_t f = PutFleet(41, 0, c.ships[0], c.ships[1], c.ships[2]);
    for (int t = 0; t < SHIP_TYPES; t++) gFleet[f].NrMarked[t] = int16_t(c.marked[t]);
    // IsSplit also corrects the marks in the fleet itself. For 5 fighters, 9 marks become 5, which
    // means all are marked and nothing splits; -2 marks become 0. The loop below checks that
    // corrected state.
    EXPECT_EQ(IsSplit(f), c.split);
    for (int t = 0; t < SHIP_TYPES; t++) {
      EXPECT_GE(gFleet[f].NrMarked[t], 0);
      EXPECT_LE(gFleet[f].NrMarked[t], gFleet[f].NrShips[t]);
    }
    // Only the moving part counts here. From {2, 5, 0} with both colonisers marked the fighters go
    // 3 steps; with the 5 fighters marked instead, the colonisers go 2.
    SplitMovesLeft(f);
    EXPECT_EQ(gFleet[f].MovesLeft, c.movesLeft) << c.marked[0] << c.marked[1] << c.marked[2];
  }
}

// Inverting twice gives the division back; a fleet slot out of range is left alone.
TEST(Fleets, InvertMarksSwapsTheSidesOfTheDivision) {
  MakeWorld();
  int16_t f = PutFleet(41, 0, 2, 5, 1);
  gFleet[f].NrMarked[SHIP_COLONISER] = 2;
  gFleet[f].NrMarked[SHIP_FIGHTER] = 1;
  gFleet[f].MarkFlag = 0;
  // Each type's marks become its ships minus its marks: 2 - 2 = 0 colonisers, 5 - 1 = 4 fighters,
  // 1 - 0 = 1 bomber. MarkFlag flips along with them, so a second call restores both.
  InvertMarks(f);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_COLONISER], 0);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_FIGHTER], 4);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_BOMBER], 1);
  EXPECT_EQ(gFleet[f].MarkFlag, 1);
  InvertMarks(f);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_COLONISER], 2);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_FIGHTER], 1);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_BOMBER], 0);
  EXPECT_EQ(gFleet[f].MarkFlag, 0);
  InvertMarks(-1);
  // MAX_FLEETS is the first number past the end of the table, so this and the -1 above cover both
  // sides of the valid range.
  InvertMarks(MAX_FLEETS);
}

TEST(Fleets, LeaveGarrisonKeepsTheMarkedShipsBehind) {
  MakeWorld();
  int16_t f = PutFleet(41, 0, 2, 5, 0);
  gFleet[f].Range[SHIP_FIGHTER] = 2;  // it has moved a step already
  gFleet[f].MovesLeft = 2;
  gFleet[f].NrMarked[SHIP_FIGHTER] = 2;
  gFleet[f].NrMarked[SHIP_COLONISER] = 2;
  gFleet[f].MarkFlag = 0;
  // The marked ships become a new fleet that takes over cell 41, while f keeps its number and the
  // 3 remaining fighters but no longer has a cell that names it. The caller must place it
  // afterwards.
  LeaveGarrison(f);
  int16_t g = gMap[41].FleetNr;
  ASSERT_NE(g, -1);
  ASSERT_NE(g, f);
  EXPECT_EQ(gFleet[g].NrShips[SHIP_FIGHTER], 2);
  EXPECT_EQ(gFleet[g].NrShips[SHIP_COLONISER], 2);
  // The garrison inherits the range the ships had left. A fresh fighter range would be 3, and
  // dividing a fleet must not give back steps already used.
  EXPECT_EQ(gFleet[g].Range[SHIP_FIGHTER], 2);
  EXPECT_EQ(gFleet[g].Range[SHIP_COLONISER], 2);
  EXPECT_EQ(gFleet[g].MovesLeft, 2);
  EXPECT_EQ(Ships(f, SHIP_FIGHTER), 3);
  EXPECT_EQ(Ships(f, SHIP_COLONISER), 0);
  EXPECT_EQ(gFleet[f].Range[SHIP_COLONISER], NO_RANGE);
  EXPECT_EQ(gFleet[f].NrMarked[SHIP_FIGHTER], 0);
  EXPECT_EQ(gFleet[f].MarkFlag, 1);
  EXPECT_EQ(gFleet[f].MovesLeft, 2);
  // Back on a cell of its own, the world is whole again.
  gFleet[f].MapNr = 42;
  // Both directions of the link are set by hand, standing in for the step that normally follows
  // the division.
  gMap[42].FleetNr = f;
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Fleets, MergeIntoUpToTheFleetLimit) {
  // A cell holds at most 100 ships of a type: 98 + 5 = 103, so 100 stand on the target and 3
  // remain in f. A full target takes nothing and the merge reports false.
  struct Case {
    int there;  // fighters on the target cell, -1 for no fleet
    int moving;
    int steps;
    bool moved;
    int after, back;
    // clang-format off
  } cases[] = {
      {-1, 5, 1, true, 5, 0},  {4, 5, 2, true, 9, 0},  {98, 5, 1, true, 100, 3},
      {100, 5, 1, false, 100, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    int16_t f = PutFleet(41, 0, 0, c.moving, 0);
    if (c.there >= 0) PutFleet(43, 0, 0, c.there, 0);
    // Nothing is marked, so no ships are left behind. The call takes the fleet off cell 41, as a
    // merge expects.
    LeaveGarrison(f);
    EXPECT_EQ(MergeInto(f, 43, c.steps), c.moved);
    // With an empty target the ships still change fleets: cell 43 gets a fleet of 5 while f is
    // left with 0, so f must not be used as the number of the fleet that arrived.
    EXPECT_EQ(Ships(gMap[43].FleetNr, SHIP_FIGHTER), c.after);
    EXPECT_EQ(Ships(f, SHIP_FIGHTER), c.back);
    if (c.moved) {
      // The merged fleet gets the range the newcomers have left, 3 - 2 = 1 after two steps,
      // although the fighters already there had 3.
      EXPECT_EQ(gFleet[gMap[43].FleetNr].Range[SHIP_FIGHTER], 3 - c.steps);
      EXPECT_EQ(gSelectedMapNr, 43);
    }
  }
}

TEST(Fleets, MoveStepUsesRangeAndPath) {
  MakeWorld();
  int16_t f = PutFleet(41, 0, 1, 4, 0);
  SetPath(f, {DIR_EAST, DIR_EAST, DIR_EAST});
  LeaveGarrison(f);
  // Both steps are charged at once: colonisers 2 - 2 = 0, fighters 3 - 2 = 1, and the absent
  // bombers stay at NO_RANGE. Two directions leave the front of the path, so one of three remains.
  MoveStep(f, 43, 2);
  EXPECT_EQ(gFleet[f].MapNr, 43);
  EXPECT_EQ(gMap[43].FleetNr, f);
  EXPECT_EQ(gFleet[f].Range[SHIP_COLONISER], 0);
  EXPECT_EQ(gFleet[f].Range[SHIP_FIGHTER], 1);
  EXPECT_EQ(gFleet[f].Range[SHIP_BOMBER], NO_RANGE);
  EXPECT_EQ(gFleet[f].MovesLeft, 0);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 1);
  EXPECT_EQ(gSelectedMapNr, 43);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Fleets, GetNextMapNr) {
  // The count is an index into the path, so 0 means the cell after the first step. A count past
  // the end is cut to the last step, a negative one gives the fleet's own cell, and an unknown
  // direction such as 7 is skipped. Leaving the map gives -1, as the fifth step north-west does
  // from cell 41.
  struct Case {
    std::vector<int16_t> path;
    int count;
    int16_t want;
    const char* logged;  // "" for nothing
    // clang-format off
  } cases[] = {
      {{DIR_EAST, DIR_SOUTH_EAST, DIR_EAST}, 0, 42, ""},
      {{DIR_EAST, DIR_SOUTH_EAST, DIR_EAST}, 2, 53, ""},
      {{DIR_EAST, DIR_SOUTH_EAST, DIR_EAST}, 5, 53,
       "* Warning: GetNextMapNr() #3: count>(gFleet[fleetnr].ListDirection.NrElem-1) ! "
       "(fleetnr=0, count=5)\n"},
      {{DIR_EAST}, -1, 41, "* Warning: GetNextMapNr() #2: count<0 ! (fleetnr=0, count=-1)\n"},
      {{DIR_EAST, 7, DIR_EAST}, 2, 43, "* Warning: GetNextMapNr() #5: hib"},
      {{DIR_NORTH_WEST, DIR_NORTH_WEST, DIR_NORTH_WEST, DIR_NORTH_WEST, DIR_NORTH_WEST}, 4, -1, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    CapturedLog log;
    MakeWorld();
    // The first fleet of a fresh world gets slot 0, which the expected log texts rely on.
    int16_t f = PutFleet(41, 0, 0, 3, 0);
    SetPath(f, c.path);
    EXPECT_EQ(GetNextMapNr(f, c.count), c.want) << c.count;
    if (*c.logged) {
      EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    } else {
      EXPECT_EQ(log.Text().find("GetNextMapNr"), std::string::npos) << log.Text();
    }
  }
}

TEST(Fleets, GetNextMapNrOfAFleetOffTheMap) {
  CapturedLog log;
  MakeWorld();
  int16_t f = PutFleet(41, 0, 0, 3, 0);
  // Deleting sets the slot's MapNr to -1, so there is no cell to start counting from.
  DeleteFleet(f);
  EXPECT_EQ(GetNextMapNr(f, 0), -1);
  EXPECT_NE(log.Text().find("*** Error: GetNextMapNr() #1: gFleet[fleetnr].MapNr nem lehet -1 "
                            "(fleetnr=0, count=0)\n"),
            std::string::npos);
}

TEST(Fleets, RefreshFleetsRestoresRangesWithBonuses) {
  struct Case {
    int credo;
    bool boosters;
    int range[SHIP_TYPES];
  } cases[] = {
      {CREDO_EXPANSIONIST, false, {2, 3, 2}},
      {CREDO_JACK_OF_ALL_TRADES, false, {3, 4, 3}},
      {CREDO_EXPANSIONIST, true, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    MakeWorld(c.credo);
    // The bonus is fixed here so that the expected ranges do not depend on the loaded parameters.
    // The boosters lift colonisers and bombers from 2 to 3 and leave fighters at 3, while the
    // jack-of-all-trades credo adds one to all three types.
    gParam.transportboostersbonus = 1;
    if (c.boosters) GiveResearchTrait(0, RTRAIT_TRANSPORT_BOOSTERS);
    int16_t idle = PutFleet(41, 0, 2, 5, 1);
    int16_t planned = PutFleet(45, 0, 0, 5, 0);
    int16_t enemy = PutFleet(60, 1, 0, 5, 0);
    for (int16_t f : {idle, planned, enemy}) {
      for (int t = 0; t < SHIP_TYPES; t++) {
        // Types the fleet lacks must keep NO_RANGE; a 0 would count as a ship that cannot move.
        if (gFleet[f].NrShips[t] > 0) gFleet[f].Range[t] = 0;
      }
      gFleet[f].NrMarked[SHIP_FIGHTER] = 2;
      gFleet[f].MovesLeft = 0;
      gFleet[f].MoveState = MOVE_BLOCKED;
      gFleet[f].AIMark = 1;
      gFleet[f].MarkFlag = 0;
    }
    // The path is the only thing that tells the planned fleet's marks from those of the idle one,
    // and it decides whether RefreshFleets keeps them.
    SetPath(planned, {DIR_EAST});
    RefreshFleets(0);
    for (int t = 0; t < SHIP_TYPES; t++) EXPECT_EQ(gFleet[idle].Range[t], c.range[t]) << t;
    EXPECT_EQ(gFleet[idle].MovesLeft, std::min(c.range[0], c.range[2]));
    EXPECT_EQ(gFleet[idle].NrMarked[SHIP_FIGHTER], 0);     // no path: marks cleared
    EXPECT_EQ(gFleet[planned].NrMarked[SHIP_FIGHTER], 2);  // a planned division is kept
    EXPECT_EQ(gFleet[planned].Range[SHIP_FIGHTER], c.range[SHIP_FIGHTER]);
    for (int16_t f : {idle, planned}) {
      EXPECT_EQ(gFleet[f].MoveState, MOVE_READY);
      EXPECT_EQ(gFleet[f].AIMark, 0);
      EXPECT_EQ(gFleet[f].MarkFlag, 1);
    }
    EXPECT_EQ(gFleet[enemy].Range[SHIP_FIGHTER], 0);  // other players' fleets wait their turn
    EXPECT_EQ(gFleet[enemy].MoveState, MOVE_BLOCKED);
  }
}

// ---- Visibility ----

namespace {

// Cells within `radius` steps of `centre`, counted over the neighbour links.
std::vector<uint8_t> Within(int16_t centre, int radius) {
  // Breadth-first search: -1 means not reached yet, so the first visit to a cell records its
  // shortest distance. The queue grows inside the loop, which is why it is walked by index and not
  // by iterator.
  std::vector<int> steps(gListMap.NrElem, -1);
  std::vector<int16_t> queue{centre};
  steps[centre] = 0;
  for (size_t i = 0; i < queue.size(); i++) {
    for (int16_t n : gMap[queue[i]].Neighbour) {
      if (n == -1 || steps[n] != -1) continue;
      steps[n] = steps[queue[i]] + 1;
      queue.push_back(n);
    }
  }
  std::vector<uint8_t> in(gListMap.NrElem, 0);
  for (int16_t c = 0; c < gListMap.NrElem; c++) in[c] = steps[c] != -1 && steps[c] <= radius;
  return in;
}

std::vector<uint8_t> Union(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size(); i++) a[i] = a[i] || b[i];
  return a;
}

std::vector<uint8_t> VisibleNow() {
  std::vector<uint8_t> v(gListMap.NrElem);
  for (int16_t c = 0; c < gListMap.NrElem; c++) v[c] = gMap[c].Visible;
  return v;
}

std::vector<uint8_t> ReachableNow() {
  std::vector<uint8_t> v(gListMap.NrElem);
  for (int16_t c = 0; c < gListMap.NrElem; c++) v[c] = gMap[c].Reachable;
  return v;
}

// The reachable area as the rules describe it, walked literally: every way of up to n steps
// over visible cells, stopping on (but marking) a cell with another player's fleet.
void FloodReach(std::vector<uint8_t>& out, int16_t cell, int n, int owner) {
  if (!gMap[cell].Visible) return;
  // The cell is marked before the fleet check, so a foreign fleet's cell counts as reachable but
  // nothing is walked from it.
  out[cell] = 1;
  int16_t there = gMap[cell].FleetNr;
  if (there != -1 && gFleet[there].Owner != owner) return;
  if (n == 0) return;
  for (int16_t nb : gMap[cell].Neighbour) {
    // Cells are visited again on purpose. A way that arrives with more steps left may lead further
    // than an earlier one, so skipping marked cells could lose part of the area. The work grows
    // quickly with n, which is fine for the 3 steps used here.
    if (nb != -1) FloodReach(out, nb, n - 1, owner);
  }
}

}  // namespace

TEST(Visibility, PlanetsStationsAndFleetsReveal) {
  MakeWorld();
  SetAllVisible(false);
  int16_t home = CellAt(2, 2);
  int16_t depot = CellAt(6, 7);
  int16_t fuel = CellAt(0, 8);
  PutPlanet(home, PLANET_WATER, SIZE_LARGE, 0, 500);
  int16_t p = PutPlanet(depot, PLANET_LAVA, SIZE_MEDIUM, 0, 300);
  gPlanet[p].Building[1] = BUILDING_SUPPLY_DEPOT;
  gPlanet[p].BuildingDone[1] = 1;
  gPlanet[p].Building[2] = BUILDING_SUPPLY_DEPOT;  // still being built: no sight yet
  int16_t q = PutPlanet(fuel, PLANET_DESERT, SIZE_SMALL, 0, 100);
  gPlanet[q].Trait = PTRAIT_CHEAP_FUEL;
  int16_t station = CellAt(8, 0);
  PutStation(station, 0);
  int16_t scout = CellAt(5, 9);  // odd rows are the long ones
  ASSERT_NE(scout, -1);
  PutFleet(scout, 0, 0, 1, 0);
  // What the other player owns reveals nothing to player 0.
  PutPlanet(CellAt(5, 3), PLANET_WATER, SIZE_LARGE, 1, 500);
  PutFleet(CellAt(7, 4), 1, 0, 4, 0);

  gPlayer[0].ResLevel[RES_PROPULSION] = 2;  // sight 3
  UpdateVisibility();
  // A planet sees as far as the research level allows, 3 here. The finished depot and the
  // cheap-fuel trait each extend that to 5, the station sees 3, and a fleet sees only its own
  // cell.
  std::vector<uint8_t> want = Within(home, 3);
  want = Union(want, Within(depot, 5));
  want = Union(want, Within(fuel, 5));
  want = Union(want, Within(station, 3));
  want = Union(want, Within(scout, 0));
  EXPECT_EQ(VisibleNow(), want);
  for (int16_t c = 0; c < gListMap.NrElem; c++) EXPECT_EQ(gMap[c].Shown, gMap[c].Visible);

  gPlayer[0].ResLevel[RES_PROPULSION] = 10;  // sight 99: the whole map
  UpdateVisibility();
  EXPECT_EQ(VisibleNow(), std::vector<uint8_t>(gListMap.NrElem, 1));
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(Visibility, ComputersDoNotChangeWhatIsShown) {
  MakeWorld();
  SetAllVisible(false);
  PutPlanet(CellAt(2, 2), PLANET_WATER, SIZE_LARGE, 0, 500);
  PutPlanet(CellAt(6, 6), PLANET_LAVA, SIZE_LARGE, 1, 500);
  UpdateVisibility();
  std::vector<uint8_t> shownByHuman(gListMap.NrElem);
  for (int16_t c = 0; c < gListMap.NrElem; c++) shownByHuman[c] = gMap[c].Shown;
  EXPECT_EQ(shownByHuman, Within(CellAt(2, 2), 3));

  gAktPlayerNr = 1;  // a computer player
  UpdateVisibility();
  EXPECT_EQ(VisibleNow(), Within(CellAt(6, 6), 3));
  // Visible follows the player in turn, while Shown keeps what the human last saw, so a computer's
  // turn must not change it.
  for (int16_t c = 0; c < gListMap.NrElem; c++) EXPECT_EQ(gMap[c].Shown, shownByHuman[c]) << c;

  gAktPlayerNr = -1;  // nobody in turn: nothing changes
  UpdateVisibility();
  EXPECT_EQ(VisibleNow(), Within(CellAt(6, 6), 3));
}

// The selected fleet's reach: as far as its steps go over visible cells, onto but never past a
// foreign fleet, past foreign planets, never its own cell.
TEST(Visibility, ReachableCellsOfTheSelectedFleet) {
  struct Case {
    int moves;
    bool enemyFleet, enemyPlanet, ownFleet, blind;
    // clang-format off
  } cases[] = {
      {2, false, false, false, false}, {2, true, false, false, false},
      {2, false, true, false, false},  {3, true, true, true, false},
      {3, true, false, false, true},   {0, false, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeWorld();
    PutPlanet(CellAt(0, 0), PLANET_WATER, SIZE_SMALL, 0, 100);
    gPlayer[0].ResLevel[RES_PROPULSION] = 10;
    int16_t from = CellAt(4, 4);
    int16_t f = PutFleet(from, 0, 0, 5, 0);
    // The range is set together with MovesLeft, because MovesLeft has to match the slowest type of
    // the fleet.
    gFleet[f].Range[SHIP_FIGHTER] = int16_t(c.moves);
    gFleet[f].MovesLeft = int16_t(c.moves);
    if (c.enemyFleet) PutFleet(CellAt(4, 5), 1, 0, 3, 0);
    if (c.enemyPlanet) PutPlanet(CellAt(3, 4), PLANET_LAVA, SIZE_LARGE, 1, 500);
    if (c.ownFleet) PutFleet(CellAt(5, 4), 0, 1, 0, 0);
    // The planet at (0, 0) then no longer sees the cells around (4, 4). The fleet sees only its
    // own cell, so the expected reach is empty despite 3 moves.
    if (c.blind) gPlayer[0].ResLevel[RES_PROPULSION] = 1;  // sight 3 from the far corner
    gSelectedMapNr = from;
    // This call refreshes both the sight and the reach of the selected fleet, so the selection has
    // to be set before it.
    UpdateVisibility();
    std::vector<uint8_t> want(gListMap.NrElem, 0);
    FloodReach(want, from, c.moves, 0);
    // The walk marks its starting cell, but a fleet's own cell does not belong to its reach.
    want[from] = 0;
    EXPECT_EQ(ReachableNow(), want) << c.moves << c.enemyFleet << c.enemyPlanet << c.blind;
    if (c.enemyFleet && !c.blind) {
      EXPECT_TRUE(gMap[CellAt(4, 5)].Reachable);   // it may be attacked
      EXPECT_FALSE(gMap[CellAt(4, 7)].Reachable);  // nothing beyond it in a straight line
    }
    if (c.enemyPlanet) {
      EXPECT_TRUE(gMap[CellAt(2, 4)].Reachable);  // past the planet
    }
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
  // No reach without a selected fleet of the player in turn.
  gSelectedMapNr = CellAt(4, 5);
  UpdateVisibility();
  EXPECT_EQ(ReachableNow(), std::vector<uint8_t>(gListMap.NrElem, 0));
}

#include "game/game_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/random.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "rules/turns.h"
#include "support/economy_test_support.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace {

// Windows as a test sees them: every opening is written down; IsOpen is the test's to set.

enum OpenedKind { HANDOVER, LEVEL_UP, RESEARCH_TRAIT, ELIMINATION, TIP, GAME_OVER };
struct Opened {
  int Kind;
  int Value;
  int PlayerInTurn;
};
std::vector<Opened> gOpened;
bool gWindowOpen = false;

void Note(int kind, int value) { gOpened.push_back({kind, value, int(gAktPlayerNr)}); }

bool IsOpen() { return gWindowOpen; }
void OpenHandover() { Note(HANDOVER, gAktPlayerNr); }
void LevelUp(int field) { Note(LEVEL_UP, field); }
void ResearchTrait(int rtrait) { Note(RESEARCH_TRAIT, rtrait); }
void Elimination(int player) { Note(ELIMINATION, player); }
void Tip(int tip) { Note(TIP, tip); }
void GameOver() { Note(GAME_OVER, gWinnerNr); }
// A battle in which a human takes part is skipped and closed as soon as it allows.
void Upkeep() {
  if (BattleCanSkip()) SkipBattle();
  if (BattleCanClose()) CloseBattle();
}

const GameWindows TEST_WINDOWS = {IsOpen, OpenHandover, LevelUp, ResearchTrait, Elimination,
                                  Tip,    GameOver,     Upkeep,  nullptr,       nullptr};

int CountOpened(int kind) {
  int n = 0;
  for (const Opened& o : gOpened) n += o.Kind == kind ? 1 : 0;
  return n;
}

class GameStep : public ::testing::Test {
 protected:
  void SetUp() override {
    gOpened.clear();
    gWindowOpen = false;
    gComputerPlayer = {nullptr, nullptr};
    SetGameWindows(&TEST_WINDOWS);
  }
  void TearDown() override {
    SetGameWindows(nullptr);
    gComputerPlayer = {nullptr, nullptr};
    ResetLanguage();
  }
};

void ExpectConsistentWorld() { EXPECT_EQ(CheckWorldInvariants(), ""); }

// Runs logic steps while the condition holds, at most `limit`; a human in turn ends his turn
// at once unless `humansWait`. The steps run.
template <typename Cond>
int StepWhile(Cond cond, bool humansWait = false, int limit = 5000) {
  int steps = 0;
  while (cond() && steps < limit) {
    if (!humansWait && IsHumanInTurn() && !gbMoving && !gbBattle) EndHumanTurn();
    GameLogicStep();
    steps++;
  }
  return steps;
}

// ---------------------------------------------------------------------------------------------
// The logic step

TEST_F(GameStep, TheEndOfTheGameIsShownOnceInTheStepThatEndsIt) {
  // The computer in turn (no computer player installed) ends his turn; only he is left alive.
  MakeTurnGame(3, 0);
  BeginGameSession(true);
  ASSERT_EQ(gAktPlayerNr, 0);
  gPlayer[1].Alive = 0;
  gPlayer[2].Alive = 0;
  GameLogicStep();
  EXPECT_TRUE(gGameOver);
  EXPECT_EQ(gWinnerNr, 0);
  ASSERT_EQ(CountOpened(GAME_OVER), 1);
  EXPECT_EQ(gOpened.back().Value, 0);
  for (int i = 0; i < 5; i++) GameLogicStep();  // nothing runs any more
  EXPECT_EQ(CountOpened(GAME_OVER), 1);

  // Ended outside a step: shown by the next one.
  MakeTurnGame(3, 1);
  BeginGameSession(true);
  gOpened.clear();
  gPlayer[0].Alive = 0;
  gPlayer[1].Alive = 0;
  gPlayer[2].Alive = 0;
  NextTurn();
  EXPECT_EQ(CountOpened(GAME_OVER), 0);
  GameLogicStep();
  ASSERT_EQ(CountOpened(GAME_OVER), 1);
  EXPECT_EQ(gOpened.back().Value, -1);

  // A finished game that is loaded is not announced again.
  gOpened.clear();
  BeginGameSession(false);
  GameLogicStep();
  EXPECT_EQ(CountOpened(GAME_OVER), 0);
}

TEST_F(GameStep, HandoverOnlyInHotSeatAndWindowsWaitForEachOther) {
  MakeTurnGame(2, 1);
  BeginGameSession(true);
  GameLogicStep();
  EXPECT_EQ(CountOpened(HANDOVER), 0);  // one human: he simply takes the seat
  EXPECT_EQ(gLastHumanNr, 0);
  EXPECT_EQ(gShowHandover, 0);

  MakeTurnGame(2, 2);
  gOpened.clear();
  BeginGameSession(true);
  EXPECT_TRUE(gbHotSeat);
  EXPECT_EQ(gShowHandover, 1);
  GameLogicStep();
  ASSERT_EQ(CountOpened(HANDOVER), 1);
  EXPECT_EQ(gOpened[0].Value, 0);
  EXPECT_EQ(gLastHumanNr, -1);  // until the window closes

  // While it is open, announcements and tips wait.
  gWindowOpen = true;
  gPlayer[0].LevelUp[RES_WARFARE] = 1;
  for (int i = 0; i < 5; i++) GameLogicStep();
  EXPECT_EQ(CountOpened(LEVEL_UP), 0);
  gWindowOpen = false;
  HandoverClosed();
  EXPECT_EQ(gLastHumanNr, 0);
  EXPECT_EQ(gShowHandover, 0);
  GameLogicStep();
  EXPECT_EQ(CountOpened(LEVEL_UP), 1);

  // The next human is handed the seat in his turn.
  EndHumanTurn();
  GameLogicStep();
  EXPECT_EQ(gAktPlayerNr, 1);
  EXPECT_EQ(gShowHandover, 1);
  GameLogicStep();
  EXPECT_EQ(CountOpened(HANDOVER), 2);
  EXPECT_EQ(gOpened.back().Value, 1);
}

void LoadTurnLanguage() {
  std::string dir = ScratchDirNamed(".turn-lang");
  WriteFile(dir + "/lang/lang_eng.txt",
            "turn=Turn\n"
            "industry=Industry\n"
            "warfare=Warfare\n"
            "biotech2=Biotech II\n"
            "log_researchlevelup=Research: level %d in %s.\n"
            "log_rtrait_unlocked=New research trait: %s.\n"
            "tip=First tip\n"
            "tip=Second tip\n"
            "tip=Third tip\n");
  ChangeDir cd(dir);
  ResetLanguage();
  LoadLanguage("eng");
}

TEST_F(GameStep, AnnouncementsOneAtATimeWithTheirLogLines) {
  LoadTurnLanguage();
  MakeTurnGame(2, 1);
  BeginGameSession(true);
  WideLog(0);
  Player& p = gPlayer[0];
  p.ResLevel[RES_INDUSTRY] = 3;
  p.ResLevel[RES_WARFARE] = 4;
  p.LevelUp[RES_WARFARE] = 1;
  p.LevelUp[RES_INDUSTRY] = 1;
  p.RTrait[3] = RTRAIT_BIOTECH_2;
  p.RTraitNotice[3] = 1;
  GameLogicStep();
  GameLogicStep();
  GameLogicStep();
  ASSERT_EQ(gOpened.size(), 3u);
  EXPECT_EQ(gOpened[0].Kind, LEVEL_UP);
  EXPECT_EQ(gOpened[0].Value, RES_INDUSTRY);
  EXPECT_EQ(gOpened[1].Value, RES_WARFARE);
  EXPECT_EQ(gOpened[2].Kind, RESEARCH_TRAIT);
  EXPECT_EQ(gOpened[2].Value, RTRAIT_BIOTECH_2);
  EXPECT_FALSE(p.LevelUp[RES_INDUSTRY] || p.LevelUp[RES_WARFARE] || p.RTraitNotice[3]);
  // The turn's events stand under one header.
  EXPECT_EQ(LogText(0),
            "$2Turn 1:$$\nResearch: level 3 in Industry. \n\n"
            "Research: level 4 in Warfare. \n\n"
            "New research trait: Biotech II. \n");

  // A computer player's flags are never announced.
  NextTurn();
  gPlayer[1].LevelUp[RES_INDUSTRY] = 1;
  GameLogicStep();
  EXPECT_EQ(gOpened.size(), 3u);
}

TEST_F(GameStep, TipOfTheDayIsDrawnByTheRules) {
  LoadTurnLanguage();
  ASSERT_EQ(gNrTips, 3);
  MakeTurnGame(2, 1);
  gPlayer[0].ShowTips = 1;
  BeginGameSession(true);
  SRand(4242);
  const int expected = Rand() % 3;
  SRand(4242);
  GameLogicStep();
  ASSERT_EQ(CountOpened(TIP), 1);
  EXPECT_EQ(gOpened.back().Value, expected);
  EXPECT_EQ(gPlayer[0].ShowTips, 0);

  // Without tips the option is used up without a draw.
  ResetLanguage();
  MakeTurnGame(2, 1);
  gPlayer[0].ShowTips = 1;
  BeginGameSession(true);
  uint32_t before = RandState();
  GameLogicStep();
  EXPECT_EQ(gPlayer[0].ShowTips, 0);
  EXPECT_EQ(RandState(), before);
  EXPECT_EQ(CountOpened(TIP), 1);
}

TEST_F(GameStep, EliminationInAComputersTurnIsAnnouncedInTheNextHumanTurn) {
  MakeTurnGame(3, 1);
  // Player 1's bombers stand over player 2's only planet, which they will empty.
  const int16_t victim = gPlayer[2].HomePlanetNr;
  gPlanet[victim].Population = 100;
  PutFleet(gPlanet[victim].MapNr, 1, 0, 0, 50);
  int16_t stray = PutFleet(CellAt(8, 8), 2, 0, 4, 0);
  ASSERT_NE(stray, -1);
  BeginGameSession(true);  // game turn 0: no bombing yet
  StepWhile([] { return gTurnNr == 0; });
  ASSERT_EQ(gAktPlayerNr, 0);
  ASSERT_EQ(gTurnNr, 1);
  gOpened.clear();

  // Player 0 ends his turn; player 1 (a computer) bombs at his turn start, and in the same step
  // player 2 leaves the game without a window; the computer's turn ends (no computer player
  // installed) and player 2 is passed.
  EndHumanTurn();
  GameLogicStep();
  EXPECT_EQ(gPlayer[2].Alive, 0);
  EXPECT_EQ(gPlayer[2].JustDied, 1);
  EXPECT_EQ(gMap[CellAt(8, 8)].FleetNr, -1);  // his fleets are gone
  EXPECT_EQ(CountOpened(ELIMINATION), 0);
  EXPECT_EQ(gAktPlayerNr, 0);  // 1 ended at once, 2 was passed
  EXPECT_EQ(gTurnNr, 2);

  GameLogicStep();
  ASSERT_EQ(CountOpened(ELIMINATION), 1);
  EXPECT_EQ(gOpened.back().Value, 2);
  EXPECT_EQ(gOpened.back().PlayerInTurn, 0);
  EXPECT_EQ(gPlayer[2].JustDied, 0);
  EXPECT_FALSE(gGameOver);
  ExpectConsistentWorld();
}

TEST_F(GameStep, TwoPlayersDyingInAComputersTurnBothLeaveTheGame) {
  MakeTurnGame(4, 1);
  BeginGameSession(true);
  NextTurn();
  ASSERT_EQ(gAktPlayerNr, 1);
  gPlayer[2].JustDied = 1;
  gPlayer[3].JustDied = 1;
  TurnSequenceStep();
  TurnSequenceStep();
  EXPECT_EQ(gPlayer[2].Alive, 0);
  EXPECT_EQ(gPlayer[3].Alive, 0);
  EXPECT_EQ(NrAlivePlayers(), 2);
  // Both are announced in the human's turn, one per step, lowest first.
  NextTurn();
  ASSERT_EQ(gAktPlayerNr, 0);
  GameLogicStep();
  GameLogicStep();
  ASSERT_EQ(CountOpened(ELIMINATION), 2);
  EXPECT_EQ(gOpened[gOpened.size() - 2].Value, 2);
  EXPECT_EQ(gOpened.back().Value, 3);
}

TEST_F(GameStep, WhenTheLastHumanDiesTheMapIsShownAndNoHandoverFollows) {
  MakeTurnGame(4, 2);
  BeginGameSession(true);
  ASSERT_TRUE(gbHotSeat);
  gPlayer[0].Alive = 0;  // eliminated earlier
  NextTurn();
  NextTurn();
  ASSERT_EQ(gAktPlayerNr, 2);
  gPlayer[1].JustDied = 1;
  gOpened.clear();
  GameLogicStep();
  EXPECT_EQ(gPlayer[1].Alive, 0);
  EXPECT_EQ(gNoHumanLeft, 1);
  EXPECT_EQ(gShowHandover, 0);
  // The computers play on between themselves; nobody is handed a seat.
  for (int i = 0; i < 20; i++) GameLogicStep();
  EXPECT_GT(gTurnNr, 3);
  EXPECT_EQ(CountOpened(HANDOVER), 0);
  EXPECT_EQ(CountOpened(ELIMINATION), 0);
  EXPECT_EQ(gShowHandover, 0);
  EXPECT_EQ(gNoHumanLeft, 1);
  EXPECT_FALSE(gGameOver);
}

TEST_F(GameStep, EndingATurnMovesTheFleetsWithPathsOneAtATimeInListOrder) {
  MakeTurnGame(2, 1);
  gPlayer[0].ResLevel[RES_PROPULSION] = 10;
  BeginGameSession(true);
  ASSERT_EQ(gAktPlayerNr, 0);
  ASSERT_NE(PutFleet(CellAt(6, 6), MONSTER_PLAYER, 0, 1, 0), -1);
  struct Order {
    int fromRow, fromCol, toRow, toCol;
  };
  const Order orders[] = {{3, 1, 3, 4}, {4, 4, 6, 6}, {5, 1, 8, 1}};
  std::vector<int16_t> fleets;
  for (const Order& o : orders) {
    int16_t f = PutFleet(CellAt(o.fromRow, o.fromCol), 0, 0, 20, 0);
    ASSERT_NE(f, -1);
    fleets.push_back(f);
    gSelectedMapNr = gFleet[f].MapNr;
    gFleet[f].TargetMapNr = CellAt(o.toRow, o.toCol);
    ASSERT_GT(PlanPath(), 0);
  }
  int16_t idle = PutFleet(CellAt(8, 8), 0, 0, 2, 0);
  ASSERT_TRUE(EndHumanTurn());

  std::vector<int16_t> moved;  // the moving fleet, each time it changes
  bool battleSeen = false;
  StepWhile(
      [&] {
        if (gbMoving && (moved.empty() || moved.back() != gMovingFleetNr)) {
          moved.push_back(int16_t(gMovingFleetNr));
        }
        if (gbBattle) {
          battleSeen = true;
          EXPECT_EQ(gMovingFleetNr, fleets[1]);  // nothing else starts while it fights
        }
        return gTurnNr == 0;
      },
      true);
  EXPECT_EQ(moved, fleets);
  EXPECT_TRUE(battleSeen);
  EXPECT_EQ(gMap[CellAt(3, 4)].FleetNr, fleets[0]);
  EXPECT_EQ(gMap[CellAt(6, 6)].FleetNr, fleets[1]);  // won its way onto the monster's cell
  EXPECT_EQ(gMap[CellAt(8, 1)].FleetNr, fleets[2]);
  EXPECT_EQ(gMap[CellAt(8, 8)].FleetNr, idle);
  EXPECT_EQ(gPlayer[MONSTER_PLAYER].NrShips[SHIP_FIGHTER], 0);
  // The turn passed (player 1, a computer without a computer player, ends at once).
  EXPECT_EQ(gAktPlayerNr, 0);
  EXPECT_EQ(gTurnNr, 1);
  EXPECT_EQ(gbAutoMove, 0);
  ExpectConsistentWorld();
}

TEST_F(GameStep, AComputerPlayerPlaysThroughItsCallPoint) {
  static int turnStarts, steps;
  turnStarts = 0;
  steps = 0;
  gComputerPlayer.TurnStart = [] { turnStarts++; };
  gComputerPlayer.Step = [] {
    if (++steps % 3 == 0) NextTurn();
  };
  MakeTurnGame(3, 1);
  BeginGameSession(true);
  EXPECT_EQ(turnStarts, 1);  // every turn, the human's too
  EndHumanTurn();
  GameLogicStep();  // the human's turn ends; player 1's step 1
  EXPECT_EQ(gAktPlayerNr, 1);
  GameLogicStep();
  GameLogicStep();  // step 3 ends his turn
  EXPECT_EQ(gAktPlayerNr, 2);
  EXPECT_EQ(turnStarts, 3);
  gbGamePaused = 1;  // a menu panel holds the game: the computer waits
  GameLogicStep();
  EXPECT_EQ(steps, 3);
  gbGamePaused = 0;
  for (int i = 0; i < 3; i++) GameLogicStep();
  EXPECT_EQ(gAktPlayerNr, 0);
  EXPECT_EQ(gTurnNr, 1);
}

}  // namespace

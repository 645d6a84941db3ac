/*
 * Runs the game's logic without a screen. The driver hands the logic step a table of window
 * functions that note each event in gHeadless and answer at once, and a clock derived from the
 * number of steps run, so a run does not depend on real time. Attaching resets the driver before
 * the session begins, because the first turn may already open windows. After that the caller steps
 * the game by HeadlessStep or RunHeadless and detaches at the end. The state sits in the single
 * gHeadless, so one game can be driven at a time.
 */
#include "game/headless.h"

#include <cstring>

#include "ai/execution.h"
#include "app/clock.h"
#include "app/random.h"
#include "data/language.h"
#include "data/names.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "game/game_step.h"
#include "game/orders.h"
#include "rules/battle.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "rules/turns.h"

HeadlessDriver gHeadless;

namespace {

// ---------------------------------------------------------------------------------------------
// Windows: recorded, then closed at once.

void Record(int kind, int value) {
  // Counted before the limit is tested, so the counts stay exact after the record array is full.
  gHeadless.WindowCount[kind]++;
  if (gHeadless.NrRecorded >= HEADLESS_WINDOW_RECORDS) return;
  HeadlessWindow& w = gHeadless.Recorded[gHeadless.NrRecorded++];
  w.Kind = int8_t(kind);
  w.PlayerInTurn = int8_t(gAktPlayerNr);
  w.Value = int16_t(value);
  w.TurnNr = gTurnNr;
  w.Step = gHeadless.Steps;
}

bool NoWindowOpen() { return false; }
void OpenHandover() {
  Record(HWIN_HANDOVER, gAktPlayerNr);
  HandoverClosed();
}
void AnnounceLevelUp(int field) { Record(HWIN_LEVEL_UP, field); }
void AnnounceResearchTrait(int rtrait) { Record(HWIN_RESEARCH_TRAIT, rtrait); }
void AnnounceElimination(int player) { Record(HWIN_ELIMINATION, player); }
void ShowTip(int tip) { Record(HWIN_TIP, tip); }
void GameOver() { Record(HWIN_GAME_OVER, gWinnerNr); }

// A battle with a human side opens its window: skip the animation at once and close the window
// as soon as the outcome is known.
void BattleWindowUpkeep() {
  if (!gbBattle) {
    gHeadless.BattleOpen = 0;
    return;
  }
  // The upkeep comes round in every step, so BattleOpen makes one record per battle; it is cleared
  // once gbBattle has dropped.
  if (!BattleWindowWanted()) return;
  if (!gHeadless.BattleOpen) {
    gHeadless.BattleOpen = 1;
    Record(HWIN_BATTLE, gBattleInfo.SidePlayerNr[SIDE_DEFENDER]);
  }
  if (BattleCanSkip()) SkipBattle();
  if (BattleCanClose()) CloseBattle();
}

// The human in turn acts when nothing else is going on.
void HumanCommands() {
  if (gbMoving || gbBattle || gbAutoMove || gbHumanTurnStart) return;
  if (gHeadless.HumanTurn) {
    gHeadless.HumanTurn(gAktPlayerNr);
  } else {
    EndHumanTurn();
  }
}

// The entries are positional and several share one signature, so a swapped pair would compile
// unnoticed. Keep them in the field order of GameWindows.
const GameWindows HEADLESS_WINDOWS = {
    NoWindowOpen, OpenHandover, AnnounceLevelUp,    AnnounceResearchTrait, AnnounceElimination,
    ShowTip,      GameOver,     BattleWindowUpkeep, HumanCommands,         nullptr,
};

double HeadlessTime() { return gHeadless.Clock; }

void ResetDriver() {
  // The caller's function outlives the wipe, so it may be set before the game is started.
  HumanTurnFunction human = gHeadless.HumanTurn;
  memset(&gHeadless, 0, sizeof gHeadless);
  gHeadless.HumanTurn = human;
  SetTimeSource(HeadlessTime);
  SetGameWindows(&HEADLESS_WINDOWS);
}

// ---------------------------------------------------------------------------------------------
// Human orders

bool OwnFleetInTurn(int16_t fleet) {
  return IsHumanInTurn() && fleet >= 0 && fleet < MAX_FLEETS && gFleet[fleet].MapNr != -1 &&
         gFleet[fleet].Owner == gAktPlayerNr;
}

}  // namespace

void LoadHeadlessData() {
  ReadPakIndex();
  LoadParameters();
  LoadPlanetNames();
  LoadPlayerNames();
  ResetLanguage();
  LoadLanguage("eng");
  InstallComputerPlayers();
}

bool PickHeadlessSetup(GameSetup* setup, uint32_t seed, int humans, int computers) {
  SRand(seed);
  ResetPlayerNameUse();
  if (!SetupPlayers(humans, computers)) return false;
  ReadGameSetup(setup);
  return true;
}

bool StartHeadlessGame(uint32_t seed, const GameSetup& setup) {
  // Generator and name use are both reset, so an earlier game in the same process does not
  // influence this one.
  SRand(seed);
  ResetPlayerNameUse();
  if (!StartGame(setup)) return false;
  AttachHeadless(true);
  return true;
}

void AttachHeadless(bool freshGame) {
  ResetDriver();
  BeginGameSession(freshGame);
}

void DetachHeadless() {
  SetGameWindows(nullptr);
  SetTimeSource(nullptr);
}

void HeadlessStep() {
  fStepFraction = 1;
  fStepTime = float(LOGIC_STEP_LENGTH);
  GameLogicStep();
  gHeadless.Steps++;
  // Multiplied instead of summed up, so rounding errors do not pile up: 250 steps of 0.01 s give
  // 2.5 s.
  gHeadless.Clock = double(gHeadless.Steps) * LOGIC_STEP_LENGTH;
}

HeadlessStop RunHeadless(int32_t gameTurns, int64_t maxSteps) {
  // Called in turn 5 with gameTurns 3, the run stops when turn 8 begins. With both limits 0 it
  // ends with the game.
  const int32_t lastTurn = gTurnNr + gameTurns;
  for (int64_t steps = 0;; steps++) {
    if (gGameOver) return HEADLESS_GAME_OVER;
    if (gameTurns > 0 && gTurnNr >= lastTurn) return HEADLESS_TURNS_DONE;
    if (maxSteps > 0 && steps >= maxSteps) return HEADLESS_STEP_LIMIT;
    HeadlessStep();
  }
}

int HumanPlanMove(int16_t fleet, int16_t target) {
  if (!OwnFleetInTurn(fleet)) return -1;
  Selection what;
  // PlanPath takes no fleet, so the fleet's cell is made the selected one first.
  if (OrderSelectCell(gFleet[fleet].MapNr, &what) != ORDER_DONE) return -1;
  gFleet[fleet].TargetMapNr = target;
  return PlanPath();
}

bool HumanEndTurn() { return EndHumanTurn(); }

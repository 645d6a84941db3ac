#include "game/game_step.h"

#include <cstdio>

#include "app/random.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/game_effects.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "world/display_names.h"
#include "world/world.h"

namespace {

const GameWindows* gWindows = nullptr;
bool gbGameOverShown = false;  // the end of this game has been shown

bool WindowOpen() { return gWindows && gWindows->IsOpen && gWindows->IsOpen(); }

// The first fleet of the player in turn that still has a planned path to go.
int16_t NextAutoMoveFleet() {
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    const Fleet& fleet = gFleet[f];
    if (fleet.Owner == gAktPlayerNr && fleet.MoveState == 0 && fleet.ListDirection.NrElem > 0 &&
        fleet.MovesLeft > 0) {
      return f;
    }
  }
  return -1;
}

// After the end-turn control the fleets with paths move one by one; then the turn passes.
void AutoMoveStep() {
  if (gbMoving || gbBattle || !gbAutoMove) return;
  int16_t f = NextAutoMoveFleet();
  if (f == -1) {
    gbAutoMove = 0;
    GameSound(SND_END_TURN);
    NextTurn();
    return;
  }
  gMovingFleetNr = f;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  gSelectedMapNr = gFleet[f].MapNr;
  gFleet[f].MoveState = 1;
}

void HandoverStep() {
  if (!gbHumanTurnStart || WindowOpen()) return;
  gbHumanTurnStart = 0;
  if (gbHotSeat && gWindows && gWindows->OpenHandover) {
    gWindows->OpenHandover();
    return;
  }
  HandoverClosed();
}

void LogAnnouncement(int player, const char* text) {
  GameSound(SND_RESEARCH_COMPLETE);
  AddPlayerMessage(player, text);
}

void AnnounceLevelUp(int player, int field) {
  char text[MESSAGE_MAX_TEXT + 1];
  snprintf(text, sizeof text, LangText(TXT_log_researchlevelup), int(gPlayer[player].ResLevel[field]),
           ResearchFieldName(field));
  LogAnnouncement(player, text);
  if (gWindows && gWindows->AnnounceLevelUp) gWindows->AnnounceLevelUp(field);
}

void AnnounceResearchTrait(int player, int group) {
  int rtrait = gPlayer[player].RTrait[group];
  const char* name = ResearchTraitName(rtrait);
  char text[MESSAGE_MAX_TEXT + 1];
  snprintf(text, sizeof text, LangText(TXT_log_rtrait_unlocked), name);
  LogAnnouncement(player, text);
  if (gWindows && gWindows->AnnounceResearchTrait) gWindows->AnnounceResearchTrait(rtrait);
}

// At most one announcement per step: level-ups first, then research traits.
void AnnouncementStep() {
  const int player = gAktPlayerNr;
  if (!IsHumanInTurn() || WindowOpen()) return;
  Player& p = gPlayer[player];
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    if (!p.LevelUp[f]) continue;
    p.LevelUp[f] = 0;
    AnnounceLevelUp(player, f);
    return;
  }
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    if (!p.RTraitNotice[g]) continue;
    p.RTraitNotice[g] = 0;
    AnnounceResearchTrait(player, g);
    return;
  }
}

void DefenceStep() {
  if (WindowOpen() || !gbDefencePending) return;
  PlanetDefence();
  gbDefencePending = 0;
}

// The player to handle: with a human in turn the lowest one waiting for his announcement;
// otherwise the lowest one not yet taken out of the game. (Picking only the lowest with
// JustDied would, in a computer's turn, keep a second dead player alive until a human's turn,
// and for ever when no human is left.)
int NextEliminated(bool announce) {
  for (int p = 0; p < TurnOrderSlots(); p++) {
    if (gPlayer[p].JustDied && (announce || gPlayer[p].Alive)) return p;
  }
  return -1;
}

void EliminationStep() {
  if (WindowOpen()) return;
  const bool announce = IsHumanInTurn();
  const int player = NextEliminated(announce);
  if (player < 0) return;
  if (announce) {
    gPlayer[player].JustDied = 0;
    if (gWindows && gWindows->AnnounceElimination) gWindows->AnnounceElimination(player);
  }
  gPlayer[player].Alive = 0;
  if (NrAlivePlayers() <= 1) gNoHumanLeft = 1;
  // The last human gone: the whole map is shown and nobody needs the seat handed over.
  if (NoHumanAlive()) {
    gNoHumanLeft = 1;
    gShowHandover = 0;
  }
  RemovePlayerFleets(player);
}

void TipStep() {
  const int player = gAktPlayerNr;
  if (!IsHumanInTurn() || !gPlayer[player].ShowTips || WindowOpen()) return;
  gPlayer[player].ShowTips = 0;
  if (gNrTips <= 0) return;
  int tip = Rand() % gNrTips;
  if (gWindows && gWindows->ShowTip) gWindows->ShowTip(tip);
}

// The game ends inside the end of a turn (NextTurn); the window follows in the same step.
void GameOverStep() {
  if (!gGameOver || gbGameOverShown) return;
  gbGameOverShown = true;
  if (gWindows && gWindows->GameOver) gWindows->GameOver();
}

}  // namespace

void SetGameWindows(const GameWindows* windows) { gWindows = windows; }

void HandoverClosed() {
  if (IsHumanInTurn()) gLastHumanNr = gAktPlayerNr;
  gShowHandover = 0;
}

void BeginGameSession(bool freshGame) {
  gbGameOverShown = gGameOver != 0;  // a finished game that is loaded is not announced again
  gbAutoMove = 0;
  gbGamePaused = 0;
  gbDefencePending = 0;
  gbHumanTurnStart = 0;
  gbMoving = 0;
  ResetBattle();
  int humans = 0;
  for (int p = 0; p < TurnOrderSlots(); p++) humans += gPlayer[p].IsHuman ? 1 : 0;
  gbHotSeat = humans > 1;
  if (freshGame) {
    gTurnPos = -1;
    gAktPlayerNr = -1;
    NextTurn();
    return;
  }
  gbHumanTurnStart = 1;
  gShowHandover = 1;
  // A loaded game continues a turn: the computer player in turn starts it over.
  if (gComputerPlayer.TurnStart) gComputerPlayer.TurnStart();
}

void TurnSequenceStep() {
  if (gbGamePaused || gGameOver) return;
  AutoMoveStep();
  if (gGameOver) return;
  HandoverStep();
  AnnouncementStep();
  DefenceStep();
  EliminationStep();
  TipStep();
}

void MoveAndBattleStep() {
  if (gbGamePaused || gGameOver) return;
  if (gbMoving) Update_Move();
  UpdateBattle();
}

void PlayerInTurnStep() {
  if (gGameOver || !IsTurnPlayer(gAktPlayerNr)) return;
  if (gPlayer[gAktPlayerNr].IsHuman) {
    if (gWindows && gWindows->HumanCommands) gWindows->HumanCommands();
    return;
  }
  if (gbGamePaused) return;
  if (gComputerPlayer.Step) {
    gComputerPlayer.Step();
  } else if (!gbMoving && !gbBattle) {
    NextTurn();
  }
}

void GameLogicStep() {
  TurnSequenceStep();
  if (gWindows && gWindows->Upkeep) gWindows->Upkeep();
  MoveAndBattleStep();
  if (gWindows && gWindows->MenuWork) gWindows->MenuWork();
  PlayerInTurnStep();
  GameOverStep();
}

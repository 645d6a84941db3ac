#include "rules/turns.h"

#include <cstdio>

#include "app/random.h"
#include "audio/sound.h"
#include "data/language.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "rules/research.h"
#include "world/newgame.h"
#include "world/world.h"

uint8_t gbAutoMove = 0;
uint8_t gbHumanTurnStart = 0;
uint8_t gbHotSeat = 0;
uint8_t gbDefencePending = 0;
uint8_t gbGamePaused = 0;
ComputerPlayer gComputerPlayer = {nullptr, nullptr};

// The names of the research fields and traits follow their numbers in the language table.
static_assert(TXT_industry - TXT_environment == RES_INDUSTRY && TXT_empire - TXT_environment == RES_EMPIRE,
              "research field names");
static_assert(TXT_androidworkers3 - TXT_plannedliving1 == RTRAIT_ANDROID_WORKERS_3 &&
                  TXT_desertsurvival - TXT_plannedliving1 == RTRAIT_DESERT_SURVIVAL,
              "research trait names");

namespace {

const GameWindows* gWindows = nullptr;

bool WindowOpen() { return gWindows && gWindows->IsOpen && gWindows->IsOpen(); }

bool IsTurnPlayer(int player) { return player >= 0 && player < MAX_PLAYERS; }

// Entries of gTurnOrder in use.
int TurnSlots() { return gNrPlayers < 0 ? 0 : gNrPlayers < MAX_PLAYERS ? gNrPlayers : MAX_PLAYERS; }

bool HumanInTurn(int player) {
  return IsTurnPlayer(player) && gPlayer[player].IsHuman && gPlayer[player].Alive;
}

// ---------------------------------------------------------------------------------------------
// NextTurn

void KeepView(int player) {
  Player& p = gPlayer[player];
  p.LastMapNr = int16_t(gSelectedMapNr);
  p.CameraX = int16_t(gCameraX);
  p.CameraY = int16_t(gCameraY);
}

// The highest-numbered alive player wins; nobody (-1) when none is left.
void EndGame() {
  gGameOver = 1;
  gWinnerNr = -1;
  for (int p = 0; p < TurnSlots(); p++) {
    if (gPlayer[p].Alive) gWinnerNr = p;
  }
  gbAutoMove = 0;
  if (gWindows && gWindows->GameOver) gWindows->GameOver();
}

// Once per game turn, when the turn order starts over.
void BeginGameTurn() {
  ResetTurnOrder();
  AgeAnomalies();
  for (int p = 0; p < TurnSlots(); p++) gPlayer[p].BattlesWon = 0;
  gTurnNr++;
}

// The next alive player of the turn order; NrAlivePlayers ≥ 2 guarantees one is found.
void AdvanceToNextPlayer() {
  do {
    gTurnPos++;
    if (gTurnPos < 0) gTurnPos = 0;
    if (gTurnPos >= TurnSlots()) BeginGameTurn();
    gAktPlayerNr = gTurnOrder[gTurnPos];
  } while (!IsTurnPlayer(gAktPlayerNr) || !gPlayer[gAktPlayerNr].Alive);
}

// Production, construction, research and bombing start with the second game turn.
void RunTurnStartRules(int player) {
  if (gTurnNr >= 1) {
    AdvanceModules();
    UpdateAnomalies();
    BombPlanets();
    Produce();
    DistributeResearch();
    AdvanceConstruction();
    RefreshFleets(player);
    ApplyGrowth();
  } else {
    UpdateAnomalies();
  }
  UpdateGrowth();
}

// A cell the player may find selected at the start of his turn.
bool MaySelect(int player, int16_t cell) {
  if (!IsCell(cell)) return false;
  const MapCell& c = gMap[cell];
  if (c.PlanetNr != -1) {
    int owner = gPlanet[c.PlanetNr].Owner;
    if (owner == player || owner == -1) return true;
  }
  if (c.StationNr != -1 && gStation[c.StationNr].Owner == player) return true;
  if (c.FleetNr != -1 && gFleet[c.FleetNr].Owner == player) return true;
  return c.AnomalyNr != -1;
}

void SelectForTurnStart(int player) {
  Player& p = gPlayer[player];
  if (p.LastMapNr != -1) {
    gSelectedMapNr = MaySelect(player, p.LastMapNr) ? p.LastMapNr : -1;
    return;
  }
  gSelectedMapNr = -1;
  if (!IsPlanet(p.HomePlanetNr)) return;
  int16_t home = gPlanet[p.HomePlanetNr].MapNr;
  gSelectedMapNr = home;
  int32_t x = p.CameraX, y = p.CameraY;
  CentreViewOnCell(home, &x, &y);
  p.CameraX = int16_t(x);
  p.CameraY = int16_t(y);
}

void BeginPlayerTurn(int player) {
  gbHumanTurnStart = 0;  // a human's turn that ended before its hand-over leaves nothing behind
  RunTurnStartRules(player);
  SelectForTurnStart(player);
  if (gComputerPlayer.TurnStart) gComputerPlayer.TurnStart();
  UpdateVisibility();
  if (gSelectedMapNr >= 0 && (!IsCell(int16_t(gSelectedMapNr)) || !gMap[gSelectedMapNr].Visible)) {
    gSelectedMapNr = -1;
  }
  UpdateMaxPlanets(player);
  UpdateMaxShips(player);
  UpdatePlayerForecast(player);
  if (gPlayer[player].IsHuman) {
    gbHumanTurnStart = 1;
    if (gLastHumanNr != player) gShowHandover = 1;
    gCameraX = gPlayer[player].CameraX;
    gCameraY = gPlayer[player].CameraY;
  }
  gbDefencePending = 1;
  gbAutoMove = 0;
  if (NoHumanAlive()) {
    gNoHumanLeft = 1;
    gShowHandover = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// The logic step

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
    PlayGameSound(SND_END_TURN);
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
  PlayGameSound(SND_RESEARCH_COMPLETE);
  AddPlayerMessage(player, text);
}

void AnnounceLevelUp(int player, int field) {
  char text[MESSAGE_MAX_TEXT + 1];
  snprintf(text, sizeof text, LangText(TXT_log_researchlevelup), int(gPlayer[player].ResLevel[field]),
           LangText(TextId(TXT_environment + field)));
  LogAnnouncement(player, text);
  if (gWindows && gWindows->AnnounceLevelUp) gWindows->AnnounceLevelUp(field);
}

void AnnounceResearchTrait(int player, int group) {
  int rtrait = gPlayer[player].RTrait[group];
  const char* name = rtrait >= 0 && rtrait < RTRAITS ? LangText(TextId(TXT_plannedliving1 + rtrait)) : "";
  char text[MESSAGE_MAX_TEXT + 1];
  snprintf(text, sizeof text, LangText(TXT_log_rtrait_unlocked), name);
  LogAnnouncement(player, text);
  if (gWindows && gWindows->AnnounceResearchTrait) gWindows->AnnounceResearchTrait(rtrait);
}

// At most one announcement per step: level-ups first, then research traits.
void AnnouncementStep() {
  const int player = gAktPlayerNr;
  if (!HumanInTurn(player) || WindowOpen()) return;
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
  for (int p = 0; p < TurnSlots(); p++) {
    if (gPlayer[p].JustDied && (announce || gPlayer[p].Alive)) return p;
  }
  return -1;
}

void EliminationStep() {
  if (WindowOpen()) return;
  const bool announce = HumanInTurn(gAktPlayerNr);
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
  if (!HumanInTurn(player) || !gPlayer[player].ShowTips || WindowOpen()) return;
  gPlayer[player].ShowTips = 0;
  if (gNrTips <= 0) return;
  int tip = Rand() % gNrTips;
  if (gWindows && gWindows->ShowTip) gWindows->ShowTip(tip);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void SetGameWindows(const GameWindows* windows) { gWindows = windows; }

void HandoverClosed() {
  if (HumanInTurn(gAktPlayerNr)) gLastHumanNr = gAktPlayerNr;
  gShowHandover = 0;
}

void ResetTurnOrder() {
  ShuffleTurnOrder(TurnSlots());
  gTurnPos = 0;
}

int NrAlivePlayers() {
  int alive = 0;
  for (int i = 0; i < TurnSlots(); i++) {
    int p = gTurnOrder[i];
    if (IsTurnPlayer(p) && gPlayer[p].Alive) alive++;
  }
  return alive;
}

bool NoHumanAlive() {
  for (int p = 0; p < TurnSlots(); p++) {
    if (gPlayer[p].Alive && gPlayer[p].IsHuman) return false;
  }
  return true;
}

bool IsHumanInTurn() { return HumanInTurn(gAktPlayerNr); }

void RemovePlayerFleets(int player) {
  int16_t f = FirstInList(gListFleet);
  while (f != -1) {
    int16_t next = NextInList(gListFleet, f);
    if (gFleet[f].Owner == player) {
      int16_t cell = gFleet[f].MapNr;
      DeleteFleet(f);
      ShowFleetExplosion(cell, player);
    }
    f = next;
  }
}

void NextTurn() {
  if (IsTurnPlayer(gAktPlayerNr)) KeepView(gAktPlayerNr);
  if (NrAlivePlayers() <= 1) {
    EndGame();
    return;
  }
  AdvanceToNextPlayer();
  BeginPlayerTurn(gAktPlayerNr);
}

bool EndHumanTurn() {
  if (gGameOver || !HumanInTurn(gAktPlayerNr)) return false;
  gbAutoMove = 1;
  return true;
}

void BeginGameSession(bool freshGame) {
  gbAutoMove = 0;
  gbGamePaused = 0;
  gbDefencePending = 0;
  gbHumanTurnStart = 0;
  gbMoving = 0;
  ResetBattle();
  int humans = 0;
  for (int p = 0; p < TurnSlots(); p++) humans += gPlayer[p].IsHuman ? 1 : 0;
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
}

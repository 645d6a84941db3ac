/*
 * Passes the turn from player to player and runs the rules that open each turn. NextTurn stores
 * the leaving player's view, then either ends the game or moves gTurnPos on to the next alive
 * player and opens his turn. Running past the last slot starts a new game turn with a fresh order
 * and a higher gTurnNr. The gb flags carry state to the code that drives the game: EndHumanTurn
 * only raises gbAutoMove, and the next turn's start clears it.
 */
#include "rules/turns.h"

#include "app/random.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/research.h"
#include "world/world.h"

uint8_t gbAutoMove = 0;
uint8_t gbHumanTurnStart = 0;
uint8_t gbHotSeat = 0;
uint8_t gbDefencePending = 0;
uint8_t gbGamePaused = 0;
// Both pointers are null until a module installs itself, so test them before calling.
ComputerPlayer gComputerPlayer = {nullptr, nullptr};

namespace {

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
  for (int p = 0; p < TurnOrderSlots(); p++) {
    if (gPlayer[p].Alive) gWinnerNr = p;
  }
  gbAutoMove = 0;
}

// Once per game turn, when the turn order starts over.
void BeginGameTurn() {
  ResetTurnOrder();
  AgeAnomalies();
  for (int p = 0; p < TurnOrderSlots(); p++) gPlayer[p].BattlesWon = 0;
  gTurnNr++;
}

// The next alive player of the turn order; NrAlivePlayers ≥ 2 guarantees one is found.
void AdvanceToNextPlayer() {
  // The step comes before the test, so the player who has just finished is left behind. With three
  // slots, position 2 becomes 3, which starts a new game turn at position 0. Dead players are
  // stepped over, possibly across that boundary.
  do {
    gTurnPos++;
    if (gTurnPos < 0) gTurnPos = 0;
    if (gTurnPos >= TurnOrderSlots()) BeginGameTurn();
    gAktPlayerNr = gTurnOrder[gTurnPos];
  } while (!IsTurnPlayer(gAktPlayerNr) || !gPlayer[gAktPlayerNr].Alive);
}

// Production, construction, research and bombing start with the second game turn.
void RunTurnStartRules(int player) {
  // gTurnNr is 0 during the first game turn. Bombing precedes research, so a virus bomb trait
  // unlocked by DistributeResearch first counts in the player's next bombing.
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
  if (!IsMapCell(cell)) return false;
  const MapCell& c = gMap[cell];
  // A foreign planet does not settle the matter: the player's own station or fleet on the same
  // cell still allows the selection.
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
  // -1 means that no cell was kept. Only then does the home planet serve as the fallback; a kept
  // cell that no longer qualifies leaves nothing selected.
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
  // Checked after UpdateVisibility, because the cell chosen above may turn out to be hidden this
  // turn.
  if (gSelectedMapNr >= 0 && (!IsMapCell(int16_t(gSelectedMapNr)) || !gMap[gSelectedMapNr].Visible)) {
    gSelectedMapNr = -1;
  }
  // Follows the turn-start rules, since research may just have raised the empire level that sets
  // this limit.
  UpdateMaxPlanets(player);
  UpdateMaxShips(player);
  UpdatePlayerForecast(player);
  if (gPlayer[player].IsHuman) {
    gbHumanTurnStart = 1;
    // The hand-over is for a change of human: a lone human who also played the last human turn
    // does not see it.
    if (gLastHumanNr != player) gShowHandover = 1;
    // Taken after SelectForTurnStart, which may have centred the stored camera on the home planet.
    gCameraX = gPlayer[player].CameraX;
    gCameraY = gPlayer[player].CameraY;
  }
  gbDefencePending = 1;
  gbAutoMove = 0;
  // Stays last so that it overrides a hand-over requested above.
  if (NoHumanAlive()) {
    gNoHumanLeft = 1;
    gShowHandover = 0;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void ShuffleTurnOrder(int slots) {
  constexpr int TURN_ORDER_SWAPS = 100;
  // All entries are filled, even those past the slots in use, so the array holds each player
  // number exactly once. Swapping keeps that true, also when a and b are equal.
  for (int i = 0; i < MAX_PLAYERS; i++) gTurnOrder[i] = i;
  if (!gRandomOrder || slots <= 0) return;
  for (int k = 0; k < TURN_ORDER_SWAPS; k++) {
    const int a = Rand() % slots;
    const int b = Rand() % slots;
    const int32_t keep = gTurnOrder[a];
    gTurnOrder[a] = gTurnOrder[b];
    gTurnOrder[b] = keep;
  }
}

int TurnOrderSlots() { return gNrPlayers < 0 ? 0 : gNrPlayers < MAX_PLAYERS ? gNrPlayers : MAX_PLAYERS; }

bool IsTurnPlayer(int player) { return player >= 0 && player < MAX_PLAYERS; }

void ResetTurnOrder() {
  ShuffleTurnOrder(TurnOrderSlots());
  gTurnPos = 0;
}

int NrAlivePlayers() {
  int alive = 0;
  for (int i = 0; i < TurnOrderSlots(); i++) {
    int p = gTurnOrder[i];
    if (IsTurnPlayer(p) && gPlayer[p].Alive) alive++;
  }
  return alive;
}

bool NoHumanAlive() {
  for (int p = 0; p < TurnOrderSlots(); p++) {
    if (gPlayer[p].Alive && gPlayer[p].IsHuman) return false;
  }
  return true;
}

bool IsHumanInTurn() { return HumanInTurn(gAktPlayerNr); }

void RemovePlayerFleets(int player) {
  int16_t f = FirstInList(gListFleet);
  while (f != -1) {
    // The successor is fetched first because DeleteFleet takes the current fleet away; the cell is
    // copied for the same reason.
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
  // The view must be stored before the turn moves on, while gAktPlayerNr still names the player
  // who is leaving.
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

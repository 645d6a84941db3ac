#include "rules/movement.h"

#include <cstdio>
#include <cstring>

#include "app/log.h"
#include "app/random.h"
#include "data/language.h"
#include "data/parameters.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "rules/game_effects.h"
#include "rules/messages.h"
#include "world/world.h"

int32_t gMovingFleetNr = -1;
uint8_t gbMoving = 0;
int32_t MovingState = MOVING_DECIDE;
Tween gMoveTween = {0, MOVE_STEP_LENGTH, 0, 0, false};
uint8_t gbAIReplan = 0;

namespace {

// What one decision leaves behind: whether the move goes on with another step, and whether
// the fleet stepped or arrived (which the station and economy updates follow).
struct Decision {
  bool GoOn = false;
  bool Moved = false;
};

bool Shown(int16_t cell) { return cell >= 0 && gMap[cell].Shown; }

void PlayMoveSound(int16_t from, int16_t to) {
  if (Shown(from) || Shown(to)) GameSound(SND_SPACESHIP_MOVE);
}

// After a step: another step follows while the path has entries; otherwise the order is done.
Decision AfterStep(Fleet& f) {
  Decision d;
  d.Moved = true;
  if (f.ListDirection.NrElem > 0) {
    MovingState = MOVING_START_STEP;
    d.GoOn = true;
    return d;
  }
  f.TargetMapNr = -1;
  f.MoveState = f.MovesLeft <= 0 ? MOVE_NO_STEPS_LEFT : MOVE_READY;
  return d;
}

Decision StepTo(int16_t fleet, int16_t from, int16_t to, int steps) {
  LeaveGarrison(fleet);
  MoveStep(fleet, to, steps);
  PlayMoveSound(from, to);
  if (gFleet[fleet].ListDirection.NrElem == 0 && Shown(to)) GameSound(SND_FLEET_ARRIVE);
  return AfterStep(gFleet[fleet]);
}

// The fleet merges into the fleet on `to`; ships that do not fit go back to `from`, and the
// moving fleet itself is gone afterwards.
Decision Arrive(int16_t fleet, int16_t from, int16_t to, int steps) {
  LeaveGarrison(fleet);
  if (MergeInto(fleet, to, steps)) {
    PlayMoveSound(from, to);
    if (Shown(to)) GameSound(SND_FLEET_ARRIVE);
  }
  if (!isFleetEmpty(fleet)) MergeInto(fleet, from, 0);
  DeleteFleet(fleet);
  UpdateVisibility();
  gbAIReplan = 1;
  Decision d;
  d.Moved = true;
  return d;
}

Decision Stop(Fleet& f, int moveState) {
  f.MoveState = static_cast<int16_t>(moveState);
  return Decision();
}

// Message to the converting player: the turn header, then how many monsters joined him.
void ReportConverted(int player, int k) {
  char text[MESSAGE_MAX_TEXT + 1];
  const char* monsters = LangText(k == 1 ? TXT_log_monster : TXT_log_monsters);
  snprintf(text, sizeof text - 2, LangText(TXT_log_altermoster), k, monsters);
  strcat(text, " |");
  AddPlayerMessage(player, text);
}

// A fleet of the credo alternate dimension reaches a monster fleet on its target: part of the
// monster's fighters cross over to it (at least one, within the fleet's and the player's
// limits) and the rest disappear.
Decision ConvertMonsters(int16_t fleet, int16_t from, int16_t to) {
  Fleet& f = gFleet[fleet];
  int16_t g = gMap[to].FleetNr;
  Fleet& monster = gFleet[g];
  Player& owner = gPlayer[f.Owner];
  int fighters = monster.NrShips[SHIP_FIGHTER];
  int k = fighters > 0 ? 1 + Rand() % fighters : 0;
  int moving = f.NrShips[SHIP_FIGHTER] - f.NrMarked[SHIP_FIGHTER];
  if (moving + k > gParam.maxship[SHIP_FIGHTER]) k = gParam.maxship[SHIP_FIGHTER] - moving;
  if (owner.NrShips[SHIP_FIGHTER] + k > owner.MaxShips) k = owner.MaxShips - owner.NrShips[SHIP_FIGHTER];
  if (k < 0) k = 0;
  // The fighters that do not cross over leave the monster's totals with the fleet.
  gPlayer[monster.Owner].NrShips[SHIP_FIGHTER] -= fighters - k;
  monster.NrShips[SHIP_FIGHTER] = static_cast<int16_t>(k);
  if (monster.NrMarked[SHIP_FIGHTER] > k) monster.NrMarked[SHIP_FIGHTER] = static_cast<int16_t>(k);
  if (k == 0) monster.Range[SHIP_FIGHTER] = NO_RANGE;
  if (isFleetEmpty(g)) {
    DeleteFleet(g);
    return StepTo(fleet, from, to, 1);
  }
  for (int t = 0; t < SHIP_TYPES; t++) {
    gPlayer[monster.Owner].NrShips[t] -= monster.NrShips[t];
    owner.NrShips[t] += monster.NrShips[t];
  }
  monster.Owner = f.Owner;
  ReportConverted(f.Owner, k);
  return Arrive(fleet, from, to, 1);
}

// The next cell of the path holds a fleet of the same player: merge at the target, jump over
// it with two steps when the cell behind it is free, else stop.
Decision MeetOwnFleet(int16_t fleet, int16_t from, int16_t next) {
  Fleet& f = gFleet[fleet];
  if (next == f.TargetMapNr) return Arrive(fleet, from, next, 1);
  if (f.MovesLeft < 2) return Stop(f, MOVE_BLOCKED);
  int16_t behind = GetNextMapNr(fleet, 1);
  if (behind == -1) {
    WriteLogF(true, "*** Error: Update_Move() #5: nextmapnr==-1 (fleetnr: %d)\n", fleet);
    return Decision();
  }
  if (!gMap[behind].Visible) return Stop(f, MOVE_BLOCKED);
  int16_t there = gMap[behind].FleetNr;
  if (there == -1) return StepTo(fleet, from, behind, 2);
  if (gFleet[there].Owner == f.Owner && behind == f.TargetMapNr) {
    return Arrive(fleet, from, behind, 2);
  }
  return Stop(f, MOVE_BLOCKED);
}

// The next cell holds a fleet of another player: only at the target, and only with fighters
// that take part, is it attacked (or, for the credo alternate dimension, a monster converted).
Decision MeetForeignFleet(int16_t fleet, int16_t from, int16_t next) {
  Fleet& f = gFleet[fleet];
  if (next != f.TargetMapNr) return Decision();
  if (f.NrShips[SHIP_FIGHTER] <= f.NrMarked[SHIP_FIGHTER]) return Stop(f, MOVE_BLOCKED);
  int16_t g = gMap[next].FleetNr;
  if (gPlayer[f.Owner].Credo == CREDO_ALTERNATE_DIMENSION && gFleet[g].Owner == MONSTER_PLAYER) {
    return ConvertMonsters(fleet, from, next);
  }
  StartBattle(fleet, g);
  return Decision();
}

Decision Decide(int16_t fleet, int16_t from) {
  Fleet& f = gFleet[fleet];
  if (f.ListDirection.NrElem == 0) {
    return Stop(f, f.MovesLeft <= 0 ? MOVE_NO_STEPS_LEFT : MOVE_READY);
  }
  if (f.MovesLeft <= 0) return Stop(f, MOVE_NO_STEPS_LEFT);
  int16_t next = GetNextMapNr(fleet, 0);
  if (next == -1) {
    WriteLogF(true, "*** Error: Update_Move() #4: nextmapnr==-1 (fleetnr: %d)\n", fleet);
    return Decision();
  }
  if (!gMap[next].Visible) return Stop(f, MOVE_BLOCKED);
  int16_t there = gMap[next].FleetNr;
  if (there == -1) return StepTo(fleet, from, next, 1);
  if (gFleet[there].Owner == f.Owner) return MeetOwnFleet(fleet, from, next);
  return MeetForeignFleet(fleet, from, next);
}

// A fleet with fighters that enters a cell with a station of another player destroys it.
void DestroyEnemyStation() {
  if (gSelectedMapNr < 0 || gSelectedMapNr >= gListMap.NrElem) return;
  MapCell& cell = gMap[gSelectedMapNr];
  if (cell.FleetNr == -1 || cell.StationNr == -1) return;
  const Fleet& f = gFleet[cell.FleetNr];
  Station& s = gStation[cell.StationNr];
  if (f.NrShips[SHIP_FIGHTER] <= 0 || s.Owner == f.Owner) return;
  gPlayer[s.Owner].NrStations--;
  DeleteElem(gListStation, cell.StationNr);
  cell.StationNr = -1;
  GameStationExplosion(static_cast<int16_t>(gSelectedMapNr));
  if (cell.Shown || gNoHumanLeft) GameGroupSound(SNDGROUP_HUMAN_EXPLOSION);
}

}  // namespace

void Update_Move() {
  int32_t fleet = gMovingFleetNr;
  if (fleet < 0 || fleet >= MAX_FLEETS) {
    WriteLog("*** Error: Update_Move() #1: gMovingFleetNr nem lehet -1\n", true);
    gbMoving = 0;
    return;
  }
  int16_t from = gFleet[fleet].MapNr;
  if (from < 0 || from >= gListMap.NrElem) {
    WriteLogF(true, "*** Error: Update_Move() #2: gFleet[fleetnr].MapNr nem lehet -1 (fleetnr: %d)\n", fleet);
    gbMoving = 0;
    return;
  }
  if (gMap[from].FleetNr != fleet) {
    WriteLogF(true,
              "* Warning: Update_Move() #3: SZELLEMFLOTTA gMap[mapnr].FleetNr!=fleetnr "
              "(gMap[mapnr].FleetNr: %d, fleetnr: %d)\n",
              gMap[from].FleetNr, fleet);
  }
  switch (MovingState) {
    case MOVING_START_STEP:
      SetTween(&gMoveTween, 0, MOVE_STEP_LENGTH, 0, MOVE_STEP_SPEED, false);
      MovingState = MOVING_ANIMATE;
      return;
    case MOVING_ANIMATE:
      if (UpdateTween(&gMoveTween)) MovingState = MOVING_DECIDE;
      return;
    case MOVING_CANCEL: gbMoving = 0; return;
    case MOVING_DECIDE: break;
    default: return;
  }
  Decision d = Decide(static_cast<int16_t>(fleet), from);
  if (!d.GoOn) gbMoving = 0;
  if (!d.Moved) return;
  DestroyEnemyStation();
  UpdateAnomalies();
  UpdateGrowth();
  UpdatePlayerForecast(gAktPlayerNr);
}

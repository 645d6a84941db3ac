#include "ai/execution.h"

#include "ai/planning.h"
#include "app/random.h"
#include "data/parameters.h"
#include "game/orders.h"
#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/game_effects.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "world/world.h"

int32_t AIState = AISTATE_BEGIN;
int16_t AIBudget = AI_BUDGET;
uint8_t AIActed = 0;
Tween AITimer = {0, 0, 0, 0, false};

namespace {

constexpr int16_t MOVE_UNDER_WAY = 1;  // MoveState of a fleet whose move has been started
constexpr float PAUSE_SPEED = 0.1f;    // the pause lasts 10 to 20 logic steps
constexpr int NO_PLACE_DISTANCE = 1001;

bool ShownCell(int16_t cell) { return IsMapCell(cell) && gMap[cell].Shown; }

// ---------------------------------------------------------------------------------------------
// Orders to fleets: exactly what the game screen does for a human's fleet.

// The fleet's target and its planned way there.
void SetUpMove(int16_t fleet, int16_t cell) {
  gSelectedMapNr = gFleet[fleet].MapNr;
  gFleet[fleet].TargetMapNr = cell;
  PlanPath();
}

// The move runs in the following logic steps; without a way it ends at once.
void StartMove(int16_t fleet) {
  gMovingFleetNr = fleet;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
  gFleet[fleet].MoveState = MOVE_UNDER_WAY;
}

void ClearMarks(Fleet& f) {
  for (int16_t& marked : f.NrMarked) marked = 0;
}

bool AllMarked(const Fleet& f, int type) { return f.NrMarked[type] == f.NrShips[type]; }

// A fleet leaving one of its owner's planets leaves its colonisers and bombers there.
void GarrisonRule(int16_t fleet) {
  Fleet& f = gFleet[fleet];
  const int16_t planet = gMap[f.MapNr].PlanetNr;
  if (planet == -1 || gPlanet[planet].Owner != f.Owner) return;
  f.NrMarked[SHIP_COLONISER] = f.NrShips[SHIP_COLONISER];
  f.NrMarked[SHIP_BOMBER] = f.NrShips[SHIP_BOMBER];
  gbAIReplan = 1;
}

// Only `going` fighters of the fleet leave; the rest stay on the cell.
void SendOnly(Fleet& f, int going) {
  f.NrMarked[SHIP_FIGHTER] = int16_t(f.NrShips[SHIP_FIGHTER] - going);
  gbAIReplan = 1;
}

// ---------------------------------------------------------------------------------------------
// The assignments

bool GiveUp(AIPair& pair) {
  pair.Done = 1;
  return false;
}

// The order is given: the move starts and the pair is done.
bool MoveForPair(AIPair& pair, int16_t fleet) {
  StartMove(fleet);
  pair.Done = 1;
  return true;
}

// The whole fleet is to go to another cell: false when it stands there already, has moved or
// has no steps left; otherwise its marks are cleared and its way there planned.
bool SetUpWholeFleetMove(int16_t fleet, int16_t cell) {
  Fleet& f = gFleet[fleet];
  if (f.MapNr == cell || f.MoveState != MOVE_READY || f.MovesLeft <= 0) return false;
  ClearMarks(f);
  SetUpMove(fleet, cell);
  return true;
}

bool AttackFleet(AIPair& pair, int16_t fleet, int16_t target) {
  Fleet& f = gFleet[fleet];
  if (f.MoveState != MOVE_READY) return GiveUp(pair);
  const int16_t cell = gFleet[target].MapNr;
  SetUpMove(fleet, cell);
  if (gMap[cell].PlanetNr == -1) GarrisonRule(fleet);
  // Far stronger than the enemy: ten more fighters than he has are enough.
  const int theirs = gFleet[target].NrShips[SHIP_FIGHTER];
  if (f.NrShips[SHIP_FIGHTER] > theirs + 20 && AllMarked(f, SHIP_COLONISER) && AllMarked(f, SHIP_BOMBER)) {
    SendOnly(f, theirs + 10);
  }
  return MoveForPair(pair, fleet);
}

// The fleet goes to the planet and founds the colony once it stands there; the pair stays
// open until then.
bool ColonisePlanet(AIPair& pair, int16_t fleet, int16_t planet) {
  Fleet& f = gFleet[fleet];
  if (f.MoveState != MOVE_READY && f.MoveState != MOVE_NO_STEPS_LEFT) return GiveUp(pair);
  gSelectedMapNr = f.MapNr;
  const int16_t cell = gPlanet[planet].MapNr;
  if (f.MapNr == cell) {
    if (OrderFoundColony(fleet, planet) == ORDER_DONE) {
      if (ShownCell(cell)) GameSound(SND_COLONIZE);
      gbAIReplan = 1;
      pair.Done = 1;
    }
    return true;
  }
  if (f.MovesLeft <= 0) return GiveUp(pair);
  SetUpMove(fleet, cell);
  StartMove(fleet);
  return true;
}

// A launch ends the assignments of this plan; the new coloniser is planned for later.
bool LaunchFromPlanet(int16_t planet) {
  if (OrderLaunchColoniser(planet) == ORDER_DONE && ShownCell(gPlanet[planet].MapNr))
    GameSound(SND_LAUNCH_COLONISER);
  return false;
}

bool AttackPlanet(AIPair& pair, int16_t fleet, int16_t planet) {
  if (!SetUpWholeFleetMove(fleet, gPlanet[planet].MapNr)) return GiveUp(pair);
  return MoveForPair(pair, fleet);
}

bool TakeAnomaly(AIPair& pair, int16_t fleet, int16_t anomaly) {
  if (!SetUpWholeFleetMove(fleet, gAnomaly[anomaly].MapNr)) return GiveUp(pair);
  GarrisonRule(fleet);
  // Enough to hold it, and ten more.
  Fleet& f = gFleet[fleet];
  const int minship = MinShip(gAnomaly[anomaly].Kind);
  if (f.NrShips[SHIP_FIGHTER] > minship + 20) SendOnly(f, minship + 10);
  return MoveForPair(pair, fleet);
}

// A fleet of the plan that no longer stands for what was planned: destroyed (its number may
// since name another fleet) or no longer the player's.
bool FleetGone(int16_t fleet, int player) { return !IsFleetInUse(fleet) || gFleet[fleet].Owner != player; }

int16_t FirstOpenPair() {
  for (int16_t s = FirstInList(gListAIPair); s != -1; s = NextInList(gListAIPair, s)) {
    if (gAIPair[s].Chosen && !gAIPair[s].Done) return s;
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Fleets going home

// Whether a fleet looked at in the return phase leaves its cell; ships that stay to hold an
// anomaly or guard a station are marked.
bool GoesHome(int16_t fleet, int player) {
  Fleet& f = gFleet[fleet];
  const MapCell& c = gMap[f.MapNr];
  const int fighters = f.NrShips[SHIP_FIGHTER];
  const bool carries = f.NrShips[SHIP_COLONISER] > 0 || f.NrShips[SHIP_BOMBER] > 0;
  if (c.AnomalyNr != -1) {
    const int minship = MinShip(gAnomaly[c.AnomalyNr].Kind);
    bool goes = carries;
    if (fighters > minship) {
      f.NrMarked[SHIP_FIGHTER] = int16_t(minship);
      goes = true;
    }
    return goes;
  }
  if (c.PlanetNr != -1 && gPlanet[c.PlanetNr].Owner != -1) {
    const Planet& p = gPlanet[c.PlanetNr];
    if (p.Owner == player) return fighters >= gParam.maxship[SHIP_FIGHTER];
    return fighters < p.Population / 100 + 1;
  }
  if (c.StationNr != -1) {
    f.NrMarked[SHIP_FIGHTER] = int16_t(fighters);
    return carries;
  }
  return c.PlanetNr == -1;
}

// ---------------------------------------------------------------------------------------------
// Building orders

int ChooseBuilding(int16_t planet, int slot) {
  if (slot == 0) return BUILDING_CITY;
  if (CountSlots(BUILDING_FACTORY) == 0) return BUILDING_FACTORY;
  if (CountSlots(BUILDING_RESEARCH_CENTER) == 0) return BUILDING_RESEARCH_CENTER;
  if (CountSlots(BUILDING_BOMBER_FACTORY) == 0) return BUILDING_BOMBER_FACTORY;
  if (CountSlots(BUILDING_SUPPLY_DEPOT) == 0 && ExpansionPotential(planet) > 0) return BUILDING_SUPPLY_DEPOT;
  // Factory, research center or bomber factory: the draw skips the city between them.
  int type;
  do {
    type = Rand() % 4 + 1;
  } while (type == BUILDING_CITY);
  return type;
}

int SlotsInUse(const Planet& p) { return p.NrSlots < BUILDING_SLOTS ? p.NrSlots : BUILDING_SLOTS; }

// ---------------------------------------------------------------------------------------------
// The state machine

void AfterPair() {
  AIBudget--;
  if (!AIActed) {
    if (AIBudget >= 0) AIBudget = AI_BUDGET;
    AIState = AISTATE_RETURN;
    return;
  }
  if (AIBudget < 0) {
    AIState = AISTATE_RETURN;
    return;
  }
  AIState = gbAIReplan ? AISTATE_TARGETS : AISTATE_EXECUTE;
}

void ReturnStep() {
  AIBudget--;
  const bool moved = ReturnFleets();
  AIState = moved && AIBudget >= 0 ? AISTATE_RETURN : AISTATE_BUILD;
}

}  // namespace

bool ExecuteNextPair() {
  const int player = AIPlayer();
  const int16_t slot = FirstOpenPair();
  if (player < 0 || slot == -1) return false;
  AIPair& pair = gAIPair[slot];
  const AITarget& target = gAITarget[pair.TargetSlot];
  const AIActor& actor = gAIActor[pair.ActorSlot];
  if (actor.Kind == ACTOR_PLANET) return LaunchFromPlanet(actor.Index);
  if (FleetGone(actor.Index, player)) return GiveUp(pair);
  switch (target.Kind) {
    case TARGET_FLEET:
      // The enemy fleet was destroyed on the way of an earlier order, or its number names
      // a fleet of the player's own now.
      if (!IsFleetInUse(target.Index) || gFleet[target.Index].Owner == player) return GiveUp(pair);
      return AttackFleet(pair, actor.Index, target.Index);
    case TARGET_FREE_PLANET: return ColonisePlanet(pair, actor.Index, target.Index);
    case TARGET_ENEMY_PLANET: return AttackPlanet(pair, actor.Index, target.Index);
    case TARGET_ANOMALY: return TakeAnomaly(pair, actor.Index, target.Index);
    default: return GiveUp(pair);
  }
}

bool ReturnFleets() {
  const int player = AIPlayer();
  if (player < 0) return false;
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    Fleet& fleet = gFleet[f];
    if (fleet.Owner != player || fleet.MovesLeft <= 0 || fleet.AIMark != 0) continue;
    fleet.AIMark = 1;  // looked at once per turn; his next turn start clears it
    if (!GoesHome(f, player)) continue;
    SetUpMove(f, NearestOwnPlace(fleet.MapNr));
    StartMove(f);
    return true;
  }
  return false;
}

int16_t NearestOwnPlace(int16_t cell) {
  const int player = AIPlayer();
  int16_t best = cell;
  int bestDistance = NO_PLACE_DISTANCE;
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    if (gPlanet[p].Owner != player) continue;
    const int d = HexDistance(cell, gPlanet[p].MapNr);
    if (d < bestDistance) {
      best = gPlanet[p].MapNr;
      bestDistance = d;
    }
  }
  for (int16_t f = FirstInList(gListFleet); f != -1; f = NextInList(gListFleet, f)) {
    if (gFleet[f].Owner != player || gFleet[f].MapNr == cell) continue;
    const int d = HexDistance(cell, gFleet[f].MapNr);
    if (d < bestDistance) {
      best = gFleet[f].MapNr;
      bestDistance = d;
    }
  }
  return best;
}

int CountSlots(int type) {
  const int player = AIPlayer();
  int count = 0;
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    const Planet& planet = gPlanet[p];
    if (planet.Owner != player) continue;
    for (int s = 0; s < SlotsInUse(planet); s++) count += planet.Building[s] == type ? 1 : 0;
  }
  return count;
}

int ExpansionPotential(int16_t planet) {
  if (!IsPlanet(planet)) return 0;
  const Planet& p = gPlanet[planet];
  const int sight = gParam.propulsion_level[ResearchLevel(p.Owner, RES_PROPULSION)];
  int potential = 0;
  for (int16_t q = FirstInList(gListPlanet); q != -1; q = NextInList(gListPlanet, q)) {
    const Planet& other = gPlanet[q];
    const int d = HexDistance(p.MapNr, other.MapNr);
    if (!gMap[other.MapNr].Visible && d <= sight + 2) potential++;
    if (other.Owner == -1 && d <= sight) potential--;
  }
  return potential;
}

void BuildOrders() {
  const int player = AIPlayer();
  if (player < 0) return;
  for (int16_t p = FirstInList(gListPlanet); p != -1; p = NextInList(gListPlanet, p)) {
    const Planet& planet = gPlanet[p];
    if (planet.Owner != player) continue;
    for (int s = 0; s < SlotsInUse(planet); s++) {
      if (planet.Building[s] == BUILDING_EMPTY) OrderBuilding(p, s, ChooseBuilding(p, s));
    }
  }
}

void ResearchChoice() {
  const int player = AIPlayer();
  if (player < 0) return;
  const Player& p = gPlayer[player];
  int field = RES_EMPIRE;
  if (p.ResLevel[RES_PROPULSION] < p.ResLevel[RES_EMPIRE] - 1) field = RES_PROPULSION;
  if (!p.Traits[TRAIT_TOLERANT] && p.ResLevel[RES_ENVIRONMENT] < p.ResLevel[RES_PROPULSION]) {
    field = RES_ENVIRONMENT;
  }
  if (p.ResLevel[RES_EMPIRE] > 3) field = Rand() % RESEARCH_FIELDS;
  // A field already at its last level is refused, as it is to a human; the choice in force stays.
  OrderResearchField(player, field);
}

void AITurnStart() { AIState = AISTATE_BEGIN; }

void InstallComputerPlayers() {
  gComputerPlayer.TurnStart = AITurnStart;
  gComputerPlayer.Step = AIStep;
  AITurnStart();
}

void AIStep() {
  if (gbBattle || gbMoving) return;
  switch (AIState) {
    case AISTATE_BEGIN:
      AIBudget = AI_BUDGET;
      AIState = AISTATE_PAUSE_START;
      return;
    case AISTATE_PAUSE_START:
      SetTween(&AITimer, 0, RandomRange(1, 2), 0, PAUSE_SPEED, false);
      AIState = AISTATE_PAUSE;
      return;
    case AISTATE_PAUSE:
      if (UpdateTween(&AITimer)) AIState = AISTATE_TARGETS;
      return;
    case AISTATE_TARGETS:
      gbAIReplan = 0;
      BuildTargets();
      AIState = AISTATE_ACTORS;
      return;
    case AISTATE_ACTORS:
      BuildActors();
      AIState = AISTATE_SCORE;
      return;
    case AISTATE_SCORE:
      ScorePairs();
      AIState = AISTATE_CHOOSE;
      return;
    case AISTATE_CHOOSE:
      ChoosePairs();
      AIState = AISTATE_EXECUTE;
      return;
    case AISTATE_EXECUTE:
      AIActed = ExecuteNextPair() ? 1 : 0;
      AIState = AISTATE_AFTER_PAIR;
      return;
    case AISTATE_AFTER_PAIR: AfterPair(); return;
    case AISTATE_RETURN: ReturnStep(); return;
    case AISTATE_BUILD:
      BuildOrders();
      AIState = AISTATE_RESEARCH;
      return;
    case AISTATE_RESEARCH:
      ResearchChoice();
      AIState = AISTATE_END_TURN;
      return;
    case AISTATE_END_TURN: NextTurn(); return;
    default: AIState = AISTATE_BEGIN; return;
  }
}

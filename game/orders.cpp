/*
 * Checks the player's orders and carries them out, or passes them to the rules and turns their
 * answer into an OrderResult. The click orders share gSelectedMapNr: selecting a cell sets it, and
 * the right button then plans or starts the move of the fleet standing there. A started move is
 * merely set up here and runs in later logic steps. Dividing a fleet marks the ships that stay
 * behind, and selecting a fleet or planet afterwards drops those marks.
 */
#include "game/orders.h"

#include "rules/battle.h"
#include "rules/economy.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/paths.h"
#include "rules/research.h"
#include "rules/turns.h"

const char* OrderResultName(OrderResult result) {
  switch (result) {
    case ORDER_DONE: return "done";
    case ORDER_NOT_IN_TURN: return "no human player is in turn";
    case ORDER_NOT_SEEN: return "the cell is not in sight";
    case ORDER_NOT_OWN: return "nothing of the player in turn is there";
    case ORDER_BUSY: return "a fleet moves or a battle runs";
    case ORDER_REFUSED: return "the rules do not allow it now";
  }
  return "unknown";
}

static OrderResult Done(bool ok) { return ok ? ORDER_DONE : ORDER_REFUSED; }

// The sign test keeps an unowned thing from matching when gAktPlayerNr is negative as well.
static bool InTurn(int16_t owner) { return owner >= 0 && owner == gAktPlayerNr; }

// Gives -1 for a cell off the map, an empty cell and a foreign fleet alike, so callers can pass
// gSelectedMapNr without testing it.
static int16_t OwnFleetOn(int cell) {
  if (!IsMapCell(cell)) return -1;
  const int16_t fleet = gMap[cell].FleetNr;
  return fleet >= 0 && InTurn(gFleet[fleet].Owner) ? fleet : -1;
}

// Target and planned steps go together; steps left behind would be a way without a destination.
static void DropTarget(Fleet& f) {
  f.TargetMapNr = -1;
  InitList(f.ListDirection, PATH_STEPS);
}

// The move runs in the following logic steps.
static void StartMove(int16_t fleet) {
  gMovingFleetNr = fleet;
  gbMoving = 1;
  MovingState = MOVING_DECIDE;
}

// The marks of the player's fleet on a cell are dropped: the whole fleet moves again.
static void ClearOwnMarks(int cell) {
  const int16_t fleet = OwnFleetOn(cell);
  if (fleet < 0) return;
  // The loop variable is a reference, so the zeros reach the fleet itself. SplitMovesLeft must
  // follow a change of the marks, as it does in OrderDivideFleet.
  for (int16_t& marked : gFleet[fleet].NrMarked) marked = 0;
  SplitMovesLeft(fleet);
}

OrderResult OrderSelectCell(int16_t cell, Selection* what) {
  *what = SELECTED_NOTHING;
  if (!IsHumanInTurn()) return ORDER_NOT_IN_TURN;
  if (!IsMapCell(cell) || !gMap[cell].Visible) return ORDER_NOT_SEEN;
  const MapCell& m = gMap[cell];
  const bool ownFleet = OwnFleetOn(cell) >= 0;
  // Kept because gSelectedMapNr is overwritten below. Clicking the selected cell again also drops
  // the marks there.
  const int32_t previous = gSelectedMapNr;
  bool planet = false;
  if (m.PlanetNr >= 0 && (gPlanet[m.PlanetNr].Owner < 0 || InTurn(gPlanet[m.PlanetNr].Owner))) {
    ClearOwnMarks(previous);
    planet = true;
  }
  if (ownFleet && !planet) ClearOwnMarks(previous);
  const bool other = (m.StationNr >= 0 && InTurn(gStation[m.StationNr].Owner)) || m.AnomalyNr >= 0;
  if (planet || ownFleet || other) gSelectedMapNr = cell;
  // An own fleet wins over a planet on the same cell. A station or anomaly counts as
  // SELECTED_PLANET while no fleet is there, and as SELECTED_OTHER when a foreign fleet is.
  if (ownFleet)
    *what = SELECTED_FLEET;
  else if (planet || (other && m.FleetNr < 0))
    *what = SELECTED_PLANET;
  else if (other)
    *what = SELECTED_OTHER;
  UpdateVisibility();
  return *what == SELECTED_NOTHING ? ORDER_NOT_OWN : ORDER_DONE;
}

OrderResult OrderRightButton(int16_t cell) {
  if (!IsHumanInTurn()) return ORDER_NOT_IN_TURN;
  const int16_t fleet = OwnFleetOn(gSelectedMapNr);
  if (fleet < 0) return ORDER_NOT_OWN;
  if (!IsMapCell(cell)) return ORDER_NOT_SEEN;
  Fleet& f = gFleet[fleet];
  // True for a visible cell other than the fleet's own. If false, an existing plan is dropped, and
  // without a plan the order is refused.
  const bool aside = cell != gSelectedMapNr && gMap[cell].Visible;
  if (f.TargetMapNr == -1) {
    if (!aside) return ORDER_NOT_SEEN;
    f.TargetMapNr = cell;
    PlanPath();
    return ORDER_DONE;
  }
  if (!aside) {
    DropTarget(f);
  } else if (cell == f.TargetMapNr) {
    // Just the start of a move has to wait; planning and dropping a plan remain possible
    // meanwhile.
    if (gbMoving || gbBattle) return ORDER_BUSY;
    StartMove(fleet);
  } else {
    f.TargetMapNr = cell;
    PlanPath();
  }
  return ORDER_DONE;
}

OrderResult OrderLaunchColoniser(int16_t planet) { return Done(LaunchColoniser(planet)); }

OrderResult OrderFoundColony(int16_t fleet, int16_t planet) {
  // The forecast is updated after a success alone, so a refused order leaves it as it was.
  if (!FoundColony(fleet, planet)) return ORDER_REFUSED;
  UpdateForecast(planet, true);
  return ORDER_DONE;
}

OrderResult OrderFoundBase(int16_t fleet) { return Done(FoundStation(fleet) >= 0); }

OrderResult OrderBuilding(int16_t planet, int slot, int type) {
  return Done(StartBuilding(planet, slot, type));
}

OrderResult OrderDeleteBuilding(int16_t planet, int slot) {
  // The range is tested before the planet is looked up, since the number comes from the caller.
  if (planet < 0 || planet >= MAX_PLANETS || !InTurn(gPlanet[planet].Owner)) return ORDER_NOT_OWN;
  return Done(DeleteBuilding(planet, slot));
}

OrderResult OrderModule(int16_t station, int module) { return Done(StartModule(station, module)); }

OrderResult OrderDeleteModule(int16_t station) { return Done(DeleteModule(station)); }

OrderResult OrderDivideFleet(int16_t fleet, const int16_t staying[SHIP_TYPES], bool* swapped) {
  *swapped = false;
  if (fleet < 0 || fleet >= MAX_FLEETS || gFleet[fleet].MapNr == -1 || !InTurn(gFleet[fleet].Owner))
    return ORDER_NOT_OWN;
  Fleet& f = gFleet[fleet];
  int moving = 0;
  for (int t = 0; t < SHIP_TYPES; t++) {
    // Limits the number to what the fleet has: of 10 ships, a wish of 12 keeps 10 and one of -3
    // keeps 0.
    const int16_t n = staying[t] < 0 ? 0 : staying[t] > f.NrShips[t] ? f.NrShips[t] : staying[t];
    f.NrMarked[t] = n;
    moving += f.NrShips[t] - n;
  }
  // A fleet of 5 and 3 ships told to keep 5 and 3 would have nothing left to move, so the marks
  // are inverted.
  if (moving == 0) {
    InvertMarks(fleet);
    *swapped = true;
  }
  SplitMovesLeft(fleet);
  return ORDER_DONE;
}

OrderResult OrderResearchField(int player, int field) { return Done(SetResField(player, field)); }

// New ships into fleets, the turn's production of ships and research, and buildings with their
// construction.
#include <cstdio>

#include "app/log.h"
#include "app/random.h"
#include "data/language.h"
#include "data/parameters.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/messages.h"
#include "rules/research.h"

// ---------------------------------------------------------------------------------------------
// Ships

// Cuts n to what still fits under a limit; the rest is counted as not placed.
static int FitUnder(int n, int32_t have, int32_t limit, int* unplaced) {
  if (have + n <= limit) return n;
  // With 95 of 100 in place and n = 8, 5 fit and 3 are added to unplaced. A count already above
  // the limit leaves room for 0, not a negative number.
  int fit = limit - have > 0 ? int(limit - have) : 0;
  *unplaced += n - fit;
  return fit;
}

// Returns how many of the n ships found no place. Two limits cut n in turn, first the player's
// total for the type and then the fleet's; both add to the same unplaced count.
int AddShips(int16_t cell, int type, int n, int player) {
  if (n <= 0) return 0;
  if (!IsMapCell(cell) || !IsShipType(type) || !IsPlayer(player)) {
    WriteLogF(true, "*** Error: AddShips() #1: hibás paraméter (mapnr: %d, type: %d, playernr: %d)\n", cell,
              type, player);
    return n;
  }
  Player& owner = gPlayer[player];
  int unplaced = 0;
  n = FitUnder(n, owner.NrShips[type], owner.MaxShips, &unplaced);

  int16_t fleet = gMap[cell].FleetNr;
  // Another player's fleet blocks the cell: what the first limit cut plus the remaining n is the
  // whole request, so nothing was placed.
  if (fleet != -1 && gFleet[fleet].Owner != player) return unplaced + n;
  n = FitUnder(n, fleet != -1 ? gFleet[fleet].NrShips[type] : 0, gParam.maxship[type], &unplaced);
  // Nothing left to place: no empty fleet is left behind on the cell.
  if (n == 0) return unplaced;
  if (fleet == -1) {
    fleet = NewEmptyFleet(cell, int16_t(player));
    // Without a free fleet slot the totals are still untouched, so returning here leaves fleet and
    // owner consistent.
    if (fleet == -1) return unplaced + n;
  }

  Fleet& f = gFleet[fleet];
  f.NrShips[type] = ToInt16(f.NrShips[type] + n);
  // The owner's total has to change together with the fleet's count, since the limit above is
  // checked against it.
  owner.NrShips[type] += n;
  int32_t range = gParam.range[type];
  if (type == SHIP_COLONISER) range += RangeBonus(fleet);
  // The range is only lowered: ships joining a type with 1 step left do not bring back the steps
  // it has used.
  if (f.Range[type] > range) f.Range[type] = ToInt16(range);
  // MovesLeft derives from the ranges and counts set above, so this must follow them.
  RecomputeFleet(fleet);
  UpdateVisibility();
  return unplaced;
}

// ---------------------------------------------------------------------------------------------
// Production

// Finished ships go to the planet's cell unless another player's fleet stands there; then they
// are lost.
static void PlaceProduced(const Planet& p, int type, int n, int player) {
  if (n <= 0) return;
  int16_t fleet = gMap[p.MapNr].FleetNr;
  if (fleet != -1 && gFleet[fleet].Owner != player) return;
  // The returned count is ignored, so ships above the player's or the fleet's limit are lost as
  // well.
  AddShips(p.MapNr, type, n, player);
}

// Adds a turn's output in hundredths to the carried fraction; returns the whole ships.
static int CompleteShips(int16_t* progress, int32_t output) {
  // A carried 70 and an output of 250 make 320: 3 whole ships now, and 20 stays for the next turn.
  int32_t total = *progress + output;
  int32_t whole = total / 100;
  *progress = ToInt16(total - whole * 100);
  return int(whole);
}

// Each planet of the player in turn yields separately: ships appear at that planet, while research
// goes into the one pool the player's planets share.
void Produce() {
  const int player = PlayerInTurn();
  if (player < 0) return;
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    Planet& p = gPlanet[n];
    if (p.Owner != player) continue;
    const PlanetYield y = ComputeYield(n);
    // ExtraFighters are whole ships, added after the division by 100, so they leave the carried
    // fraction alone.
    PlaceProduced(p, SHIP_FIGHTER, CompleteShips(&p.FighterProgress, y.Fighters) + y.ExtraFighters, player);
    PlaceProduced(p, SHIP_BOMBER, CompleteShips(&p.BomberProgress, y.Bombers), player);
    int32_t& pool = gPlayer[player].ResearchPool;
    pool += y.Research;
    if (pool > RESEARCH_POOL_LIMIT) pool = RESEARCH_POOL_LIMIT;
  }
}

// ---------------------------------------------------------------------------------------------
// Buildings

static bool IsOwnSlot(int16_t planet, int slot) {
  // The planet is checked before it indexes gPlanet. The slot is held only to the array size here;
  // the planet's own NrSlots is tested where a building is started.
  if (!IsPlanet(planet) || slot < 0 || slot >= BUILDING_SLOTS) return false;
  const int owner = gPlanet[planet].Owner;
  return IsPlayer(owner) && owner == PlayerInTurn();
}

bool CanStartBuilding(int16_t planet, int slot, int type) {
  if (!IsOwnSlot(planet, slot)) return false;
  const Planet& p = gPlanet[planet];
  if (slot >= p.NrSlots || p.Building[slot] != BUILDING_EMPTY) return false;
  if (!MayBuildType(p.Owner, type)) return false;
  // Strictly more than the sacrifice is required, so someone survives: with a cost of 5, a
  // population of 5 is refused and 6 leaves 1.
  return type != BUILDING_SACRIFICAL_TEMPLE || p.Population > gParam.sacrificaltemple_kill;
}

// The temple takes its population at the start of construction, not at its completion. Nothing
// changes when the check fails.
bool StartBuilding(int16_t planet, int slot, int type) {
  if (!CanStartBuilding(planet, slot, type)) return false;
  Planet& p = gPlanet[planet];
  if (type == BUILDING_SACRIFICAL_TEMPLE) {
    int32_t population = p.Population - gParam.sacrificaltemple_kill;
    p.Population = ToInt16(population > 0 ? population : 0);
    UpdateGrowth();
    UpdateForecast(planet, true);
  }
  p.Building[slot] = uint8_t(type);
  p.BuildingDone[slot] = 0;
  p.BuildProgress[slot] = 0;
  // The cost is stored with the slot, and construction measures progress against this stored value
  // rather than asking for the price again.
  p.BuildCost[slot] = BuildingCost(p.Owner, type);
  return true;
}

// Finished buildings and those still under construction can both be removed.
bool CanDeleteBuilding(int16_t planet, int slot) {
  return IsOwnSlot(planet, slot) && gPlanet[planet].Building[slot] != BUILDING_EMPTY;
}

bool DeleteBuilding(int16_t planet, int slot) {
  if (!CanDeleteBuilding(planet, slot)) return false;
  Planet& p = gPlanet[planet];
  // A demolished hive releases its swarm.
  if (p.Building[slot] == BUILDING_HIVE && p.BuildingDone[slot] == 1) {
    // Only a finished hive gets here; fighters that AddShips cannot place are dropped.
    AddShips(p.MapNr, SHIP_FIGHTER, gParam.hive_nrfighters, p.Owner);
  }
  EmptySlot(p, slot);
  // The refreshes come after the slot is emptied, so that they work from the planet without the
  // building.
  UpdateGrowth();
  UpdateVisibility();
  UpdateForecast(planet, true);
  return true;
}

// Indexed by building type: the order must follow the BUILDING_ constants, and a new type needs
// its name at its own position.
static const TextId BUILDING_NAME[BUILDING_TYPES] = {
    TXT_building_slot,   TXT_factory,      TXT_research_center,   TXT_city,
    TXT_bomber_factory,  TXT_supply_depot, TXT_megapolis,         TXT_omnifactory,
    TXT_babylon_project, TXT_hive,         TXT_sacrifical_temple,
};

static bool IsFactoryBuilding(int type) {
  return type == BUILDING_FACTORY || type == BUILDING_BOMBER_FACTORY || type == BUILDING_OMNIFACTORY;
}

static void LogBuildingCompleted(const Planet& p, int type) {
  char text[MESSAGE_MAX_TEXT + 1];
  // The language text receives the building's name first and the planet's second, so its
  // placeholders must keep that order.
  snprintf(text, sizeof text, LangText(TXT_log_building_completed), LangText(BUILDING_NAME[type]), p.Name);
  AddPlayerMessage(p.Owner, text);
}

// A slot reaches its cost: the building stands, the owner hears of it, and a babylon project
// pays its research and starts over.
static void CompleteBuilding(Planet& p, int slot) {
  const int type = p.Building[slot];
  const int owner = p.Owner;
  p.BuildProgress[slot] = p.BuildCost[slot];
  p.BuildingDone[slot] = 1;
  // A negative level means the owner lacks the trait; otherwise it selects the bonus entry, which
  // a completed factory pays out once as population.
  int android = ResearchTraitLevel(owner, RGROUP_ANDROID_WORKERS);
  if (android >= 0 && IsFactoryBuilding(type)) {
    p.Population = ChangedPopulation(p.Population, gParam.androidworkersbonus[android], p.MaxPopulation);
  }
  LogBuildingCompleted(p, type);
  if (type == BUILDING_BABYLON_PROJECT) {
    // Clearing the done flag makes the slot unfinished again, so points left over this turn can
    // already flow into the next round.
    p.BuildProgress[slot] = 0;
    p.BuildingDone[slot] = 0;
    gPlayer[owner].ResPoints[Rand() % RESEARCH_FIELDS] += gParam.babylonproject_bonusrespoint;
    // Runs after the points are added, so the check sees the new total of the randomly drawn
    // field.
    CheckResearch(owner);
  }
}

// Percentages are summed, not multiplied. The owner indexes gPlayer unchecked, so callers must
// first make sure that the planet has one.
static int32_t ConstructionBonus(int16_t planet) {
  const Planet& p = gPlanet[planet];
  const Player& pl = gPlayer[p.Owner];
  int32_t bonus = pl.AnomalyStrength[ANOMALY_BIG_ASTEROIDS] + pl.AnomalyStrength[ANOMALY_SMALL_ASTEROIDS];
  if (p.Trait == PTRAIT_MINERAL_RESOURCES) bonus += gParam.mineralres_bonus;
  if (pl.Credo == CREDO_JACK_OF_ALL_TRADES) bonus += gParam.jack_buildbonus;
  if (ModuleInReach(p.Owner, MODULE_ORBITAL_FOUNDRY, p.MapNr)) bonus += gParam.orbitalfoundrybonus;
  return bonus;
}

// The turn's points go into the first unfinished slot; whatever a finished building leaves over
// starts the walk again from the first slot. A babylon project that costs nothing completes
// once per turn and is then passed over, or it would complete without end.
static void ConstructOnPlanet(int16_t planet) {
  Planet& p = gPlanet[planet];
  // Computed once before the walk: population gained from a factory finished below does not raise
  // this turn's points.
  int32_t points = ConstructionPoints(planet);
  bool spent[BUILDING_SLOTS] = {};
  int slot = 0;
  while (slot < p.NrSlots && slot < BUILDING_SLOTS && points > 0) {
    if (p.Building[slot] == BUILDING_EMPTY || p.BuildingDone[slot] || spent[slot]) {
      slot++;
      continue;
    }
    int32_t progress = p.BuildProgress[slot] + points;
    // All points are now in progress; if the building stays unfinished, this zero ends the loop.
    points = 0;
    if (progress < p.BuildCost[slot]) {
      p.BuildProgress[slot] = ToInt16(progress);
      continue;
    }
    // With 80 of 100 done and 50 points, progress is 130 and 30 points are left for the walk from
    // slot 0.
    points = progress - p.BuildCost[slot];
    if (p.Building[slot] == BUILDING_BABYLON_PROJECT && p.BuildCost[slot] <= 0) spent[slot] = true;
    CompleteBuilding(p, slot);
    slot = 0;
  }
}

int32_t ConstructionPoints(int16_t planet) {
  if (planet < 0 || planet >= MAX_PLANETS || !IsPlayer(gPlanet[planet].Owner)) return 0;
  // The bonus is a percentage on the population, rounded down: 45 people with a bonus of 25 give
  // 5625 / 100 = 56 points.
  return gPlanet[planet].Population * (ConstructionBonus(planet) + 100) / 100;
}

// Estimates the turns until `remaining` points in the slot are paid, counting the unfinished slots
// before it, which are served first. Returns −1 when the planet produces no points.
int ConstructionTurns(int16_t planet, int slot, int32_t remaining) {
  int32_t points = ConstructionPoints(planet);
  if (points <= 0) return -1;
  const Planet& p = gPlanet[planet];
  int32_t before = 0;
  for (int k = 0; k < slot && k < p.NrSlots && k < BUILDING_SLOTS; k++) {
    if (p.Building[k] == BUILDING_EMPTY || p.BuildingDone[k]) continue;
    int32_t left = p.BuildCost[k] - p.BuildProgress[k];
    before += left > 0 ? left : 0;
  }
  int32_t total = before + (remaining > 0 ? remaining : 0);
  // Rounds up: 55 points at 20 a turn give 74 / 20 = 3 turns. With nothing left to pay the answer
  // is still 1.
  return total <= 0 ? 1 : int((total + points - 1) / points);
}

// Each planet spends its own points; what is left over on one does not pass to another.
void AdvanceConstruction() {
  const int player = PlayerInTurn();
  if (player < 0) return;
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    if (gPlanet[n].Owner == player) ConstructOnPlanet(n);
  }
}

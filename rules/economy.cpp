// Population limits and growth, the ship limit, range bonuses, the reach of stations and the
// production forecast.
#include "rules/economy.h"

#include "data/parameters.h"
#include "rules/economy_internal.h"
#include "rules/paths.h"
#include "rules/research.h"

// The slot number is tested before it indexes the table, and the cell must name the fleet back. A
// fleet that LeaveGarrison has lifted off its cell therefore does not count as in use until
// MoveStep puts it on a cell again.
bool IsFleetInUse(int16_t fleet) {
  if (fleet < 0 || fleet >= MAX_FLEETS) return false;
  int16_t cell = gFleet[fleet].MapNr;
  return IsMapCell(cell) && gMap[cell].FleetNr == fleet;
}

bool IsStationInUse(int16_t station) {
  if (station < 0 || station >= MAX_STATIONS) return false;
  int16_t cell = gStation[station].MapNr;
  return IsMapCell(cell) && gMap[cell].StationNr == station;
}

// ---------------------------------------------------------------------------------------------
// Buildings

int CountBuildings(int16_t planet, int type) {
  if (!IsPlanet(planet)) return 0;
  const Planet& p = gPlanet[planet];
  int n = 0;
  // NrSlots is bounded by the array size as well, so a larger count in the planet's record cannot
  // lead the loop past Building.
  for (int s = 0; s < p.NrSlots && s < BUILDING_SLOTS; s++) {
    // A building still under construction has BuildingDone other than 1 and brings none of the
    // bonuses that are computed from this count.
    if (p.Building[s] == type && p.BuildingDone[s] == 1) n++;
  }
  return n;
}

int PlayerBuildings(int player, int type) {
  int n = 0;
  for (int16_t pl = FirstInList(gListPlanet); pl != -1; pl = NextInList(gListPlanet, pl)) {
    if (gPlanet[pl].Owner == player) n += CountBuildings(pl, type);
  }
  return n;
}

int SpecialBuilding(int credo) {
  // The credo number is the index, so the rows must stay in the order of the credo constants.
  static const uint8_t SPECIAL[CREDOS] = {
      BUILDING_MEGAPOLIS,          // expansionist
      BUILDING_OMNIFACTORY,        // warmonger
      BUILDING_BABYLON_PROJECT,    // scientific
      BUILDING_HIVE,               // unified
      BUILDING_EMPTY,              // jack of all trades
      BUILDING_SACRIFICAL_TEMPLE,  // alternate dimension
  };
  return credo >= 0 && credo < CREDOS ? SPECIAL[credo] : BUILDING_EMPTY;
}

bool MayBuildType(int player, int type) {
  if (!IsPlayer(player)) return false;
  // This range test relies on the common building types having consecutive numbers from the
  // factory to the supply depot; a type inserted between them becomes buildable for every player.
  if (type >= BUILDING_FACTORY && type <= BUILDING_SUPPLY_DEPOT) return true;
  // A credo without a building of its own yields BUILDING_EMPTY, so without the first test an
  // empty slot would pass as that credo's special building.
  return type != BUILDING_EMPTY && type == SpecialBuilding(gPlayer[player].Credo);
}

int16_t BuildingCost(int player, int type) {
  if (type <= BUILDING_EMPTY || type >= BUILDING_TYPES) return 0;
  int32_t cost = gParam.cost[type];
  if (type == BUILDING_RESEARCH_CENTER && IsPlayer(player) && gPlayer[player].Credo == CREDO_SCIENTIFIC) {
    // Whole-number division rounds down: a cost of 25 becomes 12.
    cost /= 2;
  }
  return ToInt16(cost);
}

// ---------------------------------------------------------------------------------------------
// Population

void UpdateMaxPopulation(int16_t planet) {
  // The limit is built anew from the planet and its owner each time, in hundredths like the
  // population, so repeated calls do not add up. It is stored, so it goes stale when a building, a
  // trait or the owner changes until this runs again.
  if (!IsPlanet(planet)) return;
  Planet& p = gPlanet[planet];
  int owner = p.Owner;
  if (!IsPlayer(owner)) {
    p.MaxPopulation = 0;
    return;
  }
  const Player& pl = gPlayer[owner];
  // A size outside the table takes the small planet's base value. The antigrav tests below read
  // the planet's own Size, so such a planet gets no antigrav bonus from this fallback.
  int size = p.Size < PLANET_SIZES ? p.Size : SIZE_SMALL;
  int32_t max = CountBuildings(planet, BUILDING_CITY) * 100 +
                ResearchLevel(owner, RES_ENVIRONMENT) * gParam.maxpopenv + gParam.maxpopulacio[size];
  if (p.Trait == PTRAIT_HUGE_PLANES) max += 100;
  int planned = ResearchTraitLevel(owner, RGROUP_PLANNED_LIVING);
  // The level is negative when no trait of the group is held, which must not index the table. The
  // parameter counts whole units, hence the factor 100.
  if (planned >= 0) max += gParam.plannedlivingbonus[planned] * 100;
  if (HoldsResearchTrait(owner, RTRAIT_ANTIGRAV_CITIES_1) && p.Size == SIZE_SMALL) max += 100;
  // The two antigrav traits add up: with both, a small planet gains 200 and a medium one 100.
  if (HoldsResearchTrait(owner, RTRAIT_ANTIGRAV_CITIES_2) &&
      (p.Size == SIZE_SMALL || p.Size == SIZE_MEDIUM)) {
    max += 100;
  }
  if (pl.Credo == CREDO_UNIFIED) max += 100;
  max += CountBuildings(planet, BUILDING_MEGAPOLIS) * 200 + CountBuildings(planet, BUILDING_HIVE) * 100;
  p.MaxPopulation = ToInt16(max);
}

static bool HoldsSurvivalFor(int player, int planetType) {
  switch (planetType) {
    case PLANET_LAVA: return HoldsResearchTrait(player, RTRAIT_LAVA_SURVIVAL);
    case PLANET_WATER: return HoldsResearchTrait(player, RTRAIT_WATER_SURVIVAL);
    case PLANET_DESERT: return HoldsResearchTrait(player, RTRAIT_DESERT_SURVIVAL);
    default: return false;
  }
}

// Percentage bonus of a planet's growth.
static int32_t GrowthBonus(int16_t planet) {
  // The owner indexes the player table unchecked, so the planet must be occupied; UpdateGrowth
  // sees to that. The percentages are summed, not multiplied: one city (100) and a pleasant place
  // (50) give 150, which makes growth two and a half times the base.
  const Planet& p = gPlanet[planet];
  const int owner = p.Owner;
  const Player& pl = gPlayer[owner];
  int32_t bonus = CountBuildings(planet, BUILDING_CITY) * 100;
  // The fertility bonus falls away as soon as the population reaches 200 hundredths.
  if (pl.Traits[TRAIT_FERTILITY] && p.Population < 200) bonus += gParam.fertility_percent;
  bonus += pl.AnomalyStrength[ANOMALY_BIG_CLOUD] + pl.AnomalyStrength[ANOMALY_SMALL_CLOUD];
  if (HoldsSurvivalFor(owner, p.Type)) bonus += gParam.survivalbonus;
  int biotech = ResearchTraitLevel(owner, RGROUP_BIOTECH);
  if (biotech >= 0) {
    // The biotech bonus counts once per finished research center, so a planet without one gains
    // nothing from it.
    bonus += gParam.biotechbonus[biotech] * CountBuildings(planet, BUILDING_RESEARCH_CENTER);
  }
  if (p.Trait == PTRAIT_PLEASANT_PLACE) bonus += 50;
  if (pl.Credo == CREDO_EXPANSIONIST) bonus += 50;
  bonus += CountBuildings(planet, BUILDING_MEGAPOLIS) * 100;
  bonus += CountBuildings(planet, BUILDING_SACRIFICAL_TEMPLE) * 200;
  return bonus;
}

// Growth never carries the population past its limit; above the limit it turns into a
// shrink that stops at the limit.
static int32_t LimitGrowth(int32_t growth, int32_t population, int32_t max) {
  // Both values are negative or zero here and the one nearer zero wins. With a population of 500
  // and a limit of 450, a growth of 30 gives −30, while a growth of 80 gives −50 and lands exactly
  // on the limit.
  if (population > max) return -growth > max - population ? -growth : max - population;
  if (population == max) return 0;
  if (population + growth > max) return max - population;
  return growth;
}

static void UpdatePlanetGrowth(int16_t planet) {
  Planet& p = gPlanet[planet];
  const Player& pl = gPlayer[p.Owner];
  // The limit must be fresh before LimitGrowth reads it below.
  UpdateMaxPopulation(planet);
  int32_t base = gParam.populacionovekedes * 100;
  if (p.Type != pl.PlanetType && !pl.Traits[TRAIT_TOLERANT]) {
    // On a foreign planet type the base is scaled by (level + 10) / 20: half at environment level
    // 0, three quarters at level 5.
    base = (ResearchLevel(p.Owner, RES_ENVIRONMENT) + 10) * base / 20;
  }
  // One division by 100 takes off the percentage, the other the factor 100 put into the base to
  // keep precision. A base of 500 with a bonus of 50 gives 500 * 150 / 100 / 100 = 7.
  int32_t growth = base * (GrowthBonus(planet) + 100) / 100 / 100;
  p.Growth = ToInt16(LimitGrowth(growth, p.Population, p.MaxPopulation));
}

void UpdateGrowth() {
  const int player = PlayerInTurn();
  for (int16_t pl = FirstInList(gListPlanet); pl != -1; pl = NextInList(gListPlanet, pl)) {
    if (!IsPlayer(gPlanet[pl].Owner)) {
      gPlanet[pl].Growth = 0;
    } else if (gPlanet[pl].Owner == player) {
      // Planets of the other players keep the Growth computed in their own turn.
      UpdatePlanetGrowth(pl);
    }
  }
}

int16_t ChangedPopulation(int32_t population, int32_t change, int32_t limit) {
  const int32_t changed = population + change;
  // With a limit of 500, 480 plus 30 stops at 500, 550 plus 10 stays at 550, and 550 minus 20
  // becomes 530.
  if (change <= 0 || changed <= limit) return ToInt16(changed);
  return ToInt16(population > limit ? population : limit);
}

void ApplyGrowth() {
  const int player = PlayerInTurn();
  if (player < 0) return;
  for (int16_t pl = FirstInList(gListPlanet); pl != -1; pl = NextInList(gListPlanet, pl)) {
    Planet& p = gPlanet[pl];
    if (p.Owner != player) continue;
    // Growth and MaxPopulation are taken as UpdateGrowth left them, so that must have run for this
    // player first; a second call here would add the same growth again.
    p.Population = ChangedPopulation(p.Population, p.Growth, p.MaxPopulation);
  }
}

// ---------------------------------------------------------------------------------------------
// Limits and range

void UpdateMaxShips(int player) {
  if (!IsPlayer(player)) return;
  // The limit is a number of full fighter fleets: an empire level value of 3 and two finished
  // depots allow five times the fighters one fleet may hold.
  gPlayer[player].MaxShips = (EmpireLevelValue(player) + PlayerBuildings(player, BUILDING_SUPPLY_DEPOT)) *
                             gParam.maxship[SHIP_FIGHTER];
}

bool CanTakePlanet(int player) {
  return IsPlayer(player) && gPlayer[player].NrPlanets < gPlayer[player].MaxPlanets;
}

int StationReach(int16_t station) {
  int reach = gParam.aura;
  if (HoldsResearchTrait(gStation[station].Owner, RTRAIT_LONG_RANGE_STATIONS)) {
    reach += gParam.longrangestationsbonus;
  }
  return reach;
}

bool ModuleInReach(int player, int module, int16_t cell) {
  if (!IsMapCell(cell)) return false;
  for (int16_t s = FirstInList(gListStation); s != -1; s = NextInList(gListStation, s)) {
    const Station& st = gStation[s];
    if (st.Owner != player || st.Module != module || !st.ModuleDone) continue;
    // The first station that covers the cell settles the answer, so overlapping modules of one
    // kind do not stack in the bonuses that ask here.
    if (HexDistance(st.MapNr, cell) <= StationReach(s)) return true;
  }
  return false;
}

int StationLimit(int player) { return EmpireLevelValue(player); }

int16_t RangeBonus(int16_t fleet) {
  if (fleet < 0 || fleet >= MAX_FLEETS) return 0;
  const Fleet& f = gFleet[fleet];
  const int owner = f.Owner;
  if (!IsPlayer(owner)) return 0;
  int32_t bonus = 0;
  int whip = ResearchTraitLevel(owner, RGROUP_GRAVITY_WHIP);
  if (whip >= 0 && IsMapCell(f.MapNr)) {
    int16_t planet = gMap[f.MapNr].PlanetNr;
    // The whip works only on a cell with the owner's own planet, judged by where the fleet stands
    // when this is called; RefreshFleets calls it while handing out the new ranges.
    if (planet != -1 && gPlanet[planet].Owner == owner) bonus += gParam.gravitywhipbonus[whip];
  }
  if (gPlayer[owner].Credo == CREDO_JACK_OF_ALL_TRADES) bonus += 1;
  if (ModuleInReach(owner, MODULE_LOGISTICS, f.MapNr)) bonus += gParam.logisticsmodulebonus;
  return ToInt16(bonus);
}

// ---------------------------------------------------------------------------------------------
// Production figures, shared by the production itself and its forecast

PlanetYield ComputeYield(int16_t planet) {
  PlanetYield y = {};
  const Planet& p = gPlanet[planet];
  const int owner = p.Owner;
  // The early return leaves all yields at zero and also keeps an invalid owner from indexing the
  // player table.
  if (!IsPlayer(owner) || p.Population <= 0) return y;
  const Player& pl = gPlayer[owner];

  int32_t shipBonus = pl.AnomalyStrength[ANOMALY_BIG_ASTEROIDS] +
                      pl.AnomalyStrength[ANOMALY_SMALL_ASTEROIDS] + ResearchLevel(owner, RES_INDUSTRY) * 10;
  if (p.Trait == PTRAIT_MINERAL_RESOURCES) shipBonus += gParam.mineralres_bonus;
  if (ModuleInReach(owner, MODULE_ORBITAL_FOUNDRY, p.MapNr)) shipBonus += gParam.orbitalfoundrybonus;

  const int omni = CountBuildings(planet, BUILDING_OMNIFACTORY);
  const int hives = CountBuildings(planet, BUILDING_HIVE);
  // An omnifactory works as both a fighter and a bomber plant, a hive as both a fighter plant and
  // a lab.
  const int fighterPlants = CountBuildings(planet, BUILDING_FACTORY) + omni + hives;
  int32_t fighters = p.Population * gParam.fighterrate * fighterPlants / 100;
  // The base is rounded down before the bonus applies: 250 people at rate 10 with one plant make
  // 25, and a bonus of 50 percent turns that into 37.
  y.Fighters = fighters * (shipBonus + 100) / 100;
  if (p.Trait == PTRAIT_ANCIENT_SHIPYARD) y.ExtraFighters += 1;
  int autofactory = ResearchTraitLevel(owner, RGROUP_AUTOFACTORY);
  // These are whole fighters per plant that the percentage bonus does not raise.
  if (autofactory >= 0) y.ExtraFighters += gParam.autofactoriesbonus[autofactory] * fighterPlants;

  const int bomberPlants = CountBuildings(planet, BUILDING_BOMBER_FACTORY) + omni;
  int32_t rate = gParam.bomberrate * (pl.Credo == CREDO_WARMONGER ? 2 : 1);
  int32_t bombers = p.Population * rate * bomberPlants / 100;
  y.Bombers = bombers * (shipBonus + 100) / 100;

  const int labs = CountBuildings(planet, BUILDING_RESEARCH_CENTER) + hives;
  int32_t researchBonus = pl.AnomalyStrength[ANOMALY_BIG_WRECK] + pl.AnomalyStrength[ANOMALY_SMALL_WRECK];
  if (pl.Credo == CREDO_SCIENTIFIC) researchBonus += gParam.scientific_resbonus;
  y.Research = p.Population * labs * (researchBonus + 100) / 100;
  // Added after the percentages, so an inhabited planet yields these points even without a lab.
  if (pl.Traits[TRAIT_OBSERVERS]) y.Research += gParam.observers_bonusrespoints;
  return y;
}

void UpdateForecast(int16_t planet, bool sum) {
  if (!IsPlanet(planet)) return;
  Planet& p = gPlanet[planet];
  PlanetYield y = ComputeYield(planet);
  p.FighterOutput = y.Fighters + y.ExtraFighters * 100;
  // Both terms are hundredths of a ship: a carried 60 plus an output of 250 makes 3 fighters, and
  // the rest is dropped from the forecast.
  p.FightersNext = ToInt16((p.FighterProgress + p.FighterOutput) / 100);
  p.BomberOutput = y.Bombers;
  p.BombersNext = ToInt16((p.BomberProgress + p.BomberOutput) / 100);
  p.ResearchOutput = y.Research;
  // The yield of an unoccupied planet is zero, but progress carried from earlier could still add
  // up to a ship.
  if (!IsPlayer(p.Owner)) {
    p.FightersNext = 0;
    p.BombersNext = 0;
  }
  if (sum) SumForecasts();
}

void SumForecasts() {
  for (Player& pl : gPlayer) {
    pl.TotalFighterOutput = 0;
    pl.TotalFightersNext = 0;
    pl.TotalBomberOutput = 0;
    pl.TotalBombersNext = 0;
    pl.TotalGrowth = 0;
    pl.TotalResearch = 0;
  }
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    const Planet& p = gPlanet[n];
    if (!IsPlayer(p.Owner)) continue;
    Player& pl = gPlayer[p.Owner];
    pl.TotalGrowth += p.Growth;
    // A besieged planet still adds its growth to the totals but none of its ships or research.
    if (p.Besieged) continue;
    pl.TotalFighterOutput += p.FighterOutput;
    pl.TotalFightersNext = ToInt16(pl.TotalFightersNext + p.FightersNext);
    pl.TotalBomberOutput += p.BomberOutput;
    pl.TotalBombersNext = ToInt16(pl.TotalBombersNext + p.BombersNext);
    pl.TotalResearch += p.ResearchOutput;
  }
}

void UpdatePlayerForecast(int player) {
  for (int16_t n = FirstInList(gListPlanet); n != -1; n = NextInList(gListPlanet, n)) {
    // The sums are left out here because SumForecasts walks all planets; one call after the loop
    // is enough.
    if (gPlanet[n].Owner == player) UpdateForecast(n, false);
  }
  SumForecasts();
}

// Colonisers: their launch, new colonies and space stations with their modules; and the
// anomalies that fleets and worker drones hold.
#include <cstdio>

#include "app/random.h"
#include "app/tween.h"
#include "data/language.h"
#include "data/parameters.h"
#include "rules/economy.h"
#include "rules/economy_internal.h"
#include "rules/fleets.h"
#include "rules/messages.h"
#include "rules/paths.h"
#include "rules/research.h"

// Upper bound on the random draws for a free cell, so that a crowded map cannot hang the search.
constexpr int RELOCATION_TRIES = 1001;

// The use check comes first because it guards the index into gFleet. The last test keeps a
// negative PlayerInTurn from matching a fleet with a negative owner.
static bool IsOwnFleetInTurn(int16_t fleet) {
  return IsFleetInUse(fleet) && gFleet[fleet].Owner == PlayerInTurn() && PlayerInTurn() >= 0;
}

static bool HasColoniser(int16_t fleet) { return gFleet[fleet].NrShips[SHIP_COLONISER] >= 1; }

// ---------------------------------------------------------------------------------------------
// Colonisers and colonies

bool CanLaunchColoniser(int16_t planet) {
  if (!IsPlanet(planet)) return false;
  const Planet& p = gPlanet[planet];
  const int owner = p.Owner;
  if (!IsPlayer(owner) || p.Population < COLONISER_MIN_POPULATION) return false;
  const Player& pl = gPlayer[owner];
  // Expansionists launch from any planet with enough population; everyone else needs a city there.
  if (pl.Credo != CREDO_EXPANSIONIST && CountBuildings(planet, BUILDING_CITY) == 0) return false;
  if (pl.NrShips[SHIP_COLONISER] >= pl.MaxShips) return false;
  int16_t fleet = gMap[p.MapNr].FleetNr;
  if (fleet == -1) return true;
  // A fleet of another player over the planet blocks the launch, and an own fleet must have room
  // for one more coloniser.
  return gFleet[fleet].Owner == owner &&
         gFleet[fleet].NrShips[SHIP_COLONISER] < gParam.maxship[SHIP_COLONISER];
}

bool LaunchColoniser(int16_t planet) {
  if (!CanLaunchColoniser(planet)) return false;
  Planet& p = gPlanet[planet];
  // AddShips returns the number of ships it could not place, so the population is charged only
  // once the coloniser exists.
  if (AddShips(p.MapNr, SHIP_COLONISER, 1, p.Owner) != 0) return false;
  // The same parameter is the starting population in FoundColony, so a colony begins with as many
  // people as the launch took away.
  p.Population = ToInt16(p.Population - gParam.kolonizalopopulacio);
  UpdateGrowth();
  UpdateForecast(planet, true);
  return true;
}

bool CanFoundColony(int16_t fleet, int16_t planet) {
  if (!IsOwnFleetInTurn(fleet) || !IsPlanet(planet)) return false;
  const Planet& p = gPlanet[planet];
  return p.Owner == -1 && p.MapNr == gFleet[fleet].MapNr && HasColoniser(fleet) &&
         CanTakePlanet(gFleet[fleet].Owner);
}

static void LogColonised(int player, const Planet& p) {
  char text[MESSAGE_MAX_TEXT + 1];
  snprintf(text, sizeof text, LangText(TXT_log_colonised), p.Name);
  AddPlayerMessage(player, text);
}

// Turns an unowned planet under the fleet into a colony at the price of one coloniser. The owner
// is copied at the start, so nothing reads the fleet again after RemoveShips.
bool FoundColony(int16_t fleet, int16_t planet) {
  if (!CanFoundColony(fleet, planet)) return false;
  const int owner = gFleet[fleet].Owner;
  Planet& p = gPlanet[planet];
  p.Owner = int16_t(owner);
  p.Population = ToInt16(gParam.kolonizalopopulacio);
  UpdateMaxPopulation(planet);
  // A size outside the table gets the slot count of a small planet instead of reading past the
  // end.
  p.NrSlots = uint8_t(gParam.maxbuilding[p.Size < PLANET_SIZES ? p.Size : SIZE_SMALL]);
  // Clears all BUILDING_SLOTS, not just the NrSlots usable here, so nothing the planet held before
  // carries over.
  for (int s = 0; s < BUILDING_SLOTS; s++) {
    p.Building[s] = BUILDING_EMPTY;
    p.BuildingDone[s] = 0;
    p.BuildProgress[s] = 0;
    p.BuildCost[s] = 0;
  }
  p.FighterProgress = 0;
  p.Reserved = 0;
  p.BomberProgress = 0;
  p.Besieged = 0;
  gPlayer[owner].NrPlanets++;
  UpdateGrowth();
  UpdateVisibility();
  RemoveShips(fleet, SHIP_COLONISER, 1, true);
  UpdateMaxPlanets(owner);
  LogColonised(owner, p);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Stations and modules

bool CanFoundStation(int16_t fleet) {
  if (!IsOwnFleetInTurn(fleet) || !HasColoniser(fleet)) return false;
  const MapCell& m = gMap[gFleet[fleet].MapNr];
  // A station needs a cell free of planets, other stations and anomalies.
  if (m.PlanetNr != -1 || m.StationNr != -1 || m.AnomalyNr != -1) return false;
  const int owner = gFleet[fleet].Owner;
  return gPlayer[owner].NrStations < StationLimit(owner);
}

int16_t FoundStation(int16_t fleet) {
  if (!CanFoundStation(fleet)) return -1;
  // A failed AddElem ends the attempt before the coloniser is spent or the map is touched. On
  // success AktElem is the index of the new station.
  if (!AddElem(gListStation, ADD_BACK)) return -1;
  const int16_t station = gListStation.AktElem;
  const int16_t cell = gFleet[fleet].MapNr;
  const int16_t owner = gFleet[fleet].Owner;
  Station& s = gStation[station];
  s.MapNr = cell;
  s.Owner = owner;
  s.Angle = RandomRange(0, 360);
  s.Module = MODULE_NONE;
  s.ModuleProgress = 0;
  s.ModuleCost = 0;
  s.ModuleDone = 0;
  // Cell and station refer to each other, so this must agree with s.MapNr above.
  gMap[cell].StationNr = station;
  gPlayer[owner].NrStations++;
  RemoveShips(fleet, SHIP_COLONISER, 1, true);
  UpdateVisibility();
  return station;
}

static bool IsOwnStationInTurn(int16_t station) {
  return IsStationInUse(station) && PlayerInTurn() >= 0 && gStation[station].Owner == PlayerInTurn();
}

// A station holds one module at a time, finished or not; DeleteModule has to empty it before
// another can start.
bool CanStartModule(int16_t station, int module) {
  return IsOwnStationInTurn(station) && gStation[station].Module == MODULE_NONE && module > MODULE_NONE &&
         module < STATION_MODULES;
}

bool StartModule(int16_t station, int module) {
  if (!CanStartModule(station, module)) return false;
  Station& s = gStation[station];
  s.Module = uint8_t(module);
  s.ModuleDone = 0;
  s.ModuleProgress = 0;
  s.ModuleCost = MODULE_COST;
  return true;
}

bool CanDeleteModule(int16_t station) {
  return IsOwnStationInTurn(station) && gStation[station].Module != MODULE_NONE;
}

// Frees the station for a new module. A finished module may have been holding anomalies, so the
// holders are worked out again at once. ModuleCost keeps its old value until StartModule
// overwrites it.
bool DeleteModule(int16_t station) {
  if (!CanDeleteModule(station)) return false;
  Station& s = gStation[station];
  s.Module = MODULE_NONE;
  s.ModuleDone = 0;
  s.ModuleProgress = 0;
  UpdateAnomalies();
  UpdateGrowth();
  UpdatePlayerForecast(PlayerInTurn());
  UpdateVisibility();
  return true;
}

// Adds one step to each unfinished module of the player in turn. With a cost of 3 the third call
// completes it, and from then on it is skipped. New worker drones count for anomalies from the
// next UpdateAnomalies.
void AdvanceModules() {
  const int player = PlayerInTurn();
  if (player < 0) return;
  for (int16_t n = FirstInList(gListStation); n != -1; n = NextInList(gListStation, n)) {
    Station& s = gStation[n];
    if (s.Owner != player || s.Module == MODULE_NONE || s.ModuleDone) continue;
    s.ModuleProgress++;
    if (s.ModuleProgress >= s.ModuleCost) s.ModuleDone = 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Anomalies

// The one player whose finished worker drones reach the cell; nobody when the drones of two
// players meet there.
static int WorkerDronesCover(int16_t cell) {
  int cover = -1;
  for (int16_t n = FirstInList(gListStation); n != -1; n = NextInList(gListStation, n)) {
    const Station& s = gStation[n];
    if (s.Module != MODULE_WORKER_DRONES || !s.ModuleDone) continue;
    if (HexDistance(s.MapNr, cell) > StationReach(n)) continue;
    if (cover == -1) {
      cover = s.Owner;
    } else if (s.Owner != cover) {
      // A single rival station in reach cancels the cover, however many the first owner has there.
      return -1;
    }
  }
  return cover;
}

// Settles who holds one anomaly and adds it to that player's totals. A fleet on the cell takes
// precedence over drones: one without fighters whose owner lacks the cover leaves the anomaly
// unheld, even if another player's drones reach it.
static void HoldAnomaly(int16_t anomaly) {
  Anomaly& a = gAnomaly[anomaly];
  const int cover = WorkerDronesCover(a.MapNr);
  const int16_t fleet = gMap[a.MapNr].FleetNr;
  int holder = -1;
  int32_t strength = 0;
  if (fleet != -1) {
    strength = gFleet[fleet].NrShips[SHIP_FIGHTER];
    if (cover == gFleet[fleet].Owner) strength += gParam.workerdronesbonus;
    if (strength > 0) holder = gFleet[fleet].Owner;
  } else if (cover != -1) {
    holder = cover;
    strength = gParam.workerdronesbonus;
  }
  a.Owner = int16_t(holder);
  a.Strength = 0;
  // A holder that is not a player stays recorded as Owner, but gets no strength and no entry in
  // the totals.
  if (!IsPlayer(holder) || a.Kind < 0 || a.Kind >= ANOMALY_KINDS) return;
  Player& pl = gPlayer[holder];
  if (pl.Traits[TRAIT_STAR_CONTROL]) strength *= 2;
  pl.AnomaliesHeld[a.Kind]++;
  // Strength is capped at the amount this kind asks for. With a cap of 6, 4 fighters count as 4,
  // but 4 fighters under star control double to 8 and count as 6.
  a.Strength = ToInt16(strength < gParam.anomalyminship[a.Kind] ? strength : gParam.anomalyminship[a.Kind]);
  pl.AnomalyStrength[a.Kind] = ToInt16(pl.AnomalyStrength[a.Kind] + a.Strength);
}

// Rebuilds the totals from nothing. They must be zeroed for all players first, because HoldAnomaly
// only adds to them.
void UpdateAnomalies() {
  for (Player& pl : gPlayer) {
    for (int k = 0; k < ANOMALY_KINDS; k++) {
      pl.AnomaliesHeld[k] = 0;
      pl.AnomalyStrength[k] = 0;
    }
  }
  for (int16_t n = FirstInList(gListAnomaly); n != -1; n = NextInList(gListAnomaly, n)) {
    HoldAnomaly(n);
  }
}

static bool IsEmptySpace(int16_t cell) {
  return gMap[cell].PlanetNr == -1 && gMap[cell].StationNr == -1 && gMap[cell].AnomalyNr == -1;
}

// Moves an anomaly to a random empty cell and gives it a new kind, angle and life. It has no
// holder until the next UpdateAnomalies.
void PlaceAnomaly(int16_t anomaly) {
  Anomaly& a = gAnomaly[anomaly];
  // The old cell is cleared only if it still names this anomaly, so another one's entry is left
  // alone.
  if (IsMapCell(a.MapNr) && gMap[a.MapNr].AnomalyNr == anomaly) gMap[a.MapNr].AnomalyNr = -1;
  const int cells = gListMap.NrElem;
  int16_t cell = -1;
  for (int i = 0; i < RELOCATION_TRIES && cells > 0 && cell == -1; i++) {
    int16_t c = int16_t(Rand() % cells);
    if (IsEmptySpace(c)) cell = c;
  }
  // No free cell was drawn, so the anomaly leaves the list; its old cell was already cleared
  // above.
  if (cell == -1) {
    DeleteElem(gListAnomaly, anomaly);
    return;
  }
  a.MapNr = cell;
  gMap[cell].AnomalyNr = anomaly;
  a.Kind = int16_t(Rand() % ANOMALY_KINDS);
  a.Owner = -1;
  a.Strength = 0;
  a.Angle = RandomRange(0, 360);
  // Both ends are included: a range of 5 to 8 draws Rand() % 4, giving 5, 6, 7 or 8.
  const int32_t lo = gParam.anomalylife[a.Kind][0];
  const int32_t hi = gParam.anomalylife[a.Kind][1];
  // A range given upside down in the parameters means the lowest life.
  a.Life = ToInt16(hi >= lo ? lo + Rand() % (hi - lo + 1) : lo);
}

void AgeAnomalies() {
  for (int16_t n = FirstInList(gListAnomaly); n != -1;) {
    // Fetched before PlaceAnomaly runs, which may delete n from the list.
    const int16_t next = NextInList(gListAnomaly, n);
    const int16_t life = gAnomaly[n].Life;
    // Stored before the move, because PlaceAnomaly writes a fresh life that must not be
    // overwritten.
    gAnomaly[n].Life = int16_t(life - 1);
    if (life == 1) PlaceAnomaly(n);
    n = next;
  }
}

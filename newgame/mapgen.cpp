// Generation of a new map: cells, planets, home and twin planets with the starting fleets,
// neutral garrisons, anomalies, the turn order and the game-wide state. The Rand() draws follow
// a fixed order, so that a seed reproduces a map. Where a small map with many players leaves no
// room for a home or twin planet, the rule is relaxed step by step with a warning in the log.
#include <cstring>

#include "app/log.h"
#include "app/random.h"
#include "data/names.h"
#include "data/parameters.h"
#include "newgame/newgame.h"
#include "rules/economy.h"
#include "rules/paths.h"
#include "rules/turns.h"
#include "world/map_cells.h"
#include "world/world.h"

namespace {

constexpr int SCROLL_EDGE = -25;
constexpr int MAP_EXTRA_X = CELL_SPACING_X / 2;  // the shifted short rows reach half a cell further
constexpr int MAP_EXTRA_Y = 39;                  // the planets of the last row reach below it
constexpr int VIEW_MARGIN_X = 6;
constexpr int VIEW_MARGIN_Y = 3;
constexpr int PLANET_PICTURES = 5;
constexpr int DETAIL_PICTURES = 6;
constexpr int STARTING_COLONISERS = 2;
constexpr int TWIN_DISTANCE = 2;

// Placed planets of each type that are neither a home nor a twin planet yet.
int32_t gUnclaimedOfType[PLANET_TYPES];
int32_t gNrBlockedCells;

int NrCells() { return gListMap.NrElem; }
int NrPlanets() { return gListPlanet.NrElem; }

// ---------------------------------------------------------------------------------------------
// Blocked cells: a cell that holds a planet or touches one takes no other planet.

void Block(int16_t cell) {
  if (cell < 0 || gMap[cell].Blocked) return;
  gMap[cell].Blocked = 1;
  gNrBlockedCells++;
}

void BlockAround(int16_t cell) {
  Block(cell);
  for (int16_t next : gMap[cell].Neighbour) Block(next);
}

void RecomputeBlocked() {
  for (int16_t c = 0; c < NrCells(); c++) gMap[c].Blocked = 0;
  gNrBlockedCells = 0;
  for (int16_t c = 0; c < NrCells(); c++) {
    if (gMap[c].PlanetNr != -1) BlockAround(c);
  }
}

bool EveryCellBlocked() { return gNrBlockedCells >= NrCells(); }

// A random cell that passes the test, drawn rand() mod (number of cells) until one does; -1
// when no cell passes, so that the drawing always ends.
template <typename Test>
int16_t PickCell(Test ok) {
  bool any = false;
  for (int16_t c = 0; c < NrCells() && !any; c++) any = ok(gMap[c]);
  if (!any) return -1;
  int16_t w = int16_t(Rand() % NrCells());
  while (!ok(gMap[w])) w = int16_t(Rand() % NrCells());
  return w;
}

// A free cell at the distance from the home cell (the last distance sweep).
int16_t DrawFreeCellAt(int distance) {
  return PickCell([distance](const MapCell& m) { return !m.Blocked && m.Distance == distance; });
}

// ---------------------------------------------------------------------------------------------
// Steps before the planets

void SetScrollLimits() {
  const int32_t x0 = gMapWidth * CELL_SPACING_X - MAP_VIEW_WIDTH + MAP_EXTRA_X;
  const int32_t y0 = gMapHeight * CELL_SPACING_Y - MAP_VIEW_HEIGHT + MAP_EXTRA_Y;
  gScrollMinX = (x0 < SCROLL_EDGE ? x0 : SCROLL_EDGE) + VIEW_MARGIN_X;
  gScrollMaxX = (x0 > SCROLL_EDGE ? x0 : SCROLL_EDGE) + VIEW_MARGIN_X;
  gScrollMinY = (y0 < SCROLL_EDGE ? y0 : SCROLL_EDGE) + VIEW_MARGIN_Y;
  gScrollMaxY = (y0 > SCROLL_EDGE ? y0 : SCROLL_EDGE) + VIEW_MARGIN_Y;
  gMapScrolls = (gScrollMinX != gScrollMaxX || gScrollMinY != gScrollMaxY) ? 1 : 0;
  gCameraX = (gScrollMinX + gScrollMaxX) / 2;
  gCameraY = (gScrollMinY + gScrollMaxY) / 2;
  for (int p = 0; p < gNrPlayers; p++) {
    gPlayer[p].CameraX = ToInt16(gCameraX);
    gPlayer[p].CameraY = ToInt16(gCameraY);
  }
}

// ---------------------------------------------------------------------------------------------
// Planets

// A new unoccupied planet of the type on the cell, with its size, pictures, name and trait
// drawn; `picture` is the type's running count plus the generation's offset.
int16_t NewPlanet(int16_t cell, int type, int picture) {
  if (!AddElem(gListPlanet, ADD_BACK)) return -1;
  const int16_t n = GetNextElem(gListPlanet);
  Planet& p = gPlanet[n];
  memset(&p, 0, sizeof p);
  p.MapNr = cell;
  gMap[cell].PlanetNr = n;
  BlockAround(cell);
  p.Type = uint8_t(type);
  p.PictureNr = uint8_t(picture % PLANET_PICTURES);
  p.Size = uint8_t(Rand() % PLANET_SIZES);
  p.DetailPictureNr = uint8_t(Rand() % DETAIL_PICTURES);
  p.Owner = -1;
  p.NrSlots = uint8_t(BUILDING_SLOTS - p.Size);
  PickPlanetName(n);
  if (Rand() % 101 <= gParam.ptrait_percent) p.Trait = uint8_t(Rand() % (PLANET_TRAITS - 1) + 1);
  return n;
}

// Planets on random free cells until the count is placed or every cell is blocked. A planet
// that finds the table full counts as placed.
void PlacePlanets() {
  InitList(gListPlanet, MAX_PLANETS);
  int32_t placed[PLANET_TYPES] = {};
  int32_t t = gNrPlanetsPlaced + gNrTwinPlanets;
  const int32_t u = Rand();
  int32_t v = t + u;
  while (t > 0) {
    if (EveryCellBlocked()) break;
    const int16_t w = int16_t(Rand() % NrCells());
    if (gMap[w].Blocked) continue;
    const int type = int(v % PLANET_TYPES);
    if (NewPlanet(w, type, placed[type] + 1 + u) != -1) placed[type]++;
    t--;
    v--;
  }
  for (int k = 0; k < PLANET_TYPES; k++) gUnclaimedOfType[k] = placed[k];
}

// A planet leaves the pool of free planets when it becomes a home or twin planet; its type
// then is the one it had before.
void Claim(int16_t planet) {
  Planet& p = gPlanet[planet];
  if (p.Claimed) return;
  p.Claimed = 1;
  if (p.Type < PLANET_TYPES) gUnclaimedOfType[p.Type]--;
}

void Retype(int16_t planet, int type) {
  gPlanet[planet].Type = uint8_t(type);
  PickPlanetName(planet);
}

// ---------------------------------------------------------------------------------------------
// Home planets

// A claimed planet is a home or a twin planet: neither may become a home again.
bool FitsAsHome(int16_t planet, bool typed, int type) {
  const Planet& p = gPlanet[planet];
  return !p.Claimed && p.Owner == -1 && (!typed || p.Type == type);
}

bool AnyPlanetFits(bool typed, int type) {
  for (int16_t p = 0; p < NrPlanets(); p++) {
    if (FitsAsHome(p, typed, type)) return true;
  }
  return false;
}

// No free planet is left for the player: a new one on a free cell, or else on any cell
// without a planet, next to another planet if it must be.
int16_t RelaxedHomePlanet(int player, int type) {
  int16_t cell = PickCell([](const MapCell& m) { return !m.Blocked; });
  if (cell == -1) {
    cell = PickCell([](const MapCell& m) { return m.PlanetNr == -1; });
    if (cell == -1) return -1;
    WriteLogF(true,
              "* Warning: GenerateMap() #2: nincs szabad mező a kezdőbolygónak, szomszédos mezőre kerül "
              "(playernr: %d, mapnr: %d)\n",
              player, cell);
  } else {
    WriteLogF(true,
              "* Warning: GenerateMap() #1: nincs szabad bolygó a kezdőbolygónak, új bolygó kerül egy szabad "
              "mezőre (playernr: %d, mapnr: %d)\n",
              player, cell);
  }
  const int16_t planet = NewPlanet(cell, type, 0);
  if (planet != -1) gPlanet[planet].Claimed = 1;  // never among the free planets
  return planet;
}

// A random planet of the player's type while free ones of that type are left, otherwise any
// free planet.
int16_t PickHomePlanet(int player) {
  const int type = gPlayer[player].PlanetType;
  const bool typed = gUnclaimedOfType[type] > 0;
  if (!AnyPlanetFits(typed, type)) return RelaxedHomePlanet(player, type);
  int16_t k = int16_t(Rand() % NrPlanets());
  while (!FitsAsHome(k, typed, type)) k = int16_t(Rand() % NrPlanets());
  return k;
}

void FinishedBuilding(Planet& p, int slot, int type) {
  p.Building[slot] = uint8_t(type);
  p.BuildingDone[slot] = 1;
  p.BuildCost[slot] = ToInt16(gParam.cost[type]);
  p.BuildProgress[slot] = p.BuildCost[slot];
}

void MakeHomePlanet(int16_t planet, int player) {
  Planet& p = gPlanet[planet];
  p.Owner = int16_t(player);
  Claim(planet);
  Retype(planet, gPlayer[player].PlanetType);
  p.Size = SIZE_LARGE;
  p.Population = ToInt16(gParam.kezdopopulacio);
  p.NrSlots = BUILDING_SLOTS;
  FinishedBuilding(p, 0, BUILDING_FACTORY);
  FinishedBuilding(p, 1, BUILDING_RESEARCH_CENTER);
  FinishedBuilding(p, 2, BUILDING_CITY);
  // The limit counts the finished city, so it follows the buildings.
  UpdateMaxPopulation(planet);
}

// ---------------------------------------------------------------------------------------------
// Twin planets

int16_t FirstUnclaimed(int distance) {
  for (int16_t p = 0; p < NrPlanets(); p++) {
    if (gPlanet[p].Claimed) continue;
    if (distance < 0 || gMap[gPlanet[p].MapNr].Distance == distance) return p;
  }
  return -1;
}

// The planet moves to a free cell two steps from the home cell; failing that three steps,
// failing that it stays where it was.
void MoveTwin(int16_t planet, int player) {
  const int16_t old = gPlanet[planet].MapNr;
  gMap[old].PlanetNr = -1;
  RecomputeBlocked();
  int16_t cell = DrawFreeCellAt(TWIN_DISTANCE);
  if (cell == -1) {
    cell = DrawFreeCellAt(TWIN_DISTANCE + 1);
    WriteLogF(true,
              "* Warning: GenerateMap() #4: nincs szabad mező az ikerbolygónak 2 lépésre, %s (playernr: %d, "
              "planetnr: %d)\n",
              cell == -1 ? "a helyén marad" : "3 lépésre kerül", player, planet);
  }
  if (cell == -1) cell = old;
  gPlanet[planet].MapNr = cell;
  gMap[cell].PlanetNr = planet;
  RecomputeBlocked();
}

int32_t UnclaimedPlanets() {
  int32_t n = 0;
  for (int32_t k : gUnclaimedOfType) n += k;
  return n;
}

// The first free planet two steps from home stays there; otherwise the first free planet three
// steps away, or else the first free one, is moved there. Home planets come first: the free
// planets that the players still to come need for their homes are not taken.
void PlaceTwinPlanet(int player, int16_t homeCell) {
  const int stillToCome = player;  // players are set up from the last down to 0
  if (UnclaimedPlanets() <= stillToCome || FirstUnclaimed(-1) == -1) {
    WriteLogF(true, "* Warning: GenerateMap() #3: nincs szabad bolygó az ikerbolygónak (playernr: %d)\n",
              player);
    return;
  }
  DistanceSweep(homeCell);
  int16_t twin = FirstUnclaimed(TWIN_DISTANCE);
  if (twin == -1) {
    twin = FirstUnclaimed(TWIN_DISTANCE + 1);
    if (twin == -1) twin = FirstUnclaimed(-1);
    MoveTwin(twin, player);
  }
  Claim(twin);
  Planet& p = gPlanet[twin];
  if (p.Type != gPlayer[player].PlanetType) Retype(twin, gPlayer[player].PlanetType);
  p.Size = SIZE_MEDIUM;
  p.NrSlots = uint8_t(BUILDING_SLOTS - SIZE_MEDIUM);  // as every generated planet of its size
}

// ---------------------------------------------------------------------------------------------
// Players' starts

void SetUpHome(int player) {
  Player& pl = gPlayer[player];
  const int16_t home = PickHomePlanet(player);
  pl.NrPlanets = 0;
  pl.NrStations = 0;
  for (int32_t& n : pl.NrShips) n = 0;
  pl.MaxShips = NO_SHIP_LIMIT;
  pl.HomePlanetNr = home;
  if (home == -1) {
    WriteLogF(true, "*** Error: GenerateMap() #5: nincs hely kezdőbolygónak (playernr: %d)\n", player);
    pl.LastMapNr = -1;
    return;
  }
  const int16_t cell = gPlanet[home].MapNr;
  pl.NrPlanets = 1;
  pl.LastMapNr = cell;
  int32_t x = 0;
  int32_t y = 0;
  CentreViewOnCell(cell, &x, &y);
  pl.CameraX = ToInt16(x);
  pl.CameraY = ToInt16(y);
  MakeHomePlanet(home, player);
  if (pl.Traits[TRAIT_TWIN_PLANET]) PlaceTwinPlanet(player, cell);
  if (pl.Traits[TRAIT_BLITZ]) AddShips(cell, SHIP_FIGHTER, gParam.blitz_nrfighter, player);
  if (pl.Traits[TRAIT_RAPID_COLONISING]) AddShips(cell, SHIP_COLONISER, STARTING_COLONISERS, player);
  if (pl.Credo == CREDO_UNIFIED) gPlanet[home].Population = ToInt16(gPlanet[home].Population + 100);
  if (pl.Credo == CREDO_JACK_OF_ALL_TRADES) AddShips(cell, SHIP_COLONISER, STARTING_COLONISERS, player);
}

// Free large and medium planets are held by the space monster's fighters.
void PlaceGarrisons() {
  for (int16_t n = 0; n < NrPlanets(); n++) {
    const Planet& p = gPlanet[n];
    if (p.Owner == -1 && p.Size == SIZE_LARGE)
      AddShips(p.MapNr, SHIP_FIGHTER, Rand() % 10 + 16, MONSTER_PLAYER);
    if (p.Owner == -1 && p.Size == SIZE_MEDIUM)
      AddShips(p.MapNr, SHIP_FIGHTER, Rand() % 10 + 6, MONSTER_PLAYER);
    UpdateForecast(n, false);
  }
}

// Half as many anomalies as planets, each on a random free cell; one that finds none in its
// draws is left out.
void PlaceAnomalies() {
  gNrAnomalies = NrPlanets() / 2;
  InitList(gListAnomaly, MAX_ANOMALIES);
  int32_t placed = 0;
  for (int32_t i = 0; i < gNrAnomalies; i++) {
    if (!AddElem(gListAnomaly, ADD_BACK)) continue;
    const int16_t n = GetNextElem(gListAnomaly);
    memset(&gAnomaly[n], 0, sizeof gAnomaly[n]);
    gAnomaly[n].MapNr = -1;
    PlaceAnomaly(n);
    if (gAnomaly[n].MapNr != -1) placed++;
  }
  if (placed < gNrAnomalies) {
    WriteLogF(true, "* Warning: GenerateMap() #6: %d anomáliából %d fért el\n", gNrAnomalies, placed);
  }
}

void ResetGameState() {
  gLastHumanNr = -1;
  gTurnPos = -1;
  gAktPlayerNr = -1;
  gShowHandover = 1;
  gGameOver = 0;
  gWinnerNr = -1;
  gNoHumanLeft = 0;
  gSelectedMapNr = -1;
}

}  // namespace

void GenerateMap() {
  InitList(gListStation, MAX_STATIONS);
  SetScrollLimits();
  SetupMapCells(gMapWidth, gMapHeight);
  gNrBlockedCells = 0;
  ClearPlanetNameUse();
  PlacePlanets();
  InitList(gListFleet, MAX_FLEETS);
  // Every ship went with the fleets, the monster's too (its record is not reset per game).
  for (int32_t& n : gPlayer[MONSTER_PLAYER].NrShips) n = 0;
  for (int p = gNrPlayers - 1; p >= 0; p--) SetUpHome(p);
  PlaceGarrisons();
  UpdateGrowth();
  PlaceAnomalies();
  ShuffleTurnOrder(gNrPlayers);
  ResetGameState();
  SumForecasts();
}

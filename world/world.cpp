/*
 * Defines the storage behind the game's tables, their lists and the game-wide values, and the
 * small helpers that read them. InitWorld gives the lists their capacities and has to run before a
 * list is walked. The view helpers turn a cell's pixel position and the scroll limits into a view
 * position and change no global themselves.
 */
#include "world/world.h"

MapCell gMap[MAP_CELLS];
IndexList gListMap;
Planet gPlanet[MAX_PLANETS];
IndexList gListPlanet;
Fleet gFleet[MAX_FLEETS];
IndexList gListFleet;
Anomaly gAnomaly[MAX_ANOMALIES];
IndexList gListAnomaly;
Station gStation[MAX_STATIONS];
IndexList gListStation;
Player gPlayer[PLAYER_RECORDS];

int32_t gNrPlayers = 0;
int16_t gMapSize = 0;
int16_t gMapWidth = MAP_DEFAULT_WIDTH;
int16_t gMapHeight = MAP_DEFAULT_HEIGHT;
int32_t gMapClass = 0;
int16_t gDensity = 0;
int16_t gDensityPercent = 0;
int32_t gNrPlanetsPlaced = 0;
int32_t gNrTwinPlanets = 0;
int32_t gTurnNr = 0;
int32_t gScrollMinX = 0;
int32_t gScrollMaxX = 0;
int32_t gScrollMinY = 0;
int32_t gScrollMaxY = 0;
uint8_t gMapScrolls = 0;
int32_t gCameraX = 0;
int32_t gCameraY = 0;
int32_t gNrAnomalies = 0;
int32_t gTurnOrder[MAX_PLAYERS] = {0, 1, 2, 3, 4, 5, 6, 7};
uint8_t gRandomOrder = 0;
int32_t gTurnPos = -1;
int32_t gLastHumanNr = -1;
int32_t gAktPlayerNr = -1;
uint8_t gShowHandover = 0;
uint8_t gGameOver = 0;
int32_t gWinnerNr = -1;
uint8_t gNoHumanLeft = 0;
int32_t gSelectedMapNr = -1;

int RTraitGroupOf(int rtrait) {
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    int first = RTRAIT_GROUP_FIRST[g];
    // The range is half open: a group that starts at 5 with size 3 takes 5, 6 and 7, and 8 falls
    // to a later group or to -1.
    if (rtrait >= first && rtrait < first + RTRAIT_GROUP_SIZE[g]) return g;
  }
  return -1;
}

void InitWorld() {
  InitList(gListMap, MAP_CELLS);
  InitList(gListPlanet, MAX_PLANETS);
  InitList(gListFleet, MAX_FLEETS);
  InitList(gListAnomaly, MAX_ANOMALIES);
  InitList(gListStation, MAX_STATIONS);
  // Every slot's path list is set up, whether or not a fleet uses the slot.
  for (Fleet& f : gFleet) InitList(f.ListDirection, PATH_STEPS);
}

bool isFleetEmpty(int16_t fleet) {
  if (fleet < 0 || fleet >= MAX_FLEETS) return true;
  for (int16_t n : gFleet[fleet].NrShips) {
    // A count below 1 is no ship, so a negative count does not make a fleet non-empty.
    if (n >= 1) return false;
  }
  return true;
}

static int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// One axis of the centring rule; small maps always sit in the middle of the limits.
static int32_t CentreAxis(int32_t cellPos, int viewSize, int32_t lo, int32_t hi, bool small) {
  if (small) return (lo + hi) / 2;
  // With the view 856 pixels wide, a cell at X 1000 gives 1000 - 428 + 30 = 602 before clamping.
  return Clamp(cellPos - viewSize / 2 + 30, lo, hi);
}

void CentreViewOnCell(int16_t mapNr, int32_t* viewX, int32_t* viewY) {
  // An unknown cell, such as -1, also sets `small` below, so both axes take the middle of the
  // limits and the 0 put in for its position is never used.
  bool known = mapNr >= 0 && mapNr < MAP_CELLS;
  int32_t x = known ? gMap[mapNr].X : 0;
  int32_t y = known ? gMap[mapNr].Y : 0;
  *viewX = CentreAxis(x, MAP_VIEW_WIDTH, gScrollMinX, gScrollMaxX, !known || gMapWidth <= 16);
  *viewY = CentreAxis(y, MAP_VIEW_HEIGHT, gScrollMinY, gScrollMaxY, !known || gMapHeight <= 14);
}

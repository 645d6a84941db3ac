// The state of a running game: fixed global tables of plain records (map cells, planets, fleets,
// anomalies, stations, players), each paired with an IndexList, the enumerations and the
// game-wide values. Records name each other by signed 16-bit slot number, -1 for none.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/game_constants.h"  // the table sizes and enumerations
#include "app/indexlist.h"
#include "app/tween.h"

int RTraitGroupOf(int rtrait);  // -1 for a number that is no research trait

struct MapCell {
  int16_t X;  // column × 50, plus 25 on even rows
  int16_t Y;  // row × 43
  int16_t Col;
  int16_t Row;
  int16_t Neighbour[DIRECTIONS];  // -1 beyond the map edge
  int16_t PlanetNr;
  uint8_t Blocked;  // while planets are placed: the cell holds or touches a planet
  uint8_t Visible;  // in sight of the player in turn
  uint8_t Shown;    // drawn as seen (the last human's view)
  int16_t FleetNr;
  int16_t StationNr;
  int16_t AnomalyNr;
  uint8_t Reachable;  // the selected fleet can move to or attack it this turn
  int16_t Distance;   // steps from the origin of the last distance sweep
  int16_t Unused;     // read and written by nothing; completes the stored record
};

struct Planet {
  uint8_t Type;
  uint8_t PictureNr;  // 0 to 4
  uint8_t Size;
  uint8_t DetailPictureNr;  // 0 to 5
  int16_t MapNr;
  int16_t Owner;          // -1 when unoccupied
  int16_t Population;     // hundredths
  int16_t Growth;         // hundredths per turn
  int16_t MaxPopulation;  // hundredths
  char Name[65];
  uint8_t NrSlots;
  uint8_t Building[BUILDING_SLOTS];
  uint8_t BuildingDone[BUILDING_SLOTS];
  int16_t BuildProgress[BUILDING_SLOTS];
  int16_t BuildCost[BUILDING_SLOTS];
  int16_t FighterProgress;  // hundredths of a fighter
  int16_t Reserved;         // always 0
  int16_t BomberProgress;   // hundredths of a bomber
  uint8_t Claimed;          // while generating: home or twin planet
  uint8_t Trait;
  int32_t FighterOutput;  // hundredths of a fighter per turn
  int16_t FightersNext;
  int32_t BomberOutput;
  int16_t BombersNext;
  int32_t ResearchOutput;
  uint8_t Besieged;
};

struct Fleet {
  int16_t Owner;
  int16_t MapNr;
  int16_t NrShips[SHIP_TYPES];
  int16_t NrMarked[SHIP_TYPES];  // ships that stay behind when the fleet moves on
  int16_t Range[SHIP_TYPES];     // NO_RANGE without ships of the type
  int16_t MovesLeft;
  int16_t Sight;
  int16_t TargetMapNr;
  int16_t MoveState;
  uint8_t AIMark;
  uint8_t MarkFlag;
  int16_t Direction[PATH_STEPS];  // the steps of the planned path, in ListDirection's order
  IndexList ListDirection;
};

constexpr int MESSAGE_TEXT_SIZE = 327676;
constexpr int MESSAGE_LINES = 10000;

// A list of wrapped text lines: each player's MessageLog and the battle window's text.
struct TextLog {
  char Text[MESSAGE_TEXT_SIZE];  // the lines, each zero-terminated, one after another
  int16_t NrLines;
  int32_t LineStart[MESSAGE_LINES + 1];  // offset of each line, and where the next one goes
                                         // (32-bit: the text is longer than 32767 bytes)
  int16_t WrapWidth;                     // pixels
  int16_t VisibleLines;
  int16_t FirstShown;
  int16_t ScrollOffset;  // pixels, while scrolling
  int16_t TargetFirst;
  Tween ScrollTween;
};

struct Player {
  uint8_t IsHuman;
  uint8_t Alive;
  uint8_t JustDied;
  uint8_t Credo;
  uint8_t PlanetType;  // preferred planet type
  uint8_t Colour;
  char Name[64];
  int16_t Race;
  int16_t LastMapNr;
  int16_t HomePlanetNr;
  int32_t ResearchPool;
  uint8_t ResLevel[RESEARCH_FIELDS];
  int32_t ResPoints[RESEARCH_FIELDS];
  uint8_t LevelUp[RESEARCH_FIELDS];
  uint8_t ResField;
  uint8_t Traits[TRAITS];
  uint8_t BattlesWon;
  int16_t CameraX;
  int16_t CameraY;
  int16_t NrPlanets;
  int16_t MaxPlanets;
  int16_t NrStations;
  int32_t NrShips[SHIP_TYPES];
  int32_t MaxShips;
  int32_t TotalFighterOutput;
  int16_t TotalFightersNext;
  int32_t TotalBomberOutput;
  int16_t TotalBombersNext;
  int32_t TotalGrowth;
  int32_t TotalResearch;
  int16_t AnomaliesHeld[ANOMALY_KINDS];
  int16_t AnomalyStrength[ANOMALY_KINDS];
  int16_t RTrait[RTRAIT_GROUPS];  // -1: no research trait offered in the group
  uint8_t RTraitUnlocked[RTRAIT_GROUPS];
  uint8_t RTraitNotice[RTRAIT_GROUPS];
  uint8_t ShowTips;
  TextLog MessageLog;  // not saved; emptied when a game is loaded
};

struct Anomaly {
  int16_t Kind;
  int16_t MapNr;
  int16_t Owner;  // the player who holds it this turn, -1
  float Angle;    // degrees
  int16_t Life;
  int16_t Strength;
};

struct Station {
  int16_t MapNr;
  int16_t Owner;
  float Angle;  // degrees
  uint8_t Module;
  int16_t ModuleProgress;
  int16_t ModuleCost;
  uint8_t ModuleDone;
};

// The stored forms of the records (save games) follow these in-memory layouts.
static_assert(sizeof(MapCell) == 38 && offsetof(MapCell, FleetNr) == 26 && offsetof(MapCell, Distance) == 34,
              "map cell layout");
static_assert(sizeof(Planet) == 136 && offsetof(Planet, Name) == 14 &&
                  offsetof(Planet, BuildProgress) == 88 && offsetof(Planet, FighterOutput) == 112 &&
                  offsetof(Planet, ResearchOutput) == 128 && offsetof(Planet, Besieged) == 132,
              "planet layout");
static_assert(offsetof(Fleet, Direction) == 32 && offsetof(Fleet, MarkFlag) == 31, "fleet head");
static_assert(offsetof(Player, Race) == 70 && offsetof(Player, ResPoints) == 88 &&
                  offsetof(Player, CameraX) == 136 && offsetof(Player, NrShips) == 148 &&
                  offsetof(Player, TotalBombersNext) == 176 && offsetof(Player, RTrait) == 212 &&
                  offsetof(Player, RTraitNotice) == 245 && offsetof(Player, ShowTips) == 256 &&
                  offsetof(Player, MessageLog) >= 257,
              "player layout");
static_assert(sizeof(Anomaly) == 16 && offsetof(Anomaly, Angle) == 8, "anomaly layout");
static_assert(sizeof(Station) == 16 && offsetof(Station, ModuleProgress) == 10 &&
                  offsetof(Station, ModuleDone) == 14,
              "station layout");

// The tables.
extern MapCell gMap[MAP_CELLS];
extern IndexList gListMap;
extern Planet gPlanet[MAX_PLANETS];
extern IndexList gListPlanet;
extern Fleet gFleet[MAX_FLEETS];
extern IndexList gListFleet;
extern Anomaly gAnomaly[MAX_ANOMALIES];
extern IndexList gListAnomaly;
extern Station gStation[MAX_STATIONS];
extern IndexList gListStation;
extern Player gPlayer[PLAYER_RECORDS];

// Game-wide values, in the order the save file keeps them.
extern int32_t gNrPlayers;
extern int16_t gMapSize;   // 0 small, 1 medium, 2 large, 3 custom
extern int16_t gMapWidth;  // odd rows hold this many cells, even rows one fewer
extern int16_t gMapHeight;
extern int32_t gMapClass;  // background class 0, 1 or 2
extern int16_t gDensity;   // 0 sparse, 1 medium, 2 dense, 3 custom
extern int16_t gDensityPercent;
extern int32_t gNrPlanetsPlaced;
extern int32_t gNrTwinPlanets;
extern int32_t gTurnNr;
extern int32_t gScrollMinX;
extern int32_t gScrollMaxX;
extern int32_t gScrollMinY;
extern int32_t gScrollMaxY;
extern uint8_t gMapScrolls;
extern int32_t gCameraX;
extern int32_t gCameraY;
extern int32_t gNrAnomalies;
extern int32_t gTurnOrder[MAX_PLAYERS];
extern uint8_t gRandomOrder;
extern int32_t gTurnPos;
extern int32_t gLastHumanNr;
extern int32_t gAktPlayerNr;
extern uint8_t gShowHandover;
extern uint8_t gGameOver;
extern int32_t gWinnerNr;
extern uint8_t gNoHumanLeft;
extern int32_t gSelectedMapNr;

// Empties every table list (and every fleet's path list) with its capacity; called once at
// start-up so that walks before the first game find empty lists.
void InitWorld();

bool isFleetEmpty(int16_t fleet);  // no ship of any type (also for a number outside the table)

// Clamps a 32-bit amount into a 16-bit field.
inline int16_t ToInt16(int32_t value) {
  return int16_t(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

// A building slot with nothing in it.
inline void EmptySlot(Planet& p, int slot) {
  p.Building[slot] = BUILDING_EMPTY;
  p.BuildingDone[slot] = 0;
  p.BuildProgress[slot] = 0;
}

// The view position that centres the map view on a cell: X − 428 + 30 clamped to the scroll
// limits, or the middle of the limits on maps at most 16 cells wide; likewise vertically with
// Y, the view height and maps of at most 14 rows.
void CentreViewOnCell(int16_t mapNr, int32_t* viewX, int32_t* viewY);

// A cell number of the map in use, and a player record (0 to 8, the space monster included).
inline bool IsMapCell(int cell) { return cell >= 0 && cell < gListMap.NrElem; }
inline bool IsPlayer(int player) { return player >= 0 && player < PLAYER_RECORDS; }

// A complete, consistent world written straight into the world tables without the rules: any map
// size and player count, planets with owners, fleets with planned paths, anomalies and stations,
// with records deleted and added again so that slot numbers and free chains are out of order.
// The save tests, the save benchmark and the fuzzing seeds start from it.
#pragma once
#include <cstdio>
#include <cstring>

#include "app/random.h"
#include "rules/messages.h"
#include "world/map_cells.h"
#include "world/world.h"

// Nothing here is clamped. The map must fit into gMap, Players must fit gPlayer and gTurnOrder,
// and MaxPathSteps must not exceed PATH_STEPS.
struct SampleWorldOptions {
  int Width = 16;
  int Height = 14;
  int Players = 4;
  uint32_t Seed = 1;
  int FleetsPer100Cells = 15;
  int MaxPathSteps = 12;
  bool Stations = true;
};

// Returns the slot of the new element, or -1 when the list is full. The slot has to be asked for
// directly after AddElem, and it need not equal the element count, since freed slots are used
// again.
inline int16_t SampleAddBack(IndexList& list) {
  if (!AddElem(list, ADD_BACK)) return -1;
  return GetNextElem(list);
}

// A range of zero or less gives 0 and takes no number from the generator, so it does not shift
// later draws.
inline int SampleRand(int n) { return n > 0 ? Rand() % n : 0; }

// Every other row is one cell shorter, with the number of short rows rounded up: 16 by 14 gives
// 224 - 7 = 217 cells.
inline int16_t SampleCellCount() { return int16_t(gMapWidth * gMapHeight - (gMapHeight + 1) / 2); }

// The hex map with scattered view flags and distances.
inline void SampleMap() {
  // Needs the map width and height that SampleGameValues sets.
  SetupMapCells(gMapWidth, gMapHeight);
  for (int16_t n = 0; n < gListMap.NrElem; n++) {
    MapCell& cell = gMap[n];
    cell.Visible = uint8_t(SampleRand(2));
    cell.Shown = uint8_t(SampleRand(2));
    cell.Reachable = uint8_t(SampleRand(2));
    cell.Distance = int16_t(SampleRand(40));
  }
}

// A cell that holds none of the things `busy` asks about; -1 after many tries.
inline int16_t SampleFreeCell(bool planet, bool fleet, bool station, bool anomaly) {
  // A flag that is false means that this kind of thing may be on the cell. The limit on tries ends
  // the search on a crowded map.
  for (int tries = 0; tries < 2000; tries++) {
    const MapCell& c = gMap[SampleRand(SampleCellCount())];
    bool taken = (planet && c.PlanetNr != -1) || (fleet && c.FleetNr != -1) ||
                 (station && c.StationNr != -1) || (anomaly && c.AnomalyNr != -1);
    // c refers to the element inside gMap and is no copy, so the pointer difference is the cell
    // number.
    if (!taken) return int16_t(&c - gMap);
  }
  return -1;
}

inline int16_t SampleOwner(bool monsterToo) {
  // The extra value stands for the monsters: with 4 players the draw is 0 to 4, and 4 becomes
  // MONSTER_PLAYER.
  int n = gNrPlayers + (monsterToo ? 1 : 0);
  int pick = SampleRand(n);
  return int16_t(pick == gNrPlayers ? MONSTER_PLAYER : pick);
}

inline void SamplePlanets() {
  InitList(gListPlanet, MAX_PLANETS);
  // One planet for five cells: 217 cells give 43.
  int count = SampleCellCount() / 5;
  for (int i = 0; i < count; i++) {
    int16_t cell = SampleFreeCell(true, false, false, false);
    int16_t n = SampleAddBack(gListPlanet);
    if (cell == -1 || n == -1) return;
    Planet& p = gPlanet[n];
    p.Type = uint8_t(SampleRand(PLANET_TYPES));
    p.PictureNr = uint8_t(SampleRand(5));
    p.Size = uint8_t(SampleRand(PLANET_SIZES));
    p.DetailPictureNr = uint8_t(SampleRand(6));
    p.MapNr = cell;
    // About a third of the planets get an owner, and monsters are left out of the draw.
    p.Owner = int16_t(SampleRand(3) == 0 ? SampleOwner(false) : -1);
    // At most 2999, so it stays below the maximum population, which starts at 3000.
    p.Population = int16_t(SampleRand(3000));
    p.Growth = int16_t(SampleRand(200) - 100);
    p.MaxPopulation = int16_t(3000 + SampleRand(2000));
    snprintf(p.Name, sizeof p.Name, "Planet %d-%d", n, Rand());
    p.NrSlots = uint8_t(2 + SampleRand(3));
    // Fills the whole array, also the slots beyond NrSlots, so a save has to carry those values
    // too.
    for (int k = 0; k < BUILDING_SLOTS; k++) {
      p.Building[k] = uint8_t(SampleRand(BUILDING_TYPES));
      p.BuildingDone[k] = uint8_t(SampleRand(2));
      p.BuildProgress[k] = int16_t(SampleRand(5000));
      p.BuildCost[k] = int16_t(SampleRand(5000));
    }
    p.FighterProgress = int16_t(SampleRand(100));
    p.BomberProgress = int16_t(SampleRand(100));
    p.Claimed = uint8_t(SampleRand(2));
    p.Trait = uint8_t(SampleRand(PLANET_TRAITS));
    p.FighterOutput = 100000 + SampleRand(30000);  // beyond 16 bits
    p.FightersNext = int16_t(SampleRand(9));
    // Zero or negative, down to -499, so that the sign has to survive as well.
    p.BomberOutput = -SampleRand(500);
    p.BombersNext = int16_t(SampleRand(9));
    p.ResearchOutput = SampleRand(30000) * 3;
    p.Besieged = uint8_t(SampleRand(2));
    // The cell must point back at its planet; SampleFreeCell relies on this to keep a second
    // planet off it.
    gMap[cell].PlanetNr = n;
  }
}

inline void SamplePlayer(int index) {
  Player& p = gPlayer[index];
  p.IsHuman = uint8_t(index == 0 || SampleRand(3) == 0);
  p.Alive = uint8_t(SampleRand(5) != 0);
  p.JustDied = uint8_t(SampleRand(2));
  p.Credo = uint8_t(SampleRand(CREDOS));
  p.PlanetType = uint8_t(SampleRand(PLANET_TYPES));
  p.Colour = uint8_t(index == MONSTER_PLAYER ? COLOUR_GREY : index);
  snprintf(p.Name, sizeof p.Name, "%s %d", index == MONSTER_PLAYER ? "Monster" : "Player", index + 1);
  p.Race = int16_t(index == MONSTER_PLAYER ? RACE_SPACE_MONSTER : SampleRand(PLAYABLE_RACES));
  p.HomePlanetNr = -1;
  p.LastMapNr = int16_t(SampleRand(4) == 0 ? -1 : SampleRand(SampleCellCount()));
  // Needs the planets in place. Walking slots 0 to NrElem - 1 works because no planet has been
  // deleted. The last planet owned wins, and a player without one keeps -1.
  for (int16_t n = 0; n < gListPlanet.NrElem; n++) {
    if (gPlanet[n].Owner == index) p.HomePlanetNr = n;
  }
  // Reaches 149995, beyond 16 bits.
  p.ResearchPool = SampleRand(30000) * 5;
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    p.ResLevel[f] = uint8_t(1 + SampleRand(10));
    p.ResPoints[f] = SampleRand(30000) * 7;
    p.LevelUp[f] = uint8_t(SampleRand(2));
  }
  p.ResField = uint8_t(SampleRand(RESEARCH_FIELDS));
  for (uint8_t& t : p.Traits) t = uint8_t(SampleRand(2));
  p.BattlesWon = uint8_t(SampleRand(4));
  p.CameraX = int16_t(SampleRand(800) - 25);
  p.CameraY = int16_t(SampleRand(800) - 25);
  // The counts and totals from here on are drawn, not added up from the planet and fleet tables.
  p.NrPlanets = int16_t(SampleRand(20));
  p.MaxPlanets = int16_t(SampleRand(20));
  p.NrStations = int16_t(SampleRand(5));
  for (int32_t& n : p.NrShips) n = SampleRand(500);
  p.MaxShips = 10001;
  p.TotalFighterOutput = SampleRand(30000) * 3;
  p.TotalFightersNext = int16_t(SampleRand(50));
  p.TotalBomberOutput = SampleRand(30000);
  p.TotalBombersNext = int16_t(SampleRand(50));
  p.TotalGrowth = SampleRand(3000) - 1000;
  p.TotalResearch = SampleRand(30000);
  for (int k = 0; k < ANOMALY_KINDS; k++) {
    p.AnomaliesHeld[k] = int16_t(SampleRand(3));
    p.AnomalyStrength[k] = int16_t(SampleRand(30));
  }
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    bool offered = SampleRand(2) == 0;
    // The trait comes from the group's own range of numbers, or is -1 when none is offered. The
    // unlocked flag can be set only with an offer; without one, its draw is skipped.
    p.RTrait[g] = offered ? int16_t(RTRAIT_GROUP_FIRST[g] + SampleRand(RTRAIT_GROUP_SIZE[g])) : int16_t(-1);
    p.RTraitUnlocked[g] = uint8_t(offered && SampleRand(2));
    p.RTraitNotice[g] = uint8_t(SampleRand(2));
  }
  p.ShowTips = uint8_t(SampleRand(2));
  // BuildSampleWorld clears a player only up to the message log, so the log is set up here.
  ResetMessageLog(&p.MessageLog, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
}

inline void SampleFleetOn(int16_t cell, int maxSteps) {
  int16_t n = SampleAddBack(gListFleet);
  if (n == -1) return;
  Fleet& f = gFleet[n];
  f.Owner = SampleOwner(true);
  f.MapNr = cell;
  for (int t = 0; t < SHIP_TYPES; t++) {
    f.NrShips[t] = int16_t(SampleRand(3) == 0 ? 0 : SampleRand(60));
    // The + 1 lets the whole stack be marked, but no more ships than there are.
    f.NrMarked[t] = int16_t(SampleRand(f.NrShips[t] + 1));
    // A ship type that is absent carries NO_RANGE instead of a number.
    f.Range[t] = f.NrShips[t] > 0 ? int16_t(SampleRand(8)) : NO_RANGE;
  }
  f.MovesLeft = int16_t(SampleRand(8));
  f.Sight = 0;
  f.MoveState = int16_t(SampleRand(5));
  f.AIMark = uint8_t(SampleRand(2));
  f.MarkFlag = uint8_t(SampleRand(2));
  // The path list is left out of the clearing in BuildSampleWorld, so it has to be set up before
  // steps are added.
  InitList(f.ListDirection, PATH_STEPS);
  int steps = SampleRand(maxSteps + 1);
  for (int i = 0; i < steps; i++) {
    int16_t k = SampleAddBack(f.ListDirection);
    f.Direction[k] = int16_t(SampleRand(DIRECTIONS));
  }
  // Steps already walked leave the front of the path; new ones reuse their slots.
  for (int i = 0; i < steps / 3; i++) DeleteElem(f.ListDirection, f.ListDirection.FirstElem);
  // Of 12 steps 4 are deleted above and 3 added here, leaving 11. A quarter is never more than a
  // third, so the freed slots suffice.
  for (int i = 0; i < steps / 4; i++)
    f.Direction[SampleAddBack(f.ListDirection)] = int16_t(SampleRand(DIRECTIONS));
  // The target is drawn and need not be where the steps lead; a fleet without a path has none.
  f.TargetMapNr = f.ListDirection.NrElem > 0 ? int16_t(SampleRand(SampleCellCount())) : int16_t(-1);
  f.ListDirection.AktElem = -1;
  gMap[cell].FleetNr = n;
}

inline void SampleDeleteFleet(int16_t n) {
  // The link on the map goes first, while the fleet's record still tells which cell it is on.
  gMap[gFleet[n].MapNr].FleetNr = -1;
  DeleteElem(gListFleet, n);
}

inline void SampleFleets(const SampleWorldOptions& o) {
  InitList(gListFleet, MAX_FLEETS);
  // With the default options 217 * 15 / 100 + 2 gives 34 fleets. The 2 keeps a tiny map from
  // having none.
  int count = SampleCellCount() * o.FleetsPer100Cells / 100 + 2;
  for (int i = 0; i < count; i++) {
    // Only other fleets are in the way, so a fleet may stand on a planet, station or anomaly.
    int16_t cell = SampleFreeCell(false, true, false, false);
    if (cell != -1) SampleFleetOn(cell, o.MaxPathSteps);
  }
  // Fleets die and new ones take their slots, last freed first.
  for (int i = 0; i < count / 4 && gListFleet.NrElem > 2; i++) {
    int16_t n = gListFleet.FirstElem;
    // Follows at most NrElem - 1 links from the front, so n stays on a listed fleet and deletions
    // also hit the middle of the list.
    for (int k = SampleRand(gListFleet.NrElem); k > 0; k--) n = gListFleet.Slot[n].Next;
    SampleDeleteFleet(n);
  }
  // Of 34 fleets 8 are deleted and 4 added, which leaves 30 when cells are found.
  for (int i = 0; i < count / 8; i++) {
    int16_t cell = SampleFreeCell(false, true, false, false);
    if (cell != -1) SampleFleetOn(cell, o.MaxPathSteps);
  }
}

inline void SampleAnomalies() {
  InitList(gListAnomaly, MAX_ANOMALIES);
  // Set once from the planets, 21 for 43 of them, and not lowered when anomalies are deleted
  // below.
  gNrAnomalies = gListPlanet.NrElem / 2;
  for (int i = 0; i < gNrAnomalies; i++) {
    // Keeps clear of planets, stations and other anomalies, while a fleet may be there.
    int16_t cell = SampleFreeCell(true, false, true, true);
    int16_t n = SampleAddBack(gListAnomaly);
    if (cell == -1 || n == -1) return;
    Anomaly& a = gAnomaly[n];
    a.Kind = int16_t(SampleRand(ANOMALY_KINDS));
    a.MapNr = cell;
    a.Owner = int16_t(SampleRand(2) == 0 ? -1 : SampleOwner(true));
    a.Angle = float(SampleRand(36000)) / 100.0f + 0.001f;
    a.Life = int16_t(SampleRand(30));
    a.Strength = int16_t(SampleRand(10));
    gMap[cell].AnomalyNr = n;
  }
  // Spent anomalies vanish.
  for (int i = 0; i < gListAnomaly.NrElem / 5; i++) {
    int16_t n = gListAnomaly.FirstElem;
    gMap[gAnomaly[n].MapNr].AnomalyNr = -1;
    DeleteElem(gListAnomaly, n);
  }
}

inline void SampleStations(bool any) {
  // Set up even when no stations are wanted, so that the list is then valid and empty.
  InitList(gListStation, MAX_STATIONS);
  int count = any ? gNrPlayers + 2 : 0;
  for (int i = 0; i < count; i++) {
    // Anomalies are already on the map by now and are avoided here.
    int16_t cell = SampleFreeCell(true, false, true, true);
    int16_t n = SampleAddBack(gListStation);
    if (cell == -1 || n == -1) return;
    Station& s = gStation[n];
    s.MapNr = cell;
    s.Owner = SampleOwner(false);
    s.Angle = float(SampleRand(36000)) / 100.0f;
    s.Module = uint8_t(SampleRand(STATION_MODULES));
    s.ModuleProgress = int16_t(SampleRand(4000));
    s.ModuleCost = int16_t(SampleRand(4000));
    s.ModuleDone = uint8_t(SampleRand(2));
    gMap[cell].StationNr = n;
  }
}

inline void SampleGameValues(const SampleWorldOptions& o) {
  gNrPlayers = o.Players;
  gMapSize = 3;
  gMapWidth = int16_t(o.Width);
  gMapHeight = int16_t(o.Height);
  // The default 16 by 14 is exactly 224 and so falls into class 1; 20 by 20 is the first square
  // map of class 2.
  gMapClass = o.Width * o.Height >= 400 ? 2 : o.Width * o.Height >= 224 ? 1 : 0;
  gDensity = int16_t(SampleRand(4));
  gDensityPercent = int16_t(10 + SampleRand(80));
  gNrPlanetsPlaced = SampleRand(200);
  gNrTwinPlanets = SampleRand(3);
  gTurnNr = SampleRand(300);
  gScrollMinX = -19;
  gScrollMaxX = o.Width * 50 - 857 + 31;
  gScrollMinY = -22;
  gScrollMaxY = o.Height * 43 - 681 + 42;
  // Decided by the width alone: 16 columns give a maximum of -26, below the minimum of -19, so the
  // map does not scroll; 17 columns give 24, so it does.
  gMapScrolls = uint8_t(gScrollMaxX > gScrollMinX);
  gCameraX = SampleRand(600);
  gCameraY = SampleRand(600);
  for (int i = 0; i < MAX_PLAYERS; i++) gTurnOrder[i] = i;
  // Swaps stay within the first o.Players entries. The rest keep their own numbers, and the order
  // remains a permutation.
  for (int i = 0; i < 100; i++) {
    int a = SampleRand(o.Players), b = SampleRand(o.Players);
    int32_t t = gTurnOrder[a];
    gTurnOrder[a] = gTurnOrder[b];
    gTurnOrder[b] = t;
  }
  gRandomOrder = uint8_t(SampleRand(2));
  gTurnPos = SampleRand(o.Players);
  // Read from the shuffled order, so that position, order and current player agree.
  gAktPlayerNr = gTurnOrder[gTurnPos];
  gLastHumanNr = SampleRand(2) ? 0 : -1;
  gShowHandover = uint8_t(SampleRand(2));
  gGameOver = 0;
  gWinnerNr = -1;
  gNoHumanLeft = uint8_t(SampleRand(2));
}

// Everything that a save holds, filled from the seed; the same options always give the same
// world, whatever the tables held before.
inline void BuildSampleWorld(const SampleWorldOptions& o) {
  // Comes before the first draw, since everything below depends on the sequence of random numbers.
  SRand(o.Seed);
  memset(gMap, 0, sizeof gMap);
  memset(gPlanet, 0, sizeof gPlanet);
  memset(gAnomaly, 0, sizeof gAnomaly);
  memset(gStation, 0, sizeof gStation);
  for (Fleet& f : gFleet) {
    // Members from ListDirection on are not cleared here. A new member placed after it would keep
    // its old contents unless SampleFleetOn sets it; the same goes for players and MessageLog
    // below.
    memset(&f, 0, offsetof(Fleet, ListDirection));
  }
  for (Player& p : gPlayer) memset(&p, 0, offsetof(Player, MessageLog));
  InitWorld();
  // The order of these steps is fixed by what they read: the map needs its size, planets need
  // cells and the player count, players look for their home among the planets, and the rest search
  // the finished map for free cells. Reordering them also changes the world that a seed gives.
  SampleGameValues(o);
  SampleMap();
  SamplePlanets();
  for (int i = 0; i < o.Players; i++) SamplePlayer(i);
  // The monsters have a record of their own outside the loop over the players.
  SamplePlayer(MONSTER_PLAYER);
  SampleFleets(o);
  SampleAnomalies();
  SampleStations(o.Stations);
  gSelectedMapNr = SampleRand(SampleCellCount());
  // A cursor left where the last walk stopped.
  gListFleet.AktElem = gListFleet.NrElem > 1 ? gListFleet.Slot[gListFleet.FirstElem].Next : int16_t(-1);
}

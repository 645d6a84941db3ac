/*
 * Builds small worlds directly in the global tables and checks that those tables agree with each
 * other. A test makes the map first, then the players, then puts objects on cells; each Put
 * function takes a slot from its index list, fills the record, names it in the cell and adds to
 * the owner's totals. CheckWorldInvariants reads the same links from both ends and recounts the
 * totals, collecting every finding in one Report instead of stopping at the first.
 */
#include "support/world_fixture.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/random.h"
#include "data/parameters.h"
#include "rules/battle.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "world/map_cells.h"

// Zero is a valid map, planet and trait number, so the fields that mean "none" are set to -1 after
// the memset. The message log is set up after it too, or the memset would wipe its settings.
static void ClearPlayer(int p) {
  Player& pl = gPlayer[p];
  memset(static_cast<void*>(&pl), 0, sizeof pl);
  pl.LastMapNr = -1;
  pl.HomePlanetNr = -1;
  for (int16_t& r : pl.RTrait) r = -1;
  ResetMessageLog(&pl.MessageLog, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
}

void ResetTestWorld() {
  InitWorld();
  SetDefaultParameters();
  // The fixed seed makes the random draws of a test repeat from run to run.
  SRand(1);
  for (int p = 0; p < PLAYER_RECORDS; p++) ClearPlayer(p);
  gNrPlayers = 0;
  gMapWidth = 0;
  gMapHeight = 0;
  gTurnNr = 0;
  for (int i = 0; i < MAX_PLAYERS; i++) gTurnOrder[i] = i;
  gTurnPos = -1;
  gLastHumanNr = -1;
  gAktPlayerNr = -1;
  gShowHandover = 0;
  gGameOver = 0;
  gWinnerNr = -1;
  gNoHumanLeft = 0;
  gSelectedMapNr = -1;
  gMovingFleetNr = -1;
  gbMoving = 0;
  MovingState = MOVING_DECIDE;
  gbAIReplan = 0;
  ResetBattle();
}

// The order matters: the reset puts the map size back to 0, so the size is stored after it, and
// SetAllVisible walks the cells counted in gListMap, so it comes after SetupMapCells.
void MakeTestMap(int width, int height) {
  ResetTestWorld();
  gMapWidth = static_cast<int16_t>(width);
  gMapHeight = static_cast<int16_t>(height);
  SetupMapCells(width, height);
  SetAllVisible(true);
}

static void SetupPlayer(int p, int race, int credo) {
  Player& pl = gPlayer[p];
  ClearPlayer(p);
  pl.IsHuman = p == 0 ? 1 : 0;
  pl.Alive = 1;
  pl.Race = static_cast<int16_t>(race);
  pl.Credo = static_cast<uint8_t>(credo);
  pl.PlanetType = static_cast<uint8_t>(p % PLANET_TYPES);
  // Player colours equal the record number, except that the monster takes grey.
  pl.Colour = static_cast<uint8_t>(p == MONSTER_PLAYER ? COLOUR_GREY : p);
  snprintf(pl.Name, sizeof pl.Name, "Player %d", p + 1);
  for (uint8_t& level : pl.ResLevel) level = 1;
  pl.ResField = RES_PROPULSION;
  pl.MaxShips = 10001;
  pl.MaxPlanets = 100;
}

// Call this before any object is placed. Clearing the records sets ship, planet and station totals
// to 0 while the objects would stay in their tables, and CheckTotals would then report the
// difference.
void SetupTestPlayers(int n, int credo) {
  for (int p = 0; p < PLAYER_RECORDS; p++) ClearPlayer(p);
  for (int p = 0; p < n && p < MAX_PLAYERS; p++) SetupPlayer(p, p % PLAYABLE_RACES, credo);
  SetupPlayer(MONSTER_PLAYER, RACE_SPACE_MONSTER, CREDO_EXPANSIONIST);
  gNrPlayers = n;
  gTurnPos = 0;
  gAktPlayerNr = 0;
}

void SetAllVisible(bool visible) {
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    gMap[c].Visible = visible ? 1 : 0;
    gMap[c].Shown = visible ? 1 : 0;
  }
}

// Searches all cells in turn, relying on cells being numbered from 0 without gaps, a rule that
// CheckCells verifies.
int16_t CellAt(int row, int col) {
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    if (gMap[c].Row == row && gMap[c].Col == col) return c;
  }
  return -1;
}

// AddElem leaves the cursor on the new slot, so the next GetNextElem returns its number. Nothing
// may walk the list between the two calls, and a walk the caller has under way on the same list
// loses its place.
static int16_t AddAtBack(IndexList& list) {
  if (!AddElem(list, ADD_BACK)) return -1;
  return GetNextElem(list);
}

// A fleet on the cell is no obstacle; only another planet, a station or an anomaly is. The checks
// come before AddAtBack, so a refused cell uses up no slot.
int16_t PutPlanet(int16_t cell, int type, int size, int owner, int population) {
  if (!IsMapCell(cell) || gMap[cell].PlanetNr != -1 || gMap[cell].StationNr != -1 ||
      gMap[cell].AnomalyNr != -1) {
    return -1;
  }
  int16_t n = AddAtBack(gListPlanet);
  if (n < 0) return -1;
  Planet& pl = gPlanet[n];
  memset(static_cast<void*>(&pl), 0, sizeof pl);
  pl.Type = static_cast<uint8_t>(type);
  pl.Size = static_cast<uint8_t>(size);
  pl.MapNr = cell;
  pl.Owner = static_cast<int16_t>(owner);
  pl.Population = static_cast<int16_t>(owner >= 0 ? population : 0);
  pl.NrSlots = static_cast<uint8_t>(BUILDING_SLOTS - size);
  snprintf(pl.Name, sizeof pl.Name, "Planet %d", n);
  gMap[cell].PlanetNr = n;
  // Unoccupied planets have owner -1, which must not be used as an index into gPlayer.
  if (owner >= 0) {
    gPlayer[owner].NrPlanets++;
    if (gPlayer[owner].HomePlanetNr == -1) gPlayer[owner].HomePlanetNr = n;
  }
  return n;
}

// The owner is used as an index into gPlayer without a test, so it must be a valid record number;
// -1 is not accepted here as it is in PutPlanet. At least one count should be above 0, because
// CheckFleet reports a fleet without ships.
int16_t PutFleet(int16_t cell, int owner, int colonisers, int fighters, int bombers) {
  if (!IsMapCell(cell) || gMap[cell].FleetNr != -1) return -1;
  int16_t n = AddAtBack(gListFleet);
  if (n < 0) return -1;
  Fleet& f = gFleet[n];
  const int ships[SHIP_TYPES] = {colonisers, fighters, bombers};
  f.Owner = static_cast<int16_t>(owner);
  f.MapNr = cell;
  f.MovesLeft = NO_RANGE;
  for (int t = 0; t < SHIP_TYPES; t++) {
    f.NrShips[t] = static_cast<int16_t>(ships[t]);
    f.NrMarked[t] = 0;
    // Types without ships get NO_RANGE, which lies above the real ranges and so never lowers
    // MovesLeft. With fighters of range 3, bombers of range 2 and no colonisers, MovesLeft goes
    // from NO_RANGE to 3 and then to 2.
    f.Range[t] = ships[t] > 0 ? static_cast<int16_t>(gParam.range[t]) : NO_RANGE;
    if (f.Range[t] < f.MovesLeft) f.MovesLeft = f.Range[t];
    gPlayer[owner].NrShips[t] += ships[t];
  }
  f.Sight = 0;
  f.TargetMapNr = -1;
  f.MoveState = MOVE_READY;
  f.AIMark = 0;
  f.MarkFlag = 1;
  InitList(f.ListDirection, PATH_STEPS);
  gMap[cell].FleetNr = n;
  return n;
}

static bool CellIsFreeGround(int16_t cell) {
  return IsMapCell(cell) && gMap[cell].PlanetNr == -1 && gMap[cell].StationNr == -1 &&
         gMap[cell].AnomalyNr == -1;
}

int16_t PutStation(int16_t cell, int owner, int module, bool moduleDone) {
  if (!CellIsFreeGround(cell)) return -1;
  int16_t n = AddAtBack(gListStation);
  if (n < 0) return -1;
  Station& s = gStation[n];
  s.MapNr = cell;
  s.Owner = static_cast<int16_t>(owner);
  s.Angle = 0;
  s.Module = static_cast<uint8_t>(module);
  // A module costs 1 here, so progress is either 0 of 1 or, when moduleDone is set, 1 of 1.
  // Without a module both cost and progress are 0.
  s.ModuleCost = module == MODULE_NONE ? 0 : 1;
  s.ModuleProgress = moduleDone ? s.ModuleCost : 0;
  s.ModuleDone = moduleDone ? 1 : 0;
  gMap[cell].StationNr = n;
  gPlayer[owner].NrStations++;
  return n;
}

int16_t PutAnomaly(int16_t cell, int kind, int life) {
  if (!CellIsFreeGround(cell)) return -1;
  int16_t n = AddAtBack(gListAnomaly);
  if (n < 0) return -1;
  Anomaly& a = gAnomaly[n];
  a.Kind = static_cast<int16_t>(kind);
  a.MapNr = cell;
  a.Owner = -1;
  a.Angle = 0;
  a.Life = static_cast<int16_t>(life);
  a.Strength = 0;
  gMap[cell].AnomalyNr = n;
  return n;
}

// Each group holds one trait, so a second trait of the same group replaces the first. A trait that
// belongs to no group is ignored.
void GiveResearchTrait(int player, int rtrait) {
  int g = RTraitGroupOf(rtrait);
  if (g < 0) return;
  gPlayer[player].RTrait[g] = static_cast<int16_t>(rtrait);
  gPlayer[player].RTraitUnlocked[g] = 1;
}

// ---- Invariants ----

namespace {

struct Report {
  std::ostringstream Text;
  // The format string is argument 2 and the values start at 3, because the hidden this pointer
  // counts as argument 1.
  void Fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

void Report::Fail(const char* format, ...) {
  // Longer messages are cut to 255 characters by vsnprintf.
  char line[256];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  Text << line << "\n";
}

// Which slots of a list are in use (the walk does not disturb the caller's cursor).
bool InUse(const IndexList& list, int slot) {
  // References come straight from the tables under test and may hold anything, so the range is
  // checked before the walk.
  if (slot < 0 || slot >= list.MaxElem) return false;
  int steps = 0;
  // The step limit ends the walk when a damaged chain runs in a circle; the checks go on even
  // after CheckLists has reported such a list.
  for (int s = list.FirstElem; s != -1 && steps <= list.MaxElem; s = list.Slot[s].Next, steps++) {
    if (s == slot) return true;
  }
  return false;
}

// Follows the Next links itself instead of using GetFirstElem and GetNextElem, which move the
// cursor. That lets it work on const lists and leaves a test's own walk where it was.
template <typename F>
void ForEachInUse(const IndexList& list, F f) {
  int steps = 0;
  for (int s = list.FirstElem; s != -1 && steps <= list.MaxElem; s = list.Slot[s].Next, steps++) {
    f(static_cast<int16_t>(s));
  }
}

// The chains of a list hold together; its cursor may be anything after a finished walk.
bool SoundList(const IndexList& list, int capacity) {
  static IndexList copy;  // too large for the stack
  copy = list;
  // ValidateIndexList refuses a cursor on a free slot or outside the capacity, so the copy's
  // cursor is set to -1 and only the chains are judged.
  copy.AktElem = -1;
  return ValidateIndexList(copy, capacity);
}

void CheckLists(Report& r) {
  // The capacity is the size of the record table behind the list, so a list that could hand out
  // slots past its table is reported.
  struct {
    const IndexList& list;
    int capacity;
    const char* name;
  } lists[] = {{gListMap, MAP_CELLS, "gListMap"},
               {gListPlanet, MAX_PLANETS, "gListPlanet"},
               {gListFleet, MAX_FLEETS, "gListFleet"},
               {gListAnomaly, MAX_ANOMALIES, "gListAnomaly"},
               {gListStation, MAX_STATIONS, "gListStation"}};
  for (auto& l : lists) {
    if (!SoundList(l.list, l.capacity)) r.Fail("%s is not a sound index list", l.name);
  }
}

void CheckCells(Report& r) {
  int expect = 0;
  ForEachInUse(gListMap, [&](int16_t c) {
    if (c != expect) r.Fail("map cell %d walked in place %d", c, expect);
    expect++;
  });
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    for (int d = 0; d < DIRECTIONS; d++) {
      int16_t n = gMap[c].Neighbour[d];
      if (n == -1) continue;
      // Opposite directions add up to DIRECTIONS - 1: with six directions 0 pairs with 5, 1 with 4
      // and 2 with 3. If cell 8 is neighbour 1 of cell 3, then cell 3 must be neighbour 4 of cell
      // 8.
      if (!IsMapCell(n)) {
        r.Fail("cell %d: neighbour %d in direction %d is off the map", c, n, d);
      } else if (gMap[n].Neighbour[DIRECTIONS - 1 - d] != c) {
        r.Fail("cell %d: neighbour %d in direction %d does not name it back", c, n, d);
      }
    }
  }
}

// A cell field that names a record: the record is in use and stands on the cell.
template <typename GetMapNr>
void CheckCellRef(Report& r, int16_t c, int16_t ref, const IndexList& list, const char* what,
                  GetMapNr mapNrOf) {
  if (ref == -1) return;
  // Use is tested first: it also proves that ref is in range before mapNrOf reads the record, and
  // a released record could still carry an old cell number.
  if (!InUse(list, ref)) {
    r.Fail("cell %d names %s %d, which is not in use", c, what, ref);
  } else if (mapNrOf(ref) != c) {
    r.Fail("cell %d names %s %d, which stands on cell %d", c, what, ref, mapNrOf(ref));
  }
}

// Checks from the cell to the record; CheckStandsOn checks the other way, and both are needed. If
// fleets 3 and 4 both have MapNr 7 and cell 7 names fleet 3, this side finds nothing wrong, while
// CheckStandsOn reports fleet 4.
void CheckCellReferences(Report& r) {
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    const MapCell& m = gMap[c];
    CheckCellRef(r, c, m.PlanetNr, gListPlanet, "planet", [](int16_t n) { return gPlanet[n].MapNr; });
    CheckCellRef(r, c, m.FleetNr, gListFleet, "fleet", [](int16_t n) { return gFleet[n].MapNr; });
    CheckCellRef(r, c, m.StationNr, gListStation, "station", [](int16_t n) { return gStation[n].MapNr; });
    CheckCellRef(r, c, m.AnomalyNr, gListAnomaly, "anomaly", [](int16_t n) { return gAnomaly[n].MapNr; });
    if (m.PlanetNr != -1 && (m.StationNr != -1 || m.AnomalyNr != -1)) {
      r.Fail("cell %d holds a planet together with a station or an anomaly", c);
    }
    if (m.StationNr != -1 && m.AnomalyNr != -1) {
      r.Fail("cell %d holds a station and an anomaly", c);
    }
  }
}

// A record in use: it stands on a cell of the map that names it.
void CheckStandsOn(Report& r, const char* what, int16_t n, int16_t mapNr, int16_t cellRef) {
  // Callers pass -1 as cellRef when mapNr is off the map, so this case is tested first and gives
  // one message with the real cause.
  if (!IsMapCell(mapNr)) {
    r.Fail("%s %d stands off the map (cell %d)", what, n, mapNr);
  } else if (cellRef != n) {
    r.Fail("%s %d stands on cell %d, which names %d", what, n, mapNr, cellRef);
  }
}

void CheckFleet(Report& r, int16_t n) {
  const Fleet& f = gFleet[n];
  CheckStandsOn(r, "fleet", n, f.MapNr, IsMapCell(f.MapNr) ? gMap[f.MapNr].FleetNr : -1);
  if (f.Owner < 0 || f.Owner >= PLAYER_RECORDS) r.Fail("fleet %d: owner %d", n, f.Owner);
  if (isFleetEmpty(n)) r.Fail("fleet %d holds no ship", n);
  // Only types with ships count towards the least range. The rule below that empty types hold
  // NO_RANGE keeps this equal to a plain minimum over all types, which is how PutFleet works it
  // out.
  int16_t least = NO_RANGE;
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrShips[t] < 0) r.Fail("fleet %d: %d ships of type %d", n, f.NrShips[t], t);
    if (f.NrMarked[t] < 0 || f.NrMarked[t] > f.NrShips[t]) {
      r.Fail("fleet %d: %d of %d ships of type %d marked", n, f.NrMarked[t], f.NrShips[t], t);
    }
    if (f.NrShips[t] > 0 && f.Range[t] < least) least = f.Range[t];
    if (f.NrShips[t] <= 0 && f.Range[t] != NO_RANGE) {
      r.Fail("fleet %d: range %d for type %d without ships", n, f.Range[t], t);
    }
  }
  if (f.MovesLeft != least) r.Fail("fleet %d: MovesLeft %d, least range %d", n, f.MovesLeft, least);
  if (!SoundList(f.ListDirection, PATH_STEPS)) r.Fail("fleet %d: broken path list", n);
  ForEachInUse(f.ListDirection, [&](int16_t s) {
    if (f.Direction[s] < 0 || f.Direction[s] >= DIRECTIONS) {
      r.Fail("fleet %d: path step %d has direction %d", n, s, f.Direction[s]);
    }
  });
  if (f.TargetMapNr != -1 && !IsMapCell(f.TargetMapNr)) {
    r.Fail("fleet %d: target %d off the map", n, f.TargetMapNr);
  }
}

void CheckTotals(Report& r) {
  // The sums are 64 bits wide so that many large fleets cannot overflow them.
  int64_t ships[PLAYER_RECORDS][SHIP_TYPES] = {};
  int planets[PLAYER_RECORDS] = {};
  int stations[PLAYER_RECORDS] = {};
  ForEachInUse(gListFleet, [&](int16_t n) {
    int o = gFleet[n].Owner;
    // CheckFleet has already reported a bad owner; here it is skipped so that it does not index
    // past the arrays.
    if (o < 0 || o >= PLAYER_RECORDS) return;
    for (int t = 0; t < SHIP_TYPES; t++) ships[o][t] += gFleet[n].NrShips[t];
  });
  ForEachInUse(gListPlanet, [&](int16_t n) {
    int o = gPlanet[n].Owner;
    // Owner -1 is normal for a planet, so a planet without a valid owner is left out silently. A
    // station must have one, so the loop below reports it.
    if (o >= 0 && o < PLAYER_RECORDS) planets[o]++;
  });
  ForEachInUse(gListStation, [&](int16_t n) {
    int o = gStation[n].Owner;
    if (o >= 0 && o < PLAYER_RECORDS)
      stations[o]++;
    else
      r.Fail("station %d: owner %d", n, o);
  });
  // Covers every record, the monster's included, and players without objects, whose totals must be
  // 0.
  for (int p = 0; p < PLAYER_RECORDS; p++) {
    const Player& pl = gPlayer[p];
    for (int t = 0; t < SHIP_TYPES; t++) {
      if (ships[p][t] != pl.NrShips[t]) {
        r.Fail("player %d: NrShips[%d] is %d, his fleets hold %d", p, t, pl.NrShips[t],
               static_cast<int>(ships[p][t]));
      }
    }
    if (planets[p] != pl.NrPlanets) {
      r.Fail("player %d: NrPlanets is %d, he owns %d", p, pl.NrPlanets, planets[p]);
    }
    if (stations[p] != pl.NrStations) {
      r.Fail("player %d: NrStations is %d, he owns %d", p, pl.NrStations, stations[p]);
    }
  }
}

}  // namespace

// The lists are checked first, since the later checks walk them; a broken list can therefore bring
// further messages after its own.
std::string CheckWorldInvariants() {
  Report r;
  CheckLists(r);
  CheckCells(r);
  CheckCellReferences(r);
  ForEachInUse(gListPlanet, [&](int16_t n) {
    const int16_t m = gPlanet[n].MapNr;
    CheckStandsOn(r, "planet", n, m, IsMapCell(m) ? gMap[m].PlanetNr : -1);
  });
  ForEachInUse(gListStation, [&](int16_t n) {
    const int16_t m = gStation[n].MapNr;
    CheckStandsOn(r, "station", n, m, IsMapCell(m) ? gMap[m].StationNr : -1);
  });
  ForEachInUse(gListAnomaly, [&](int16_t n) {
    const int16_t m = gAnomaly[n].MapNr;
    CheckStandsOn(r, "anomaly", n, m, IsMapCell(m) ? gMap[m].AnomalyNr : -1);
  });
  ForEachInUse(gListFleet, [&](int16_t n) { CheckFleet(r, n); });
  CheckTotals(r);
  return r.Text.str();
}

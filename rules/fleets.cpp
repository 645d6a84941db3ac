/*
 * Keeps fleets and map cells tied together while fleets are made, split, moved, merged and
 * deleted, and works out what the player in turn can see and reach. A fleet names its cell in
 * MapNr and the cell names it in FleetNr; a move breaks that link in LeaveGarrison and MoveStep
 * restores it on the new cell. Marked ships are the ones that stay behind. The ranges by ship type
 * are the basis, and MovesLeft is the smallest of those that count. Splitting and merging leave
 * the owner's ship totals alone, while RemoveShips and DeleteFleet lower them. Visibility is
 * rebuilt from nothing each time, and the reach of the selected fleet after it.
 */
#include "rules/fleets.h"

#include "app/log.h"
#include "data/parameters.h"
#include "rules/economy.h"
#include "rules/paths.h"
#include "rules/research.h"

static bool IsFleetSlot(int16_t fleet) { return fleet >= 0 && fleet < MAX_FLEETS; }

int16_t NewEmptyFleet(int16_t cell, int player) {
  if (!AddElem(gListFleet, ADD_BACK)) {
    WriteLogF(true, "*** Error: NewEmptyFleet() #1: fleetnr==-1 (mapnr: %d, playernr: %d)\n", cell, player);
    return -1;
  }
  // The new slot's number is read through the list's own position, so making a fleet disturbs a
  // walk over gListFleet that relies on AktElem.
  int16_t n = GetNextElem(gListFleet);
  Fleet& f = gFleet[n];
  f.Owner = static_cast<int16_t>(player);
  f.MapNr = cell;
  for (int t = 0; t < SHIP_TYPES; t++) {
    f.NrShips[t] = 0;
    f.NrMarked[t] = 0;
    // NO_RANGE stands for a type without ships. Code here takes minimums against it, so it must
    // stay larger than any real range.
    f.Range[t] = NO_RANGE;
  }
  f.MovesLeft = 0;
  f.Sight = 0;
  InitList(f.ListDirection, PATH_STEPS);
  f.TargetMapNr = -1;
  f.MoveState = MOVE_READY;
  f.AIMark = 0;
  f.MarkFlag = 1;
  // Whatever fleet the cell named before is overwritten, so callers must make sure that the cell
  // is free: LeaveGarrison clears it and MergeInto tests it.
  if (IsMapCell(cell)) gMap[cell].FleetNr = n;
  return n;
}

void RecomputeFleet(int16_t fleet) {
  if (!IsFleetSlot(fleet)) return;
  Fleet& f = gFleet[fleet];
  // A fleet goes as far as its slowest type: ranges of 5 and 3 leave 3 steps. Types without ships
  // are passed over, and a fleet with no ships keeps NO_RANGE.
  f.MovesLeft = NO_RANGE;
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrShips[t] > 0 && f.Range[t] < f.MovesLeft) f.MovesLeft = f.Range[t];
  }
  f.Sight = 0;
}

void DeleteFleet(int16_t fleet) {
  // A deleted fleet keeps MapNr −1, so that a second delete of the same slot (which would
  // count its ships off twice and break the free chain) does nothing.
  if (!IsFleetSlot(fleet) || gFleet[fleet].MapNr == -1) return;
  Fleet& f = gFleet[fleet];
  int16_t cell = f.MapNr;
  // The cell may already name another fleet, such as the garrison left there, and that link must
  // survive.
  if (IsMapCell(cell) && gMap[cell].FleetNr == fleet) gMap[cell].FleetNr = -1;
  if (f.Owner >= 0 && f.Owner < PLAYER_RECORDS) {
    Player& owner = gPlayer[f.Owner];
    for (int t = 0; t < SHIP_TYPES; t++) owner.NrShips[t] -= f.NrShips[t];
    // The owner's remembered cell falls back to the home planet when the fleet standing there
    // goes, or to −1 without a valid home.
    if (owner.LastMapNr == cell) {
      int16_t home = owner.HomePlanetNr;
      owner.LastMapNr = (home >= 0 && home < MAX_PLANETS) ? gPlanet[home].MapNr : int16_t(-1);
    }
  }
  DeleteElem(gListFleet, fleet);
  f.MapNr = -1;
}

void RemoveShips(int16_t fleet, int type, int n, bool deleteWhenEmpty) {
  if (!IsFleetSlot(fleet) || type < 0 || type >= SHIP_TYPES) return;
  Fleet& f = gFleet[fleet];
  // Only the ships the fleet really loses leave the owner's totals.
  int lost = n < f.NrShips[type] ? n : f.NrShips[type];
  // A negative n would otherwise add ships to the fleet and to the owner's totals.
  if (lost < 0) lost = 0;
  gPlayer[f.Owner].NrShips[type] -= lost;
  f.NrShips[type] = static_cast<int16_t>(f.NrShips[type] - lost);
  // Marks may not exceed the ships that are left, or a later split would hand over ships that do
  // not exist.
  if (f.NrMarked[type] > f.NrShips[type]) f.NrMarked[type] = f.NrShips[type];
  if (f.NrShips[type] == 0) f.Range[type] = NO_RANGE;
  RecomputeFleet(fleet);
  // Without deleteWhenEmpty an emptied fleet stays in the list and on its cell, and removing it is
  // left to the caller.
  if (deleteWhenEmpty && isFleetEmpty(fleet)) DeleteFleet(fleet);
  if (!isFleetEmpty(fleet)) UpdateVisibility();
}

// Marks are first forced into the range from 0 to the ships present, so the question also repairs
// the fleet's data. Of 10 ships, 4 marked make a split; none or all 10 marked do not, and the
// fleet then moves whole.
bool IsSplit(int16_t fleet) {
  if (!IsFleetSlot(fleet)) return false;
  Fleet& f = gFleet[fleet];
  int marked = 0;
  int total = 0;
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrMarked[t] > f.NrShips[t]) f.NrMarked[t] = f.NrShips[t];
    if (f.NrMarked[t] < 0) f.NrMarked[t] = 0;
    marked += f.NrMarked[t];
    total += f.NrShips[t] > 0 ? f.NrShips[t] : 0;
  }
  return marked > 0 && marked < total;
}

void SplitMovesLeft(int16_t fleet) {
  if (!IsFleetSlot(fleet)) return;
  Fleet& f = gFleet[fleet];
  // With every ship marked nothing would be left to move, so that case counts as the whole fleet
  // moving, in line with IsSplit.
  bool wholeFleet = true;
  for (int t = 0; t < SHIP_TYPES; t++) {
    if (f.NrMarked[t] != f.NrShips[t]) wholeFleet = false;
  }
  f.MovesLeft = NO_RANGE;
  for (int t = 0; t < SHIP_TYPES; t++) {
    // A type counts if at least one of its ships is unmarked. If all fighters with range 2 are
    // marked and unmarked bombers have range 4, the result is 4, where RecomputeFleet would give
    // 2.
    bool moves = wholeFleet ? f.NrShips[t] > 0 : f.NrMarked[t] < f.NrShips[t];
    if (moves && f.Range[t] < f.MovesLeft) f.MovesLeft = f.Range[t];
  }
}

void InvertMarks(int16_t fleet) {
  if (!IsFleetSlot(fleet)) return;
  Fleet& f = gFleet[fleet];
  // Of 10 ships with 4 marked, 6 are marked afterwards; a second call restores the first state.
  for (int t = 0; t < SHIP_TYPES; t++) f.NrMarked[t] = static_cast<int16_t>(f.NrShips[t] - f.NrMarked[t]);
  f.MarkFlag = f.MarkFlag ? 0 : 1;
}

// Lifts the fleet off its cell before a step and leaves the marked ships there as a new fleet.
// MapNr still holds the old cell afterwards, so the caller must go on to place the fleet, as
// MoveStep does.
void LeaveGarrison(int16_t fleet) {
  if (!IsFleetSlot(fleet)) return;
  Fleet& f = gFleet[fleet];
  f.MarkFlag = 1;
  if (IsMapCell(f.MapNr)) gMap[f.MapNr].FleetNr = -1;
  if (!IsSplit(fleet)) return;
  int16_t g = NewEmptyFleet(f.MapNr, f.Owner);
  // If no fleet could be made, the marked ships stay in the moving fleet and the cell is left
  // without one.
  if (g == -1) return;
  Fleet& garrison = gFleet[g];
  for (int t = 0; t < SHIP_TYPES; t++) {
    garrison.NrShips[t] = f.NrMarked[t];
    if (f.NrMarked[t] <= 0) continue;
    // The garrison keeps the range its ships had, so it can still move this turn.
    garrison.Range[t] = f.Range[t];
    f.NrShips[t] = static_cast<int16_t>(f.NrShips[t] - f.NrMarked[t]);
    if (f.NrShips[t] == 0) f.Range[t] = NO_RANGE;
    f.NrMarked[t] = 0;
  }
  RecomputeFleet(fleet);
  // IsSplit has made sure that at least one ship goes and one stays, so either message in the log
  // means that the counts were inconsistent.
  if (isFleetEmpty(fleet)) {
    WriteLogF(true,
              "*** Error: LeaveGarrison() #1: isFleetEmpty(fleetnr) nem lehet üres flotta! "
              "(fleetnr: %d)\n",
              fleet);
  }
  if (isFleetEmpty(g)) {
    WriteLogF(true,
              "*** Error: LeaveGarrison() #2: isFleetEmpty(garfleetnr) nem lehet üres flotta! "
              "(garfleetnr: %d)\n",
              g);
    DeleteFleet(g);
  } else {
    RecomputeFleet(g);
  }
}

void MoveStep(int16_t fleet, int16_t cell, int steps) {
  if (!IsFleetSlot(fleet) || !IsMapCell(cell)) return;
  Fleet& f = gFleet[fleet];
  // The cell left behind is not cleared here; LeaveGarrison must have done that before, or two
  // cells would name the fleet.
  gMap[cell].FleetNr = fleet;
  f.MapNr = cell;
  f.MovesLeft = static_cast<int16_t>(f.MovesLeft - steps);
  for (int t = 0; t < SHIP_TYPES; t++) {
    // Types without ships keep NO_RANGE, so that it still reads as no range later.
    if (f.NrShips[t] > 0) f.Range[t] = static_cast<int16_t>(f.Range[t] - steps);
  }
  // The directions just walked leave the front of the path, because GetNextMapNr counts from its
  // first entry and the fleet's current cell.
  for (int i = 0; i < steps && f.ListDirection.NrElem > 0; i++) {
    DeleteElem(f.ListDirection, f.ListDirection.FirstElem);
  }
  // The selection moves before the visibility is rebuilt, since the reachable cells are worked out
  // for the fleet on the selected cell.
  gSelectedMapNr = cell;
  UpdateVisibility();
}

// Moves as many ships as fit into the fleet on the cell, making one if there is none. The owner of
// a fleet already there is not compared, so the caller must know that it is the same player's. The
// source keeps what did not fit and is neither recomputed nor deleted here, even when nothing is
// left in it.
bool MergeInto(int16_t fleet, int16_t cell, int steps) {
  if (!IsFleetSlot(fleet) || !IsMapCell(cell)) return false;
  Fleet& f = gFleet[fleet];
  bool created = gMap[cell].FleetNr == -1;
  int16_t target = created ? NewEmptyFleet(cell, f.Owner) : gMap[cell].FleetNr;
  if (target == -1) return false;
  Fleet& g = gFleet[target];
  bool moved = false;
  for (int t = 0; t < SHIP_TYPES; t++) {
    int limit = gParam.maxship[t];
    if (f.NrShips[t] <= 0 || g.NrShips[t] >= limit) continue;
    int sum = g.NrShips[t] + f.NrShips[t];
    // With a limit of 50, 25 ships joining 40 fill the target to 50 and leave 15 in the source.
    g.NrShips[t] = static_cast<int16_t>(sum > limit ? limit : sum);
    f.NrShips[t] = static_cast<int16_t>(sum > limit ? sum - limit : 0);
    int16_t range = static_cast<int16_t>(f.Range[t] - steps);
    // Merged ships of one type share the smaller range: arrivals with 4 less 1 step bring a range
    // of 5 down to 3. In a new fleet NO_RANGE gives way to the arrivals' range.
    if (range < g.Range[t]) g.Range[t] = range;
    moved = true;
  }
  if (!moved) {
    // A fleet made for ships that then did not fit must not stay behind empty.
    if (created) DeleteFleet(target);
    return false;
  }
  RecomputeFleet(target);
  if (steps != 0) gSelectedMapNr = cell;
  return true;
}

int16_t GetNextMapNr(int16_t fleet, int count) {
  if (!IsFleetSlot(fleet)) return -1;
  const Fleet& f = gFleet[fleet];
  if (f.MapNr == -1) {
    WriteLogF(true,
              "*** Error: GetNextMapNr() #1: gFleet[fleetnr].MapNr nem lehet -1 (fleetnr=%d, "
              "count=%d)\n",
              fleet, count);
    return -1;
  }
  if (count < 0) {
    WriteLogF(true, "* Warning: GetNextMapNr() #2: count<0 ! (fleetnr=%d, count=%d)\n", fleet, count);
    return f.MapNr;
  }
  const IndexList& path = f.ListDirection;
  if (count > path.NrElem - 1) {
    WriteLogF(true,
              "* Warning: GetNextMapNr() #3: count>(gFleet[fleetnr].ListDirection.NrElem-1) ! "
              "(fleetnr=%d, count=%d)\n",
              fleet, count);
    // On an empty path count becomes −1, the loop does not run and the fleet's own cell is
    // returned. Otherwise count 0 means the cell after the first step.
    count = path.NrElem - 1;
  }
  int16_t cell = f.MapNr;
  int16_t entry = path.NrElem > 0 ? path.FirstElem : int16_t(-1);
  for (int i = 0; i <= count; i++) {
    if (entry == -1) {
      WriteLogF(true,
                "* Warning: GetNextMapNr() #4: AktElem nem lehet -1 (fleetnr=%d, count=%d, "
                "gFleet[fleetnr].ListDirection.NrElem=%d)\n",
                fleet, count, path.NrElem);
      break;
    }
    int16_t dir = f.Direction[entry];
    // A bad direction is logged and skipped: the cell stays the same and the walk goes on with the
    // next entry.
    if (dir < 0 || dir >= DIRECTIONS) {
      WriteLogF(true,
                "* Warning: GetNextMapNr() #5: hibás irány "
                "(gFleet[fleetnr].Direction[AktElem]=%d, fleetnr=%d, count=%d, AktElem=%d)\n",
                dir, fleet, count, entry);
    } else {
      cell = gMap[cell].Neighbour[dir];
      if (cell == -1) return -1;
    }
    entry = path.Slot[entry].Next;
  }
  return cell;
}

void RefreshFleets(int player) {
  bool boosters = HoldsResearchTrait(player, RTRAIT_TRANSPORT_BOOSTERS);
  // The list has a single current position, so it is put back at the end for a caller that is
  // walking the same list.
  int16_t saved = gListFleet.AktElem;
  for (int16_t n = GetFirstElem(gListFleet); n != -1; n = GetNextElem(gListFleet)) {
    Fleet& f = gFleet[n];
    if (f.Owner != player) continue;
    int bonus = RangeBonus(n);
    for (int t = 0; t < SHIP_TYPES; t++) {
      if (f.NrShips[t] <= 0) continue;
      // The range is set, not added to, so steps left over from the last turn are lost.
      int range = bonus + gParam.range[t];
      if (boosters && t != SHIP_FIGHTER) range += gParam.transportboostersbonus;
      f.Range[t] = static_cast<int16_t>(range);
    }
    // A fleet with a path still to go keeps its marks, so the ships chosen to stay behind remain
    // chosen when it moves on.
    if (f.ListDirection.NrElem == 0) {
      for (int16_t& marked : f.NrMarked) marked = 0;
    }
    f.MarkFlag = 1;
    RecomputeFleet(n);
    f.MoveState = MOVE_READY;
    f.AIMark = 0;
  }
  gListFleet.AktElem = saved;
}

// ---- Visibility ----

static void RevealAround(int16_t centre, int radius) {
  if (!IsMapCell(centre) || radius < 0) return;
  if (radius == 0) {  // a fleet's sight: its own cell
    gMap[centre].Visible = 1;
    return;
  }
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    if (HexDistance(centre, c) <= radius) gMap[c].Visible = 1;
  }
}

static int SightOfPlayer(int player) {
  // The sight of planets and stations comes from the propulsion research level, which serves as a
  // table index.
  return gParam.propulsion_level[ResearchLevel(player, RES_PROPULSION)];
}

static void RevealFromPlanets(int player, int sight) {
  int16_t saved = gListPlanet.AktElem;
  for (int16_t n = GetFirstElem(gListPlanet); n != -1; n = GetNextElem(gListPlanet)) {
    const Planet& p = gPlanet[n];
    if (p.Owner != player) continue;
    // With a sight of 2, two finished depots and cheap fuel the planet sees 2 + 4 + 2 = 8 cells
    // far.
    int radius = sight + 2 * CountBuildings(n, BUILDING_SUPPLY_DEPOT);
    if (p.Trait == PTRAIT_CHEAP_FUEL) radius += 2;
    RevealAround(p.MapNr, radius);
  }
  gListPlanet.AktElem = saved;
}

static void RevealFromStations(int player, int sight) {
  int16_t saved = gListStation.AktElem;
  for (int16_t n = GetFirstElem(gListStation); n != -1; n = GetNextElem(gListStation)) {
    if (gStation[n].Owner == player) RevealAround(gStation[n].MapNr, sight);
  }
  gListStation.AktElem = saved;
}

static void RevealFromFleets(int player) {
  int16_t saved = gListFleet.AktElem;
  for (int16_t n = GetFirstElem(gListFleet); n != -1; n = GetNextElem(gListFleet)) {
    // RecomputeFleet and NewEmptyFleet set Sight to 0, which makes a fleet reveal just the cell it
    // stands on.
    if (gFleet[n].Owner == player) RevealAround(gFleet[n].MapNr, gFleet[n].Sight);
  }
  gListFleet.AktElem = saved;
}

// The cells the fleet can move to or attack with its steps left: a walk over visible cells
// that may end on a foreign fleet but never passes one. Foreign planets do not stop it.
// Breadth-first, so each cell is reached with the most steps it can have left.
static void MarkReachable(int16_t fleet) {
  // The static arrays are shared between calls. stepsTo also serves as the visited mark, so a cell
  // enters the queue at most once and MAP_CELLS entries are enough.
  static int16_t stepsTo[MAP_CELLS];
  static int16_t queue[MAP_CELLS];
  const Fleet& f = gFleet[fleet];
  int16_t start = f.MapNr;
  if (!gMap[start].Visible) return;
  for (int16_t c = 0; c < gListMap.NrElem; c++) stepsTo[c] = -1;
  int head = 0;
  int tail = 0;
  stepsTo[start] = 0;
  gMap[start].Reachable = 1;
  queue[tail++] = start;
  while (head < tail) {
    int16_t c = queue[head++];
    int16_t there = gMap[c].FleetNr;
    // The cell of a foreign fleet was marked when it was queued, so it can be attacked, but the
    // walk does not spread from it.
    if (c != start && there != -1 && gFleet[there].Owner != f.Owner) continue;
    // With 2 moves left, cells at 0 and 1 steps spread further, while those at 2 are marked and
    // end the walk.
    if (stepsTo[c] >= f.MovesLeft) continue;
    for (int16_t n : gMap[c].Neighbour) {
      if (n == -1 || stepsTo[n] != -1 || !gMap[n].Visible) continue;
      stepsTo[n] = static_cast<int16_t>(stepsTo[c] + 1);
      gMap[n].Reachable = 1;
      queue[tail++] = n;
    }
  }
  // The fleet's own cell is where the walk starts, not a place to move to.
  gMap[start].Reachable = 0;
}

void UpdateVisibility() {
  int player = gAktPlayerNr;
  if (player < 0 || player >= PLAYER_RECORDS) return;
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    gMap[c].Visible = 0;
    gMap[c].Reachable = 0;
  }
  int sight = SightOfPlayer(player);
  RevealFromPlanets(player, sight);
  RevealFromStations(player, sight);
  RevealFromFleets(player);
  // This must follow the three reveals, because the walk enters visible cells only.
  if (IsMapCell(gSelectedMapNr)) {
    int16_t fleet = gMap[gSelectedMapNr].FleetNr;
    if (IsFleetSlot(fleet) && gFleet[fleet].Owner == player) MarkReachable(fleet);
  }
  // During a computer player's turn Shown keeps its last contents, so that player's view does not
  // replace them.
  if (gPlayer[player].IsHuman) {
    for (int16_t c = 0; c < gListMap.NrElem; c++) gMap[c].Shown = gMap[c].Visible;
  }
}

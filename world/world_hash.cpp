/*
 * Feeds the world into one running 64-bit hash: first the game-wide values, then each table's
 * records in list order, then the players by number. Before that, every slot in use is numbered by
 * its place in its list, and HashRef looks these places up whenever a record names another. The
 * result depends on the order of the calls, so moving a line changes every hash, and a field added
 * to a record counts only once it is fed in here.
 */
#include "world/world_hash.h"

#include <cstring>

#include "world/world.h"

// FNV-1a over the fields one by one, in a fixed byte order.

namespace {

// Carries the running hash. Each method breaks its value down into single bytes for Byte, so
// neither the machine's byte order nor padding in the records can reach the result.
struct Hasher {
  uint64_t H = 1469598103934665603ull;
  void Byte(uint8_t b) {
    H ^= b;
    // The product wraps modulo 2^64, as unsigned arithmetic does. Multiplying after each byte
    // makes the order of the bytes matter.
    H *= 1099511628211ull;
  }
  void U8(uint8_t v) { Byte(v); }
  // Low byte first: -2 is 0xFFFE and goes in as FE, then FF.
  void I16(int16_t v) {
    Byte(uint8_t(v & 0xFF));
    Byte(uint8_t((uint16_t(v) >> 8) & 0xFF));
  }
  void I32(int32_t v) {
    for (int i = 0; i < 4; i++) Byte(uint8_t((uint32_t(v) >> (8 * i)) & 0xFF));
  }
  // Takes the bit pattern, not the numeric value, so 0.0 and -0.0 hash differently although they
  // compare equal.
  void F32(float v) {
    uint32_t bits;
    memcpy(&bits, &v, sizeof bits);
    I32(int32_t(bits));
  }
  void Bytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; i++) Byte(b[i]);
  }
  void Text(const char* s, size_t size) {  // up to the terminator, never past the field
    size_t n = strnlen(s, size);
    // The length goes in first to mark where the text ends: without it "ab" followed by "c" would
    // feed the same bytes as "a" followed by "bc". Bytes left behind the terminator do not count.
    I32(int32_t(n));
    Bytes(s, n);
  }
  template <typename T, size_t N>
  void U8s(const T (&a)[N]) {
    for (T v : a) U8(uint8_t(v));
  }
  template <size_t N>
  void I16s(const int16_t (&a)[N]) {
    for (int16_t v : a) I16(v);
  }
  template <size_t N>
  void I32s(const int32_t (&a)[N]) {
    for (int32_t v : a) I32(v);
  }
};

// Records are named by their place in their table's walk order, never by slot number: a game
// loaded from a file hands out free slots in another order than the running game did, and the
// same world must give the same hash either way.
enum HashTableId { HT_MAP, HT_PLANET, HT_FLEET, HT_ANOMALY, HT_STATION, HASH_TABLES };
// Both markers are negative, so they cannot be mistaken for a walk position, which starts at 0.
constexpr int16_t PLACE_NONE = -1;      // the reference names nothing
constexpr int16_t PLACE_DANGLING = -2;  // a slot outside the table's used chain

// Walk position of each slot in use, PLACE_DANGLING for the others.
int16_t gPlace[HASH_TABLES][INDEXLIST_SLOTS];

// A list that walks slots 4, 0, 7 gives them the places 0, 1 and 2. The whole row is reset first,
// since places from an earlier hash would otherwise remain for slots freed since then.
void NumberPlaces(HashTableId table, const IndexList& list) {
  for (int16_t& place : gPlace[table]) place = PLACE_DANGLING;
  int16_t position = 0;
  for (int16_t s = FirstInList(list); s != -1; s = NextInList(list, s)) gPlace[table][s] = position++;
}

// All five tables are numbered before the first record is hashed, because references run ahead: a
// map cell names fleets and stations whose tables come later.
void NumberAllPlaces() {
  NumberPlaces(HT_MAP, gListMap);
  NumberPlaces(HT_PLANET, gListPlanet);
  NumberPlaces(HT_FLEET, gListFleet);
  NumberPlaces(HT_ANOMALY, gListAnomaly);
  NumberPlaces(HT_STATION, gListStation);
}

// Needs the places from NumberAllPlaces for the world as it now stands. The slot is 32 bits wide
// so that the range test sees the full number; cut to 16 bits, 65539 would pass as slot 3.
void HashRef(Hasher& h, HashTableId table, int32_t slot) {
  if (slot == -1) {
    h.I16(PLACE_NONE);
  } else if (slot < 0 || slot >= INDEXLIST_SLOTS) {
    h.I16(PLACE_DANGLING);
  } else {
    h.I16(gPlace[table][slot]);
  }
}

// The list's size; its walk order is the order of the records that follow.
void HashListHead(Hasher& h, const IndexList& list) {
  h.I16(list.MaxElem);
  // The count ahead of the records marks where one table ends and the next begins.
  h.I16(list.NrElem);
}

void HashCell(Hasher& h, const MapCell& c) {
  h.I16(c.X);
  h.I16(c.Y);
  h.I16(c.Col);
  h.I16(c.Row);
  // An edge of the map (-1) goes in as PLACE_NONE, so the map's shape counts as well as its cells.
  for (int16_t n : c.Neighbour) HashRef(h, HT_MAP, n);
  HashRef(h, HT_PLANET, c.PlanetNr);
  h.U8(c.Blocked);
  h.U8(c.Visible);
  h.U8(c.Shown);
  HashRef(h, HT_FLEET, c.FleetNr);
  HashRef(h, HT_STATION, c.StationNr);
  HashRef(h, HT_ANOMALY, c.AnomalyNr);
  h.U8(c.Reachable);
  h.I16(c.Distance);
  h.I16(c.Unused);
}

void HashPlanet(Hasher& h, const Planet& p) {
  h.U8(p.Type);
  h.U8(p.PictureNr);
  h.U8(p.Size);
  h.U8(p.DetailPictureNr);
  HashRef(h, HT_MAP, p.MapNr);
  // Players have fixed record numbers and no list, so an owner is hashed as the plain number, here
  // and in the other records.
  h.I16(p.Owner);
  h.I16(p.Population);
  h.I16(p.Growth);
  h.I16(p.MaxPopulation);
  h.Text(p.Name, sizeof p.Name);
  h.U8(p.NrSlots);
  h.U8s(p.Building);
  h.U8s(p.BuildingDone);
  h.I16s(p.BuildProgress);
  h.I16s(p.BuildCost);
  h.I16(p.FighterProgress);
  h.I16(p.Reserved);
  h.I16(p.BomberProgress);
  h.U8(p.Claimed);
  h.U8(p.Trait);
  h.I32(p.FighterOutput);
  h.I16(p.FightersNext);
  h.I32(p.BomberOutput);
  h.I16(p.BombersNext);
  h.I32(p.ResearchOutput);
  h.U8(p.Besieged);
}

void HashFleet(Hasher& h, const Fleet& f) {
  h.I16(f.Owner);
  HashRef(h, HT_MAP, f.MapNr);
  h.I16s(f.NrShips);
  h.I16s(f.NrMarked);
  h.I16s(f.Range);
  h.I16(f.MovesLeft);
  h.I16(f.Sight);
  HashRef(h, HT_MAP, f.TargetMapNr);
  h.I16(f.MoveState);
  h.U8(f.AIMark);
  h.U8(f.MarkFlag);
  HashListHead(h, f.ListDirection);
  // Only the steps are hashed, in walk order, not the slots they lie in: a path kept in slots 2
  // and 0 hashes like the same path in slots 0 and 1.
  for (int16_t s = FirstInList(f.ListDirection); s != -1; s = NextInList(f.ListDirection, s)) {
    h.I16(f.Direction[s]);
  }
}

void HashAnomaly(Hasher& h, const Anomaly& a) {
  h.I16(a.Kind);
  HashRef(h, HT_MAP, a.MapNr);
  h.I16(a.Owner);
  // Taken bit for bit, so even the smallest difference in the angle changes the hash.
  h.F32(a.Angle);
  h.I16(a.Life);
  h.I16(a.Strength);
}

void HashStation(Hasher& h, const Station& s) {
  HashRef(h, HT_MAP, s.MapNr);
  h.I16(s.Owner);
  h.F32(s.Angle);
  h.U8(s.Module);
  h.I16(s.ModuleProgress);
  h.I16(s.ModuleCost);
  h.U8(s.ModuleDone);
}

// The lines of a message log; its scrolling is the screen's and does not count.
void HashLog(Hasher& h, const TextLog& log) {
  h.I16(log.NrLines);
  h.I16(log.WrapWidth);
  h.I16(log.VisibleLines);
  // TargetFirst counts, while FirstShown, ScrollOffset and ScrollTween are left out.
  h.I16(log.TargetFirst);
  // NrLines has already gone in as it stands; the second test keeps the walk inside LineStart when
  // the count is too large.
  for (int i = 0; i < log.NrLines && i < MESSAGE_LINES; i++) {
    int32_t start = log.LineStart[i];
    // The first offset outside the text ends the walk, and later lines are not looked at.
    if (start < 0 || start >= MESSAGE_TEXT_SIZE) break;
    // The size passed is what remains of the buffer from this line on, so a missing terminator
    // cannot lead past its end.
    h.Text(log.Text + start, size_t(MESSAGE_TEXT_SIZE - start));
  }
}

void HashPlayer(Hasher& h, const Player& p, bool withLog) {
  h.U8(p.IsHuman);
  h.U8(p.Alive);
  h.U8(p.JustDied);
  h.U8(p.Credo);
  h.U8(p.PlanetType);
  h.U8(p.Colour);
  h.Text(p.Name, sizeof p.Name);
  h.I16(p.Race);
  HashRef(h, HT_MAP, p.LastMapNr);
  HashRef(h, HT_PLANET, p.HomePlanetNr);
  h.I32(p.ResearchPool);
  h.U8s(p.ResLevel);
  h.I32s(p.ResPoints);
  h.U8s(p.LevelUp);
  h.U8(p.ResField);
  h.U8s(p.Traits);
  h.U8(p.BattlesWon);
  h.I16(p.CameraX);
  h.I16(p.CameraY);
  h.I16(p.NrPlanets);
  h.I16(p.MaxPlanets);
  h.I16(p.NrStations);
  h.I32s(p.NrShips);
  h.I32(p.MaxShips);
  h.I32(p.TotalFighterOutput);
  h.I16(p.TotalFightersNext);
  h.I32(p.TotalBomberOutput);
  h.I16(p.TotalBombersNext);
  h.I32(p.TotalGrowth);
  h.I32(p.TotalResearch);
  h.I16s(p.AnomaliesHeld);
  h.I16s(p.AnomalyStrength);
  h.I16s(p.RTrait);
  h.U8s(p.RTraitUnlocked);
  h.U8s(p.RTraitNotice);
  h.U8(p.ShowTips);
  // The log comes last in the record, and without it nothing is fed in its place.
  if (withLog) HashLog(h, p.MessageLog);
}

void HashGameValues(Hasher& h) {
  h.I32(gNrPlayers);
  h.I16(gMapSize);
  h.I16(gMapWidth);
  h.I16(gMapHeight);
  h.I32(gMapClass);
  h.I16(gDensity);
  h.I16(gDensityPercent);
  h.I32(gNrPlanetsPlaced);
  h.I32(gNrTwinPlanets);
  h.I32(gTurnNr);
  h.I32(gScrollMinX);
  h.I32(gScrollMaxX);
  h.I32(gScrollMinY);
  h.I32(gScrollMaxY);
  h.U8(gMapScrolls);
  // The camera position counts, so two worlds that differ only in the part of the map in view hash
  // differently.
  h.I32(gCameraX);
  h.I32(gCameraY);
  h.I32(gNrAnomalies);
  h.I32s(gTurnOrder);
  h.U8(gRandomOrder);
  h.I32(gTurnPos);
  h.I32(gLastHumanNr);
  h.I32(gAktPlayerNr);
  h.U8(gShowHandover);
  h.U8(gGameOver);
  h.I32(gWinnerNr);
  h.U8(gNoHumanLeft);
  // Hashed as a reference like the cell numbers in the records, so it follows the cell's place in
  // the map list.
  HashRef(h, HT_MAP, gSelectedMapNr);
}

// Each record in walk order.
template <typename Record, typename HashRecord>
void HashTable(Hasher& h, const IndexList& list, Record* table, HashRecord hashRecord) {
  HashListHead(h, list);
  for (int16_t s = FirstInList(list); s != -1; s = NextInList(list, s)) hashRecord(h, table[s]);
}

uint64_t HashOfWorld(bool withLogs) {
  NumberAllPlaces();
  Hasher h;
  HashGameValues(h);
  HashTable(h, gListMap, gMap, HashCell);
  HashTable(h, gListPlanet, gPlanet, HashPlanet);
  HashTable(h, gListFleet, gFleet, HashFleet);
  HashTable(h, gListAnomaly, gAnomaly, HashAnomaly);
  HashTable(h, gListStation, gStation, HashStation);
  // Keeps the loop inside the ordinary player records: with eight as the maximum, a count of -1
  // gives 0 and 12 gives 8. Records beyond the count do not enter the hash.
  const int players = gNrPlayers < 0 ? 0 : gNrPlayers < MAX_PLAYERS ? gNrPlayers : MAX_PLAYERS;
  for (int p = 0; p < players; p++) HashPlayer(h, gPlayer[p], withLogs);
  // The monster's record lies outside the player count, so it is added separately whatever that
  // count is.
  HashPlayer(h, gPlayer[MONSTER_PLAYER], withLogs);
  return h.H;
}

}  // namespace

uint64_t WorldHash() { return HashOfWorld(true); }
// Compare its result only with another from this function; WorldHash feeds in log values even when
// the logs are empty.
uint64_t SavedWorldHash() { return HashOfWorld(false); }

/*
 * Turns the running game into a save image and back, and keeps the numbered slots and the
 * autosave. The same streaming procedures serve writing, checking and loading, each driven by the
 * shared gPass and by whether the ByteStream reads or writes. A load runs over the bytes twice,
 * first into scratch tables and then into the live ones, so a refused file leaves the game as it
 * was. The tables must pass in file order, since later checks rest on the used marks of earlier
 * ones. Failures leave their reason in gSaveError.
 */
#include "save/savegame.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "app/log.h"
#include "data/language.h"
#include "platform/sys.h"
#include "rules/messages.h"
#include "save/stream.h"

// Both slot numbers start at -1, which IsSlot rejects, so SaveGame and LoadGame fail with a
// message until a slot has been chosen.
int16_t gSaveSlot = -1;
int16_t gLoadSlot = -1;
// WriteSaveImage takes the name in the file's header from here. SaveAutosave puts its own name in
// for the length of one save and then restores this one.
char gSaveName[SAVE_NAME_SIZE] = "";
SaveSlotInfo gSaveSlotInfo[SAVE_SLOTS];
SaveSlotInfo gAutosaveInfo;
// Set by ListSaveSlots for the numbered slots only; an autosave alone leaves it false.
bool gAnySave = false;
// The reason for the last failure, cut to this size if longer. WriteSaveImage, CheckSaveImage and
// LoadGameFromFile empty it at their start, so an old reason does not outlive a new attempt.
char gSaveError[SAVE_ERROR_SIZE] = "";

static const char SAVE_FOLDER[] = "savegame";
static const uint8_t SIGNATURE[4] = {'S', 'A', 'V', 'E'};

// The game-wide values, gathered in one record so that a file can be read and checked before
// they replace the running game's.
struct GameValues {
  int32_t NrPlayers;
  int16_t MapSize, MapWidth, MapHeight;
  int32_t MapClass;
  int16_t Density, DensityPercent;
  int32_t NrPlanetsPlaced, NrTwinPlanets, TurnNr;
  int32_t ScrollMinX, ScrollMaxX, ScrollMinY, ScrollMaxY;
  uint8_t MapScrolls;
  int32_t CameraX, CameraY;
  int32_t NrAnomalies;
  int32_t TurnOrder[MAX_PLAYERS];
  uint8_t RandomOrder;
  int32_t TurnPos, LastHumanNr, AktPlayerNr;
  uint8_t ShowHandover, GameOver;
  int32_t WinnerNr;
  uint8_t NoHumanLeft;
  int32_t SelectedMapNr;
};

// One list of the game-wide values serves both directions.
template <class T>
static void MoveValue(T& world, T& saved, bool toWorld) {
  if (toWorld) {
    world = saved;
  } else {
    saved = world;
  }
}

// MoveValue deduces a single type from both arguments, so a field of GameValues must have exactly
// the type of its global or this does not compile. A new game-wide value needs a field, a line
// here and a line in one of the procedures that stream GameValues; with the line here missing,
// loading would not change the global.
static void MoveGameValues(GameValues& v, bool toWorld) {
  MoveValue(gNrPlayers, v.NrPlayers, toWorld);
  MoveValue(gMapSize, v.MapSize, toWorld);
  MoveValue(gMapWidth, v.MapWidth, toWorld);
  MoveValue(gMapHeight, v.MapHeight, toWorld);
  MoveValue(gMapClass, v.MapClass, toWorld);
  MoveValue(gDensity, v.Density, toWorld);
  MoveValue(gDensityPercent, v.DensityPercent, toWorld);
  MoveValue(gNrPlanetsPlaced, v.NrPlanetsPlaced, toWorld);
  MoveValue(gNrTwinPlanets, v.NrTwinPlanets, toWorld);
  MoveValue(gTurnNr, v.TurnNr, toWorld);
  MoveValue(gScrollMinX, v.ScrollMinX, toWorld);
  MoveValue(gScrollMaxX, v.ScrollMaxX, toWorld);
  MoveValue(gScrollMinY, v.ScrollMinY, toWorld);
  MoveValue(gScrollMaxY, v.ScrollMaxY, toWorld);
  MoveValue(gMapScrolls, v.MapScrolls, toWorld);
  MoveValue(gCameraX, v.CameraX, toWorld);
  MoveValue(gCameraY, v.CameraY, toWorld);
  MoveValue(gNrAnomalies, v.NrAnomalies, toWorld);
  for (int i = 0; i < MAX_PLAYERS; i++) MoveValue(gTurnOrder[i], v.TurnOrder[i], toWorld);
  MoveValue(gRandomOrder, v.RandomOrder, toWorld);
  MoveValue(gTurnPos, v.TurnPos, toWorld);
  MoveValue(gLastHumanNr, v.LastHumanNr, toWorld);
  MoveValue(gAktPlayerNr, v.AktPlayerNr, toWorld);
  MoveValue(gShowHandover, v.ShowHandover, toWorld);
  MoveValue(gGameOver, v.GameOver, toWorld);
  MoveValue(gWinnerNr, v.WinnerNr, toWorld);
  MoveValue(gNoHumanLeft, v.NoHumanLeft, toWorld);
  MoveValue(gSelectedMapNr, v.SelectedMapNr, toWorld);
}

// ---------------------------------------------------------------------------------------------
// Records in their stored form: one procedure per record serves both directions.

static void StreamPlayer(ByteStream& s, Player& p) {
  // The order and widths here are the file format. ReadSummary steps over these records without
  // this procedure: it counts on six single bytes up to the colour at offset 5, the name at 6 and
  // a total of SAVE_PLAYER_SIZE bytes. MessageLog is not stored; StreamPlayers resets it on
  // loading.
  StreamU8(s, p.IsHuman);
  StreamU8(s, p.Alive);
  StreamU8(s, p.JustDied);
  StreamU8(s, p.Credo);
  StreamU8(s, p.PlanetType);
  StreamU8(s, p.Colour);
  StreamChars(s, p.Name, sizeof p.Name);
  StreamI16(s, p.Race);
  StreamI16(s, p.LastMapNr);
  StreamI16(s, p.HomePlanetNr);
  StreamI32(s, p.ResearchPool);
  StreamU8s(s, p.ResLevel, RESEARCH_FIELDS);
  // Filler bytes carry no field but count in the layout; leaving one out would shift everything
  // behind it.
  StreamFiller(s, 3);
  StreamI32s(s, p.ResPoints, RESEARCH_FIELDS);
  StreamU8s(s, p.LevelUp, RESEARCH_FIELDS);
  StreamU8(s, p.ResField);
  StreamU8s(s, p.Traits, TRAITS);
  StreamU8(s, p.BattlesWon);
  StreamFiller(s, 1);
  StreamI16(s, p.CameraX);
  StreamI16(s, p.CameraY);
  StreamI16(s, p.NrPlanets);
  StreamI16(s, p.MaxPlanets);
  StreamI16(s, p.NrStations);
  StreamFiller(s, 2);
  StreamI32s(s, p.NrShips, SHIP_TYPES);
  StreamI32(s, p.MaxShips);
  StreamI32(s, p.TotalFighterOutput);
  StreamI16(s, p.TotalFightersNext);
  StreamFiller(s, 2);
  StreamI32(s, p.TotalBomberOutput);
  StreamI16(s, p.TotalBombersNext);
  StreamFiller(s, 2);
  StreamI32(s, p.TotalGrowth);
  StreamI32(s, p.TotalResearch);
  StreamI16s(s, p.AnomaliesHeld, ANOMALY_KINDS);
  StreamI16s(s, p.AnomalyStrength, ANOMALY_KINDS);
  StreamI16s(s, p.RTrait, RTRAIT_GROUPS);
  StreamU8s(s, p.RTraitUnlocked, RTRAIT_GROUPS);
  StreamU8s(s, p.RTraitNotice, RTRAIT_GROUPS);
  StreamU8(s, p.ShowTips);
  StreamFiller(s, 3);
}

static void StreamCell(ByteStream& s, MapCell& c) {
  StreamI16(s, c.X);
  StreamI16(s, c.Y);
  StreamI16(s, c.Col);
  StreamI16(s, c.Row);
  StreamI16s(s, c.Neighbour, DIRECTIONS);
  StreamI16(s, c.PlanetNr);
  StreamU8(s, c.Blocked);
  StreamU8(s, c.Visible);
  StreamU8(s, c.Shown);
  StreamFiller(s, 1);
  StreamI16(s, c.FleetNr);
  StreamI16(s, c.StationNr);
  StreamI16(s, c.AnomalyNr);
  StreamU8(s, c.Reachable);
  StreamFiller(s, 1);
  StreamI16(s, c.Distance);
  StreamI16(s, c.Unused);
}

static void StreamPlanet(ByteStream& s, Planet& p) {
  StreamU8(s, p.Type);
  StreamU8(s, p.PictureNr);
  StreamU8(s, p.Size);
  StreamU8(s, p.DetailPictureNr);
  StreamI16(s, p.MapNr);
  StreamI16(s, p.Owner);
  StreamI16(s, p.Population);
  StreamI16(s, p.Growth);
  StreamI16(s, p.MaxPopulation);
  StreamChars(s, p.Name, sizeof p.Name);
  StreamU8(s, p.NrSlots);
  StreamU8s(s, p.Building, BUILDING_SLOTS);
  StreamU8s(s, p.BuildingDone, BUILDING_SLOTS);
  StreamI16s(s, p.BuildProgress, BUILDING_SLOTS);
  StreamI16s(s, p.BuildCost, BUILDING_SLOTS);
  StreamI16(s, p.FighterProgress);
  StreamI16(s, p.Reserved);
  StreamI16(s, p.BomberProgress);
  StreamU8(s, p.Claimed);
  StreamU8(s, p.Trait);
  StreamI32(s, p.FighterOutput);
  StreamI16(s, p.FightersNext);
  StreamFiller(s, 2);
  StreamI32(s, p.BomberOutput);
  StreamI16(s, p.BombersNext);
  StreamFiller(s, 2);
  StreamI32(s, p.ResearchOutput);
  StreamU8(s, p.Besieged);
  StreamFiller(s, 3);
}

// Only the part of a fleet with a fixed size. The path, whose length varies, follows each head in
// the file and is handled by StreamFleets.
static void StreamFleetHead(ByteStream& s, Fleet& f) {
  StreamI16(s, f.Owner);
  StreamI16(s, f.MapNr);
  StreamI16s(s, f.NrShips, SHIP_TYPES);
  StreamI16s(s, f.NrMarked, SHIP_TYPES);
  StreamI16s(s, f.Range, SHIP_TYPES);
  StreamI16(s, f.MovesLeft);
  StreamI16(s, f.Sight);
  StreamI16(s, f.TargetMapNr);
  StreamI16(s, f.MoveState);
  StreamU8(s, f.AIMark);
  StreamU8(s, f.MarkFlag);
}

static void StreamAnomaly(ByteStream& s, Anomaly& a) {
  StreamI16(s, a.Kind);
  StreamI16(s, a.MapNr);
  StreamI16(s, a.Owner);
  StreamFiller(s, 2);
  StreamF32(s, a.Angle);
  StreamI16(s, a.Life);
  StreamI16(s, a.Strength);
}

static void StreamStation(ByteStream& s, Station& t) {
  StreamI16(s, t.MapNr);
  StreamI16(s, t.Owner);
  StreamF32(s, t.Angle);
  StreamU8(s, t.Module);
  StreamFiller(s, 1);
  StreamI16(s, t.ModuleProgress);
  StreamI16(s, t.ModuleCost);
  StreamU8(s, t.ModuleDone);
  StreamFiller(s, 1);
}

// TurnNr lies 22 bytes into this block: three 2-byte fields, one of 4, two of 2 and two of 4 make
// 6 + 4 + 4 + 8 = 22. ReadSummary skips exactly that many bytes, so a field added or widened
// before TurnNr must change the number there too.
static void StreamGameBlock(ByteStream& s, GameValues& v) {
  StreamI16(s, v.MapSize);
  StreamI16(s, v.MapWidth);
  StreamI16(s, v.MapHeight);
  StreamI32(s, v.MapClass);
  StreamI16(s, v.Density);
  StreamI16(s, v.DensityPercent);
  StreamI32(s, v.NrPlanetsPlaced);
  StreamI32(s, v.NrTwinPlanets);
  StreamI32(s, v.TurnNr);
  StreamI32(s, v.ScrollMinX);
  StreamI32(s, v.ScrollMaxX);
  StreamI32(s, v.ScrollMinY);
  StreamI32(s, v.ScrollMaxY);
  StreamU8(s, v.MapScrolls);
  StreamI32(s, v.CameraX);
  StreamI32(s, v.CameraY);
}

// These values stand at the end of the file, after the tables, so the selected cell and the turn
// order are read when the map and the player count are already known.
static void StreamTail(ByteStream& s, GameValues& v) {
  StreamI32s(s, v.TurnOrder, MAX_PLAYERS);
  StreamU8(s, v.RandomOrder);
  StreamI32(s, v.TurnPos);
  StreamI32(s, v.LastHumanNr);
  StreamI32(s, v.AktPlayerNr);
  StreamU8(s, v.ShowHandover);
  StreamU8(s, v.GameOver);
  StreamI32(s, v.WinnerNr);
  StreamU8(s, v.NoHumanLeft);
  StreamI32(s, v.SelectedMapNr);
}

// ---------------------------------------------------------------------------------------------
// One pass over the world in file order. Writing streams the running world out; a check pass
// reads into scratch tables; the commit pass, run only after a check pass accepted the same
// bytes, reads into the running world. Every pass runs the same checks, so the game never writes
// a file that it would refuse to load.

enum PassMode { PASS_WRITE, PASS_CHECK, PASS_COMMIT };
// The values index TABLE_NAMES, WorldPass::List, WorldPass::Used and the array of live lists in
// SetUpPass, so all of these must keep the same order.
enum Table { T_MAP, T_PLANET, T_FLEET, T_ANOMALY, T_STATION, TABLES };
static const char* const TABLE_NAMES[TABLES] = {"cella", "bolygó", "flotta", "anomália", "űrállomás"};

// The state of one pass: where records go, what has been read so far and what must be remembered
// for later checks. It has no pointers for players and fleets, which go through PlayerRecord and
// FleetRecord.
struct WorldPass {
  PassMode Mode;
  GameValues Values;
  MapCell* Map;
  Planet* Planets;
  Anomaly* Anomalies;
  Station* Stations;
  IndexList* List[TABLES];
  // Only the first MaxElem marks of a table are cleared when its list is streamed; marks beyond
  // that may be left from an earlier pass, which is why IsUsed compares with MaxElem first.
  uint8_t Used[TABLES][INDEXLIST_SLOTS];  // 1 for the slots of each table's used chain
  // Shared by the paths of all fleets: each path streamed overwrites the marks of the one before.
  uint8_t PathUsed[PATH_STEPS];
  // Players come before the map and the planets in the file, and a check pass keeps just one
  // player record at a time, so these two references are copied out for CheckReferences.
  int16_t PlayerCell[PLAYER_RECORDS];  // players' references, checked once the tables are read
  int16_t PlayerPlanet[PLAYER_RECORDS];
  int16_t FleetCell[MAX_FLEETS];  // the fleets' MapNr, for the checks of the cells' links
  const char* Section;            // what is being read, for the message about a file that ends early
  int SectionIndex;
};

// Scratch tables of the check pass. Players and fleets are checked one record at a time, so
// one scratch record of each does.
static MapCell gScratchMap[MAP_CELLS];
static Planet gScratchPlanet[MAX_PLANETS];
static Anomaly gScratchAnomaly[MAX_ANOMALIES];
static Station gScratchStation[MAX_STATIONS];
static IndexList gScratchList[TABLES];
static Player gScratchPlayer;
static Fleet gScratchFleet;
// Static because of its size, and shared by writing and reading, so two passes must not run at the
// same time.
static WorldPass gPass;
// The extra byte lets LoadGameFromFile tell a file of exactly SAVE_MAX_SIZE bytes from a longer
// one. Saving builds its image in the same buffer.
static uint8_t gFileBytes[SAVE_MAX_SIZE + 1];

// Writing and committing both work on the live tables; only a check pass is pointed at the scratch
// ones. Values and the used marks are not cleared here: each is filled in the course of the pass
// before it is consulted.
static void SetUpPass(WorldPass& p, PassMode mode) {
  p.Mode = mode;
  p.Section = "fejléc";
  p.SectionIndex = -1;
  bool scratch = mode == PASS_CHECK;
  p.Map = scratch ? gScratchMap : gMap;
  p.Planets = scratch ? gScratchPlanet : gPlanet;
  p.Anomalies = scratch ? gScratchAnomaly : gAnomaly;
  p.Stations = scratch ? gScratchStation : gStation;
  IndexList* live[TABLES] = {&gListMap, &gListPlanet, &gListFleet, &gListAnomaly, &gListStation};
  for (int t = 0; t < TABLES; t++) p.List[t] = scratch ? &gScratchList[t] : live[t];
}

// In a check pass each index gives the same scratch record, so the reference is good only until
// the next player is streamed. Whatever is needed later must be copied out, as CheckPlayer does.
static Player& PlayerRecord(WorldPass& p, int index) {
  return p.Mode == PASS_CHECK ? gScratchPlayer : gPlayer[index];
}

// As with players, a check pass has one record for all fleets; StreamFleets keeps each fleet's
// cell in FleetCell before the next one overwrites it.
static Fleet& FleetRecord(WorldPass& p, int16_t slot) {
  return p.Mode == PASS_CHECK ? gScratchFleet : gFleet[slot];
}

// The attribute lets the compiler compare the arguments with the format. The result is always
// false, so a check can end in "return Refuse(...)" and a caller can chain "Refuse(...) ||
// FailLoad(path)" to store the reason first and then log it.
static bool Refuse(const char* format, ...) __attribute__((format(printf, 1, 2)));
static bool Refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(gSaveError, sizeof gSaveError, format, args);
  va_end(args);
  return false;
}

// Call it before streaming, so that Complete can name the part that was cut off. Only the pointer
// is kept, so the text must outlive the pass; string literals do. An index of -1 means a part that
// is not a numbered record. ReadList also uses the section as the list's name.
static void Enter(WorldPass& p, const char* section, int index) {
  p.Section = section;
  p.SectionIndex = index;
}

// After a group of fields: a read that ran past the end refuses the file, naming what was read.
static bool Complete(const ByteStream& s, const WorldPass& p) {
  if (!s.Failed) return true;
  // When writing, a failed stream means that the buffer is full rather than that the file is
  // short.
  if (s.Writing) return Refuse("a mentés nem fér el a pufferben (%d bájt)", s.Length);
  if (p.SectionIndex < 0) return Refuse("a fájl túl rövid (%d bájt): %s", s.Length, p.Section);
  return Refuse("a fájl túl rövid (%d bájt): %s #%d", s.Length, p.Section, p.SectionIndex);
}

// A field with its allowed range; a record is checked as a table of these.
// No game is played this long; a larger turn number is a broken file (and would overflow).
constexpr int32_t MAX_SAVED_TURN = 10000000;

struct FieldCheck {
  const char* Name;
  int32_t Value;
  // Both bounds are inclusive, hence the "- 1" wherever a limit is a count.
  int32_t Lo, Hi;
};

// Stops at the first field out of range. With a negative index the message leaves the record out,
// and only then may record be null, as it is for the game-wide values.
static bool CheckFields(const char* record, int index, const FieldCheck* checks, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const FieldCheck& c = checks[i];
    if (c.Value >= c.Lo && c.Value <= c.Hi) continue;
    if (index < 0) return Refuse("hibás %s (%d)", c.Name, int(c.Value));
    return Refuse("%s #%d: hibás %s (%d)", record, index, c.Name, int(c.Value));
  }
  return true;
}

// A reference to a record of a table; -1 is allowed where the field may name nothing.
struct RefCheck {
  const char* Name;
  int32_t Value;
  Table Target;
  bool NoneAllowed;
};

// The range is tested before the mark is looked up, so any number from a file may be passed in.
// The answer holds only once the target table's list has been streamed in this pass; before that
// the marks are those of an earlier pass. References that point forward in the file therefore wait
// for CheckReferences.
static bool IsUsed(const WorldPass& p, Table t, int32_t slot) {
  return slot >= 0 && slot < p.List[t]->MaxElem && p.Used[t][slot];
}

static bool CheckRefs(const WorldPass& p, const char* record, int index, const RefCheck* checks,
                      size_t count) {
  for (size_t i = 0; i < count; i++) {
    const RefCheck& c = checks[i];
    if (IsUsed(p, c.Target, c.Value) || (c.NoneAllowed && c.Value == -1)) continue;
    return Refuse("%s #%d: %s (%d) nem létező %s", record, index, c.Name, int(c.Value),
                  TABLE_NAMES[c.Target]);
  }
  return true;
}

// An owner: one of the players in the game, or the space monster.
static bool CheckOwner(const WorldPass& p, const char* record, int index, int32_t owner, bool noneAllowed) {
  // With three players in the game, owners 0, 1 and 2 pass, as does MONSTER_PLAYER. Planets and
  // anomalies may also have -1 for no owner, while fleets and stations may not. NrPlayers has been
  // range-checked by StreamPlayers before the first owner comes up.
  bool player = (owner >= 0 && owner < p.Values.NrPlayers) || owner == MONSTER_PLAYER;
  if (player || (noneAllowed && owner == -1)) return true;
  return Refuse("%s #%d: hibás Owner (%d)", record, index, int(owner));
}

// Looks for the terminator within the field itself; without one, code that treats the name as a
// string would read on into the fields behind it.
static bool CheckName(const char* record, int index, const char* name, size_t size) {
  if (memchr(name, '\0', size)) return true;
  return Refuse("%s #%d: a név nincs lezárva", record, index);
}

// ---------------------------------------------------------------------------------------------
// Index lists: capacity, first slot, cursor, count, then each slot of the used chain in order
// with its links. The free chain is not stored; a list read back gets its free slots in
// ascending order.

static bool WriteList(ByteStream& s, IndexList& list, int capacity, uint8_t* used) {
  // Must come before the walk below, which follows Next and marks slots without any bounds test of
  // its own.
  if (!ValidateIndexList(list, capacity)) return Refuse("a futó játék egyik listája hibás");
  StreamI16(s, list.MaxElem);
  StreamI16(s, list.FirstElem);
  StreamI16(s, list.AktElem);
  StreamI16(s, list.NrElem);
  memset(used, 0, size_t(list.MaxElem));
  for (int16_t slot = list.FirstElem; slot != -1; slot = list.Slot[slot].Next) {
    // The file holds the slot number in four bytes, though slots are 16-bit in memory, and the
    // stream procedures take a reference of the stored width.
    int32_t number = slot;
    StreamI32(s, number);
    StreamI16(s, list.Slot[slot].Prev);
    StreamI16(s, list.Slot[slot].Next);
    used[slot] = 1;
  }
  return true;
}

// The free chain of a list read back: every slot below the capacity that is not in use, in
// ascending order, so that new records take the lowest free slot numbers.
static void LinkFreeSlots(IndexList& list, const uint8_t* used) {
  // With a capacity of 5 and slots 0 and 2 in use, the chain becomes 1, 3, 4: FirstFree is 1, slot
  // 1 has Prev -1 and slot 4 keeps Next -1. When no slot is free, FirstFree stays -1.
  list.FirstFree = -1;
  int16_t lastFree = -1;
  for (int16_t slot = 0; slot < list.MaxElem; slot++) {
    if (used[slot]) continue;
    list.Slot[slot].Prev = lastFree;
    list.Slot[slot].Next = -1;
    if (lastFree == -1) {
      list.FirstFree = slot;
    } else {
      list.Slot[lastFree].Next = slot;
    }
    lastFree = slot;
  }
}

// Checks the chain while reading it. With first = 2 and the entries (2, prev -1, next 0) and (0,
// prev 2, next -1), slot 2 matches first, slot 0 matches the Next of slot 2, and the last Next of
// -1 closes the chain. The list's links are overwritten as they arrive and its header only at the
// end, so after a refusal the list is not usable.
static bool ReadList(ByteStream& s, WorldPass& p, IndexList& list, int capacity, uint8_t* used) {
  int16_t maxElem = 0, first = 0, cursor = 0, count = 0;
  StreamI16(s, maxElem);
  StreamI16(s, first);
  StreamI16(s, cursor);
  StreamI16(s, count);
  if (!Complete(s, p)) return false;
  const char* name = p.Section;
  // The capacity in the file may be smaller than the table but not larger: it bounds the clearing
  // of the marks and each slot number accepted below.
  if (maxElem < 1 || maxElem > capacity) return Refuse("%s lista: hibás kapacitás (%d)", name, maxElem);
  if (count < 0 || count > maxElem) return Refuse("%s lista: hibás elemszám (%d)", name, count);

  // The stored entries must be the used chain itself, from its first slot to its last.
  memset(used, 0, size_t(maxElem));
  int16_t previous = -1;
  for (int i = 0; i < count; i++) {
    int32_t slot = 0;
    int16_t prev = 0, next = 0;
    StreamI32(s, slot);
    StreamI16(s, prev);
    StreamI16(s, next);
    if (!Complete(s, p)) return false;
    if (slot < 0 || slot >= maxElem) {
      return Refuse("%s lista: sorszám a kapacitáson kívül (%d)", name, int(slot));
    }
    // A repeated slot would overwrite links already read and could turn the chain into a ring, on
    // which the walks to -1 would not end.
    if (used[slot]) return Refuse("%s lista: ismétlődő sorszám (%d)", name, int(slot));
    // The first entry must be the list's first slot; each later one must be the slot that the
    // entry before it named as Next.
    int16_t expected = previous == -1 ? first : list.Slot[previous].Next;
    if (slot != expected || prev != previous) return Refuse("%s lista: hibás láncolás (%d)", name, int(slot));
    used[slot] = 1;
    list.Slot[slot].Prev = prev;
    list.Slot[slot].Next = next;
    previous = int16_t(slot);
  }
  // An empty list must have no first slot, and the last entry read must end the chain; otherwise a
  // walk would go on into slots that the file never described.
  if ((count == 0 && first != -1) || (count > 0 && list.Slot[previous].Next != -1)) {
    return Refuse("%s lista: a lánc nem ér véget", name);
  }

  list.MaxElem = maxElem;
  list.NrElem = count;
  list.FirstElem = first;
  // The cursor is taken over as read. ValidateIndexList judges it together with the finished
  // chains, which is why the message below names it.
  list.AktElem = cursor;
  LinkFreeSlots(list, used);
  if (!ValidateIndexList(list, capacity)) return Refuse("%s lista: hibás (kurzor: %d)", name, cursor);
  return true;
}

static bool StreamList(ByteStream& s, WorldPass& p, IndexList& list, int capacity, uint8_t* used) {
  // ReadList calls Complete by itself after each group it reads; WriteList does not, so a full
  // buffer is caught here.
  if (s.Writing) return WriteList(s, list, capacity, used) && Complete(s, p);
  return ReadList(s, p, list, capacity, used);
}

// Map cells and planets are made once, in one pass on a fresh list: the rules walk them by slot
// number from 0, so the used chain must be 0, 1, 2 ... in that order.
static bool CheckRunsFromZero(const IndexList& list, const char* name) {
  // The chain 0, 1, 2 passes; 0, 2, 1 is refused at its second slot, where 1 was expected. An
  // empty list passes, so a required count has to be checked separately, as StreamMap does.
  int16_t expected = 0;
  for (int16_t slot = list.FirstElem; slot != -1; slot = list.Slot[slot].Next) {
    if (slot != expected++) return Refuse("%s lista: a sorszámok nem 0-tól folyamatosak", name);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The parts of the file, in order.

static bool CheckPlayer(WorldPass& p, const Player& pl, int index) {
  const FieldCheck checks[] = {
      {"Credo", pl.Credo, 0, CREDOS - 1},
      {"PlanetType", pl.PlanetType, 0, PLANET_TYPES - 1},
      {"Colour", pl.Colour, 0, COLOUR_GREY},
      {"Race", pl.Race, 0, RACE_SPACE_MONSTER},
      {"ResField", pl.ResField, 0, RESEARCH_FIELDS - 1},
      {"ResLevel", pl.ResLevel[0], 0, RESEARCH_LEVELS - 1},
      {"ResLevel", pl.ResLevel[1], 0, RESEARCH_LEVELS - 1},
      {"ResLevel", pl.ResLevel[2], 0, RESEARCH_LEVELS - 1},
      {"ResLevel", pl.ResLevel[3], 0, RESEARCH_LEVELS - 1},
      {"ResLevel", pl.ResLevel[4], 0, RESEARCH_LEVELS - 1},
  };
  if (!CheckFields("játékos", index, checks, std::size(checks))) return false;
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    // An entry is -1 for none, or must belong to the group in whose place it stands.
    int16_t r = pl.RTrait[g];
    if (r != -1 && RTraitGroupOf(r) != g) return Refuse("játékos #%d: hibás RTrait (%d)", index, r);
  }
  // Kept for CheckReferences, since neither the cells nor the planets have been read at this
  // point.
  p.PlayerCell[index] = pl.LastMapNr;
  p.PlayerPlanet[index] = pl.HomePlanetNr;
  return CheckName("játékos", index, pl.Name, sizeof pl.Name);
}

static bool StreamPlayers(ByteStream& s, WorldPass& p) {
  // A reference into the pass values: when writing it already holds the running game's count, when
  // reading it receives the file's. Owners, turn order and the later walks over the players use
  // the same value.
  int32_t& n = p.Values.NrPlayers;
  StreamI32(s, n);
  if (!Complete(s, p)) return false;
  if (n < 2 || n > MAX_PLAYERS) return Refuse("hibás játékosszám (%d)", int(n));
  // One more record than there are players: a game of three stores 0, 1, 2 and then
  // MONSTER_PLAYER. The records of players not in the game are neither written nor changed by a
  // load.
  for (int i = 0; i <= n; i++) {
    int index = i < n ? i : MONSTER_PLAYER;  // players 0 to N-1, then the space monster
    Enter(p, "játékos", index);
    Player& pl = PlayerRecord(p, index);
    StreamPlayer(s, pl);
    if (!Complete(s, p) || !CheckPlayer(p, pl, index)) return false;
    // The log is not in the file, so a loaded player starts with an empty one. Doing this in a
    // writing pass would wipe the logs of the game being played.
    if (p.Mode == PASS_COMMIT) {
      ResetMessageLog(&pl.MessageLog, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
    }
  }
  return true;
}

// Cells per map: odd rows hold gMapWidth cells, even rows one fewer.
static int32_t CellCount(int32_t width, int32_t height) { return width * height - (height + 1) / 2; }

// The width and height must be accepted here before StreamMap works out the number of cells from
// them. TurnNr is read in this block too, but its range is checked in StreamTailChecked.
static bool StreamGameBlockChecked(ByteStream& s, WorldPass& p) {
  Enter(p, "játékértékek", -1);
  StreamGameBlock(s, p.Values);
  if (!Complete(s, p)) return false;
  const GameValues& v = p.Values;
  const FieldCheck checks[] = {
      {"gMapSize", v.MapSize, 0, 3},   {"gMapWidth", v.MapWidth, 8, 32}, {"gMapHeight", v.MapHeight, 8, 32},
      {"gMapClass", v.MapClass, 0, 2}, {"gDensity", v.Density, 0, 3},
  };
  return CheckFields(nullptr, -1, checks, std::size(checks));
}

// The records of a table's used chain in chain order, each checked as soon as it is read.
template <class Record>
static bool StreamRecords(ByteStream& s, WorldPass& p, const IndexList& list, const char* what,
                          Record* records, void (*stream)(ByteStream&, Record&),
                          bool (*check)(const WorldPass&, const Record&, int16_t)) {
  // The list must have been streamed already, as it decides how many records follow and where they
  // go. Each record is streamed into its place before it is checked, which in a commit pass means
  // the live table; that is acceptable only because a check pass has accepted the same bytes. A
  // null check skips the checks of the records.
  for (int16_t n = list.FirstElem; n != -1; n = list.Slot[n].Next) {
    Enter(p, what, n);
    stream(s, records[n]);
    if (!Complete(s, p) || (check && !check(p, records[n], n))) return false;
  }
  return true;
}

static bool StreamMap(ByteStream& s, WorldPass& p) {
  Enter(p, "cella", -1);
  IndexList& list = *p.List[T_MAP];
  if (!StreamList(s, p, list, MAP_CELLS, p.Used[T_MAP])) return false;
  // An 8 by 8 map has 64 - 4 = 60 cells, and a 32 by 32 map 1024 - 16 = 1008. The list must hold
  // exactly this many, so the stored size and the stored cells cannot disagree.
  int32_t cells = CellCount(p.Values.MapWidth, p.Values.MapHeight);
  if (list.NrElem != cells) return Refuse("cella lista: %d cella a %d helyett", list.NrElem, int(cells));
  if (!CheckRunsFromZero(list, "cella")) return false;
  // The cells' references are checked once every table is known.
  return StreamRecords<MapCell>(s, p, list, "cella", p.Map, StreamCell, nullptr);
}

// The cell can be checked at once because the map comes before the planets in the file. Whether
// that cell names this planet in return is left to CheckLinks.
static bool CheckPlanet(const WorldPass& p, const Planet& pl, int16_t n) {
  const FieldCheck checks[] = {
      {"Type", pl.Type, 0, PLANET_TYPES - 1},
      {"PictureNr", pl.PictureNr, 0, 4},
      {"Size", pl.Size, 0, PLANET_SIZES - 1},
      {"DetailPictureNr", pl.DetailPictureNr, 0, 5},
      {"NrSlots", pl.NrSlots, 0, BUILDING_SLOTS},
      {"Trait", pl.Trait, 0, PLANET_TRAITS - 1},
      {"Building", pl.Building[0], 0, BUILDING_TYPES - 1},
      {"Building", pl.Building[1], 0, BUILDING_TYPES - 1},
      {"Building", pl.Building[2], 0, BUILDING_TYPES - 1},
      {"Building", pl.Building[3], 0, BUILDING_TYPES - 1},
  };
  const RefCheck refs[] = {{"MapNr", pl.MapNr, T_MAP, false}};
  return CheckFields("bolygó", n, checks, std::size(checks)) &&
         CheckRefs(p, "bolygó", n, refs, std::size(refs)) && CheckOwner(p, "bolygó", n, pl.Owner, true) &&
         CheckName("bolygó", n, pl.Name, sizeof pl.Name);
}

static bool StreamPlanets(ByteStream& s, WorldPass& p) {
  Enter(p, "bolygó", -1);
  IndexList& list = *p.List[T_PLANET];
  if (!StreamList(s, p, list, MAX_PLANETS, p.Used[T_PLANET]) || !CheckRunsFromZero(list, "bolygó")) {
    return false;
  }
  return StreamRecords(s, p, list, "bolygó", p.Planets, StreamPlanet, CheckPlanet);
}

static bool CheckFleet(const WorldPass& p, const Fleet& f, int16_t n) {
  const FieldCheck checks[] = {{"MoveState", f.MoveState, 0, MOVE_BLOCKED}};
  const RefCheck refs[] = {{"MapNr", f.MapNr, T_MAP, false}, {"TargetMapNr", f.TargetMapNr, T_MAP, true}};
  if (!CheckFields("flotta", n, checks, std::size(checks)) ||
      !CheckRefs(p, "flotta", n, refs, std::size(refs)) || !CheckOwner(p, "flotta", n, f.Owner, false)) {
    return false;
  }
  // The path must have been streamed before this runs. Only the steps in its used chain are
  // checked, since the file holds no directions for the others.
  const IndexList& path = f.ListDirection;
  for (int16_t k = path.FirstElem; k != -1; k = path.Slot[k].Next) {
    if (f.Direction[k] < 0 || f.Direction[k] >= DIRECTIONS) {
      return Refuse("flotta #%d: hibás Direction (%d)", n, f.Direction[k]);
    }
  }
  return true;
}

static bool StreamFleets(ByteStream& s, WorldPass& p) {
  Enter(p, "flotta", -1);
  IndexList& list = *p.List[T_FLEET];
  if (!StreamList(s, p, list, MAX_FLEETS, p.Used[T_FLEET])) return false;
  for (int16_t n = list.FirstElem; n != -1; n = list.Slot[n].Next) {
    Enter(p, "flotta", n);
    Fleet& f = FleetRecord(p, n);
    StreamFleetHead(s, f);
    if (!Complete(s, p)) return false;
    // A second Enter, so that a file ending inside the path is reported as such rather than as a
    // broken fleet head.
    Enter(p, "flotta útvonala", n);
    IndexList& path = f.ListDirection;
    if (!StreamList(s, p, path, PATH_STEPS, p.PathUsed)) return false;
    // One value per used step, in the order of the path. The chain just streamed tells which
    // element each value belongs to.
    for (int16_t k = path.FirstElem; k != -1; k = path.Slot[k].Next) StreamI16(s, f.Direction[k]);
    if (!Complete(s, p) || !CheckFleet(p, f, n)) return false;
    // Must be kept before the next fleet is read, because a check pass reuses the record; CellOf
    // takes the fleet's cell from here.
    p.FleetCell[n] = f.MapNr;
  }
  return true;
}

static bool CheckAnomaly(const WorldPass& p, const Anomaly& a, int16_t n) {
  const FieldCheck checks[] = {{"Kind", a.Kind, 0, ANOMALY_KINDS - 1}};
  const RefCheck refs[] = {{"MapNr", a.MapNr, T_MAP, false}};
  return CheckFields("anomália", n, checks, std::size(checks)) &&
         CheckRefs(p, "anomália", n, refs, std::size(refs)) && CheckOwner(p, "anomália", n, a.Owner, true);
}

// The anomaly count stands directly before its list in the file, apart from the other game-wide
// values, so neither StreamGameBlock nor StreamTail handles it.
static bool StreamAnomalies(ByteStream& s, WorldPass& p) {
  Enter(p, "anomáliák száma", -1);
  StreamI32(s, p.Values.NrAnomalies);
  if (!Complete(s, p)) return false;
  const FieldCheck count[] = {{"gNrAnomalies", p.Values.NrAnomalies, 0, MAX_ANOMALIES}};
  if (!CheckFields(nullptr, -1, count, std::size(count))) return false;
  Enter(p, "anomália", -1);
  IndexList& list = *p.List[T_ANOMALY];
  if (!StreamList(s, p, list, MAX_ANOMALIES, p.Used[T_ANOMALY])) return false;
  return StreamRecords(s, p, list, "anomália", p.Anomalies, StreamAnomaly, CheckAnomaly);
}

static bool CheckStation(const WorldPass& p, const Station& t, int16_t n) {
  const FieldCheck checks[] = {{"Module", t.Module, 0, STATION_MODULES - 1}};
  const RefCheck refs[] = {{"MapNr", t.MapNr, T_MAP, false}};
  return CheckFields("űrállomás", n, checks, std::size(checks)) &&
         CheckRefs(p, "űrállomás", n, refs, std::size(refs)) && CheckOwner(p, "űrállomás", n, t.Owner, false);
}

static bool StreamStations(ByteStream& s, WorldPass& p) {
  Enter(p, "űrállomás", -1);
  IndexList& list = *p.List[T_STATION];
  if (!StreamList(s, p, list, MAX_STATIONS, p.Used[T_STATION])) return false;
  return StreamRecords(s, p, list, "űrállomás", p.Stations, StreamStation, CheckStation);
}

// The turn order holds every player number once; the players in the game come first.
static bool CheckTurnOrder(const GameValues& v) {
  // With three players in the game, the first three places may hold 2, 0, 1 and the rest the
  // remaining numbers in any order. With 2, 0, 2 the third place is refused as a repeat. A number
  // that passes the fits test lies between 0 and MAX_PLAYERS - 1, so testing it first keeps the
  // seen lookup inside the array.
  bool seen[MAX_PLAYERS] = {};
  for (int i = 0; i < MAX_PLAYERS; i++) {
    int32_t player = v.TurnOrder[i];
    bool inGame = player >= 0 && player < v.NrPlayers;
    bool fits = i < v.NrPlayers ? inGame : player >= v.NrPlayers && player < MAX_PLAYERS;
    if (!fits || seen[player]) return Refuse("hibás gTurnOrder (%d. helyen %d)", i, int(player));
    seen[player] = true;
  }
  return true;
}

static bool StreamTailChecked(ByteStream& s, WorldPass& p) {
  Enter(p, "játékmenet", -1);
  StreamTail(s, p.Values);
  if (!Complete(s, p) || !CheckTurnOrder(p.Values)) return false;
  const GameValues& v = p.Values;
  // The highest player number in the game. The space monster is not accepted as the player in turn
  // or the winner, while -1 is allowed for the winner and the last human.
  int32_t last = v.NrPlayers - 1;
  int32_t inTurn = v.GameOver ? -1 : 0;  // a game that goes on has a player in turn
  // clang-format off
  const FieldCheck checks[] = {
      {"gTurnNr", v.TurnNr, 0, MAX_SAVED_TURN},
      {"gTurnPos", v.TurnPos, inTurn, last},
      {"gLastHumanNr", v.LastHumanNr, -1, last},
      {"gAktPlayerNr", v.AktPlayerNr, inTurn, last},
      {"gWinnerNr", v.WinnerNr, -1, last},
  };
  // clang-format on
  return CheckFields(nullptr, -1, checks, std::size(checks));
}

// References that point forward in the file: the cells' and the players', and the selection.
static bool CheckReferences(const WorldPass& p) {
  // Runs after every table has been streamed, when the used marks of all five are those of this
  // pass.
  const IndexList& map = *p.List[T_MAP];
  for (int16_t n = map.FirstElem; n != -1; n = map.Slot[n].Next) {
    const MapCell& c = p.Map[n];
    const RefCheck refs[] = {
        {"Neighbour", c.Neighbour[0], T_MAP, true},  {"Neighbour", c.Neighbour[1], T_MAP, true},
        {"Neighbour", c.Neighbour[2], T_MAP, true},  {"Neighbour", c.Neighbour[3], T_MAP, true},
        {"Neighbour", c.Neighbour[4], T_MAP, true},  {"Neighbour", c.Neighbour[5], T_MAP, true},
        {"PlanetNr", c.PlanetNr, T_PLANET, true},    {"FleetNr", c.FleetNr, T_FLEET, true},
        {"StationNr", c.StationNr, T_STATION, true}, {"AnomalyNr", c.AnomalyNr, T_ANOMALY, true},
    };
    if (!CheckRefs(p, "cella", n, refs, std::size(refs))) return false;
  }
  for (int i = 0; i <= p.Values.NrPlayers; i++) {
    // The same numbering as in StreamPlayers; the two loops must agree, or references would be
    // checked that this pass never filled in.
    int index = i < p.Values.NrPlayers ? i : MONSTER_PLAYER;
    const RefCheck refs[] = {{"LastMapNr", p.PlayerCell[index], T_MAP, true},
                             {"HomePlanetNr", p.PlayerPlanet[index], T_PLANET, true}};
    if (!CheckRefs(p, "játékos", index, refs, std::size(refs))) return false;
  }
  // -1 stands for no selected cell.
  if (p.Values.SelectedMapNr == -1 || IsUsed(p, T_MAP, p.Values.SelectedMapNr)) return true;
  return Refuse("hibás gSelectedMapNr (%d)", int(p.Values.SelectedMapNr));
}

// ---------------------------------------------------------------------------------------------
// Links between the cells and what stands on them: a cell names the planet, fleet, station and
// anomaly whose MapNr is that cell, each of them is named by its cell (so no two of a kind share
// a cell), and a planet shares its cell with no station or anomaly, nor a station with an
// anomaly. The rules trust these links; a file that breaks them would send them off the tables.

struct CellLink {
  Table Kind;
  // A pointer to member: with it one loop can read PlanetNr, FleetNr, StationNr or AnomalyNr from
  // a cell, so both directions of the link check are written once for the four kinds.
  int16_t MapCell::*Field;
  const char* FieldName;
};
static const CellLink CELL_LINKS[] = {
    {T_PLANET, &MapCell::PlanetNr, "PlanetNr"},
    {T_FLEET, &MapCell::FleetNr, "FleetNr"},
    {T_STATION, &MapCell::StationNr, "StationNr"},
    {T_ANOMALY, &MapCell::AnomalyNr, "AnomalyNr"},
};

// The cell a record in use stands on.
static int16_t CellOf(const WorldPass& p, Table kind, int16_t n) {
  // Fleets are answered from FleetCell because a check pass no longer has their records. The
  // default covers the enum values that do not stand on a cell and is not reached through
  // CELL_LINKS.
  switch (kind) {
    case T_PLANET: return p.Planets[n].MapNr;
    case T_FLEET: return p.FleetCell[n];
    case T_STATION: return p.Stations[n].MapNr;
    case T_ANOMALY: return p.Anomalies[n].MapNr;
    default: return -1;
  }
}

// CheckReferences must have passed first: the number taken from the cell indexes a table here
// without a further test. If cell 12 names planet 3 but planet 3 has MapNr 15, the file is
// refused.
static bool CheckCellNames(const WorldPass& p, int16_t cell, const CellLink& link) {
  const int16_t n = p.Map[cell].*link.Field;
  if (n == -1 || CellOf(p, link.Kind, n) == cell) return true;
  return Refuse("cella #%d: %s (%d) a(z) %d. cellán áll", cell, link.FieldName, n, CellOf(p, link.Kind, n));
}

// The opposite direction, from record to cell. If fleets 4 and 7 both have MapNr 20 and cell 20
// names 4, fleet 4 passes and fleet 7 is refused.
static bool CheckNamedByItsCell(const WorldPass& p, const CellLink& link) {
  const IndexList& list = *p.List[link.Kind];
  const char* what = TABLE_NAMES[link.Kind];
  for (int16_t n = list.FirstElem; n != -1; n = list.Slot[n].Next) {
    const int16_t cell = CellOf(p, link.Kind, n);
    const int16_t named = p.Map[cell].*link.Field;
    if (named == n) continue;
    // CheckLinks has already run CheckCellNames over each cell, so the record named here really
    // does stand on this cell and two of a kind share it. With -1 the cell names none at all.
    if (named != -1) return Refuse("két %s (#%d és #%d) áll a(z) %d. cellán", what, named, n, cell);
    return Refuse("%s #%d: a(z) %d. cella nem őt nevezi meg", what, n, cell);
  }
  return true;
}

static bool CheckLinks(const WorldPass& p) {
  const IndexList& map = *p.List[T_MAP];
  for (int16_t cell = map.FirstElem; cell != -1; cell = map.Slot[cell].Next) {
    for (const CellLink& link : CELL_LINKS) {
      if (!CheckCellNames(p, cell, link)) return false;
    }
    const MapCell& c = p.Map[cell];
    // Fleets are left out of these two tests, as a fleet may share a cell with a planet, a station
    // or an anomaly.
    if (c.PlanetNr != -1 && (c.StationNr != -1 || c.AnomalyNr != -1)) {
      return Refuse("cella #%d: bolygó mellett űrállomás vagy anomália", cell);
    }
    if (c.StationNr != -1 && c.AnomalyNr != -1)
      return Refuse("cella #%d: űrállomás és anomália együtt", cell);
  }
  for (const CellLink& link : CELL_LINKS) {
    if (!CheckNamedByItsCell(p, link)) return false;
  }
  return true;
}

static bool StreamWorld(ByteStream& s, WorldPass& p) {
  // The order is both the file format and the order the checks depend on: the player count comes
  // before the owners, the map size before the cells, the map before what stands on it, and the
  // references before the links that index by them. The first part that fails ends the pass.
  return StreamPlayers(s, p) && StreamGameBlockChecked(s, p) && StreamMap(s, p) && StreamPlanets(s, p) &&
         StreamFleets(s, p) && StreamAnomalies(s, p) && StreamStations(s, p) && StreamTailChecked(s, p) &&
         CheckReferences(p) && CheckLinks(p);
}

// ---------------------------------------------------------------------------------------------
// Whole images.

static void StreamTime(ByteStream& s, SaveTime& t) {
  // The eight parts in file order, 16 bytes together; ReadSaveSlotInfo reads them back through the
  // same procedure.
  uint16_t* parts[] = {&t.Year, &t.Month,  &t.DayOfWeek, &t.Day,
                       &t.Hour, &t.Minute, &t.Second,    &t.Milliseconds};
  for (uint16_t* part : parts) StreamU16(s, *part);
}

// Returns the length of the image, or 0 with the reason in gSaveError. The running world goes
// through the same checks as a file, so a save can be refused for its content as well as for lack
// of room.
int32_t WriteSaveImage(uint8_t* buffer, int32_t capacity, const SaveTime& time) {
  gSaveError[0] = '\0';
  ByteStream s = WritingStream(buffer, capacity);
  uint8_t signature[4];
  memcpy(signature, SIGNATURE, 4);
  StreamU8s(s, signature, 4);
  char name[SAVE_NAME_SIZE] = {};  // the name, then zeros: equal names give equal headers
  // The length is bounded by the field, so a name without a terminator does not read past
  // gSaveName. Such a name would fill the whole field, and the reader therefore adds its own
  // terminator.
  memcpy(name, gSaveName, strnlen(gSaveName, SAVE_NAME_SIZE));
  StreamChars(s, name, SAVE_NAME_SIZE);
  SaveTime t = time;
  StreamTime(s, t);

  WorldPass& p = gPass;
  SetUpPass(p, PASS_WRITE);
  // The values must be gathered before StreamWorld, whose checks read the player count and the map
  // size from the pass and not from the globals.
  MoveGameValues(p.Values, false);
  if (!Complete(s, p) || !StreamWorld(s, p)) return 0;
  return s.Pos;
}

static bool ReadImage(const uint8_t* data, int32_t length, PassMode mode) {
  ByteStream s = ReadingStream(data, length);
  WorldPass& p = gPass;
  SetUpPass(p, mode);
  if (length < 4 || memcmp(data, SIGNATURE, 4) != 0) return Refuse("hiányzik a SAVE azonosító");
  // Reading starts at the first byte, so this skips the whole header: signature, name and time.
  // None of these affects the game itself.
  StreamFiller(s, SAVE_HEADER_SIZE);
  if (!Complete(s, p) || !StreamWorld(s, p)) return false;
  // The parts must use up the file exactly; bytes left over mean that its content does not match
  // its structure.
  if (s.Pos != length) return Refuse("a fájl végén %d fölösleges bájt van", int(length - s.Pos));
  // The game-wide values replace the running ones last and together, while the tables have been
  // filled directly during the pass.
  if (mode == PASS_COMMIT) MoveGameValues(p.Values, true);
  return true;
}

// Works on the scratch tables and the pass values only, so it can be called in the middle of a
// game without changing it.
bool CheckSaveImage(const uint8_t* data, int32_t length) {
  gSaveError[0] = '\0';
  return ReadImage(data, length, PASS_CHECK);
}

bool LoadSaveImage(const uint8_t* data, int32_t length) {
  // The check has to come first because the commit pass writes straight into the live tables and
  // could not undo a half-read file.
  if (!CheckSaveImage(data, length)) return false;
  if (ReadImage(data, length, PASS_COMMIT)) return true;
  // The same bytes passed the check a moment ago; this cannot happen.
  WriteLogF(true, "*** Error: LoadSaveImage() #1: %s\n", gSaveError);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Files and slots.

SaveTime CurrentSaveTime() {
  SysLocalTime now;
  SysGetLocalTime(&now);
  return SaveTime{uint16_t(now.Year),   uint16_t(now.Month),       uint16_t(now.DayOfWeek),
                  uint16_t(now.Day),    uint16_t(now.Hour),        uint16_t(now.Minute),
                  uint16_t(now.Second), uint16_t(now.Milliseconds)};
}

static bool FailSave(const char* path) {
  WriteLogF(true, "* Hiba! A játék mentése sikertelen (%s): %s\n", path, gSaveError);
  return false;
}

bool SaveGameToFile(const char* path) {
  // The image is complete in memory before the file is touched, so a world that fails its checks
  // leaves the earlier save in place.
  int32_t length = WriteSaveImage(gFileBytes, SAVE_MAX_SIZE, CurrentSaveTime());
  if (length == 0) return FailSave(path);
  const char* reason = nullptr;
  if (WriteFileSafely(path, gFileBytes, length, &reason)) return true;
  snprintf(gSaveError, sizeof gSaveError, "%s", reason);
  return FailSave(path);
}

// A note in the message log of the player in turn, as the rules write their events.
static void NoteForPlayerInTurn(TextId text) {
  // The player in turn may be -1 once a game is over, and there is then no log to write to.
  if (gAktPlayerNr < 0 || gAktPlayerNr >= PLAYER_RECORDS) return;
  char line[LANG_TEXT_SIZE + 4];
  snprintf(line, sizeof line, "%s |", LangText(text));
  AddMessage(&gPlayer[gAktPlayerNr].MessageLog, line);
}

static bool FailLoad(const char* path) {
  WriteLogF(true, "* Hiba! A(z) '%s' mentés nem tölthető be: %s\n", path, gSaveError);
  return false;
}

bool LoadGameFromFile(const char* path) {
  gSaveError[0] = '\0';
  // Asks for one byte more than the largest save, so a longer file shows up as a length above
  // SAVE_MAX_SIZE instead of being cut to a length that looks valid.
  int32_t length = ReadFileBytes(path, gFileBytes, SAVE_MAX_SIZE + 1);
  if (length < 0) return Refuse("a fájl nem olvasható") || FailLoad(path);
  if (length > SAVE_MAX_SIZE) return Refuse("a fájl hosszabb bármely mentésnél") || FailLoad(path);
  if (!LoadSaveImage(gFileBytes, length)) return FailLoad(path);
  // Only now, since the commit pass has reset the logs and set the player in turn from the file; a
  // note added earlier would be lost.
  NoteForPlayerInTurn(TXT_log_gameloaded);
  return true;
}

void SaveSlotPath(int slot, char* out, int size) {
  if (slot == AUTOSAVE_SLOT) {
    snprintf(out, size_t(size), "%s%s/autosave.dat", gUserFolder, SAVE_FOLDER);
    return;
  }
  // Slots count from 0 and file names from 1, with two digits: slot 0 is save01.dat and slot 9 is
  // save10.dat. gUserFolder is put in front as it is, so it must end with its own separator.
  snprintf(out, size_t(size), "%s%s/%s%.2d%s", gUserFolder, SAVE_FOLDER, "save", slot + 1, ".dat");
}

// AUTOSAVE_SLOT is the upper bound and is itself accepted, although it has no entry in
// gSaveSlotInfo.
static bool IsSlot(int slot) { return slot >= 0 && slot <= AUTOSAVE_SLOT; }

bool SaveSlot(int slot) {
  if (!IsSlot(slot)) return Refuse("nincs ilyen mentési hely (%d)", slot) || FailSave(SAVE_FOLDER);
  char folder[SAVE_PATH_SIZE];
  snprintf(folder, sizeof folder, "%s%s", gUserFolder, SAVE_FOLDER);
  if (!SysMakeFolder(folder)) return Refuse("a mappa nem hozható létre") || FailSave(folder);
  char path[SAVE_PATH_SIZE];
  SaveSlotPath(slot, path, sizeof path);
  if (!SaveGameToFile(path)) return false;
  // An autosave leaves no note in the player's log.
  if (slot != AUTOSAVE_SLOT) NoteForPlayerInTurn(TXT_log_gamesaved);
  // Brings the slot tables and gAnySave up to date with the file just written; after a failed save
  // they stay as they were.
  ListSaveSlots();
  return true;
}

bool SaveGame() { return SaveSlot(gSaveSlot); }

// The image takes its name from gSaveName, so the name the player typed is set aside and put back
// whether or not the save succeeds.
bool SaveAutosave() {
  char typed[SAVE_NAME_SIZE];
  memcpy(typed, gSaveName, sizeof typed);
  snprintf(gSaveName, sizeof gSaveName, "%s", LangText(TXT_autosave_name));
  bool saved = SaveSlot(AUTOSAVE_SLOT);
  memcpy(gSaveName, typed, sizeof typed);
  return saved;
}

bool LoadSlot(int slot) {
  if (!IsSlot(slot)) return Refuse("nincs ilyen mentési hely (%d)", slot) || FailLoad(SAVE_FOLDER);
  char path[SAVE_PATH_SIZE];
  SaveSlotPath(slot, path, sizeof path);
  return LoadGameFromFile(path);
}

bool LoadGame() { return LoadSlot(gLoadSlot); }

// The players' names and colours and the turn, where the file holds them: after the header
// the player count, the player records (colour at 5, name at 6) and the game-wide block (the
// turn 22 bytes in). A file cut short leaves what it lacks at 0.
static void ReadSummary(ByteStream& s, SaveSlotInfo* info) {
  int32_t players = 0;
  StreamI32(s, players);
  // The count bounds the writes to Colour and PlayerName below, so it must be tested before the
  // loop. A bad count leaves the slot listed by name and time alone.
  if (s.Failed || players < 0 || players > MAX_PLAYERS) return;
  for (int p = 0; p < players; p++) {
    int32_t start = s.Pos;
    StreamFiller(s, 5);
    StreamU8(s, info->Colour[p]);
    StreamChars(s, info->PlayerName[p], SAVE_NAME_SIZE);
    info->PlayerName[p][SAVE_NAME_SIZE] = '\0';
    // Skips the rest of the record, measured from its start, so that the next round begins at the
    // next player whatever was read of this one.
    StreamFiller(s, SAVE_PLAYER_SIZE - (s.Pos - start));
  }
  StreamFiller(s, SAVE_PLAYER_SIZE + 22);  // the space monster, the map's size and density
  if (s.Failed) return;
  // Set only when the bytes up to the turn were there. For a file cut short the count stays 0,
  // even if some names have been filled in.
  info->NrPlayers = players;
  StreamI32(s, info->TurnNr);
}

bool ReadSaveSlotInfo(const char* path, SaveSlotInfo* info) {
  memset(info, 0, sizeof *info);
  info->Empty = true;
  // The largest stretch the summary can need: the header, the 4-byte player count, a record for
  // each possible player and the monster, and 22 bytes plus the 4 of the turn number. With fewer
  // players the turn lies earlier and the rest goes unread.
  constexpr int32_t SUMMARY_SIZE = SAVE_HEADER_SIZE + 4 + PLAYER_RECORDS * SAVE_PLAYER_SIZE + 26;
  static uint8_t bytes[SUMMARY_SIZE];
  int32_t length = ReadFileBytes(path, bytes, SUMMARY_SIZE);
  // The length is tested first: it also turns away a file that could not be read and guarantees
  // that the signature bytes are there to compare.
  if (length < SAVE_HEADER_SIZE || memcmp(bytes, SIGNATURE, 4) != 0) return false;
  ByteStream s = ReadingStream(bytes + 4, length - 4);
  StreamChars(s, info->Name, SAVE_NAME_SIZE);
  info->Name[SAVE_NAME_SIZE] = '\0';
  StreamTime(s, info->Time);
  // Set before the summary, so a file with a whole header is listed even if the rest is cut short.
  // Listing does not check the world; such a file may still be refused on loading.
  info->Empty = false;
  ReadSummary(s, info);
  return true;
}

// Reads the files anew each time. A slot whose file is missing or has no valid header is reset to
// empty by ReadSaveSlotInfo, so no old entry stays behind.
void ListSaveSlots() {
  gAnySave = false;
  char path[SAVE_PATH_SIZE];
  for (int slot = 0; slot < SAVE_SLOTS; slot++) {
    SaveSlotPath(slot, path, sizeof path);
    if (ReadSaveSlotInfo(path, &gSaveSlotInfo[slot])) gAnySave = true;
  }
  SaveSlotPath(AUTOSAVE_SLOT, path, sizeof path);
  // The result is not used, as the autosave does not count towards gAnySave; its Empty flag tells
  // whether there is one.
  ReadSaveSlotInfo(path, &gAutosaveInfo);
}

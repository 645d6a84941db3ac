// The player set-up and the game start around the map generation (world/mapgen.cpp).
#include "newgame/newgame.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/log.h"
#include "app/random.h"
#include "data/language.h"
#include "data/names.h"
#include "data/parameters.h"
#include "rules/economy.h"
#include "rules/messages.h"
#include "rules/research.h"

uint8_t gShowTipOfTheDay = 1;

namespace {

// Takes in the space monster's record too, whereas IsSetUpPlayer accepts only the players of the
// current set-up.
bool IsPlayerRecord(int p) { return p >= 0 && p < PLAYER_RECORDS; }
bool IsSetUpPlayer(int p) { return p >= 0 && p < gNrPlayers; }

int16_t Clamp16(int v, int lo, int hi) { return int16_t(v < lo ? lo : v > hi ? hi : v); }
int16_t Choice(int choice) { return int16_t(choice < 0 || choice > CHOICE_CUSTOM ? CHOICE_CUSTOM : choice); }

// Six of the eleven research trait groups get one of their options, drawn at random.
void PickResearchTraits(Player& pl) {
  int set = 0;
  // A group still at -1 has no option yet, so the caller must have set every RTrait to -1. Groups
  // drawn twice are skipped and not counted.
  while (set < 6) {
    const int g = Rand() % RTRAIT_GROUPS;
    if (pl.RTrait[g] != -1) continue;
    // Groups may have fewer than three options; drawing again, rather than wrapping round, keeps
    // their options equally likely.
    int option = Rand() % 3;
    while (option >= RTRAIT_GROUP_SIZE[g]) option = Rand() % 3;
    pl.RTrait[g] = int16_t(RTRAIT_GROUP_FIRST[g] + option);
    set++;
  }
}

// A new player's race: drawn among the races that the players before him use least.
int16_t LeastUsedRace(int p) {
  // If the players before p have races 0, 0 and 1, the least count is 0 and only the races nobody
  // has can be drawn. Some race always has the least count, so the drawing below ends.
  int count[PLAYABLE_RACES] = {};
  for (int i = 0; i < p; i++) {
    if (gPlayer[i].Race >= 0 && gPlayer[i].Race < PLAYABLE_RACES) count[gPlayer[i].Race]++;
  }
  int least = count[0];
  for (int r = 1; r < PLAYABLE_RACES; r++) {
    if (count[r] < least) least = count[r];
  }
  int r = Rand() % PLAYABLE_RACES;
  while (count[r] != least) r = Rand() % PLAYABLE_RACES;
  return int16_t(r);
}

bool ColourTaken(int c, int before) {
  for (int i = 0; i < before; i++) {
    if (gPlayer[i].Colour == c) return true;
  }
  return false;
}

// Only players before p count, so what record p or a later one still holds does not matter. At
// most seven colours are taken when the eighth player draws, which leaves a free one among the
// nine.
uint8_t FreeColour(int p) {
  int c = Rand() % PLAYER_COLOURS;
  while (ColourTaken(c, p)) c = Rand() % PLAYER_COLOURS;
  return uint8_t(c);
}

// ---------------------------------------------------------------------------------------------
// Checks of a set-up before it is used; each failure is logged with the caller's name.

bool ChoicesUsable(const char* caller, int p, int race, int credo, int planetType) {
  // These values serve as array indexes later, the planet type for instance in the generation's
  // count of unclaimed planets, so both ends of each range are tested.
  if (race >= 0 && race < PLAYABLE_RACES && credo >= 0 && credo < CREDOS && planetType >= 0 &&
      planetType < PLANET_TYPES) {
    return true;
  }
  WriteLogF(true,
            "*** Error: %s #2: hibás játékosbeállítás (playernr: %d, race: %d, credo: %d, planettype: %d)\n",
            caller, p, race, credo, planetType);
  return false;
}

bool PlayerCountUsable(const char* caller, int n) {
  if (n >= MIN_PLAYERS && n <= MAX_PLAYERS) return true;
  WriteLogF(true, "*** Error: %s #1: a játékosok száma %d, nem 2..8\n", caller, n);
  return false;
}

// Reads the whole record without touching any game state, which lets ApplyGameSetup refuse a bad
// one and leave the current set-up as it was.
bool SetupRecordUsable(const GameSetup& s) {
  const char* caller = "ApplyGameSetup()";
  if (!PlayerCountUsable(caller, s.NrPlayers)) return false;
  for (int p = 0; p < s.NrPlayers; p++) {
    const PlayerSetup& ps = s.Player[p];
    if (!ChoicesUsable(caller, p, ps.Race, ps.Credo, ps.PlanetType)) return false;
    if (ps.Colour >= PLAYER_COLOURS) {
      WriteLogF(true, "*** Error: %s #3: hibás szín (playernr: %d, colour: %d)\n", caller, p, ps.Colour);
      return false;
    }
    // Comparing with the earlier players only is enough: each pair is met once, when the later of
    // the two is checked.
    for (int q = 0; q < p; q++) {
      if (s.Player[q].Colour != ps.Colour) continue;
      WriteLogF(true, "*** Error: %s #4: két játékos színe azonos (playernr: %d, %d)\n", caller, q, p);
      return false;
    }
  }
  return true;
}

bool CurrentSetupUsable() {
  const char* caller = "NewGame()";
  if (!PlayerCountUsable(caller, gNrPlayers)) return false;
  for (int p = 0; p < gNrPlayers; p++) {
    const Player& pl = gPlayer[p];
    if (!ChoicesUsable(caller, p, pl.Race, pl.Credo, pl.PlanetType)) return false;
  }
  return true;
}

// The presets come from the parameter file and are not limited there; the map is.
void KeepMapSizeInRange() {
  const int16_t w = Clamp16(gMapWidth, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX);
  const int16_t h = Clamp16(gMapHeight, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX);
  if (w == gMapWidth && h == gMapHeight) return;
  WriteLogF(true, "* Warning: NewGame() #3: a térkép mérete %d × %d, helyette %d × %d\n", gMapWidth,
            gMapHeight, w, h);
  gMapWidth = w;
  gMapHeight = h;
}

// Classes go by area, not by the chosen preset, so a custom map gets one as well. The largest
// preset is tested first, because a map that reaches it also reaches the smaller ones.
int32_t MapClass() {
  const int32_t area = int32_t(gMapWidth) * gMapHeight;
  if (area >= int32_t(gParam.mapsize[2][0]) * gParam.mapsize[2][1]) return 2;
  if (area >= int32_t(gParam.mapsize[1][0]) * gParam.mapsize[1][1]) return 1;
  return 0;
}

int32_t CountTwinPlanetPlayers() {
  int32_t n = 0;
  for (int p = 0; p < gNrPlayers; p++) n += gPlayer[p].Traits[TRAIT_TWIN_PLANET] ? 1 : 0;
  return n;
}

void ResetResearch(Player& pl) {
  pl.ResearchPool = 0;
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    pl.ResPoints[f] = 0;
    pl.ResLevel[f] = 1;
    pl.LevelUp[f] = 0;
  }
}

// A player's empire at the start: his research from nothing, one planet and his limits.
void StartPlayer(int p) {
  Player& pl = gPlayer[p];
  ResetResearch(pl);
  CheckResearch(p);
  pl.BattlesWon = 0;
  pl.NrPlanets = pl.HomePlanetNr == -1 ? 0 : 1;  // generation always finds a home
  pl.NrStations = 0;
  UpdateMaxPlanets(p);
  // Replaces the NO_SHIP_LIMIT that the generation left in MaxShips while it handed out the
  // starting fleets.
  UpdateMaxShips(p);
  pl.ShowTips = gShowTipOfTheDay;
}

// Warmongers start at warfare level 3, scientists at level 2 in every field.
void StartingResearch(Player& pl) {
  // Points are set to the parameter table's threshold for the level, so that points and level
  // agree. This must follow StartPlayer, which puts every field back to level 1.
  if (pl.Credo == CREDO_WARMONGER) {
    pl.ResPoints[RES_WARFARE] = gParam.reslvl[RES_WARFARE][3];
    pl.ResLevel[RES_WARFARE] = 3;
  } else if (pl.Credo == CREDO_SCIENTIFIC) {
    for (int f = 0; f < RESEARCH_FIELDS; f++) {
      pl.ResPoints[f] = gParam.reslvl[f][2];
      pl.ResLevel[f] = 2;
    }
  }
}

void CopyName(char* dst, size_t size, const char* src, size_t srcSize) {
  // The read stops at srcSize even if the source has no terminator, and a long name is cut to
  // leave room for one: a 64-byte target takes 63 bytes. The size must be at least 1.
  size_t n = strnlen(src, srcSize);
  if (n > size - 1) n = size - 1;
  memcpy(dst, src, n);
  dst[n] = '\0';
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The set-up

void ResetPlayer(int p) {
  if (!IsPlayerRecord(p)) return;
  Player& pl = gPlayer[p];
  // Every count, total and flag starts at 0; the defaults that are not 0 follow. No research
  // trait is offered until the six are drawn, so none is unlocked on the way.
  memset(&pl, 0, offsetof(Player, MessageLog));
  // PickResearchTraits takes -1 as "not drawn yet"; after the memset alone every group would look
  // taken and its loop would not end.
  for (int16_t& rtrait : pl.RTrait) rtrait = -1;
  pl.Alive = 1;
  pl.Credo = uint8_t(p % CREDOS);
  pl.PlanetType = uint8_t(Rand() % PLANET_TYPES);
  pl.Colour = uint8_t(p % PLAYER_COLOURS);
  snprintf(pl.Name, sizeof pl.Name, "Player %d", p + 1);
  // Only a provisional race, which AddPlayer or ApplyGameSetup overwrites. The draw still moves
  // the Rand() sequence on, so removing it would change what a seed produces.
  pl.Race = int16_t(Rand() % (PLAYABLE_RACES + 1));
  pl.LastMapNr = -1;
  pl.HomePlanetNr = -1;
  ResetResearch(pl);
  CheckResearch(p);
  pl.ResField = RES_PROPULSION;
  pl.MaxShips = NO_SHIP_LIMIT;
  PickResearchTraits(pl);
  ResetMessageLog(&pl.MessageLog, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  pl.ShowTips = gShowTipOfTheDay;
  // The monster's record goes through the same defaults and draws as the others; only then are its
  // fixed name, colour and race put over them.
  if (p == MONSTER_PLAYER) {
    pl.IsHuman = 0;
    CopyName(pl.Name, sizeof pl.Name, LangText(TXT_race_name_spacemonster), sizeof pl.Name);
    pl.Colour = COLOUR_GREY;
    pl.Race = RACE_SPACE_MONSTER;
  }
  UpdateTraitPoints(p);
}

bool SetupPlayers(int humans, int computers) {
  // Needed besides the check of the total: -1 humans and 4 computers would add up to a valid 3.
  if (humans < 0 || computers < 0) return false;
  const int total = humans + computers;
  if (total < MIN_PLAYERS || total > MAX_PLAYERS) return false;
  ResetPlayerNameUse();
  for (int p = 0; p < PLAYER_RECORDS; p++) ResetPlayer(p);
  // AddPlayer appends at gNrPlayers, so the count starts from 0 once all the records are reset.
  gNrPlayers = 0;
  for (int i = 0; i < humans; i++) AddPlayer(false);
  for (int i = 0; i < computers; i++) AddPlayer(true);
  SetMapSize(gMapSize);
  SetDensity(gDensity);
  return true;
}

void DefaultSetup() { SetupPlayers(1, 1); }

void AddPlayer(bool computer) {
  if (gNrPlayers < 0 || gNrPlayers >= MAX_PLAYERS) return;
  const int p = gNrPlayers;
  Player& pl = gPlayer[p];
  pl.IsHuman = computer ? 0 : 1;
  // The race comes first because the defaults and a computer player's name depend on it. The order
  // of the calls also fixes the order of the draws, and with it what a seed gives.
  pl.Race = LeastUsedRace(p);
  ApplyRaceDefaults(p);
  RandomTraits(p);
  pl.Colour = FreeColour(p);
  PickPlayerName(int16_t(p));
  gNrPlayers++;
}

void RemovePlayer(int p) {
  if (gNrPlayers <= MIN_PLAYERS || !IsSetUpPlayer(p)) return;
  // With the count lowered first, i + 1 ends on the old last player. Removing player 1 of four
  // copies 2 to 1 and 3 to 2. TraitPointsLeft is a separate array and has to move along with the
  // records.
  gNrPlayers--;
  for (int i = p; i < gNrPlayers; i++) {
    gPlayer[i] = gPlayer[i + 1];
    TraitPointsLeft[i] = TraitPointsLeft[i + 1];
  }
}

void RerollPlayer(int p) {
  if (!IsSetUpPlayer(p) || gPlayer[p].IsHuman) return;
  Player& pl = gPlayer[p];
  const int16_t old = pl.Race;
  // Drawn again until it differs, so a reroll always shows another race. It is stored before the
  // name is picked, as the name comes from the race's pool.
  int16_t race = int16_t(Rand() % PLAYABLE_RACES);
  while (race == old) race = int16_t(Rand() % PLAYABLE_RACES);
  pl.Race = race;
  PickPlayerName(int16_t(p));
  ApplyRaceDefaults(p);
  RandomTraits(p);
}

void SetMapSize(int choice) {
  gMapSize = Choice(choice);
  // A custom choice keeps the width and height already set and only clamps them, so a caller with
  // new values must store them before the call.
  if (gMapSize == CHOICE_CUSTOM) {
    gMapWidth = Clamp16(gMapWidth, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX);
    gMapHeight = Clamp16(gMapHeight, CUSTOM_MAP_MIN, CUSTOM_MAP_MAX);
    return;
  }
  gMapWidth = gParam.mapsize[gMapSize][0];
  gMapHeight = gParam.mapsize[gMapSize][1];
}

void SetDensity(int choice) {
  gDensity = Choice(choice);
  if (gDensity == CHOICE_CUSTOM) {
    gDensityPercent = Clamp16(gDensityPercent, gParam.pdpmin, gParam.pdpmax);
    return;
  }
  gDensityPercent = gParam.defpdp[gDensity];
}

// ---------------------------------------------------------------------------------------------
// The set-up as a record

void ReadGameSetup(GameSetup* setup) {
  // Entries past the last player stay zero instead of holding whatever the caller's memory
  // contained.
  memset(setup, 0, sizeof *setup);
  setup->NrPlayers = gNrPlayers;
  for (int p = 0; p < MAX_PLAYERS && p < gNrPlayers; p++) {
    const Player& pl = gPlayer[p];
    PlayerSetup& ps = setup->Player[p];
    ps.IsHuman = pl.IsHuman;
    ps.Race = pl.Race;
    ps.Credo = pl.Credo;
    ps.PlanetType = pl.PlanetType;
    ps.Colour = pl.Colour;
    memcpy(ps.Traits, pl.Traits, sizeof ps.Traits);
    CopyName(ps.Name, sizeof ps.Name, pl.Name, sizeof pl.Name);
  }
  setup->MapSize = gMapSize;
  setup->MapWidth = gMapWidth;
  setup->MapHeight = gMapHeight;
  setup->Density = gDensity;
  setup->DensityPercent = gDensityPercent;
  setup->RandomOrder = gRandomOrder;
  setup->ShowTips = gShowTipOfTheDay;
}

bool ApplyGameSetup(const GameSetup& setup) {
  if (!SetupRecordUsable(setup)) return false;
  gRandomOrder = setup.RandomOrder ? 1 : 0;
  // Must be set before the records are reset, since ResetPlayer copies this option into each
  // player's ShowTips.
  gShowTipOfTheDay = setup.ShowTips ? 1 : 0;
  for (int p = 0; p < PLAYER_RECORDS; p++) ResetPlayer(p);
  gNrPlayers = setup.NrPlayers;
  for (int p = 0; p < gNrPlayers; p++) {
    const PlayerSetup& ps = setup.Player[p];
    Player& pl = gPlayer[p];
    pl.IsHuman = ps.IsHuman ? 1 : 0;
    pl.Race = ps.Race;
    pl.Credo = ps.Credo;
    pl.PlanetType = ps.PlanetType;
    pl.Colour = ps.Colour;
    for (int t = 0; t < TRAITS; t++) pl.Traits[t] = ps.Traits[t] ? 1 : 0;
    CopyName(pl.Name, sizeof pl.Name, ps.Name, sizeof ps.Name);
    // Waits until IsHuman and Race are in place, because they decide which names can be drawn.
    if (!pl.Name[0]) PickPlayerName(int16_t(p));
    UpdateTraitPoints(p);
  }
  // Stored before SetMapSize, which clamps them for a custom map, 40 x 5 becoming 32 x 8, or
  // replaces them with a preset. The density below works the same way.
  gMapWidth = setup.MapWidth;
  gMapHeight = setup.MapHeight;
  SetMapSize(setup.MapSize);
  gDensityPercent = setup.DensityPercent;
  SetDensity(setup.Density);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The game start

bool NewGame() {
  if (!CurrentSetupUsable()) return false;
  KeepMapSizeInRange();
  // Nobody is in turn while the world is built, so that the rules called on the way (ships,
  // growth, visibility) leave every player's view and growth alone.
  gAktPlayerNr = -1;
  gSelectedMapNr = -1;
  gMapClass = MapClass();
  const int32_t n = gNrPlayers;
  const int32_t quarter = int32_t(gMapWidth) * gMapHeight / 4;
  // One planet per player, plus the density's share of what remains of a quarter of the cells. On
  // a 16 x 16 map with 4 players at 50 percent: 4 + (64 - 4) * 50 / 100 = 34. The smallest map
  // allowed has a quarter of 16, so the difference stays positive. Twin planets are added on top.
  gNrPlanetsPlaced = n + (quarter - n) * gDensityPercent / 100;
  gNrTwinPlanets = CountTwinPlanetPlayers();
  gTurnNr = 0;
  GenerateMap();
  // Runs after GenerateMap, which fills in the HomePlanetNr that StartPlayer reads.
  for (int p = 0; p < n; p++) StartPlayer(p);
  for (int p = 0; p < n; p++) StartingResearch(gPlayer[p]);
  // StartPlayer's own check saw every field at level 1; this one takes in the levels just given by
  // credo.
  for (int p = 0; p < n; p++) CheckResearch(p);
  return true;
}

// A refused set-up stops here, so no world is built from the previous one.
bool StartGame(const GameSetup& setup) { return ApplyGameSetup(setup) && NewGame(); }

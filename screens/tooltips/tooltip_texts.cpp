// The tooltip of each control and map cell: plain language texts for the fixed controls, and
// texts put together from several language texts and the values of the game for the panels,
// the popups and the map. The language table has checked every format against the values the
// game passes when it read the file, so a format is filled only with the values listed for it.
#include "screens/tooltips/tooltip_texts.h"

#include <cstdarg>
#include <cstdio>

#include "data/language.h"
#include "data/parameters.h"
#include "rules/battle.h"
#include "rules/battle_view.h"
#include "rules/economy.h"
#include "rules/research.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/layers.h"
#include "screens/core/player_looks.h"
#include "screens/game/fleet_info.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/display_names.h"
#include "world/world.h"

// clang-format off
constexpr int COMMON_BUILDINGS = 5;  // the building choices every credo has: factory .. supply depot
constexpr int MODIFIER_SLOTS = 9;    // each modifier grid of the battle window

// Texts by number, where the language keys do not follow the game's order.
const TextId BUILDING_TOOLTIP[BUILDING_TYPES] = {
    TXT_tt_building_slot, TXT_tt_factory, TXT_tt_research_center, TXT_tt_city, TXT_tt_bomber_factory,
    TXT_tt_supply_depot, TXT_tt_megapolis, TXT_tt_omnifactory, TXT_tt_babylon_project, TXT_tt_hive,
    TXT_tt_sacrifical_temple};
const TextId MODULE_TOOLTIP[STATION_MODULES] = {
    TXT_tt_moduleslot, TXT_tt_militarymodule, TXT_tt_orbitalfoundry, TXT_tt_logisticsmodule,
    TXT_tt_workerdrones};
const TextId ANOMALY_TOOLTIP[ANOMALY_KINDS] = {
    TXT_tt_anomaly_bigasteroids, TXT_tt_anomaly_bigcloud, TXT_tt_anomaly_bigwreck,
    TXT_tt_anomaly_smallasteroids, TXT_tt_anomaly_smallcloud, TXT_tt_anomaly_smallwreck};
const TextId FIELD_TOOLTIP[RESEARCH_FIELDS] = {
    TXT_tt_environment, TXT_tt_industry, TXT_tt_propulsion, TXT_tt_warfare, TXT_tt_empire};
const TextId FIELD_DETAIL[RESEARCH_FIELDS] = {
    TXT_tt_detail_env, TXT_tt_detail_ind, TXT_tt_detail_pro, TXT_tt_detail_war, TXT_tt_detail_emp};
const TextId RTRAIT_TOOLTIP[RTRAIT_GROUPS] = {
    TXT_tt_plannedliving, TXT_tt_antigravcity, TXT_tt_survival, TXT_tt_biotech, TXT_tt_autofactories,
    TXT_tt_gravitywhip, TXT_tt_transportboosters, TXT_tt_longrangestations, TXT_tt_orbitalminefield,
    TXT_tt_virusbombs, TXT_tt_androidworkers};
const int8_t SURVIVAL_TYPE[3] = {PLANET_LAVA, PLANET_WATER, PLANET_DESERT};  // lava, water, desert survival
// clang-format on

// Texts whose keys follow the game's numbering.
static_assert(TXT_small - TXT_large == SIZE_SMALL, "planet sizes in their order");
static_assert(TXT_tooltip_escape - TXT_tooltip_fertility == TRAIT_ESCAPE, "trait tooltips in trait order");
static_assert(TXT_tooltip_loyal - TXT_tooltip_ancientartifacts == PTRAIT_LOYAL - PTRAIT_ANCIENT_ARTIFACTS,
              "planet trait tooltips in trait order");
static_assert(TXT_tt_race_descr_mechanizedmenace - TXT_tt_race_descr_human == RACE_MECHANIZED_MENACE,
              "race tooltips in race order");
static_assert(TXT_tt_modicon_military_module - TXT_tt_modicon_warmonger == MOD_SSTATION_MILITARY_MODULE,
              "modifier tooltips in modifier order");

static const char* SizeName(int size) {
  return size < PLANET_SIZES ? LangText(TextId(TXT_large + size)) : "";
}

// ---- The text being composed ------------------------------------------------------------------

struct TextOut {
  char* Text;
  size_t Size;
  size_t Length;
};

static void Clear(TextOut* out) {
  out->Length = 0;
  out->Text[0] = '\0';
}

static void PutV(TextOut* out, const char* format, va_list args) {
  if (out->Length + 1 >= out->Size) return;
  int n = vsnprintf(out->Text + out->Length, out->Size - out->Length, format, args);
  if (n < 0) return;
  out->Length += size_t(n);
  if (out->Length >= out->Size) out->Length = out->Size - 1;  // cut to fit
}

static void PutF(TextOut* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void PutF(TextOut* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  PutV(out, format, args);
  va_end(args);
}

static void Put(TextOut* out, const char* text) { PutF(out, "%s", text); }
static void PutText(TextOut* out, TextId id) { Put(out, LangText(id)); }

// A language text that the game fills as it shows it, with the values listed for its key
// (TextFormatSignature). Any other text is taken as it stands: a "%" in it is no placeholder.
static void PutFormat(TextOut* out, TextId id, ...) {
  if (!TextFormatSignature(id) || IsFilledAtLoad(id)) {
    PutText(out, id);
    return;
  }
  va_list args;
  va_start(args, id);
  PutV(out, LangText(id), args);
  va_end(args);
}

// ---- What the texts speak about ----------------------------------------------------------------

// P: the player in turn, -1 before a game.
static int Reader() { return gAktPlayerNr >= 0 && gAktPlayerNr < MAX_PLAYERS ? gAktPlayerNr : -1; }

// P's planet or station on the selected cell, -1 when it holds none of his.
static int16_t SelectedPlanetOf(int player) {
  if (player < 0 || !IsMapCell(gSelectedMapNr)) return -1;
  int16_t planet = gMap[gSelectedMapNr].PlanetNr;
  return planet >= 0 && gPlanet[planet].Owner == player ? planet : -1;
}

static int16_t SelectedStationOf(int player) {
  if (player < 0 || !IsMapCell(gSelectedMapNr)) return -1;
  int16_t station = gMap[gSelectedMapNr].StationNr;
  return station >= 0 && gStation[station].Owner == player ? station : -1;
}

// The action buttons are usable for the human in turn with a cell selected, when the rule of
// the action allows it there.
static bool LaunchColoniserUsable() {
  int16_t planet = IsHumanInTurn() ? SelectedPlanetOf(Reader()) : -1;
  return planet != -1 && CanLaunchColoniser(planet);
}

static bool FoundColonyUsable() {
  if (!IsHumanInTurn() || !IsMapCell(gSelectedMapNr)) return false;
  const MapCell& m = gMap[gSelectedMapNr];
  return m.FleetNr != -1 && m.PlanetNr != -1 && CanFoundColony(m.FleetNr, m.PlanetNr);
}

static bool CreateBaseUsable() {
  if (!IsHumanInTurn() || !IsMapCell(gSelectedMapNr)) return false;
  const int16_t fleet = gMap[gSelectedMapNr].FleetNr;
  return fleet != -1 && CanFoundStation(fleet);
}

// ---- Controls ----------------------------------------------------------------------------------

static void LaunchColoniserTooltip(int, TextOut* out) {
  if (LaunchColoniserUsable()) {
    const int32_t cost = gParam.kolonizalopopulacio;
    PutFormat(out, TXT_tt_launchcoloniser, int(cost / 100), int(cost % 100));
    return;
  }
  TextId id = TXT_tt_launchcoloniserinfo;
  const int16_t planet = SelectedPlanetOf(Reader());
  if (planet != -1) {
    if (CountBuildings(planet, BUILDING_CITY) == 0) id = TXT_tt_launchcolonisernocity;
    if (gPlanet[planet].Population < COLONISER_MIN_POPULATION) id = TXT_tt_launchcoloniserlowpop;
  }
  PutText(out, id);
}

// What the action does while its button is usable; otherwise how to make it usable, or that the
// empire's limit stands in the way.
static void PutAction(TextOut* out, bool usable, bool room, TextId does, TextId how, TextId limit) {
  PutText(out, usable ? does : room ? how : limit);
}

static void FoundColonyTooltip(int, TextOut* out) {
  const int p = Reader();
  if (p < 0) return;
  const bool room = gPlayer[p].NrPlanets < gPlayer[p].MaxPlanets;
  PutAction(out, FoundColonyUsable(), room, TXT_tt_foundcolony, TXT_tt_foundcolonyinfo,
            TXT_tt_foundcolonylowempire);
}

static void CreateBaseTooltip(int, TextOut* out) {
  const int p = Reader();
  if (p < 0) return;
  const bool room = gPlayer[p].NrStations < StationLimit(p);
  PutAction(out, CreateBaseUsable(), room, TXT_tt_createbase, TXT_tt_createbaseinfo,
            TXT_tt_createbaselowempire);
}

static void PutBuildingTooltip(TextOut* out, int type) {
  if (type >= 0 && type < BUILDING_TYPES) PutText(out, BUILDING_TOOLTIP[type]);
}

static void PutModuleTooltip(TextOut* out, int module) {
  if (module >= 0 && module < STATION_MODULES) PutText(out, MODULE_TOOLTIP[module]);
}

// A slot of P's selected planet that the planet has: its building, or the empty slot.
static void BuildingSlotTooltip(int k, TextOut* out) {
  const int16_t planet = SelectedPlanetOf(Reader());
  if (planet != -1 && k < gPlanet[planet].NrSlots) PutBuildingTooltip(out, gPlanet[planet].Building[k]);
}

static void DeleteBuildingTooltip(int k, TextOut* out) {
  const int16_t planet = SelectedPlanetOf(Reader());
  if (planet != -1 && k < gPlanet[planet].NrSlots && gPlanet[planet].Building[k] != BUILDING_EMPTY)
    PutText(out, TXT_tt_deletebuilding);
}

static void ModuleSlotTooltip(int, TextOut* out) {
  const int16_t station = SelectedStationOf(Reader());
  if (station != -1) PutModuleTooltip(out, gStation[station].Module);
}

static void ModuleChoiceTooltip(int m, TextOut* out) {
  PutModuleTooltip(out, MODULE_MILITARY + m);
  PutFormat(out, TXT_tt_moduletime, int(MODULE_COST));
}

static void DeleteModuleTooltip(int, TextOut* out) {
  const int16_t station = SelectedStationOf(Reader());
  if (station != -1 && gStation[station].Module != MODULE_NONE) PutText(out, TXT_tt_deletemodule);
}

// A building on offer: what it does, then its cost and the turns it would take in the slot the
// choice is for on P's selected planet (the slots before it built first).
static void PutBuildingOffer(TextOut* out, int type) {
  PutBuildingTooltip(out, type);
  const int p = Reader();
  const int16_t planet = SelectedPlanetOf(p);
  if (planet == -1) return;
  const int32_t cost = BuildingCost(p, type);
  const int turns = ConstructionTurns(planet, gBuildingChoiceSlot, cost);
  if (turns > 0) PutFormat(out, TXT_tt_buildcost, int(cost), turns);
}

static void BuildingChoiceTooltip(int b, TextOut* out) { PutBuildingOffer(out, BUILDING_FACTORY + b); }

// The sixth building choice: the special building of P's credo (none for some credos).
static void SpecialBuildingTooltip(int, TextOut* out) {
  const int p = Reader();
  const int special = p >= 0 ? SpecialBuilding(gPlayer[p].Credo) : BUILDING_EMPTY;
  if (special != BUILDING_EMPTY) PutBuildingOffer(out, special);
}

// What the field's level is worth now, in the values its detail text shows.
static void PutFieldDetail(TextOut* out, int p, int field, int level) {
  const TextId detail = FIELD_DETAIL[field];
  switch (field) {
    case RES_ENVIRONMENT: {
      const int32_t limit = level * gParam.maxpopenv;
      PutFormat(out, detail, int(limit / 100), int(limit % 100 / 10));
      break;
    }
    case RES_INDUSTRY: PutFormat(out, detail, level * 10); break;
    case RES_PROPULSION: PutFormat(out, detail, int(gParam.propulsion_level[level])); break;
    case RES_WARFARE: PutFormat(out, detail, int(level * gParam.modifier[MOD_WARFARE_TECH].Value)); break;
    case RES_EMPIRE: PutFormat(out, detail, int(gParam.empire_level[level]), int(gPlayer[p].MaxShips)); break;
  }
}

// The field, P's level in it and what that level gives.
static void ResearchFieldTooltip(int field, TextOut* out) {
  const int p = Reader();
  if (p < 0) return;
  const int level = ResearchLevel(p, field);
  if (field == RES_WARFARE)
    PutFormat(out, FIELD_TOOLTIP[field], int(gParam.modifier[MOD_WARFARE_TECH].Value));
  else if (field == RES_EMPIRE)
    PutFormat(out, FIELD_TOOLTIP[field], int(gParam.maxship[SHIP_FIGHTER]));
  else
    PutText(out, FIELD_TOOLTIP[field]);
  Put(out, "|");
  PutFormat(out, TXT_tt_yourtechlevel, ResearchFieldName(field), level);
  Put(out, "|");
  PutFieldDetail(out, p, field, level);
}

static void PutPlanetTraitTooltip(TextOut* out, int trait) {
  if (trait > PTRAIT_NONE && trait < PLANET_TRAITS)
    PutText(out, TextId(TXT_tooltip_ancientartifacts + trait - PTRAIT_ANCIENT_ARTIFACTS));
}

static void PlanetTraitIconTooltip(int, TextOut* out) {
  const int16_t planet = SelectedPlanetOf(Reader());
  if (planet != -1) PutPlanetTraitTooltip(out, gPlanet[planet].Trait);
}

static void ColonisedTraitTooltip(int n, TextOut* out) {
  PutPlanetTraitTooltip(out, PTRAIT_ANCIENT_ARTIFACTS + n);
}

// The modifier in slot k of a grid: the (k + 1)-th one that applies to the side shown there.
static void PutModifierTooltip(TextOut* out, int screenSide, int k) {
  const int left = gBattleView.LeftSide == SIDE_DEFENDER ? SIDE_DEFENDER : SIDE_ATTACKER;
  const int side = screenSide == SCREEN_LEFT ? left : 1 - left;
  int slot = 0;
  for (int m = 0; m < MODIFIERS; m++) {
    if (!gBattleInfo.ModOn[side][m]) continue;
    if (slot++ == k) {
      PutText(out, TextId(TXT_tt_modicon_warmonger + m));
      return;
    }
  }
}

static void LeftModifierTooltip(int k, TextOut* out) { PutModifierTooltip(out, SCREEN_LEFT, k); }
static void RightModifierTooltip(int k, TextOut* out) { PutModifierTooltip(out, SCREEN_RIGHT, k); }

// The bonus of a research trait by its group and its step within the group.
static int ResearchTraitBonus(int group, int step) {
  switch (group) {
    case RGROUP_PLANNED_LIVING: return gParam.plannedlivingbonus[step];
    case RGROUP_SURVIVAL: return gParam.survivalbonus;
    case RGROUP_BIOTECH: return gParam.biotechbonus[step];
    case RGROUP_AUTOFACTORY: return gParam.autofactoriesbonus[step];
    case RGROUP_GRAVITY_WHIP: return gParam.gravitywhipbonus[step];
    case RGROUP_TRANSPORT_BOOSTERS: return gParam.transportboostersbonus;
    case RGROUP_LONG_RANGE_STATIONS: return gParam.longrangestationsbonus;
    case RGROUP_ORBITAL_MINEFIELD: return gParam.orbitalminefieldbonus[step];
    case RGROUP_VIRUS_BOMBS: return gParam.virusbombsbonus[step];
    case RGROUP_ANDROID_WORKERS: return int(gParam.androidworkersbonus[step]);
  }
  return 0;
}

static void PutResearchTraitEffect(TextOut* out, int rtrait, int group) {
  const int step = rtrait - RTRAIT_GROUP_FIRST[group];
  const TextId format = RTRAIT_TOOLTIP[group];
  const char* name = ResearchTraitName(rtrait);
  const int bonus = ResearchTraitBonus(group, step);
  switch (group) {
    case RGROUP_ANTIGRAV_CITIES:
      PutFormat(out, format, name, LangText(step == 0 ? TXT_tt_antigravcity_s : TXT_tt_antigravcity_sm));
      break;
    case RGROUP_SURVIVAL: PutFormat(out, format, name, PlanetTypeName(SURVIVAL_TYPE[step]), bonus); break;
    case RGROUP_ANDROID_WORKERS: PutFormat(out, format, name, bonus / 100, bonus % 100); break;
    default: PutFormat(out, format, name, bonus); break;
  }
}

// Each condition that is set: its field and level, green when P has reached it, else red; the
// second one after a white comma.
static void PutResearchTraitConditions(TextOut* out, int p, int rtrait) {
  Put(out, "|");
  PutText(out, TXT_tt_rtrait_cond);
  int shown = 0;
  for (int16_t condition : gParam.cond[rtrait]) {
    const int field = condition / 100, level = condition % 100;
    if (condition == NO_CONDITION || field < 0 || field >= RESEARCH_FIELDS) continue;
    if (shown++ > 0) Put(out, "$$ , ");
    PutF(out, "%s%s %d", ResearchLevel(p, field) >= level ? "$g" : "$r", ResearchFieldName(field), level);
  }
}

static void ResearchTraitTooltip(int rtrait, TextOut* out) {
  const int p = Reader();
  const int group = GroupOfTrait(rtrait);
  if (p < 0 || group < 0) return;
  PutResearchTraitEffect(out, rtrait, group);
  if (!gPlayer[p].RTraitUnlocked[group]) PutResearchTraitConditions(out, p, rtrait);
}

// ---- Map cells ---------------------------------------------------------------------------------

// "Buildings: A (2), B, C." over the slots the planet has, finished or being built.
static void PutBuildingList(TextOut* out, const Planet& planet) {
  int count[BUILDING_TYPES] = {};
  int any = 0;
  for (int k = 0; k < planet.NrSlots && k < BUILDING_SLOTS; k++) {
    const int type = planet.Building[k];
    if (type <= BUILDING_EMPTY || type >= BUILDING_TYPES) continue;
    count[type]++;
    any++;
  }
  if (any == 0) return;
  Put(out, "|");
  PutText(out, TXT_tt_planet_buildings);
  int listed = 0;
  for (int type = BUILDING_FACTORY; type < BUILDING_TYPES; type++) {
    if (count[type] == 0) continue;
    if (listed++ > 0) Put(out, ",");
    PutF(out, " %s", BuildingName(type));
    if (count[type] >= 2) PutF(out, " (%d)", count[type]);
  }
  Put(out, ".");
}

static void PutOwnPlanet(TextOut* out, const Planet& planet, int16_t cell) {
  PutFormat(out, TXT_tt_planet_maxpop, planet.MaxPopulation / 100, planet.MaxPopulation % 100);
  PutBuildingList(out, planet);
  if (cell != gSelectedMapNr) {
    Put(out, "|");
    PutText(out, TXT_tt_planet_leftclick);
  }
}

// A player's name in his text colour, for a format's "%s".
static const char* ColouredName(int player) {
  static char text[80];
  snprintf(text, sizeof text, "$%c%s$$", char('A' + player), IsPlayer(player) ? gPlayer[player].Name : "");
  return text;
}

// The empire whose fleet sits on a besieged planet, -1 for none.
static int Besieger(const Planet& planet) {
  if (!planet.Besieged || !IsMapCell(planet.MapNr)) return -1;
  int16_t fleet = gMap[planet.MapNr].FleetNr;
  if (fleet < 0 || gFleet[fleet].Owner == planet.Owner) return -1;
  return gFleet[fleet].Owner;
}

// A planet out of sight is unknown, unless P's race knows every planet's type and size; then
// an owned one is told as if it had no owner.
static void PutPlanet(TextOut* out, int p, int16_t cell) {
  const MapCell& m = gMap[cell];
  const Planet& planet = gPlanet[m.PlanetNr];
  if (!m.Visible && !gPlayer[p].Traits[TRAIT_ETERNAL_RACE]) {
    PutText(out, TXT_tt_planet_unknown);
    return;
  }
  PutFormat(out, TXT_tt_planet_known, SizeName(planet.Size), PlanetTypeName(planet.Type));
  if (planet.Owner == p) {
    PutOwnPlanet(out, planet, cell);
  } else if (planet.Owner != -1 && m.Visible) {
    PutText(out, TXT_tt_planet_enemy);
    PutFormat(out, TXT_tt_planet_owner, ColouredName(planet.Owner));
  } else {
    PutText(out, planet.Type == gPlayer[p].PlanetType ? TXT_tt_planet_similar : TXT_tt_planet_different);
  }
  int besieger = m.Visible ? Besieger(planet) : -1;
  if (besieger >= 0) PutFormat(out, TXT_tt_planet_besieged, ColouredName(besieger));
}

static void PutAnomaly(TextOut* out, int p, const Anomaly& a) {
  if (a.Kind < 0 || a.Kind >= ANOMALY_KINDS) return;
  PutText(out, ANOMALY_TOOLTIP[a.Kind]);
  Put(out, "|");
  PutFormat(out, TXT_tt_anomaly_life, int(a.Life));
  if (a.Owner == -1) return;
  Put(out, "|");
  PutText(out, a.Owner == p ? TXT_tt_anomaly_own : TXT_tt_anomaly_enemy);
}

// A seen fleet goes first: what it is, as the bottom strip tells it; then, after an empty
// line, what lies under it.
constexpr int FLEET_TEXT_SIZE = 400, TOOLTIP_UNDER_SIZE = 2048;
static void PutFleetFirst(TextOut* out, int16_t cell) {
  char fleet[FLEET_TEXT_SIZE], under[TOOLTIP_UNDER_SIZE];
  ComposeCellFleetInfo(cell, fleet, sizeof fleet);
  if (fleet[0] == '\0') return;
  snprintf(under, sizeof under, "%s", out->Text);
  Clear(out);
  Put(out, fleet);
  if (under[0] == '\0') return;
  Put(out, under[0] == '|' ? "|" : "||");
  Put(out, under);
}

// A seen station or anomaly tells about itself instead of a planet.
static void CellTooltip(int cell, TextOut* out) {
  const int p = Reader();
  if (p < 0 || !IsMapCell(cell)) return;
  const MapCell& m = gMap[cell];
  if (m.PlanetNr >= 0) PutPlanet(out, p, int16_t(cell));
  if (m.Visible && m.StationNr >= 0) {
    Clear(out);
    PutText(out, gStation[m.StationNr].Owner == p ? TXT_tt_sstation_own : TXT_tt_sstation_enemy);
  }
  if (m.Visible && m.AnomalyNr >= 0) {
    Clear(out);
    PutAnomaly(out, p, gAnomaly[m.AnomalyNr]);
  }
  if (m.Visible && m.FleetNr >= 0) PutFleetFirst(out, int16_t(cell));
}

// ---- The turn bar and the divide popup -------------------------------------------------------

static void TurnMarkTooltip(int k, TextOut* out) {
  int player = TurnMarkPlayer(k);
  if (player >= 0) Put(out, ColouredName(player));
}

// The two sides of the divide popup: the side of the ships that move, and the one of those that
// stay.
static void DivideSideTooltip(int side, TextOut* out) {
  if (!IsMapCell(gSelectedMapNr) || gMap[gSelectedMapNr].FleetNr < 0) return;
  const Fleet& f = gFleet[gMap[gSelectedMapNr].FleetNr];
  bool movingRight = f.MarkFlag == 0;  // the unmarked ships move; their side is right unless flipped
  PutText(out, (side == 1) == movingRight ? TXT_tt_divide_moves : TXT_tt_divide_stays);
}

// ---- The title screen --------------------------------------------------------------------------

// What Continue loads: the autosave's turn and its players.
static void ContinueTooltip(int, TextOut* out) {
  const SaveSlotInfo& info = gAutosaveInfo;
  if (info.Empty) {
    PutText(out, TXT_tt_continue_none);
    return;
  }
  PutText(out, TXT_tt_continue);
  PutF(out, "|%s %d:", LangText(TXT_turn), int(info.TurnNr) + 1);
  for (int p = 0; p < info.NrPlayers; p++) PutF(out, "%s %s", p == 0 ? "" : ",", info.PlayerName[p]);
}

// ---- The table ---------------------------------------------------------------------------------

// Controls that show one text each: control First + i shows text FirstText + i.
struct PlainTooltips {
  int32_t First, Count;
  TextId FirstText;
};

// Controls whose text is composed: control First + i is composed by Compose(i).
struct ComposedTooltips {
  int32_t First, Count;
  void (*Compose)(int index, TextOut* out);
};

// clang-format off
const PlainTooltips PLAIN_TOOLTIPS[] = {
    {HOVER_TRAIT, TRAITS, TXT_tooltip_fertility},
    {HOVER_RANDOM_ORDER, 1, TXT_tt_rfs},
    {HOVER_SHOW_TIPS, 1, TXT_tt_stotd},
    {HOVER_RACE, PLAYABLE_RACES, TXT_tt_race_descr_human},
    {HOVER_END_TURN, 1, TXT_tt_endturn},
    {HOVER_DIVIDE_FLEET, 1, TXT_tt_divide},
};

const ComposedTooltips COMPOSED_TOOLTIPS[] = {
    {HOVER_MENU_BUTTON + MENU_BUTTON_CONTINUE, 1, ContinueTooltip},
    {HOVER_LAUNCH_COLONISER, 1, LaunchColoniserTooltip},
    {HOVER_FOUND_COLONY, 1, FoundColonyTooltip},
    {HOVER_CREATE_BASE, 1, CreateBaseTooltip},
    {HOVER_BUILDING_SLOT, BUILDING_SLOTS, BuildingSlotTooltip},
    {HOVER_DELETE_BUILDING, BUILDING_SLOTS, DeleteBuildingTooltip},
    {HOVER_MODULE_SLOT, 1, ModuleSlotTooltip},
    {HOVER_MODULE_CHOICE, STATION_MODULES - 1, ModuleChoiceTooltip},
    {HOVER_DELETE_MODULE, 1, DeleteModuleTooltip},
    {HOVER_BUILDING_CHOICE, COMMON_BUILDINGS, BuildingChoiceTooltip},
    {HOVER_SPECIAL_BUILDING, 1, SpecialBuildingTooltip},
    {HOVER_RESEARCH_FIELD, RESEARCH_FIELDS, ResearchFieldTooltip},
    {HOVER_PLANET_TRAIT, 1, PlanetTraitIconTooltip},
    {HOVER_COLONISED_TRAIT + PTRAIT_ANCIENT_ARTIFACTS, PLANET_TRAITS - 1, ColonisedTraitTooltip},
    {HOVER_LEFT_MODIFIER, MODIFIER_SLOTS, LeftModifierTooltip},
    {HOVER_RIGHT_MODIFIER, MODIFIER_SLOTS, RightModifierTooltip},
    {HOVER_RESEARCH_TRAIT, RTRAITS, ResearchTraitTooltip},
    {HOVER_CELL, MAP_CELLS, CellTooltip},
    {HOVER_TURN_MARK, MAX_PLAYERS, TurnMarkTooltip},
    {HOVER_DIVIDE_SIDE, 2, DivideSideTooltip},
};
// clang-format on

void ComposeTooltip(int32_t key, char* text, size_t size) {
  if (size == 0) return;
  TextOut out = {text, size, 0};
  Clear(&out);
  for (const PlainTooltips& t : PLAIN_TOOLTIPS) {
    if (key >= t.First && key < t.First + t.Count) PutText(&out, TextId(t.FirstText + key - t.First));
  }
  for (const ComposedTooltips& t : COMPOSED_TOOLTIPS) {
    if (key >= t.First && key < t.First + t.Count) t.Compose(int(key - t.First), &out);
  }
}

/*
 * Fills the one global set of rule constants, first with built-in defaults and then from lines of
 * the form "key = values". The table KEYS ties each key name to the address of its field and to
 * the way its text is converted. ReadParameters splits a line and searches the table, ApplyKey
 * chooses how the rest is cut up, and StoreValue, ReadModifier or ReadConditions writes the
 * result. A key that is absent, or a value left out, keeps what the field held before, so the
 * defaults have to be set before the text is read.
 */
#include "data/parameters.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "data/keyvalue.h"
#include "data/names.h"

// All zero until SetDefaultParameters runs. In that state cond does not mean "no condition": 0
// stands for ENV at level 0, while NO_CONDITION is -1.
GameParameters gParam;

namespace {

// clang-format off
enum ValueKind : uint8_t {
  // The kind decides the type to which the untyped Target is cast, and the compiler cannot check
  // the match. V_INT on an int16_t field would write four bytes where two belong and spill into
  // the neighbouring field.
  V_INT,             // signed 32-bit integers
  V_INT16,           // signed 16-bit integers
  V_HUNDREDTHS,      // numbers × 100, truncated, as signed 32-bit integers
  V_FLOAT,
  V_MODIFIER,        // value, then eff / hp / dmg
  // Each is packed into one int16_t, see ReadConditions.
  V_CONDITION,       // up to two FIELD:LEVEL
  // The line holds only two numbers; both are copied to three consecutive rows of int32_t pairs.
  V_ANOMALY_LIFE,    // lowest and highest life of three anomaly kinds
  // Written as int16_t to three consecutive elements.
  V_ANOMALY_MINSHIP  // one value for three anomaly kinds
};
// clang-format on

struct ParameterKey {
  // A new row needs PARAMETER_KEY_COUNT raised with it. Too many rows do not compile, but too few
  // leave rows at the end whose Name is null, and ReadParameters would pass that null to KeyIs.
  const char* Name;
  ValueKind Kind;
  // Limits how many values are stored, so it must not exceed the length of the field. ApplyKey
  // does not consult it for V_MODIFIER and V_CONDITION, which have their own readers.
  uint8_t Count;    // values of a list key
  // Needed only where the order in the file and the order of the array run opposite ways;
  // StoreValue then mirrors the index.
  bool SmallFirst;  // listed small first, stored by the size enumeration (large first)
  // For the two anomaly kinds this is the first of three consecutive anomaly kinds, so two more
  // must follow it in the array.
  void* Target;     // first value
};

// Another name for the same object, not a copy. The address of a static object is a constant,
// which lets the constexpr table below hold pointers to its fields.
GameParameters& P = gParam;

// clang-format off
constexpr ParameterKey KEYS[PARAMETER_KEY_COUNT] = {
    // Map and setup.
    {"mapsize_small", V_INT16, 2, false, &P.mapsize[0][0]},
    {"mapsize_medium", V_INT16, 2, false, &P.mapsize[1][0]},
    {"mapsize_large", V_INT16, 2, false, &P.mapsize[2][0]},
    {"pdpmin", V_INT16, 1, false, &P.pdpmin},
    {"pdpmax", V_INT16, 1, false, &P.pdpmax},
    {"defpdp", V_INT16, 3, false, &P.defpdp[0]},
    // Planets and population.
    {"kezdopopulacio", V_HUNDREDTHS, 1, false, &P.kezdopopulacio},
    {"populacionovekedes", V_HUNDREDTHS, 1, false, &P.populacionovekedes},
    {"kolonizalopopulacio", V_HUNDREDTHS, 1, false, &P.kolonizalopopulacio},
    {"maxpopulacio", V_HUNDREDTHS, 3, true, &P.maxpopulacio[0]},
    {"maxpopenv", V_HUNDREDTHS, 1, false, &P.maxpopenv},
    {"maxbuilding", V_INT, 3, true, &P.maxbuilding[0]},
    {"ptrait_percent", V_INT, 1, false, &P.ptrait_percent},
    // Buildings.
    {"cost_factory", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_FACTORY]},
    {"cost_research", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_RESEARCH_CENTER]},
    {"cost_city", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_CITY]},
    {"cost_bomber_factory", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_BOMBER_FACTORY]},
    {"cost_supply_depot", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_SUPPLY_DEPOT]},
    {"cost_megapolis", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_MEGAPOLIS]},
    {"cost_omnifactory", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_OMNIFACTORY]},
    {"cost_babylon_project", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_BABYLON_PROJECT]},
    {"cost_hive", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_HIVE]},
    {"cost_sacrifical_temple", V_HUNDREDTHS, 1, false, &P.cost[BUILDING_SACRIFICAL_TEMPLE]},
    {"babylonproject_bonusrespoint", V_INT16, 1, false, &P.babylonproject_bonusrespoint},
    {"hive_nrfighters", V_INT, 1, false, &P.hive_nrfighters},
    {"sacrificaltemple_kill", V_INT16, 1, false, &P.sacrificaltemple_kill},
    {"fighterrate", V_HUNDREDTHS, 1, false, &P.fighterrate},
    {"bomberrate", V_HUNDREDTHS, 1, false, &P.bomberrate},
    // Ships.
    {"maxship", V_INT, 3, false, &P.maxship[0]},
    {"range_coloniser", V_INT, 1, false, &P.range[SHIP_COLONISER]},
    {"range_fighter", V_INT, 1, false, &P.range[SHIP_FIGHTER]},
    {"range_bomber", V_INT, 1, false, &P.range[SHIP_BOMBER]},
    {"fighter_hp", V_HUNDREDTHS, 1, false, &P.fighter_hp},
    {"fighter_damage", V_HUNDREDTHS, 2, false, &P.fighter_damage[0]},
    {"neutralfighter_hp", V_HUNDREDTHS, 1, false, &P.neutralfighter_hp},
    {"neutralfighter_damage", V_HUNDREDTHS, 2, false, &P.neutralfighter_damage[0]},
    {"bomber_kill", V_HUNDREDTHS, 1, false, &P.bomber_kill},
    {"bomber_destr_percent", V_INT, 1, false, &P.bomber_destr_percent},
    // Stations and anomalies.
    {"rotspeed_base", V_FLOAT, 1, false, &P.rotspeed_base},
    {"rotspeed_solarpanel", V_FLOAT, 1, false, &P.rotspeed_solarpanel},
    {"rotspeed_top", V_FLOAT, 1, false, &P.rotspeed_top},
    {"orbitalfoundrybonus", V_INT, 1, false, &P.orbitalfoundrybonus},
    {"logisticsmodulebonus", V_INT, 1, false, &P.logisticsmodulebonus},
    {"workerdronesbonus", V_INT, 1, false, &P.workerdronesbonus},
    {"aura", V_INT, 1, false, &P.aura},
    {"anomalylife_small", V_ANOMALY_LIFE, 2, false, &P.anomalylife[ANOMALY_SMALL_ASTEROIDS][0]},
    {"anomalylife_big", V_ANOMALY_LIFE, 2, false, &P.anomalylife[ANOMALY_BIG_ASTEROIDS][0]},
    {"anomalyminship_small", V_ANOMALY_MINSHIP, 1, false, &P.anomalyminship[ANOMALY_SMALL_ASTEROIDS]},
    {"anomalyminship_big", V_ANOMALY_MINSHIP, 1, false, &P.anomalyminship[ANOMALY_BIG_ASTEROIDS]},
    // Research.
    {"reslvl_environment", V_HUNDREDTHS, RESEARCH_LEVELS, false, &P.reslvl[RES_ENVIRONMENT][0]},
    {"reslvl_industry", V_HUNDREDTHS, RESEARCH_LEVELS, false, &P.reslvl[RES_INDUSTRY][0]},
    {"reslvl_propulsion", V_HUNDREDTHS, RESEARCH_LEVELS, false, &P.reslvl[RES_PROPULSION][0]},
    {"reslvl_warfare", V_HUNDREDTHS, RESEARCH_LEVELS, false, &P.reslvl[RES_WARFARE][0]},
    {"reslvl_empire", V_HUNDREDTHS, RESEARCH_LEVELS, false, &P.reslvl[RES_EMPIRE][0]},
    {"propulsion_level", V_INT, RESEARCH_LEVELS, false, &P.propulsion_level[0]},
    {"empire_level", V_INT, RESEARCH_LEVELS, false, &P.empire_level[0]},
    // Battle modifiers.
    {"modifier_warmonger", V_MODIFIER, 1, false, &P.modifier[MOD_WARMONGER]},
    {"modifier_initiative", V_MODIFIER, 1, false, &P.modifier[MOD_INITIATIVE]},
    {"modifier_friendlyplanet", V_MODIFIER, 1, false, &P.modifier[MOD_FRIENDLY_PLANET]},
    {"modifier_overwhelm", V_MODIFIER, 1, false, &P.modifier[MOD_OVERWHELM]},
    {"modifier_warfaretech", V_MODIFIER, 1, false, &P.modifier[MOD_WARFARE_TECH]},
    {"modifier_ferocity", V_MODIFIER, 1, false, &P.modifier[MOD_FEROCITY]},
    {"modifier_naturalarmor", V_MODIFIER, 1, false, &P.modifier[MOD_NATURAL_ARMOR]},
    {"modifier_banzai", V_MODIFIER, 1, false, &P.modifier[MOD_BANZAI]},
    {"modifier_monsterhunter", V_MODIFIER, 1, false, &P.modifier[MOD_MONSTER_HUNTER]},
    {"modifier_planetassault", V_MODIFIER, 1, false, &P.modifier[MOD_PLANET_ASSAULT]},
    {"modifier_spaceaces", V_MODIFIER, 1, false, &P.modifier[MOD_SPACE_ACES]},
    {"modifier_armada", V_MODIFIER, 1, false, &P.modifier[MOD_ARMADA]},
    {"modifier_heavytorpedoes", V_MODIFIER, 1, false, &P.modifier[MOD_HEAVY_TORPEDOES]},
    {"modifier_armedcolonisers", V_MODIFIER, 1, false, &P.modifier[MOD_ARMED_COLONISERS]},
    {"modifier_ancientdefenses", V_MODIFIER, 1, false, &P.modifier[MOD_ANCIENT_DEFENSES]},
    {"modifier_friendlyspacestation", V_MODIFIER, 1, false, &P.modifier[MOD_FRIENDLY_SPACESTATION]},
    {"modifier_sstationmilitarymodule", V_MODIFIER, 1, false,
     &P.modifier[MOD_SSTATION_MILITARY_MODULE]},
    // Trait costs.
    {"traitcost_fertility", V_INT, 1, false, &P.traitcost[TRAIT_FERTILITY]},
    {"traitcost_tolerant", V_INT, 1, false, &P.traitcost[TRAIT_TOLERANT]},
    {"traitcost_ferocity", V_INT, 1, false, &P.traitcost[TRAIT_FEROCITY]},
    {"traitcost_naturalarmor", V_INT, 1, false, &P.traitcost[TRAIT_NATURAL_ARMOR]},
    {"traitcost_banzai", V_INT, 1, false, &P.traitcost[TRAIT_BANZAI]},
    {"traitcost_observers", V_INT, 1, false, &P.traitcost[TRAIT_OBSERVERS]},
    {"traitcost_eternalrace", V_INT, 1, false, &P.traitcost[TRAIT_ETERNAL_RACE]},
    {"traitcost_twinplanet", V_INT, 1, false, &P.traitcost[TRAIT_TWIN_PLANET]},
    {"traitcost_blitz", V_INT, 1, false, &P.traitcost[TRAIT_BLITZ]},
    {"traitcost_rapidcolonising", V_INT, 1, false, &P.traitcost[TRAIT_RAPID_COLONISING]},
    {"traitcost_monsterhunter", V_INT, 1, false, &P.traitcost[TRAIT_MONSTER_HUNTER]},
    {"traitcost_planetassault", V_INT, 1, false, &P.traitcost[TRAIT_PLANET_ASSAULT]},
    {"traitcost_spaceaces", V_INT, 1, false, &P.traitcost[TRAIT_SPACE_ACES]},
    {"traitcost_armada", V_INT, 1, false, &P.traitcost[TRAIT_ARMADA]},
    {"traitcost_heavytorpedoes", V_INT, 1, false, &P.traitcost[TRAIT_HEAVY_TORPEDOES]},
    {"traitcost_armedcolonisers", V_INT, 1, false, &P.traitcost[TRAIT_ARMED_COLONISERS]},
    {"traitcost_starcontrol", V_INT, 1, false, &P.traitcost[TRAIT_STAR_CONTROL]},
    {"traitcost_experimentalweapons", V_INT, 1, false, &P.traitcost[TRAIT_EXPERIMENTAL_WEAPONS]},
    {"traitcost_capture", V_INT, 1, false, &P.traitcost[TRAIT_CAPTURE]},
    {"traitcost_escape", V_INT, 1, false, &P.traitcost[TRAIT_ESCAPE]},
    // Trait points of the credos.
    {"credotraitpoints_expansionist", V_INT, 1, false, &P.credotraitpoints[CREDO_EXPANSIONIST]},
    {"credotraitpoints_warmonger", V_INT, 1, false, &P.credotraitpoints[CREDO_WARMONGER]},
    {"credotraitpoints_scientific", V_INT, 1, false, &P.credotraitpoints[CREDO_SCIENTIFIC]},
    {"credotraitpoints_unified", V_INT, 1, false, &P.credotraitpoints[CREDO_UNIFIED]},
    {"credotraitpoints_jackofalltrades", V_INT, 1, false,
     &P.credotraitpoints[CREDO_JACK_OF_ALL_TRADES]},
    {"credotraitpoints_alternatedimension", V_INT, 1, false,
     &P.credotraitpoints[CREDO_ALTERNATE_DIMENSION]},
    // Trait and credo values.
    {"fertility_percent", V_INT, 1, false, &P.fertility_percent},
    {"observers_bonusrespoints", V_INT, 1, false, &P.observers_bonusrespoints},
    {"blitz_nrfighter", V_INT, 1, false, &P.blitz_nrfighter},
    {"monsterhunterbonusrespoint", V_INT, 1, false, &P.monsterhunterbonusrespoint},
    {"experimentalweaponsbonusrespoint", V_INT, 1, false, &P.experimentalweaponsbonusrespoint},
    {"capturepercent", V_INT, 1, false, &P.capturepercent},
    {"escapepercent", V_INT, 1, false, &P.escapepercent},
    {"mineralres_bonus", V_INT, 1, false, &P.mineralres_bonus},
    {"scientific_resbonus", V_INT, 1, false, &P.scientific_resbonus},
    {"jack_buildbonus", V_INT, 1, false, &P.jack_buildbonus},
    // Research trait conditions.
    {"cond_plannedliving1", V_CONDITION, 2, false, &P.cond[RTRAIT_PLANNED_LIVING_1][0]},
    {"cond_plannedliving2", V_CONDITION, 2, false, &P.cond[RTRAIT_PLANNED_LIVING_2][0]},
    {"cond_plannedliving3", V_CONDITION, 2, false, &P.cond[RTRAIT_PLANNED_LIVING_3][0]},
    {"cond_antigravcities1", V_CONDITION, 2, false, &P.cond[RTRAIT_ANTIGRAV_CITIES_1][0]},
    {"cond_antigravcities2", V_CONDITION, 2, false, &P.cond[RTRAIT_ANTIGRAV_CITIES_2][0]},
    {"cond_lavasurvival", V_CONDITION, 2, false, &P.cond[RTRAIT_LAVA_SURVIVAL][0]},
    {"cond_watersurvival", V_CONDITION, 2, false, &P.cond[RTRAIT_WATER_SURVIVAL][0]},
    {"cond_desertsurvival", V_CONDITION, 2, false, &P.cond[RTRAIT_DESERT_SURVIVAL][0]},
    {"cond_biotech1", V_CONDITION, 2, false, &P.cond[RTRAIT_BIOTECH_1][0]},
    {"cond_biotech2", V_CONDITION, 2, false, &P.cond[RTRAIT_BIOTECH_2][0]},
    {"cond_biotech3", V_CONDITION, 2, false, &P.cond[RTRAIT_BIOTECH_3][0]},
    {"cond_autofactory1", V_CONDITION, 2, false, &P.cond[RTRAIT_AUTOFACTORY_1][0]},
    {"cond_autofactory2", V_CONDITION, 2, false, &P.cond[RTRAIT_AUTOFACTORY_2][0]},
    {"cond_autofactory3", V_CONDITION, 2, false, &P.cond[RTRAIT_AUTOFACTORY_3][0]},
    {"cond_gravitywhip1", V_CONDITION, 2, false, &P.cond[RTRAIT_GRAVITY_WHIP_1][0]},
    {"cond_gravitywhip2", V_CONDITION, 2, false, &P.cond[RTRAIT_GRAVITY_WHIP_2][0]},
    {"cond_transportboosters", V_CONDITION, 2, false, &P.cond[RTRAIT_TRANSPORT_BOOSTERS][0]},
    {"cond_longrangestations", V_CONDITION, 2, false, &P.cond[RTRAIT_LONG_RANGE_STATIONS][0]},
    {"cond_orbitalminefield1", V_CONDITION, 2, false, &P.cond[RTRAIT_ORBITAL_MINEFIELD_1][0]},
    {"cond_orbitalminefield2", V_CONDITION, 2, false, &P.cond[RTRAIT_ORBITAL_MINEFIELD_2][0]},
    {"cond_orbitalminefield3", V_CONDITION, 2, false, &P.cond[RTRAIT_ORBITAL_MINEFIELD_3][0]},
    {"cond_virusbombs1", V_CONDITION, 2, false, &P.cond[RTRAIT_VIRUS_BOMBS_1][0]},
    {"cond_virusbombs2", V_CONDITION, 2, false, &P.cond[RTRAIT_VIRUS_BOMBS_2][0]},
    {"cond_androidworkers1", V_CONDITION, 2, false, &P.cond[RTRAIT_ANDROID_WORKERS_1][0]},
    {"cond_androidworkers2", V_CONDITION, 2, false, &P.cond[RTRAIT_ANDROID_WORKERS_2][0]},
    {"cond_androidworkers3", V_CONDITION, 2, false, &P.cond[RTRAIT_ANDROID_WORKERS_3][0]},
    // Research trait effects.
    {"plannedlivingbonus", V_INT16, 3, false, &P.plannedlivingbonus[0]},
    {"survivalbonus", V_INT16, 1, false, &P.survivalbonus},
    {"biotechbonus", V_INT16, 3, false, &P.biotechbonus[0]},
    {"autofactoriesbonus", V_INT16, 3, false, &P.autofactoriesbonus[0]},
    {"gravitywhipbonus", V_INT16, 2, false, &P.gravitywhipbonus[0]},
    {"transportboostersbonus", V_INT16, 1, false, &P.transportboostersbonus},
    {"longrangestationsbonus", V_INT16, 1, false, &P.longrangestationsbonus},
    {"armedcolonisersbonus", V_INT16, 1, false, &P.armedcolonisersbonus},
    {"orbitalminefieldbonus", V_INT16, 3, false, &P.orbitalminefieldbonus[0]},
    {"virusbombsbonus", V_INT16, 2, false, &P.virusbombsbonus[0]},
    {"androidworkersbonus", V_HUNDREDTHS, 3, false, &P.androidworkersbonus[0]},
};
// clang-format on

}  // namespace

// The reset comes first and clears everything, so a field not assigned below defaults to 0, among
// them mapsize, traitcost, credotraitpoints, anomalylife and the research trait bonuses. Calling
// this again discards whatever a file had set.
void SetDefaultParameters() {
  gParam = GameParameters{};
  P.pdpmin = 10;
  P.pdpmax = 90;
  // The element type must equal that of defpdp, because memcpy copies raw bytes without
  // converting.
  const int16_t density[3] = {25, 50, 75};
  memcpy(P.defpdp, density, sizeof density);

  // Fields of kind V_HUNDREDTHS are given here already multiplied: 100 is 1.00 in the file and 10
  // is 0.1.
  P.kezdopopulacio = 100;
  P.populacionovekedes = 10;
  P.kolonizalopopulacio = 100;
  // Indexed by the size constants, so the reversed order of the file plays no part here.
  P.maxpopulacio[SIZE_SMALL] = 200;
  P.maxpopulacio[SIZE_MEDIUM] = 300;
  P.maxpopulacio[SIZE_LARGE] = 400;
  P.maxpopenv = 10;
  P.maxbuilding[SIZE_SMALL] = 2;
  P.maxbuilding[SIZE_MEDIUM] = 3;
  P.maxbuilding[SIZE_LARGE] = 4;
  P.ptrait_percent = 100;

  // Hundredths again, 900 being a cost of 9. The building types not named here keep a cost of 0
  // unless the file gives one.
  P.cost[BUILDING_FACTORY] = 900;
  P.cost[BUILDING_RESEARCH_CENTER] = 1000;
  P.cost[BUILDING_CITY] = 1200;
  P.cost[BUILDING_BOMBER_FACTORY] = 1500;
  P.cost[BUILDING_SUPPLY_DEPOT] = 1800;
  // 1.00 and 0.25 in the notation of the file.
  P.fighterrate = 100;
  P.bomberrate = 25;

  for (int32_t& m : P.maxship) m = 100;
  P.range[SHIP_COLONISER] = 2;
  P.range[SHIP_FIGHTER] = 3;
  P.range[SHIP_BOMBER] = 2;
  // Hit points of 10.00 and damage values of 3.00 and 4.00, the same for neutral fighters.
  P.fighter_hp = 1000;
  P.fighter_damage[0] = 300;
  P.fighter_damage[1] = 400;
  P.neutralfighter_hp = 1000;
  P.neutralfighter_damage[0] = 300;
  P.neutralfighter_damage[1] = 400;
  // Equal numbers on different scales: bomber_kill is in hundredths and means 0.1, while
  // bomber_destr_percent is a plain 10.
  P.bomber_kill = 10;
  P.bomber_destr_percent = 10;

  P.rotspeed_base = -0.1f;
  P.rotspeed_solarpanel = 0.1f;
  P.rotspeed_top = -0.05f;
  P.aura = 2;
  for (int k = 0; k < ANOMALY_KINDS; k++) {
    // The split goes by number, so renumbering the anomaly kinds would shift these defaults. The
    // file keys depend on the numbering too, as they write three kinds in a row from their
    // starting one.
    P.anomalyminship[k] = k < ANOMALY_SMALL_ASTEROIDS ? 50 : 25;
  }

  // Hundredths, indexed by level from 0: level 4 stands at 1.00 and level 10 at 64.00. Levels 0
  // and 1 both have the threshold 0.
  const int32_t thresholds[RESEARCH_LEVELS] = {0, 0, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400};
  for (int f = 0; f < RESEARCH_FIELDS; f++) memcpy(P.reslvl[f], thresholds, sizeof thresholds);
  // Raises this one threshold to 6400.00, a hundred times that of the other fields. It must follow
  // the loop, which would overwrite it.
  P.reslvl[RES_ENVIRONMENT][10] = 640000;
  // These two tables hold plain integers, not hundredths, and are also indexed by level from 0.
  // They are int32_t like their targets, as memcpy requires.
  const int32_t sight[RESEARCH_LEVELS] = {3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99};
  const int32_t empire[RESEARCH_LEVELS] = {2, 3, 4, 6, 9, 13, 18, 24, 31, 39, 99};
  memcpy(P.propulsion_level, sight, sizeof sight);
  memcpy(P.empire_level, empire, sizeof empire);

  // Listed in the order of the MOD_ constants, so a new modifier has to be inserted at its own
  // number. Index 7, MOD_BANZAI, gets 25 and index 8, MOD_MONSTER_HUNTER, gets 100.
  const int32_t modifiers[MODIFIERS] = {20, 10, 10, 10, 5, 10, 10, 25, 100, 30, 20, 20, 2, 3, 15, 10, 30};
  // Both flags start at 0. A line in the file that gives only a number leaves them so; it takes
  // one of the words eff, hp or dmg to set them.
  for (int m = 0; m < MODIFIERS; m++) P.modifier[m] = BattleModifier{modifiers[m], 0, 0};

  // The keys of this group are read as V_INT, so the numbers stand here just as they would in the
  // file.
  P.fertility_percent = 100;
  P.observers_bonusrespoints = 400;
  P.blitz_nrfighter = 50;
  P.monsterhunterbonusrespoint = 1;
  P.experimentalweaponsbonusrespoint = 1;
  P.capturepercent = 5;
  P.escapepercent = 5;
  P.mineralres_bonus = 50;
  P.scientific_resbonus = 20;
  P.jack_buildbonus = 50;

  // The reset left zeros, which would read as the condition ENV:0, so both places are marked as
  // empty explicitly.
  for (auto& c : P.cond) c[0] = c[1] = NO_CONDITION;
}

// Hundredths: the number × 100 truncated toward zero. A decimal such as 0.29 has no exact
// binary form and lands a hair below 29; the tiny relative nudge keeps it at the 29 it means.
static int32_t ToHundredths(const char* text) {
  // strtod stops at the first character that cannot belong to the number and gives 0 when there is
  // no number at all.
  double v = strtod(text, nullptr) * 100.0;
  // For 0.29 the product is about 28.999999999999996; adding 1e-9 × 30 lifts it just over 29, and
  // truncation gives 29. A real fraction survives: 0.299 becomes 29.9 and still truncates to 29.
  // Negative numbers are pushed away from zero in the same way, so -0.29 gives -29.
  v += v >= 0 ? 1e-9 * (1.0 + v) : -1e-9 * (1.0 - v);
  // Both limits are tested before the cast, because converting a double outside the range of
  // int32_t is undefined. The test is written negated since each comparison with NaN is false. A
  // text of 99999999 would make 9999999900 and is held at INT32_MAX.
  if (!(v > -2147483648.0)) return INT32_MIN;  // also NaN
  if (v >= 2147483647.0) return INT32_MAX;
  return int32_t(std::trunc(v));
}

// Converts one piece of text and stores it as value number i of the key. The caller keeps i below
// Count; there is no check here.
static void StoreValue(const ParameterKey& k, int i, const char* text) {
  // For "maxpopulacio = 2, 3, 4" the small value has i = 0 and goes to 3 - 1 - 0 = 2, the medium
  // one to 1 and the large one to 0.
  int at = k.SmallFirst ? k.Count - 1 - i : i;
  switch (k.Kind) {
    case V_INT: static_cast<int32_t*>(k.Target)[at] = ReadInt(text); break;
    // Values have to fit into 16 bits; the cast does not clamp as ToHundredths does.
    case V_INT16: static_cast<int16_t*>(k.Target)[at] = int16_t(ReadInt(text)); break;
    case V_HUNDREDTHS: static_cast<int32_t*>(k.Target)[at] = ToHundredths(text); break;
    case V_FLOAT: static_cast<float*>(k.Target)[at] = ReadFloat(text); break;
    case V_ANOMALY_LIFE:  // three kinds of one size, lowest (i = 0) or highest (i = 1)
      // Target is used as a flat array of pairs. With "5, 9" the first call writes 5 to elements
      // 0, 2 and 4, the second 9 to elements 1, 3 and 5.
      for (int kind = 0; kind < 3; kind++) static_cast<int32_t*>(k.Target)[kind * 2 + i] = ReadInt(text);
      break;
    case V_ANOMALY_MINSHIP:
      // Count is 1 for these keys, so i is 0 and plays no part in the index.
      for (int kind = 0; kind < 3; kind++) static_cast<int16_t*>(k.Target)[kind] = int16_t(ReadInt(text));
      break;
    // V_MODIFIER and V_CONDITION do not get here, as ApplyKey sends them to their own readers.
    default: break;
  }
}

// "value" or "value, eff|hp|dmg": the word sets the two flags; another word or none keeps them.
static void ReadModifier(BattleModifier* m, char* rest) {
  char token[LINE_BUFFER_SIZE];
  // Without a first token the modifier keeps its value and its flags.
  if (!SplitToken(rest, token, ",")) return;
  // Has to be set before the words are compared, since the lines below rebuild the whole modifier
  // from m->Value.
  m->Value = ReadInt(token);
  TrimBlanks(rest);
  // "eff" turns on both flags, the other two words one each: "30, dmg" gives {30, 0, 1}, so a flag
  // set earlier for hit points is cleared.
  if (KeyIs(rest, "eff")) *m = BattleModifier{m->Value, 1, 1};
  if (KeyIs(rest, "hp")) *m = BattleModifier{m->Value, 1, 0};
  if (KeyIs(rest, "dmg")) *m = BattleModifier{m->Value, 0, 1};
}

// Returns the position of the word in the list, which serves as the research field number. The
// words must therefore stay in the order of the RES_ constants. An unknown word gives -1, which
// ReadConditions refuses.
static int ResearchFieldOfWord(const char* word) {
  const char* const words[RESEARCH_FIELDS] = {"ENV", "IND", "PRO", "WAR", "EMP"};
  for (int f = 0; f < RESEARCH_FIELDS; f++) {
    if (KeyIs(word, words[f])) return f;
  }
  return -1;
}

// Up to two FIELD:LEVEL conditions; one with an unknown field word (or no colon) is refused and
// its position keeps its value.
static void ReadConditions(int16_t* cond, char* rest) {
  char token[LINE_BUFFER_SIZE];
  // n counts the fields read, not the conditions accepted. If the first is refused, the second
  // still goes to cond[1] and cond[0] keeps its old value.
  for (int n = 0; n < 2 && SplitField(rest, token, ", "); n++) {
    char* colon = strchr(token, ':');
    if (!colon) continue;
    *colon = '\0';
    // The token now ends where the colon stood; blanks between the word and the colon would spoil
    // the comparison.
    TrimBlanks(token);
    int field = ResearchFieldOfWord(token);
    // WAR is field 3, so "WAR:4" is stored as 304 and "ENV:5" as 5. Levels have to stay below 100,
    // or they would run into the number of the next field.
    if (field >= 0) cond[n] = int16_t(field * 100 + ReadInt(colon + 1));
  }
}

// The two special kinds are tested before Count: modifier rows have a Count of 1 and would
// otherwise be taken for single values, condition rows a Count of 2 and be taken for lists.
static void ApplyKey(const ParameterKey& k, char* rest) {
  char token[LINE_BUFFER_SIZE];
  if (k.Kind == V_MODIFIER) {
    ReadModifier(static_cast<BattleModifier*>(k.Target), rest);
  } else if (k.Kind == V_CONDITION) {
    ReadConditions(static_cast<int16_t*>(k.Target), rest);
  } else if (k.Count == 1) {
    if (SplitToken(rest, token, "")) StoreValue(k, 0, token);
  } else {
    // A short list changes only its first values: "fighter_damage = 5" sets element 0 to 500 and
    // leaves element 1 alone. Values beyond Count are ignored.
    for (int i = 0; i < k.Count && SplitField(rest, token, ", "); i++) StoreValue(k, i, token);
  }
}

// May be called more than once, each time over the current values. When a key occurs twice in the
// text, the later line wins for the values it gives.
void ReadParameters(FileStream* fs) {
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  // Starts from the beginning wherever an earlier read stopped.
  fs->Pos = 0;
  while (ReadLine(fs, line)) {
    // Must precede the split, so that an equals sign inside a comment is not taken for the end of
    // a key.
    StripComment(line);
    if (!SplitToken(line, key, "=")) continue;
    // The first row with a matching name is used and the search ends. A key found in no row is
    // passed over without a message.
    for (const ParameterKey& k : KEYS) {
      if (KeyIs(key, k.Name)) {
        ApplyKey(k, line);
        break;
      }
    }
  }
}

// The defaults must be set after nothing but the name lists and before the file is read, because
// the reset in SetDefaultParameters would wipe out the file's values.
void LoadParameters() {
  LoadPlanetNames();
  LoadPlayerNames();
  SetDefaultParameters();
  FileStream fs;
  InitFileStream(&fs, "text\\parameters.txt");
  if (LoadFileNow(&fs)) ReadParameters(&fs);
  // Reached whether or not the load succeeded, so the stream is released on both paths.
  FreeFileStream(&fs);
}

// An index outside the table gives null, so a caller can count up from 0 until null comes back.
const char* ParameterKeyName(int i) { return i >= 0 && i < PARAMETER_KEY_COUNT ? KEYS[i].Name : nullptr; }

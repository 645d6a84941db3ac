/*
 * Turns the numbers of races, planet types, credos, traits, research, buildings and modules into
 * their language texts. The functions share one lookup, which adds the number's distance from the
 * set's first number to the set's first text id. The assertions stop the build when the distance
 * between two texts no longer matches the numbers.
 */
#include "world/display_names.h"

#include "data/language.h"
#include "world/world.h"

// The texts of each set follow one another in the language table, in the order of the set's
// numbers.
static_assert(TXT_race_name_spacemonster - TXT_race_name_human == RACE_SPACE_MONSTER, "race texts");
// With numbers from 0, the last text lies one less than the count after the first. Only the
// distance is checked, so swapping two texts in between would go unnoticed.
static_assert(TXT_water - TXT_desert == PLANET_TYPES - 1, "planet type texts");
static_assert(TXT_credo_alternatedimension - TXT_credo_expansionist == CREDOS - 1, "credo texts");
static_assert(TXT_credo_descr_alternatedimension - TXT_credo_descr_expansionist == CREDOS - 1, "credo texts");
static_assert(TXT_escape - TXT_fertility == TRAITS - 1, "trait texts");
static_assert(TXT_industry - TXT_environment == RES_INDUSTRY && TXT_empire - TXT_environment == RES_EMPIRE,
              "research field texts");
static_assert(TXT_androidworkers3 - TXT_plannedliving1 == RTRAIT_ANDROID_WORKERS_3 &&
                  TXT_desertsurvival - TXT_plannedliving1 == RTRAIT_DESERT_SURVIVAL,
              "research trait texts");
// Building numbers are compared as a difference, because their set starts at BUILDING_FACTORY.
static_assert(TXT_sacrifical_temple - TXT_factory == BUILDING_SACRIFICAL_TEMPLE - BUILDING_FACTORY,
              "building texts");
static_assert(TXT_module_workerdrones - TXT_module_militarymodule == MODULE_WORKER_DRONES - MODULE_MILITARY,
              "module texts");

// Text `nr - first` of the set whose texts start at `text`, for first <= nr < end.
static const char* TextOfSet(int text, int first, int end, int nr) {
  // With first 1, number 3 gives the text two after the set's start; a number below first or at
  // end gives an empty string.
  return nr >= first && nr < end ? LangText(TextId(text + nr - first)) : "";
}

// The end is exclusive, hence the + 1 that lets RACE_SPACE_MONSTER in.
const char* RaceName(int race) { return TextOfSet(TXT_race_name_human, 0, RACE_SPACE_MONSTER + 1, race); }
const char* PlanetTypeName(int type) { return TextOfSet(TXT_desert, 0, PLANET_TYPES, type); }
const char* CredoName(int credo) { return TextOfSet(TXT_credo_expansionist, 0, CREDOS, credo); }
const char* CredoDescription(int credo) { return TextOfSet(TXT_credo_descr_expansionist, 0, CREDOS, credo); }
const char* TraitName(int trait) { return TextOfSet(TXT_fertility, 0, TRAITS, trait); }
const char* ResearchFieldName(int field) { return TextOfSet(TXT_environment, 0, RESEARCH_FIELDS, field); }
const char* ResearchTraitName(int rtrait) { return TextOfSet(TXT_plannedliving1, 0, RTRAITS, rtrait); }
const char* PlanetTraitName(int trait) {
  // PTRAIT_NONE has no text and gives an empty string; the first text belongs to the number after
  // it.
  return TextOfSet(TXT_ancientartifacts, PTRAIT_NONE + 1, PLANET_TRAITS, trait);
}
const char* BuildingName(int type) { return TextOfSet(TXT_factory, BUILDING_FACTORY, BUILDING_TYPES, type); }
const char* ModuleName(int module) {
  return TextOfSet(TXT_module_militarymodule, MODULE_MILITARY, STATION_MODULES, module);
}

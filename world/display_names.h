// The names the players read for the game's sets: races, planet types, credos, race traits,
// research fields, research traits, planet traits, buildings and station modules, from the
// language table. The screens and the message log take them from here alone.
#pragma once

// Each gives "" for a number outside its set.
const char* RaceName(int race);
const char* PlanetTypeName(int type);
const char* CredoName(int credo);
const char* CredoDescription(int credo);  // lines split by "|"
const char* TraitName(int trait);         // may be cut into two lines by "|"
const char* ResearchFieldName(int field);
const char* ResearchTraitName(int rtrait);
const char* PlanetTraitName(int trait);  // 1..8
const char* BuildingName(int type);      // 1..10
const char* ModuleName(int module);      // 1..4

// The rule constants of the game, read at start-up from "text\parameters.txt" over built-in
// defaults. Fields carry the file's key names; keys that form an array by a game enumeration
// are one array field (cost_factory is cost[BUILDING_FACTORY], range_fighter is
// range[SHIP_FIGHTER], traitcost_banzai is traitcost[TRAIT_BANZAI] ...).
#pragma once
#include <cstdint>

#include "app/game_constants.h"
#include "data/filestream.h"

// Battle modifiers, in the order of their keys.
constexpr int MOD_WARMONGER = 0;
constexpr int MOD_INITIATIVE = 1;
constexpr int MOD_FRIENDLY_PLANET = 2;
constexpr int MOD_OVERWHELM = 3;
constexpr int MOD_WARFARE_TECH = 4;
constexpr int MOD_FEROCITY = 5;
constexpr int MOD_NATURAL_ARMOR = 6;
constexpr int MOD_BANZAI = 7;
constexpr int MOD_MONSTER_HUNTER = 8;
constexpr int MOD_PLANET_ASSAULT = 9;
constexpr int MOD_SPACE_ACES = 10;
constexpr int MOD_ARMADA = 11;
constexpr int MOD_HEAVY_TORPEDOES = 12;
constexpr int MOD_ARMED_COLONISERS = 13;
constexpr int MOD_ANCIENT_DEFENSES = 14;
constexpr int MOD_FRIENDLY_SPACESTATION = 15;
constexpr int MOD_SSTATION_MILITARY_MODULE = 16;
constexpr int MODIFIERS = 17;

struct BattleModifier {
  int32_t Value;
  uint8_t OnHp;      // acts on hit points
  uint8_t OnDamage;  // acts on damage
};

constexpr int16_t NO_CONDITION = -1;
constexpr int PARAMETER_KEY_COUNT = 146;

// "int" values are plain integers, "h" values hundredths (1.5 in the file is 150 here).
struct GameParameters {
  // Map and setup.
  int16_t mapsize[3][2];  // mapsize_small, _medium, _large: columns, rows
  int16_t pdpmin;
  int16_t pdpmax;
  int16_t defpdp[3];  // sparse, medium, dense
  // Planets and population.
  int32_t kezdopopulacio;              // h
  int32_t populacionovekedes;          // h
  int32_t kolonizalopopulacio;         // h
  int32_t maxpopulacio[PLANET_SIZES];  // h, by size (the file lists small first)
  int32_t maxpopenv;                   // h
  int32_t maxbuilding[PLANET_SIZES];   // by size (the file lists small first)
  int32_t ptrait_percent;
  // Buildings.
  int32_t cost[BUILDING_TYPES];  // h, cost_factory ... cost_sacrifical_temple by building type
  int16_t babylonproject_bonusrespoint;
  int32_t hive_nrfighters;
  int16_t sacrificaltemple_kill;
  int32_t fighterrate;  // h
  int32_t bomberrate;   // h
  // Ships.
  int32_t maxship[SHIP_TYPES];
  int32_t range[SHIP_TYPES];         // range_coloniser, range_fighter, range_bomber
  int32_t fighter_hp;                // h
  int32_t fighter_damage[2];         // h
  int32_t neutralfighter_hp;         // h
  int32_t neutralfighter_damage[2];  // h
  int32_t bomber_kill;               // h
  int32_t bomber_destr_percent;
  // Stations and anomalies.
  float rotspeed_base;
  float rotspeed_solarpanel;
  float rotspeed_top;
  int32_t orbitalfoundrybonus;
  int32_t logisticsmodulebonus;
  int32_t workerdronesbonus;
  int32_t aura;
  int32_t anomalylife[ANOMALY_KINDS][2];  // lowest, highest; from anomalylife_big and _small
  int16_t anomalyminship[ANOMALY_KINDS];  // from anomalyminship_big and _small
  // Research, by field and level.
  int32_t reslvl[RESEARCH_FIELDS][RESEARCH_LEVELS];  // h, reslvl_environment ... reslvl_empire
  int32_t propulsion_level[RESEARCH_LEVELS];
  int32_t empire_level[RESEARCH_LEVELS];
  // Battle modifiers, modifier_warmonger ... modifier_sstationmilitarymodule.
  BattleModifier modifier[MODIFIERS];
  // Traits and credos.
  int32_t traitcost[TRAITS];
  int32_t credotraitpoints[CREDOS];
  int32_t fertility_percent;
  int32_t observers_bonusrespoints;
  int32_t blitz_nrfighter;
  int32_t monsterhunterbonusrespoint;
  int32_t experimentalweaponsbonusrespoint;
  int32_t capturepercent;
  int32_t escapepercent;
  int32_t mineralres_bonus;
  int32_t scientific_resbonus;
  int32_t jack_buildbonus;
  // Research traits: two conditions each, field × 100 + level, NO_CONDITION when none.
  int16_t cond[RTRAITS][2];
  int16_t plannedlivingbonus[3];
  int16_t survivalbonus;
  int16_t biotechbonus[3];
  int16_t autofactoriesbonus[3];
  int16_t gravitywhipbonus[2];
  int16_t transportboostersbonus;
  int16_t longrangestationsbonus;
  int16_t armedcolonisersbonus;
  int16_t orbitalminefieldbonus[3];
  int16_t virusbombsbonus[2];
  int32_t androidworkersbonus[3];  // h
};

extern GameParameters gParam;

void SetDefaultParameters();
// Loads the planet and player name lists, then reads "text\parameters.txt" over the defaults.
// A missing file leaves every default in force.
void LoadParameters();
// Reads a parameter text already in memory over the current values (the file step of
// LoadParameters).
void ReadParameters(FileStream* fs);

const char* ParameterKeyName(int i);  // 0 .. PARAMETER_KEY_COUNT-1, in file order

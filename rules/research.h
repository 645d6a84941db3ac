// Research in five fields with its levels, research traits and their unlocking, the planet
// limit, and the race traits that a player buys with his credo's trait points at set-up.
#pragma once
#include <cstdint>

#include "world/world.h"

constexpr int MAX_RESEARCH_LEVEL = 10;

// Research trait groups.
constexpr int RGROUP_PLANNED_LIVING = 0;
constexpr int RGROUP_ANTIGRAV_CITIES = 1;
constexpr int RGROUP_SURVIVAL = 2;
constexpr int RGROUP_BIOTECH = 3;
constexpr int RGROUP_AUTOFACTORY = 4;
constexpr int RGROUP_GRAVITY_WHIP = 5;
constexpr int RGROUP_TRANSPORT_BOOSTERS = 6;
constexpr int RGROUP_LONG_RANGE_STATIONS = 7;
constexpr int RGROUP_ORBITAL_MINEFIELD = 8;
constexpr int RGROUP_VIRUS_BOMBS = 9;
constexpr int RGROUP_ANDROID_WORKERS = 10;

// Trait points left to spend, per player slot; meaningful only on the set-up screen.
extern int32_t TraitPointsLeft[PLAYER_RECORDS];

// Credo and preferred planet type a race brings along.
extern const uint8_t RACE_DEFAULT_CREDO[PLAYABLE_RACES];
extern const uint8_t RACE_DEFAULT_PLANET_TYPE[PLAYABLE_RACES];
void ApplyRaceDefaults(int player);  // Credo and PlanetType from the player's Race

// Levels and research traits.
int ResearchLevel(int player, int field);         // ResLevel kept to 0..10
int EmpireLevelValue(int player);                 // the empire_level entry of his empire level
int GroupOfTrait(int rtrait);                     // -1 for a number that is no research trait
bool HoldsResearchTrait(int player, int rtrait);  // offered in its group and unlocked
int ResearchTraitLevel(int player, int group);    // position of the held trait in its group, -1
void CheckResearch(int player);                   // levels from points, level-up flags, unlocking
void DistributeResearch();                        // the player in turn's pool into his chosen field
void UpdateMaxPlanets(int player);
bool CanSetResField(int player, int field);
bool SetResField(int player, int field);

// Race traits at set-up.
void UpdateTraitPoints(int player);
bool CanChooseTrait(int player, int trait);
// The player has the trait and giving it up leaves no points owed: a trait of negative cost
// gave points that other traits may be spending.
bool CanDropTrait(int player, int trait);
void ToggleTrait(int player, int trait);  // a click on the set-up screen: remove, or add if allowed
void ClearTraits(int player);
void RandomTraits(int player);

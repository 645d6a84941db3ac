// The planet economy: population and growth, buildings, stations and modules, colonisation, the
// production of ships and research with its forecast, new ships into fleets, anomaly holdings.
#pragma once
#include <cstdint>

#include "world/world.h"

constexpr int32_t RESEARCH_POOL_LIMIT = 3200000;
constexpr int16_t MODULE_COST = 1;  // every module is finished at its owner's next turn start

// Buildings.
int CountBuildings(int16_t planet, int type);  // finished buildings of the type among NrSlots
int PlayerBuildings(int player, int type);     // the same over all the player's planets
int SpecialBuilding(int credo);                // the credo's own building, BUILDING_EMPTY for none
bool MayBuildType(int player, int type);       // the five common buildings or the credo's own
int16_t BuildingCost(int player, int type);    // research centers cost half for scientific
bool CanStartBuilding(int16_t planet, int slot, int type);
bool StartBuilding(int16_t planet, int slot, int type);  // false: refused, nothing changed
bool CanDeleteBuilding(int16_t planet, int slot);
bool DeleteBuilding(int16_t planet, int slot);
void AdvanceConstruction();  // the player in turn's construction points, slot by slot
// The construction points an owned planet gets each turn (its population with its bonuses).
int32_t ConstructionPoints(int16_t planet);
// Turns until `remaining` more points in the slot are built, the unfinished slots before it
// going first at today's points: 1 at the next turn start; -1 when the planet gets no points.
int ConstructionTurns(int16_t planet, int slot, int32_t remaining);

// Population.
void UpdateMaxPopulation(int16_t planet);
void UpdateGrowth();  // Growth of every planet: 0 unoccupied, recomputed for the player in turn
void ApplyGrowth();   // the player in turn's planets grow by Growth, up to MaxPopulation

// Ships.
// Places n ships of a type on a cell for a player, within his ship limit and the per-fleet
// limit; returns how many could not be placed (all of them when another player's fleet stands
// there).
int AddShips(int16_t cell, int type, int n, int player);
void UpdateMaxShips(int player);
bool CanTakePlanet(int player);     // NrPlanets < MaxPlanets
int16_t RangeBonus(int16_t fleet);  // extra steps a fleet gets at the start of its owner's turn

// Production.
void Produce();  // ships and research of the player in turn's planets
// Recomputes a planet's outputs and ships due next turn without producing anything; with
// sum set, SumForecasts follows.
void UpdateForecast(int16_t planet, bool sum);
void SumForecasts();                    // every player's totals from his planets
void UpdatePlayerForecast(int player);  // UpdateForecast of each of his planets, then the sums

// Stations and reach. A station acts on the cells within aura (plus the long range stations
// bonus) of its own cell.
int StationReach(int16_t station);
bool ModuleInReach(int player, int module, int16_t cell);  // a finished module of his covers it
int StationLimit(int player);
bool CanFoundStation(int16_t fleet);
int16_t FoundStation(int16_t fleet);  // the new station, -1 when refused or the table is full
bool CanStartModule(int16_t station, int module);
bool StartModule(int16_t station, int module);
bool CanDeleteModule(int16_t station);
bool DeleteModule(int16_t station);
void AdvanceModules();

// Colonisation. A planet launches colonisers from this population on (hundredths).
constexpr int16_t COLONISER_MIN_POPULATION = 200;
bool CanLaunchColoniser(int16_t planet);
bool LaunchColoniser(int16_t planet);
bool CanFoundColony(int16_t fleet, int16_t planet);
bool FoundColony(int16_t fleet, int16_t planet);

// Anomalies.
void UpdateAnomalies();  // who holds each anomaly this turn and with what strength
void AgeAnomalies();     // once per game turn: anomalies age and move when their life runs out
// The anomaly leaves its cell (if any) for a random free one (no planet, station or anomaly)
// as a new anomaly of a random kind, angle and life; with no free cell found in 1001 draws it
// is removed from the anomaly list. New maps place their anomalies with it as well.
void PlaceAnomaly(int16_t anomaly);

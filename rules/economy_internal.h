// Helpers shared by the economy and research rules: checks of slot numbers, the change of a
// population within its limit, the player in turn and a planet's yield.
#pragma once
#include <cstdint>

#include "world/world.h"

inline bool IsPlanet(int16_t planet) { return planet >= 0 && planet < gListPlanet.NrElem; }
inline bool IsShipType(int type) { return type >= 0 && type < SHIP_TYPES; }
// A fleet or station in use is the one its cell names.
bool IsFleetInUse(int16_t fleet);
bool IsStationInUse(int16_t station);

// A population after a change: a rise stops at the limit, but a population that stands above
// its limit (after losing a megapolis) is never pulled down to it; its shrink is the growth's.
int16_t ChangedPopulation(int32_t population, int32_t change, int32_t limit);

// The player in turn, -1 when nobody's turn has begun.
inline int PlayerInTurn() { return IsPlayer(gAktPlayerNr) ? gAktPlayerNr : -1; }

// What a planet makes per turn with its owner's bonuses, before any carried fraction: fighters
// and bombers in hundredths, whole fighters that come on top (ancient shipyard, autofactory),
// research points. All 0 for an unoccupied or empty planet.
struct PlanetYield {
  int32_t Fighters;
  int32_t ExtraFighters;
  int32_t Bombers;
  int32_t Research;
};
PlanetYield ComputeYield(int16_t planet);

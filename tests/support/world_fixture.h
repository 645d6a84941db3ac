// Small hand-made worlds for the rules tests: an empty world with the built-in parameters, a
// map of any size, players, and planets, fleets, stations and anomalies put straight into the
// tables (no rule runs while a fixture is built). CheckWorldInvariants tells what is broken.
#pragma once
#include <cstdint>
#include <string>

#include "world/world.h"

// Empties every table, sets the built-in parameters, clears all nine player records and the
// game-wide values (no players, nobody in turn, nothing selected) and seeds the generator.
void ResetTestWorld();
// ResetTestWorld, then a map of `width` × `height` (odd rows `width` cells, even rows one fewer)
// with every cell Visible and Shown.
void MakeTestMap(int width, int height);
// Players 0 .. n−1 (player 0 human, the others computers) and the space monster in record 8:
// alive, research level 1 everywhere, no traits, no research traits offered, ship limit 10001,
// race p mod 6, preferred planet type p mod 3, colour p, the given credo. Player 0 is in turn.
void SetupTestPlayers(int n, int credo = CREDO_EXPANSIONIST);
void SetAllVisible(bool visible);  // Visible and Shown of every cell

int16_t CellAt(int row, int col);  // the cell at a row and column, -1 off the map

// A planet on a free cell: owner −1 for an unoccupied one (which then holds no population).
// An owned planet adds to its owner's NrPlanets and becomes his home planet when he has none.
// NrSlots is 4 − size, all slots empty, no trait. −1 when the cell is taken or the table full.
int16_t PutPlanet(int16_t cell, int type, int size, int owner, int population = 0);
// A fleet on a cell without one, holding the given ships with their full ranges; the counts go
// into the owner's NrShips. −1 when the cell already holds a fleet or the table is full.
int16_t PutFleet(int16_t cell, int owner, int colonisers, int fighters, int bombers);
// A station (its owner's NrStations + 1) or an anomaly on a cell without planet, station and
// anomaly; −1 otherwise.
int16_t PutStation(int16_t cell, int owner, int module = MODULE_NONE, bool moduleDone = false);
int16_t PutAnomaly(int16_t cell, int kind, int life = 5);
// The player is offered the research trait in its group and it is unlocked.
void GiveResearchTrait(int player, int rtrait);

// Every consistency rule of the world tables, checked at once; the text lists each broken rule
// on a line of its own, "" when all hold:
// - every list is a sound index list; map cells are numbered 0, 1, 2 ... in walk order and
//   their neighbours are mutual;
// - each planet, fleet, station and anomaly stands on a cell of the map whose PlanetNr,
//   FleetNr, StationNr or AnomalyNr names it, and every such cell field names a record in use
//   standing there; a planet never shares a cell with a station or an anomaly, nor a station
//   with an anomaly;
// - fleets: owner 0..8, no empty fleet, 0 <= NrMarked <= NrShips, Range 1001 exactly for the
//   types without ships, MovesLeft the smallest Range (1001 without ships), a sound path list
//   with directions 0..5, the target a cell or −1;
// - per player, the ships of his fleets add up to NrShips, his owned planets to NrPlanets and
//   his stations to NrStations.
std::string CheckWorldInvariants();

// Helpers of the tests of the rules and of the game step: finished buildings, a wide message log,
// a small language with the texts the economy writes, the log text read back, and a small game
// of home planets.
#pragma once
#include <cstdint>
#include <string>

#include "world/world.h"

// A finished building of the type in the slot, paid in full.
void Finish(int16_t planet, int slot, int type);
// An unfinished building of the type in the slot with its cost and the progress given.
void Underway(int16_t planet, int slot, int type, int progress, int cost);
// The player's message log made wide enough that no message wraps.
void WideLog(int player);
std::string LogText(int player);  // the lines joined with "\n"
// Loads a language with the turn header, the building names and the economy's log texts.
void LoadEconomyLanguage();

// A 12 × 10 map with n players, each on a large home planet of his type with a finished
// factory, research center and city; players 0 .. humans−1 are human. Nobody is in turn.
void MakeTurnGame(int n, int humans);
int16_t HomeCell(int player);  // the cell of his home planet

// Helpers of the economy and research tests: finished buildings, a wide message log, a small
// language with the texts the economy writes, and the log text read back.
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

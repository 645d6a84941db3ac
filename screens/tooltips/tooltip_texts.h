// The texts of the tooltips: for every control and map cell that explains itself, its text
// composed from the language table and the game's values at the moment it is asked for.
#pragma once
#include <cstddef>
#include <cstdint>

// The identifiers that have tooltips (first of each range).
// clang-format off
constexpr int32_t TT_TRAIT = 200, TT_EMPIRE_TRAIT = 300, TT_RANDOM_ORDER = 525, TT_SHOW_TIPS = 526,
                  TT_RACE = 600, TT_END_TURN = 1002, TT_CONTINUE = 1025, TT_LAUNCH_COLONISER = 1003, TT_FOUND_COLONY = 1004,
                  TT_CREATE_BASE = 1006, TT_BUILDING_SLOT = 1100, TT_DELETE_BUILDING = 1110,
                  TT_MODULE_SLOT = 1150, TT_MODULE_CHOICE = 1160, TT_DELETE_MODULE = 1170,
                  TT_BUILDING_CHOICE = 1210, TT_SPECIAL_BUILDING = 1215, TT_RESEARCH_FIELD = 1270,
                  TT_PLANET_TRAIT = 1500, TT_COLONISED_TRAIT = 1549, TT_LEFT_MODIFIER = 1620,
                  TT_RIGHT_MODIFIER = 1630, TT_RESEARCH_TRAIT = 1800, TT_CELL = 5000;
// clang-format on

// The tooltip of a control identifier or a map cell (TT_CELL + cell) into `text` (`size` bytes,
// always ended, cut to fit); "" for one that has none. P, the player the texts speak to, is
// the player in turn; the selected cell is gSelectedMapNr.
void ComposeTooltip(int32_t key, char* text, size_t size);

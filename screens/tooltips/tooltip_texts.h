// The texts of the tooltips: for every control and map cell that explains itself, its text
// composed from the language table and the game's values at the moment it is asked for.
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/core/control_ids.h"

// The tooltip of a control identifier or a map cell (HOVER_CELL + cell) into `text` (`size` bytes,
// always ended, cut to fit); "" for one that has none. P, the player the texts speak to, is
// the player in turn; the selected cell is gSelectedMapNr.
void ComposeTooltip(int32_t key, char* text, size_t size);

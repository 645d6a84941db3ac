// What a fleet is, in words: its owner, its ships by type, the moves it has left and where it
// is bound. The bottom strip, the fleet's tooltip and the scripted runs read the same text.
#pragma once
#include <cstddef>
#include <cstdint>

// The fleet's lines, split by "|", into `out` (always ended, cut to fit): "Fleet of NAME" in the
// owner's colour, one line per ship type ("Fighters: 12"), then the moves left and the target
// (a planet's name, or "none"). The space monster's fleet is "Space monster" and its ships.
// "" for a slot that holds no fleet.
void ComposeFleetInfo(int16_t fleet, char* out, size_t size);
// The same for the fleet on map cell `cell`; "" without one.
void ComposeCellFleetInfo(int32_t cell, char* out, size_t size);
// The fleet on map cell `cell` in the bottom strip: its lines in the small font from (x, y) down,
// `step` apart.
void DrawFleetSection(int32_t cell, float x, float y, float step);

// How players and the things they choose look on the screens: a player's colour and portrait,
// and the planet types' colours. Their names are in world/display_names.h.
#pragma once
#include <cstdint>

// ARGB of a planet type's name (white for a number that is no type), and of the type line
// of the game screen's bottom strip (in the small font, so its water blue is lighter).
uint32_t PlanetTypeColour(int type);
uint32_t PlanetTypeLineColour(int type);

// The player's colour, opaque or with the given alpha (0..255).
uint32_t PlayerColour(int player, uint32_t alpha = 0xFF);
// The light variant of the player's colour, for his name, counts and marks on dark ground.
uint32_t PlayerTextColour(int player, uint32_t alpha = 0xFF);
// The player's portrait: the background of his preferred planet type (mirrored on request)
// and his race's square, both `size` square at (x, y), and a border in his colour 3 pixels
// outside them.
void DrawPortrait(int player, float x, float y, float size, bool mirrorBackground = false);

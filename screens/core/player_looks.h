// How the things a player chooses are named and shown on the screens: the texts of races,
// credos, traits and planet types, the planet types' colours, and a player's portrait.
#pragma once
#include <cstdint>

const char* RaceName(int race);           // "" for a number that is no race
const char* CredoName(int credo);         // "" for a number that is no credo
const char* CredoDescription(int credo);  // lines split by "|"
const char* TraitName(int trait);         // may be cut into two lines by "|"
const char* PlanetTypeName(int type);
uint32_t PlanetTypeColour(int type);  // ARGB; white for a number that is no type

// The player's portrait: the background of his preferred planet type (mirrored on request)
// and his race's square, both `size` square at (x, y), and a border in his colour 3 pixels
// outside them.
void DrawPortrait(int player, float x, float y, float size, bool mirrorBackground);
// The player's colour with the given alpha (0..255).
uint32_t PlayerColourAt(int player, uint32_t alpha);

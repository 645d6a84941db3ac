// Pieces the game's popups share: their title, a player's portrait and colour, the pictures of
// the research fields, and the player names, texts and ids they all read.
#pragma once
#include <cstdint>

constexpr uint32_t TEXT_WHITE = 0xFFFFFFFF;
constexpr uint32_t TEXT_HALF_BLACK = 0x80000000;  // a count or label of something not there
constexpr uint32_t TEXT_RED = 0xFFFF0000;
constexpr uint32_t TEXT_GREY = 0xFF808080;
constexpr int RESEARCH_TRAIT_PICTURE = 5;  // the picture of a research trait, after the fields

// The title centred at the top of the open popup, in the large font.
void DrawPopupTitle(const char* text);
// One line centred on x at y in the large font, or in the small bold one (lowered to the
// same middle) when it is wider than `width`: a long player name stays inside its box.
void DrawFittingLine(const char* text, float x, float y, float width, uint32_t colour);
constexpr int SHORT_NAME_SIZE = 72;  // a player's name (64 bytes at most) and "..."
// The player's name, cut short with "..." where the small bold font would need more than
// `width` for it ("" for no player).
void ShortName(int player, float width, char* out, int size);
// Any text cut short in the same way.
void CutToWidth(const char* text, float width, char* out, int size);
// A line or several ("|") centred on x in the small font.
void DrawCentredLines(const char* text, float x, float y);
// The player's colour as an opaque colour, or with the given alpha.
uint32_t PlayerColour(int player, uint32_t alpha = 0xFF);
// The light variant of the player's colour, for his name, counts and marks on dark ground.
uint32_t PlayerTextColour(int player, uint32_t alpha = 0xFF);
// The player's planet-type background and race square, size x size at (x, y), with the border
// frame in his colour 3 pixels outside.
void DrawPortrait(int player, float x, float y, float size);
// The 155 x 72 picture of a research field (0..4) or of a research trait.
void DrawResearchPicture(int picture, float x, float y);
// The names of the sets the popups show, "" for a number out of range.
const char* ResearchFieldName(int field);
const char* ResearchTraitName(int rtrait);
const char* PlanetTraitName(int trait);  // 1..8
const char* BuildingName(int type);      // 1..10
const char* ModuleName(int module);      // 1..4

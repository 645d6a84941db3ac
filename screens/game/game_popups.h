// Pieces the game's popups share: their title, fitting and cut names, the pictures of the
// research fields, and the text colours they all use. Player colours and portraits come from
// screens/core/player_looks.h, the names of the game's sets from world/display_names.h.
#pragma once
#include <cstdint>

#include "screens/core/player_looks.h"
#include "world/display_names.h"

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
// The 155 x 72 picture of a research field (0..4) or of a research trait.
void DrawResearchPicture(int picture, float x, float y);

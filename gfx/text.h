// Marked-up text drawn from the bitmap fonts: "$" and one character switch the colour, "|"
// separates lines. Measuring, single lines with alignment, several lines, and labels on a
// dark box.
#pragma once
#include <cstdint>

#include "gfx/font.h"

constexpr int ALIGN_LEFT = 0;
constexpr int ALIGN_RIGHT = 1;
constexpr int ALIGN_CENTRE = 2;

constexpr int TEXT_LINES_MAX = 4091;  // characters of a multi-line text that are drawn
constexpr int TEXT_LINE_MAX = 515;    // characters of each of its lines
constexpr uint32_t LABEL_BOX_TINT = 0x80000000;

// Player colours by colour number (white, cyan, yellow, purple, red, green, blue, darkgreen,
// orange, and the space monster's grey), RGB without alpha.
constexpr int PALETTE_COLOURS = 10;
extern const uint32_t PLAYER_PALETTE[PALETTE_COLOURS];
// The RGB of a player's colour; white for a player or colour number out of range.
uint32_t PlayerColourRgb(int player);
// Light variants of the player colours for texts and marks on the dark map and panels (the
// unit pictures keep the palette colour): each reads on black at a contrast of 4.5:1 or more.
extern const uint32_t PLAYER_TEXT_PALETTE[PALETTE_COLOURS];
constexpr uint32_t MAP_DARKEST_RGB = 0x000000;  // the black of space and of the map's edge
// The RGB of a player's text colour; white as PlayerColourRgb.
uint32_t PlayerTextRgb(int player);
// The contrast ratio of two RGB colours by WCAG 2 (1 to 21): (lighter + 0.05) / (darker + 0.05)
// of their relative luminances.
double ContrastRatio(uint32_t rgbA, uint32_t rgbB);

// The colour after the code character of "$": the code's RGB with the alpha of `colour`, or
// `colour` itself for a character that is no code. The players' codes give their text colours.
uint32_t ApplyColourCode(char code, uint32_t colour);

// Width in design pixels: colour codes and characters without a glyph count nothing.
int TextWidth(const Font* font, const char* text);
// The width of the first `length` bytes only.
int TextWidthOf(const Font* font, const char* text, int length);
// The small font's width of the first `length` bytes: the message logs' line measure.
int SmallTextWidth(const char* text, int length);

// One line at (x, y) aligned left, right or centred on x; returns the colour in force after
// the last character, so that a text drawn line by line can go on in it.
uint32_t DrawText(const Font* font, const char* text, float x, float y, int align, uint32_t colour);
// Each "|"-separated line (blanks around it dropped) one below the other, each starting in
// `colour`; lines are as far apart as the space glyph is high, plus 2.
void DrawTextLines(const Font* font, const char* text, float x, float y, int align, uint32_t colour);
int CountLines(const char* text);
// The text into `out` (`size` bytes), cut short with "..." where the font would need more than
// `width` for it.
void CutTextToWidth(const Font* font, const char* text, float width, char* out,
                    int size);  // 0 for an empty text, else 1 + the number of "|"
int LineHeight(const Font* font);
// The text on a half-transparent black box from the white box picture, 16 pixels high and
// 9 wider than the text.
void DrawLabel(const Font* font, const char* text, float x, float y, int align, uint32_t colour);

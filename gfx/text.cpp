/*
 * Measures and draws texts byte by byte, acting on the colour codes along the way. TextWidthOf and
 * DrawText walk a text by the same rules and share GlyphAdvance, so a measured width is the
 * distance the pen moves; alignment, label boxes and shortening rely on that. Drawing rewrites the
 * font's shared sprite for each glyph and hands it to DrawSprite.
 */
#include "gfx/text.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/keyvalue.h"
#include "gfx/filetable.h"
#include "gfx/white_box.h"
#include "world/world.h"

const uint32_t PLAYER_PALETTE[PALETTE_COLOURS] = {
    0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FF00, 0x0000FF, 0x008000, 0xFF8000, 0x808080,
};

constexpr uint32_t ALPHA_MASK = 0xFF000000;
constexpr uint32_t RGB_WHITE = 0xFFFFFF;

// The palette entry of a player's colour, -1 for a player or colour number out of range.
static int PlayerColourNr(int player) {
  if (player < 0 || player >= PLAYER_RECORDS) return -1;
  int nr = gPlayer[player].Colour;
  return nr < PALETTE_COLOURS ? nr : -1;
}

uint32_t PlayerColourRgb(int player) {
  int nr = PlayerColourNr(player);
  return nr < 0 ? RGB_WHITE : PLAYER_PALETTE[nr];
}

// Blue, dark green, red and purple lightened until they read on black; the rest as they are.
const uint32_t PLAYER_TEXT_PALETTE[PALETTE_COLOURS] = {
    0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF60FF, 0xFF5050, 0x00FF00, 0x7890FF, 0x60C860, 0xFF8000, 0xA0A0A0,
};

uint32_t PlayerTextRgb(int player) {
  int nr = PlayerColourNr(player);
  return nr < 0 ? RGB_WHITE : PLAYER_TEXT_PALETTE[nr];
}

// One channel (0..255) of sRGB as linear light.
static double LinearChannel(uint32_t value) {
  // The mask lets callers pass a colour merely shifted, with higher channels still in it.
  double c = double(value & 0xFF) / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

static double RelativeLuminance(uint32_t rgb) {
  return 0.2126 * LinearChannel(rgb >> 16) + 0.7152 * LinearChannel(rgb >> 8) + 0.0722 * LinearChannel(rgb);
}

double ContrastRatio(uint32_t rgbA, uint32_t rgbB) {
  double a = RelativeLuminance(rgbA), b = RelativeLuminance(rgbB);
  return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

// The fixed codes; ":" and "A" to "I" stand for players' colours.
struct ColourCode {
  char Code;
  uint32_t Rgb;
};
constexpr ColourCode COLOUR_CODES[] = {
    {'$', RGB_WHITE}, {'w', RGB_WHITE}, {'0', 0x000000}, {'1', 0x86A2A4}, {'2', 0xFF8608},
    {'r', 0xFF0000},  {'g', 0x00FF00},  {'b', 0x0000FF}, {'y', 0xFFFF00},
};

// Writes *rgb only when it returns true. Letters are case-sensitive: 'b' is a fixed blue, 'B' the
// colour of player 1.
static bool CodeRgb(char code, uint32_t* rgb) {
  for (const ColourCode& c : COLOUR_CODES) {
    if (c.Code != code) continue;
    *rgb = c.Rgb;
    return true;
  }
  int player;
  if (code == ':') {
    player = gAktPlayerNr;
  } else if (code >= 'A' && code <= 'I') {
    player = code - 'A';
  } else {
    return false;
  }
  int nr = PlayerColourNr(player);
  // A player without a valid colour makes the code count as unknown, so the text keeps its current
  // colour instead of turning white as in PlayerTextRgb.
  if (nr < 0) return false;
  *rgb = PLAYER_TEXT_PALETTE[nr];
  return true;
}

uint32_t ApplyColourCode(char code, uint32_t colour) {
  uint32_t rgb;
  if (!CodeRgb(code, &rgb)) return colour;
  // Only the RGB changes, so a faded text stays faded: 0x80FFFFFF with code 'r' becomes
  // 0x80FF0000.
  return (colour & ALPHA_MASK) | rgb;
}

static int GlyphAdvance(const Font* font, uint8_t c) {
  return font->OffsetX[c] + font->GlyphW[c] + font->AdvanceX[c] + font->Spacing;
}

// The length counts bytes, codes included: for "$rAB" and length 3 only the A is measured.
int TextWidthOf(const Font* font, const char* text, int length) {
  if (!text) return 0;
  int width = 0;
  for (int i = 0; i < length && text[i]; i++) {
    // Unsigned, because accented letters lie above 127 and could otherwise give a negative index.
    uint8_t c = uint8_t(text[i]);
    if (c == '$') {
      // The code character goes with it; a "$" at the end ends the text.
      i++;
      if (i >= length || !text[i]) break;
      continue;
    }
    if (font->Defined[c]) width += GlyphAdvance(font, c);
  }
  return width;
}

int TextWidth(const Font* font, const char* text) { return TextWidthOf(font, text, INT_MAX); }

int SmallTextWidth(const char* text, int length) { return TextWidthOf(&gFont[FONT_SMALL], text, length); }

// The left end of a text of the given width aligned on x.
static float AlignedLeft(float x, int width, int align) {
  if (align == ALIGN_RIGHT) return x - float(width);
  // Halved as an integer, so a whole x stays whole: a width of 7 shifts the text by 3.
  if (align == ALIGN_CENTRE) return x - float(width / 2);
  return x;
}

uint32_t DrawText(const Font* font, const char* text, float x, float y, int align, uint32_t colour) {
  if (!text) return colour;
  // Without a sprite nothing is drawn, but the colour codes still run and the returned colour is
  // right.
  Sprite* s = font->GlyphSprite >= 0 ? &gSprite[font->GlyphSprite] : nullptr;
  if (s) s->PosY = y;
  // Only an aligned text needs measuring first.
  float pen = align == ALIGN_LEFT ? x : AlignedLeft(x, TextWidth(font, text), align);
  uint32_t current = colour;
  for (const char* p = text; *p; p++) {
    uint8_t c = uint8_t(*p);
    if (c == '$') {
      if (!p[1]) break;
      // Steps over the code character as well, so it is never drawn as a glyph.
      current = ApplyColourCode(*++p, current);
      continue;
    }
    if (!font->Defined[c]) continue;
    if (s) {
      s->SrcLeft = font->GlyphX[c];
      s->SrcTop = font->GlyphY[c];
      s->SrcRight = font->GlyphX[c] + font->GlyphW[c];
      s->SrcBottom = font->GlyphY[c] + font->GlyphH[c];
      s->PosX = pen + float(font->OffsetX[c]);
      s->Colour = current;
      DrawSprite(s);
    }
    pen += float(GlyphAdvance(font, c));
  }
  return current;
}

int LineHeight(const Font* font) { return font->GlyphH[int(' ')] + 2; }

void DrawTextLines(const Font* font, const char* text, float x, float y, int align, uint32_t colour) {
  if (!text) return;
  // The loop below ends because each split takes a line off the front of its input, so it works on
  // a copy and leaves the caller's text intact.
  char copy[TEXT_LINES_MAX + 1];
  size_t length = strnlen(text, TEXT_LINES_MAX);
  memcpy(copy, text, length);
  copy[length] = '\0';
  char line[TEXT_LINE_MAX + 1];
  float lineY = y;
  while (SplitTokenTo(copy, line, int(sizeof line), "|")) {
    DrawText(font, line, x, lineY, align, colour);
    lineY += float(LineHeight(font));
  }
}

int CountLines(const char* text) {
  if (!text || !text[0]) return 0;
  int lines = 1;
  for (const char* p = text; *p; p++) lines += *p == '|';
  return lines;
}

void DrawLabel(const Font* font, const char* text, float x, float y, int align, uint32_t colour) {
  int width = TextWidth(font, text);
  // Uses the same alignment as DrawText, which gets the unaligned x below, so box and text line up
  // for every alignment.
  float left = AlignedLeft(x, width, align);
  // The corners make the box 16 high and 9 wider than the text, from 5 left of it.
  DrawWhiteBox(left - 5, y - 3, float(width - 7), 0, LABEL_BOX_TINT);
  DrawText(font, text, x, y, align, colour);
}

void CutTextToWidth(const Font* font, const char* text, float width, char* out, int size) {
  // Three dots and the terminator need 4 bytes; a smaller buffer gets an empty text.
  if (size < 4) {
    if (size > 0) out[0] = '\0';
    return;
  }
  snprintf(out, size_t(size), "%s", text);
  if (float(TextWidth(font, out)) <= width) return;
  int dots = TextWidth(font, "...");
  // Drops bytes from the end until the rest and the dots fit. With glyphs 8 wide and dots 3 wide,
  // "ABCDEF" in a width of 40 becomes "ABC...", since 24 + 9 fits and 32 + 9 does not. At n = 0
  // the dots are written even if they are wider than the limit.
  int n = int(strlen(out));
  while (n > 0 && float(TextWidthOf(font, out, n) + dots) > width) n--;
  snprintf(out + n, size_t(size - n), "...");
}

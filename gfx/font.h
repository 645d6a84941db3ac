// Bitmap fonts: a glyph picture plus a .fnt description of every character's rectangle and
// spacing, and the game's four fonts read from their files at the end of the start-up.
#pragma once
#include <cstdint>

#include "data/filestream.h"

constexpr int FONT_CHARS = 256;  // one glyph per Windows-1250 byte

struct Font {
  int16_t GlyphSprite;  // the sprite (by slot) over the glyph picture; -1 none
  bool Defined[FONT_CHARS];
  int32_t GlyphX[FONT_CHARS], GlyphY[FONT_CHARS];  // top-left corner in the picture
  int32_t GlyphW[FONT_CHARS], GlyphH[FONT_CHARS];
  int32_t OffsetX[FONT_CHARS];   // pen position to the glyph's left edge
  int32_t AdvanceX[FONT_CHARS];  // extra advance after the glyph's width
  int32_t Spacing;               // extra advance after every glyph; always 0
};

enum FontNr : int {
  FONT_DEBUG,       // "debug": the debug overlay
  FONT_SMALL,       // "promethean12": most texts
  FONT_SMALL_BOLD,  // "promethean12bs": labels and buttons
  FONT_LARGE,       // "promethean24": titles
  FONTS,
};

extern Font gFont[FONTS];

// Clears every glyph and the spacing and links the sprite (the glyph picture's frame).
void InitFont(Font* font, int16_t glyphSprite);
// Fills the glyphs from the .fnt text of a loaded stream. Broken lines (no character, fields
// missing, a rectangle outside the glyph picture) are logged; a line whose glyph is unusable
// leaves that glyph as it was. False when the stream holds no bytes.
bool ReadFontFile(Font* font, FileStream* fs);

// The four fonts linked to their glyph pictures' sprites, without glyphs yet (after the file
// table is defined).
void InitFonts();
// Reads the four .fnt files (loading a stream that is still unread) and frees their bytes.
// A font whose file is missing keeps no glyphs: its texts are invisible and 0 wide.
void LoadFonts();

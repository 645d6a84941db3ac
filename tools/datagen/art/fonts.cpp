#include "tools/datagen/art/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/codepage.h"

// Sizes chosen for the layouts: the small fonts have 12-pixel cells (message log lines are
// 12 pixels apart, panel rows 17), the large one 20-pixel cells for titles and buttons.
const FontSpec kFonts[4] = {
    {"debug", "DejaVuSansMono.ttf", 10, 256, true},
    {"promethean12", "DejaVuSans.ttf", 10, 256, true},
    {"promethean12bs", "DejaVuSans-Bold.ttf", 10, 256, true},
    {"promethean24", "DejaVuSansCondensed-Bold.ttf", 16, 512, false},
};

namespace {
struct Glyph {
  int Byte;
  int Width, Rows, Left, Top, Advance;
  std::vector<uint8_t> Bits;
  int AtlasX = 0, AtlasY = 0;
};

const int PADDING = 2;  // empty pixels around every glyph, so that filtering never bleeds

// Hand-drawn accents: three rows above the capital, the top one first; '#' is a full pixel, '+'
// a half one. The accents keep the hinter's empty row above the letter; only the ring, an o of
// three rows, comes down into it, beside the open top of the U.
const int ACCENT_ROWS = 3;
struct AccentShape {
  const char* Rows[ACCENT_ROWS];
};
enum AccentKind { ACUTE, DOUBLE_ACUTE, DIAERESIS, CARON, CIRCUMFLEX, BREVE, RING, DOT_ABOVE };
const AccentShape kAccentShapes[] = {
    {{".#", "#.", ".."}},        // acute: a slant rising to the right
    {{".#.#", "#.#.", "...."}},  // double acute: two slants
    {{"...", "#.#", "..."}},     // diaeresis: two dots side by side
    {{"#.#", ".#.", "..."}},     // caron: a v
    {{".#.", "#.#", "..."}},     // circumflex: a ^
    {{"#..#", ".##.", "...."}},  // breve: a u
    {{"+#+", "#.#", "+#+"}},     // ring: an o
    {{".", "#", "."}},           // dot above
};

// The Windows-1250 capitals with an accent above, and the letters they are built on. The L with
// caron stays as the font draws it: its caron is a stroke beside the letter, never mistaken.
struct AccentedCapital {
  int Byte;
  char Base;
  AccentKind Accent;
};
const AccentedCapital kAccentedCapitals[] = {
    {0x8A, 'S', CARON},        {0x8C, 'S', ACUTE},        {0x8D, 'T', CARON},      {0x8E, 'Z', CARON},
    {0x8F, 'Z', ACUTE},        {0xAF, 'Z', DOT_ABOVE},    {0xC0, 'R', ACUTE},      {0xC1, 'A', ACUTE},
    {0xC2, 'A', CIRCUMFLEX},   {0xC3, 'A', BREVE},        {0xC4, 'A', DIAERESIS},  {0xC5, 'L', ACUTE},
    {0xC6, 'C', ACUTE},        {0xC8, 'C', CARON},        {0xC9, 'E', ACUTE},      {0xCB, 'E', DIAERESIS},
    {0xCC, 'E', CARON},        {0xCD, 'I', ACUTE},        {0xCE, 'I', CIRCUMFLEX}, {0xCF, 'D', CARON},
    {0xD1, 'N', ACUTE},        {0xD2, 'N', CARON},        {0xD3, 'O', ACUTE},      {0xD4, 'O', CIRCUMFLEX},
    {0xD5, 'O', DOUBLE_ACUTE}, {0xD6, 'O', DIAERESIS},    {0xD8, 'R', CARON},      {0xD9, 'U', RING},
    {0xDA, 'U', ACUTE},        {0xDB, 'U', DOUBLE_ACUTE}, {0xDC, 'U', DIAERESIS},  {0xDD, 'Y', ACUTE},
};

bool LoadGlyphs(FT_Face face, std::vector<Glyph>* glyphs) {
  for (int b = 32; b < 256; b++) {
    if (b == 0x7F) continue;
    uint32_t cp = kCp1250ToUnicode[b];
    if (cp == 0) continue;
    bool blank = cp == 0x20 || cp == 0xA0;
    FT_UInt gi = FT_Get_Char_Index(face, blank ? 0x20 : cp);
    if (gi == 0) continue;  // the font has no such letter: the byte stays undefined
    if (FT_Load_Glyph(face, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
    FT_GlyphSlot g = face->glyph;
    Glyph gl;
    gl.Byte = b;
    gl.Width = int(g->bitmap.width);
    gl.Rows = int(g->bitmap.rows);
    gl.Left = g->bitmap_left;
    gl.Top = g->bitmap_top;
    gl.Advance = int(std::lround(g->advance.x / 64.0));
    for (int r = 0; r < gl.Rows; r++) {
      for (int c = 0; c < gl.Width; c++) gl.Bits.push_back(g->bitmap.buffer[r * g->bitmap.pitch + c]);
    }
    if (gl.Width == 0) {
      // Blanks get a transparent rectangle as wide as their advance.
      gl.Left = 0;
      gl.Width = gl.Advance;
      gl.Rows = 0;
    }
    glyphs->push_back(std::move(gl));
  }
  return true;
}

Glyph* FindGlyph(std::vector<Glyph>& glyphs, int byte) {
  for (Glyph& g : glyphs) {
    if (g.Byte == byte) return &g;
  }
  return nullptr;
}

// The capital as hinted, with the accent centred over the letter's weight in the rows above.
// The letter keeps its place and advance; the rectangle widens when the accent overhangs.
Glyph AccentedGlyph(const Glyph& base, int byte, const AccentShape& shape) {
  double weight = 0, moment = 0;
  for (int r = 0; r < base.Rows; r++) {
    for (int c = 0; c < base.Width; c++) {
      double a = base.Bits[size_t(r) * base.Width + c];
      weight += a;
      moment += a * (c + 0.5);
    }
  }
  const double centre = weight > 0 ? moment / weight : base.Width / 2.0;
  const int shapeWidth = int(strlen(shape.Rows[0]));
  // Odd shapes lean right of a centre between two columns, as the even ones do, so that an acute
  // falls clear of the caron of the same letter (É and Ě).
  const int shapeLeft = int(std::lround(centre)) - shapeWidth / 2;
  const int from = std::min(0, shapeLeft);
  const int to = std::max(base.Width, shapeLeft + shapeWidth);

  Glyph g;
  g.Byte = byte;
  g.Width = to - from;
  g.Rows = base.Rows + ACCENT_ROWS;
  g.Left = base.Left + from;
  g.Top = base.Top + ACCENT_ROWS;
  g.Advance = base.Advance;
  g.Bits.assign(size_t(g.Width) * g.Rows, 0);
  for (int r = 0; r < ACCENT_ROWS; r++) {
    for (int c = 0; c < shapeWidth; c++) {
      char ch = shape.Rows[r][c];
      g.Bits[size_t(r) * g.Width + (shapeLeft - from + c)] = ch == '#' ? 255 : ch == '+' ? 128 : 0;
    }
  }
  for (int r = 0; r < base.Rows; r++) {
    for (int c = 0; c < base.Width; c++) {
      g.Bits[size_t(r + ACCENT_ROWS) * g.Width + (c - from)] = base.Bits[size_t(r) * base.Width + c];
    }
  }
  return g;
}

// The capital J at 10 pixels loses its hook below the line and reads as an l ("Játék" as
// "láték"): it is drawn from the I's stem, moved two columns right, with a hook on the line that
// turns up on the left.
Glyph HookedJ(const Glyph& stem) {
  const int shift = 2;
  Glyph g;
  g.Byte = 'J';
  g.Width = stem.Width + shift;
  g.Rows = stem.Rows;
  g.Left = stem.Left - 1;
  g.Top = stem.Top;
  g.Advance = stem.Advance + 1;
  g.Bits.assign(size_t(g.Width) * g.Rows, 0);
  for (int r = 0; r < stem.Rows; r++) {
    for (int c = 0; c < stem.Width; c++)
      g.Bits[size_t(r) * g.Width + c + shift] = stem.Bits[size_t(r) * stem.Width + c];
  }
  if (g.Rows < 3) return g;
  g.Bits[size_t(g.Rows - 2) * g.Width] = 255;                                               // the hook's tip
  for (int c = 1; c < 1 + stem.Width; c++) g.Bits[size_t(g.Rows - 1) * g.Width + c] = 255;  // its bottom
  return g;
}

void DrawAccents(std::vector<Glyph>& glyphs) {
  Glyph* j = FindGlyph(glyphs, 'J');
  const Glyph* i = FindGlyph(glyphs, 'I');
  if (j != nullptr && i != nullptr) *j = HookedJ(*i);
  for (const AccentedCapital& a : kAccentedCapitals) {
    Glyph* target = FindGlyph(glyphs, a.Byte);
    const Glyph* base = FindGlyph(glyphs, a.Base);
    if (target == nullptr || base == nullptr) continue;
    *target = AccentedGlyph(*base, a.Byte, kAccentShapes[a.Accent]);
  }
}
}  // namespace

void GenerateFont(const GenContext& ctx, const FontSpec& font, DataSet& out) {
  std::string path = ctx.FontsDir + "/" + font.FontFile;
  std::string pngName = std::string("fonts\\") + font.Name + ".png";
  FT_Library lib;
  if (FT_Init_FreeType(&lib) != 0) {
    AddError(out, "FreeType could not be started");
    return;
  }
  FT_Face face;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    AddError(out, "cannot open font " + path + " (Debian packages fonts-dejavu-core and fonts-dejavu-extra)");
    FT_Done_FreeType(lib);
    return;
  }
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(font.PixelSize));
  std::vector<Glyph> glyphs;
  bool loaded = LoadGlyphs(face, &glyphs);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  if (!loaded) {
    AddError(out, "cannot render the glyphs of " + path);
    return;
  }
  if (font.DrawnAccents) DrawAccents(glyphs);

  // One cell height for all glyphs: the text's y is the top of every glyph rectangle.
  int ascent = 0, descent = 0;
  for (const Glyph& g : glyphs) {
    if (g.Rows == 0) continue;
    ascent = std::max(ascent, g.Top);
    descent = std::max(descent, g.Rows - g.Top);
  }
  const int cell = ascent + descent;

  // Row packing in byte order.
  int x = PADDING, y = PADDING;
  for (Glyph& g : glyphs) {
    if (x + g.Width + PADDING > font.AtlasSize) {
      x = PADDING;
      y += cell + PADDING;
    }
    g.AtlasX = x;
    g.AtlasY = y;
    x += g.Width + PADDING;
  }
  if (y + cell + PADDING > font.AtlasSize) {
    AddError(out, pngName + ": the glyphs do not fit the atlas");
    return;
  }

  Canvas atlas = NewCanvas(font.AtlasSize, font.AtlasSize);
  for (const Glyph& g : glyphs) {
    int top = g.AtlasY + ascent - g.Top;
    for (int r = 0; r < g.Rows; r++) {
      int ay = top + r;
      if (ay < g.AtlasY || ay >= g.AtlasY + cell) continue;
      for (int c = 0; c < g.Width; c++) {
        float a = g.Bits[size_t(r) * g.Width + c] / 255.0f;
        float* p = PixelAt(atlas, g.AtlasX + c, ay);
        p[0] = p[1] = p[2] = p[3] = a;  // white, premultiplied
      }
    }
  }
  AddPng(out, pngName, atlas, PNG_EXACT);

  std::string fnt;
  char line[128];
  snprintf(line, sizeof line, "// Orbelune bitmap font %s: %s %d px, cell height %d\n", font.Name,
           font.FontFile, font.PixelSize, cell);
  fnt += line;
  for (const Glyph& g : glyphs) {
    int advanceX = g.Advance - g.Left - g.Width;
    snprintf(line, sizeof line, "Char=%02X,%d,%d,%d,%d,%d,%d\n", g.Byte, g.AtlasX, g.AtlasY, g.Width, cell,
             g.Left, advanceX);
    fnt += line;
  }
  AddBytes(out, std::string("fonts\\") + font.Name + ".fnt", std::vector<uint8_t>(fnt.begin(), fnt.end()));
}

void GenerateFonts(const GenContext& ctx, DataSet& out) {
  for (const FontSpec& font : kFonts) GenerateFont(ctx, font, out);
}

#include "tools/datagen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

#include "data/codepage.h"

// Sizes chosen for the layouts: the small fonts have 12-pixel cells (message log lines are
// 12 pixels apart, panel rows 17), the large one 20-pixel cells for titles and buttons.
const FontSpec kFonts[4] = {
    {"debug", "DejaVuSansMono.ttf", 10, 256},
    {"promethean12", "DejaVuSans.ttf", 10, 256},
    {"promethean12bs", "DejaVuSans-Bold.ttf", 10, 256},
    {"promethean24", "DejaVuSansCondensed-Bold.ttf", 16, 512},
};

namespace {
struct Glyph {
  int Byte;
  int Width, Rows, Left, Top, Advance;
  std::vector<uint8_t> Bits;
  int AtlasX = 0, AtlasY = 0;
};

const int PADDING = 2;  // empty pixels around every glyph, so that filtering never bleeds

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
}  // namespace

void GenerateFont(const GenContext& ctx, const FontSpec& spec, DataSet& out) {
  std::string path = ctx.FontsDir + "/" + spec.FontFile;
  std::string pngName = std::string("fonts\\") + spec.Name + ".png";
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
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(spec.PixelSize));
  std::vector<Glyph> glyphs;
  bool loaded = LoadGlyphs(face, &glyphs);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  if (!loaded) {
    AddError(out, "cannot render the glyphs of " + path);
    return;
  }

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
    if (x + g.Width + PADDING > spec.AtlasSize) {
      x = PADDING;
      y += cell + PADDING;
    }
    g.AtlasX = x;
    g.AtlasY = y;
    x += g.Width + PADDING;
  }
  if (y + cell + PADDING > spec.AtlasSize) {
    AddError(out, pngName + ": the glyphs do not fit the atlas");
    return;
  }

  Canvas atlas = NewCanvas(spec.AtlasSize, spec.AtlasSize);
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
  snprintf(line, sizeof line, "// Orbelune bitmap font %s: %s %d px, cell height %d\n", spec.Name,
           spec.FontFile, spec.PixelSize, cell);
  fnt += line;
  for (const Glyph& g : glyphs) {
    int advanceX = g.Advance - g.Left - g.Width;
    snprintf(line, sizeof line, "Char=%02X,%d,%d,%d,%d,%d,%d\n", g.Byte, g.AtlasX, g.AtlasY, g.Width, cell,
             g.Left, advanceX);
    fnt += line;
  }
  AddBytes(out, std::string("fonts\\") + spec.Name + ".fnt", std::vector<uint8_t>(fnt.begin(), fnt.end()));
}

void GenerateFonts(const GenContext& ctx, DataSet& out) {
  for (const FontSpec& spec : kFonts) GenerateFont(ctx, spec, out);
}

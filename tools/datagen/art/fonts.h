// The game's four bitmap fonts: hinted FreeType glyphs of every Windows-1250 character packed
// into a white-on-transparent atlas, with the .fnt description of each glyph's rectangle.
#pragma once
#include <string>

#include "tools/datagen/dataset.h"

struct FontSpec {
  const char* Name;      // "promethean12" -> fonts\promethean12.png and .fnt
  const char* FontFile;  // file name in the DejaVu folder
  int PixelSize;
  int AtlasSize;  // square atlas, pixels
  // The accents above the capitals are drawn pixel by pixel: at small sizes the hinter squeezes
  // them into one row, and Ó, Ö and Ő come out alike. The capital J's hook is drawn likewise.
  bool DrawnAccents;
};

extern const FontSpec kFonts[4];

void GenerateFont(const GenContext& ctx, const FontSpec& font, DataSet& out);
void GenerateFonts(const GenContext& ctx, DataSet& out);

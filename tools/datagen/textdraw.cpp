/*
 * Measures text with FreeType, renders it into coverage masks and paints those onto a canvas.
 * Measuring and rendering share one layout walk, so a line is aligned by the same pen steps that
 * place its glyphs. Faces are opened on first use and stay cached until their thread ends.
 */
#include "tools/datagen/textdraw.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>

#include "data/codepage.h"

namespace {
// One FreeType library and face cache per thread: FreeType objects are not shared between
// threads.
struct FaceCache {
  FT_Library Library = nullptr;
  std::map<std::string, FT_Face> Faces;
  ~FaceCache() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
    for (auto& f : Faces) FT_Done_Face(f.second);
    if (Library) FT_Done_FreeType(Library);
  }
};
thread_local FaceCache tFaces;

FT_Face OpenFace(const std::string& path) {
  if (!tFaces.Library && FT_Init_FreeType(&tFaces.Library) != 0) return nullptr;
  auto it = tFaces.Faces.find(path);
  if (it != tFaces.Faces.end()) return it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(tFaces.Library, path.c_str(), 0, &face) != 0) return nullptr;
  tFaces.Faces[path] = face;
  return face;
}

// Walks the text, calling visit(bitmap, left, top) for each rendered glyph with the pen at
// penX; returns the advance width.
template <class Visit>
float LayOut(FT_Face face, const TextStyle& style, const std::string& utf8, float penX, Visit visit) {
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::lround(style.Size)));
  // FreeType is given a whole pixel size, so the matrix makes up the rest: size 16.4 is set as 16
  // and sizeFix becomes 1.025.
  const float sizeFix = style.Size / float(std::lround(style.Size) > 0 ? std::lround(style.Size) : 1);
  FT_Matrix m;
  m.xx = FT_Fixed(style.StretchX * sizeFix * 65536.0f);
  m.xy = 0;
  m.yx = 0;
  m.yy = FT_Fixed(sizeFix * 65536.0f);
  const float start = penX;
  const char* p = utf8.c_str();
  while (*p) {
    uint32_t cp = NextUtf8(&p);
    FT_UInt gi = FT_Get_Char_Index(face, cp);
    // The whole part of the pen places the bitmap, the fraction goes to FreeType in 1/64 pixels: a
    // pen at 10.75 gives fx 10 and delta.x 48.
    float fx = std::floor(penX);
    FT_Vector delta;
    delta.x = FT_Pos((penX - fx) * 64.0f);
    delta.y = 0;
    FT_Set_Transform(face, &m, &delta);
    // A glyph that fails to load is skipped without moving the pen; p is already past it.
    if (FT_Load_Glyph(face, gi, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) continue;
    FT_GlyphSlot g = face->glyph;
    visit(g->bitmap, int(fx) + g->bitmap_left, g->bitmap_top);
    penX += float(g->advance.x) / 64.0f + style.Tracking;
  }
  // The cached face keeps its transform between calls, so it is reset here.
  FT_Set_Transform(face, nullptr, nullptr);
  return penX - start;
}
}  // namespace

float MeasureText(const TextStyle& style, const std::string& utf8) {
  FT_Face face = OpenFace(style.FontFile);
  if (!face) return -1.0f;
  float w = LayOut(face, style, utf8, 0.0f, [](const FT_Bitmap&, int, int) {});
  // LayOut adds the tracking after the last character too; that one is taken off.
  return w - style.Tracking;
}

bool RenderTextMask(Mask& mask, const TextStyle& style, const std::string& utf8, float x, float y) {
  FT_Face face = OpenFace(style.FontFile);
  if (!face) return false;
  const int baseline = int(std::lround(y));
  LayOut(face, style, utf8, x, [&](const FT_Bitmap& bm, int left, int top) {
    for (unsigned r = 0; r < bm.rows; r++) {
      // top counts up from the baseline while mask rows run down: baseline 20 and top 12 put row 0
      // at 8.
      int my = baseline - top + int(r);
      if (my < 0 || my >= mask.Height) continue;
      for (unsigned col = 0; col < bm.width; col++) {
        int mx = left + int(col);
        if (mx < 0 || mx >= mask.Width) continue;
        float v = bm.buffer[r * unsigned(bm.pitch) + col] / 255.0f;
        float& d = MaskAt(mask, mx, my);
        // Overlapping glyphs join without passing 1: 0.5 over 0.5 gives 0.75.
        d = d + v - d * v;
      }
    }
  });
  return true;
}

bool DrawTextLine(Canvas& c, const TextStyle& style, const std::string& utf8, float x, float y, int align,
                  Rgba colour, Blend mode) {
  float w = MeasureText(style, utf8);
  if (w < 0.0f) return false;
  if (align == 1) x -= w;
  if (align == 2) x -= w * 0.5f;
  // Only the text's own box is rendered, then painted at its place.
  int ox = int(std::floor(x)) - 2, oy = int(std::floor(y - style.Size * 1.3f));
  Mask m =
      NewMask(int(std::ceil(w * style.StretchX + style.Size)) + 4, int(std::ceil(style.Size * 1.8f)) + 2);
  RenderTextMask(m, style, utf8, x - float(ox), y - float(oy));
  PaintMask(c, m, colour, mode, 1.0f, ox, oy);
  return true;
}

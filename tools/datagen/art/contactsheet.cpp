// The contact sheet: every generated picture on one sheet, shrunk to fit its cell (small ones
// enlarged with square pixels), over a checkerboard that shows transparency, with its name.
#include <cstdio>
#include <cstring>

#include "tools/datagen/art/paint.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/textdraw.h"

namespace {
const int CELL = 300;  // longest side of a picture on the sheet
const int LABEL = 30;  // label strip below each picture
const int GAP = 16;
const int COLUMNS = 8;

// Area-average shrink, or pixel-repeating enlargement by an integer factor.
Canvas FitCell(const Canvas& src, int* outW, int* outH) {
  int longest = std::max(src.Width, src.Height);
  // The limit is half a cell, so the factor here is at least 2: a longest side of 100 gives 3 and
  // fills the cell, while 16 would give 18 but is held at 8, making 128.
  if (longest <= CELL / 2) {
    int k = std::max(1, CELL / longest);
    k = std::min(k, 8);
    Canvas big = NewCanvas(src.Width * k, src.Height * k);
    for (int y = 0; y < big.Height; y++) {
      for (int x = 0; x < big.Width; x++)
        memcpy(PixelAt(big, x, y), PixelAt(src, x / k, y / k), 4 * sizeof(float));
    }
    *outW = big.Width;
    *outH = big.Height;
    return big;
  }
  // Capped at 1, so a longest side of 151 to 300 keeps its own size; 1024 shrinks to about 300.
  float f = std::min(1.0f, float(CELL) / float(longest));
  int w = std::max(1, int(src.Width * f)), h = std::max(1, int(src.Height * f));
  Canvas out = NewCanvas(w, h);
  for (int y = 0; y < h; y++) {
    // Integer bounds make neighbouring output rows share no source row and skip none: 1024 rows
    // into 300 give 0..2, then 3..5. The lower limit of one row keeps the divisor of the average
    // above zero.
    int y0 = y * src.Height / h, y1 = std::max(y0 + 1, (y + 1) * src.Height / h);
    for (int x = 0; x < w; x++) {
      int x0 = x * src.Width / w, x1 = std::max(x0 + 1, (x + 1) * src.Width / w);
      float acc[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; sy++) {
        for (int sx = x0; sx < x1; sx++) {
          const float* p = PixelAt(src, sx, sy);
          for (int ch = 0; ch < 4; ch++) acc[ch] += p[ch];
        }
      }
      // Colour is premultiplied by alpha, so a plain mean is right: transparent pixels add no
      // colour to the edges.
      float k = 1.0f / float((y1 - y0) * (x1 - x0));
      float* o = PixelAt(out, x, y);
      for (int ch = 0; ch < 4; ch++) o[ch] = acc[ch] * k;
    }
  }
  *outW = w;
  *outH = h;
  return out;
}
}  // namespace

bool WriteContactSheet(const std::string& path, const GenContext& ctx, const std::vector<DataFile>& files) {
  // Pointers into the caller's list, which stays unchanged during the call.
  std::vector<const DataFile*> images;
  for (const DataFile& f : files) {
    if (f.IsImage) images.push_back(&f);
  }
  // Rounded up, so 9 pictures take 2 rows; with none, the sheet still has the height of one row.
  int rows = (int(images.size()) + COLUMNS - 1) / COLUMNS;
  int pitchX = CELL + GAP, pitchY = CELL + LABEL + GAP;
  Canvas sheet = NewCanvas(GAP + COLUMNS * pitchX, GAP + std::max(rows, 1) * pitchY);
  Fill(sheet, Hex(0x101418));
  TextStyle label;
  label.FontFile = ctx.FontsDir + "/DejaVuSans.ttf";
  label.Size = 13.0f;
  for (size_t i = 0; i < images.size(); i++) {
    int cx = GAP + int(i % COLUMNS) * pitchX, cy = GAP + int(i / COLUMNS) * pitchY;
    // Checkerboard under the picture, so that alpha is visible.
    PaintArea(sheet, BoxAt(float(cx), float(cy), float(CELL), float(CELL)), [&](float x, float y) {
      bool odd = ((int(x - cx) / 10) + (int(y - cy) / 10)) % 2;
      return odd ? Hex(0x2A2F36) : Hex(0x1C2026);
    });
    int w, h;
    Canvas pic = FitCell(ToCanvas(images[i]->Picture), &w, &h);
    // Centred in the cell: a picture 128 wide starts 86 pixels in.
    Composite(sheet, pic, cx + (CELL - w) / 2, cy + (CELL - h) / 2);
    char size[32];
    // The label gives the picture's real size, not the fitted one.
    snprintf(size, sizeof size, "  %dx%d", images[i]->Picture.Width, images[i]->Picture.Height);
    DrawTextLine(sheet, label, images[i]->Name + size, float(cx), float(cy + CELL + 18), 0, Hex(0xE0E6EE));
  }
  std::vector<uint8_t> png;
  // Encoding comes before opening, so a failure here leaves an existing file untouched.
  if (!EncodePng(ToImage8(sheet, false), false, &png)) return false;
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing comes first in the test, so it happens even after a short write, and an error while
  // flushing also returns false.
  return fclose(f) == 0 && ok;
}

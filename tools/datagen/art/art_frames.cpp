#include "data/artlayout.h"
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 4;

// Draws a small piece at 4x into its own canvas and lays it onto the sheet at (x, y).
template <class Draw>
void PlacePiece(Canvas& sheet, int x, int y, int w, int h, Draw draw) {
  Canvas piece = NewCanvas(w, h, SS);
  draw(piece);
  Composite(sheet, Downsample(piece), x, y);
}

// A recess in a panel: dark glass with its walls lit from the top left.
void PaintRecess(Canvas& c, Box b, float radius, uint32_t seed) {
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, radius); };
  PanelLook look = Face(Hex(0x060B12), Hex(0x0E1928), 3.0f, 0.7f, WithAlpha(BLACK, 0.0f));
  look = Brushed(Recessed(Rimmed(look, WithAlpha(Hex(0x4FB8DA), 0.55f), 0.6f, 0.9f)), 0.0f, seed);
  PaintPanel(c, b, shape, look);
  // A soft inner shadow under the upper and left walls.
  FillSdf(c, b, shape, [&](float x, float y) {
    float d = shape(x - 2.5f, y - 2.5f);
    return Rgba{0, 0, 0, 0.45f * Smoothstep(-5.0f, 0.5f, d)};
  });
}

// A machined steel rivet.
void PaintRivet(Canvas& c, float x, float y) {
  auto shape = [&](float px, float py) { return SdCircle(px, py, x, y, 2.2f); };
  Box b = {x - 3, y - 3, x + 3, y + 3};
  DropShadow(c, b, shape, 0.8f, 0.8f, 0.6f, BLEND_OVER);
  PaintPanel(c, b, shape, Face(Hex(0x8A9EB6), Hex(0x3A4A5E), 1.6f, 0.8f, Hex(0x05080C, 0.8f), 0.6f));
}

// Engraved line: a dark groove with a light lower/right lip.
void PaintGroove(Canvas& c, Vec2 a, Vec2 b) {
  Box area = {std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3};
  FillSdf(
      c, area, [&](float x, float y) { return SdSegment(x, y, a, b) - 0.5f; },
      [](float, float) { return Hex(0x02050A, 0.85f); });
  FillSdf(
      c, area, [&](float x, float y) { return SdSegment(x - 1.0f, y - 1.0f, a, b) - 0.45f; },
      [](float, float) { return Hex(0x9FB6CE, 0.30f); });
}

// The two big buttons of the game frame share their shape: a box with cut corners.
auto ChamferButton(Box body) {
  return [body](float x, float y) { return SdChamferBox(x, y, body, 6.0f); };
}

void PaintSmallButton(Canvas& c, Box body, ButtonState state) {
  PaintButton(
      c, body, [&](float x, float y) { return SdRoundBox(x, y, body, 3.0f); }, state, 2.0f, 5);
}

// The 16 x 16 delete button: a small square key with a red cross.
void PaintDeleteButton(Canvas& c, ButtonState state) {
  Box body = {1.0f, 1.0f, 15.0f, 15.0f};
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, body, 2.5f); };
  PanelLook look = ButtonLook(state, 9);
  look.Rim = WithAlpha(state == BUTTON_NORMAL ? Hex(0xFF6A50) : WHITE, 0.35f);
  look.BevelWidth = 1.8f;
  if (state == BUTTON_HOVERED) {
    look.Top = Hex(0xFFD8CC);
    look.Bottom = Hex(0xE8705A);
  } else if (state == BUTTON_PRESSED) {
    look.Top = Hex(0xB8402E);
    look.Bottom = Hex(0xF09A84);
  }
  PaintPanel(c, body, shape, look);
  const Vec2 a0 = {5.2f, 5.2f}, a1 = {10.8f, 10.8f}, b0 = {10.8f, 5.2f}, b1 = {5.2f, 10.8f};
  float shift = state == BUTTON_PRESSED ? 0.5f : 0.0f;
  auto cross = [&](float x, float y) {
    x -= shift;
    y -= shift;
    return std::min(SdSegment(x, y, a0, a1), SdSegment(x, y, b0, b1)) - 1.1f;
  };
  Rgba ink = state == BUTTON_NORMAL ? Hex(0xFF5A40) : Hex(0x400806);
  FillSdf(
      c, body, [&](float x, float y) { return cross(x, y) - 0.7f; },
      [&](float, float) { return state == BUTTON_NORMAL ? Hex(0x000000, 0.7f) : Hex(0xFFFFFF, 0.35f); });
  FillSdf(c, body, cross, [&](float, float) { return ink; });
}

// Progress bar pieces: the empty track (light, so that black labels read on it) and the
// glowing fill with its two caps; the fill is uniform along its length.
void PaintBarTrack(Canvas& c) {
  Box t = {170.0f, 970.0f, 270.0f, 982.0f};
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, {t.X0 - 3, t.Y0, t.X1 + 3, t.Y1}, 3.0f); };
  PaintPanel(c, t, shape,
             Recessed(Face(Hex(0x6F8296), Hex(0x9AAEC0), 2.5f, 0.6f, Hex(0x0A121C, 0.9f), 0.8f)));
}

Rgba BarFillColour(float y) {
  float t = (y - 954.0f) / 6.0f;  // the fill's core covers rows 948..960, its glow 944..964
  float core = std::exp(-t * t * 0.9f);
  Rgba col = Mix(Hex(0x2AA8D8), Hex(0xBFF4FF), core);
  float a = Clamp01(std::exp(-std::max(std::fabs(y - 954.0f) - 6.0f, 0.0f) * 0.9f));
  return WithAlpha(col, a);
}

void PaintBarFill(Canvas& c) {
  // Middle: rows only.
  PaintArea(c, {170.0f, 944.0f, 270.0f, 964.0f}, [](float, float y) { return BarFillColour(y); });
  // Caps: the same profile, rounded off over their 4 columns.
  PaintArea(c, {166.0f, 944.0f, 170.0f, 964.0f}, [](float x, float y) {
    float k = Clamp01((x - 166.0f) / 4.0f);
    Rgba col = BarFillColour(y);
    float round = std::sqrt(std::max(0.0f, 1.0f - (1.0f - k) * (1.0f - k)));
    return WithAlpha(col, round * (0.55f + 0.45f * k));
  });
  PaintArea(c, {270.0f, 944.0f, 274.0f, 964.0f}, [](float x, float y) {
    float k = Clamp01((274.0f - x) / 4.0f);
    Rgba col = BarFillColour(y);
    float round = std::sqrt(std::max(0.0f, 1.0f - (1.0f - k) * (1.0f - k)));
    return WithAlpha(col, round * (0.55f + 0.45f * k));
  });
}

// The window frame: 8 pixels of steel around an empty inner area (corners at (5,12) ..
// (526,607), 8 x 8).
void PaintWindowFrame(Canvas& c) {
  Box outer = {5.0f, 12.0f, 534.0f, 615.0f};
  Box inner = {13.0f, 20.0f, 526.0f, 607.0f};
  auto ring = [&](float x, float y) {
    return SdSubtract(SdChamferBox(x, y, outer, 3.0f), SdRoundBox(x, y, inner, 0.0f));
  };
  PaintPanel(c, outer, ring, Face(Hex(0x5A7090), Hex(0x34465E), 2.2f, 0.65f, Hex(0x03060A), 0.9f));
  // A cyan hairline along the inner edge.
  FillSdf(
      c, outer,
      [&](float x, float y) {
        float d = SdRoundBox(x, y, Inset(inner, -1.6f), 0.0f);
        return std::max(SdStroke(d, 0.9f), ring(x, y));
      },
      [](float, float) { return WithAlpha(CYAN, 0.8f); });
}

// Research selection mark (tinted grey blue by the game): a bracketed outline.
void PaintSelectionMark(Canvas& c) {
  Box b = {701.5f, 3.5f, 844.5f, 26.5f};
  auto outline = [&](float x, float y) { return SdStroke(SdRoundBox(x, y, b, 4.0f), 1.4f); };
  FillSdf(
      c, {700, 2, 846, 28}, [&](float x, float y) { return SdRoundBox(x, y, b, 4.0f); },
      [](float, float) { return Hex(0xFFFFFF, 0.10f); });
  FillSdf(c, {700, 2, 846, 28}, outline, [](float, float) { return Hex(0xFFFFFF, 0.9f); });
  // Heavier brackets at the ends.
  for (int side = 0; side < 2; side++) {
    float x0 = side == 0 ? b.X0 : b.X1;
    float dir = side == 0 ? 1.0f : -1.0f;
    const Vec2 pts[4] = {{x0 + dir * 7.0f, b.Y0}, {x0, b.Y0}, {x0, b.Y1}, {x0 + dir * 7.0f, b.Y1}};
    auto br = [&](float x, float y) {
      float d = 1e9f;
      for (int i = 0; i < 3; i++) d = std::min(d, SdSegment(x, y, pts[i], pts[i + 1]));
      return d - 1.3f;
    };
    FillSdf(c, {700, 2, 846, 28}, br, [](float, float) { return WHITE; });
  }
}
}  // namespace

void GenerateUi(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(1024, 1024);

  // The frame: the right column and the bottom strip as one L-shaped steel panel; the map
  // area 0..857 x 0..682 stays transparent.
  auto frame = [](float x, float y) {
    return std::min(SdRoundBox(x, y, {857.0f, -40.0f, 1064.0f, 808.0f}, 0.0f),
                    SdRoundBox(x, y, {-40.0f, 682.0f, 1064.0f, 808.0f}, 0.0f));
  };
  PanelLook steel = Face(Hex(0x44566E), Hex(0x2C3A4E), 4.0f, 0.55f, Hex(0x020408));
  steel = Brushed(Rimmed(steel, WithAlpha(CYAN, 0.7f), 2.0f, 1.0f), 0.13f, 21);
  PaintPanel(c, {0.0f, 0.0f, 1024.0f, 768.0f}, frame, steel);

  // Sockets of the two big buttons, the research panel, the empire button's slot, the log.
  PaintRecess(c, {862.0f, 14.0f, 1021.0f, 62.0f}, 7.0f, 31);
  PaintRecess(c, {864.0f, 71.0f, 1020.0f, 205.0f}, 5.0f, 32);
  PaintRecess(c, {868.0f, 225.0f, 1018.0f, 255.0f}, 5.0f, 33);
  PaintRecess(c, {863.0f, 297.0f, 1022.0f, 669.0f}, 4.0f, 34);
  PaintRecess(c, {862.0f, 692.0f, 1021.0f, 761.0f}, 7.0f, 35);
  // The bottom console with its sections and the picture window.
  PaintRecess(c, {9.0f, 686.0f, 850.0f, 764.0f}, 5.0f, 36);
  for (float x : {189.0f, 352.0f, 515.0f, 677.0f}) PaintGroove(c, {x, 691.0f}, {x, 759.0f});
  {
    Box pic = {25.0f, 686.0f, 185.0f, 763.0f};
    FillSdf(
        c, pic, [&](float x, float y) { return SdStroke(SdRoundBox(x, y, pic, 2.0f), 1.2f); },
        [](float, float) { return Hex(0x6FA6C4, 0.9f); });
  }
  // Separators and rivets of the right column.
  PaintGroove(c, {872.0f, 214.0f}, {1013.0f, 214.0f});
  PaintGroove(c, {872.0f, 266.0f}, {1013.0f, 266.0f});
  {
    Box strip = {880.0f, 280.0f, 1005.0f, 282.0f};
    FillSdf(
        c, strip, [&](float x, float y) { return SdRoundBox(x, y, strip, 1.0f); },
        [](float, float) { return CYAN; });
    Glow(
        c, strip, [&](float x, float y) { return SdRoundBox(x, y, strip, 1.0f); }, 2.0f,
        WithAlpha(CYAN, 0.45f));
  }
  for (float y : {220.0f, 260.0f, 676.0f}) {
    PaintRivet(c, 866.0f, y);
    PaintRivet(c, 1015.0f, y);
  }
  PaintRivet(c, 866.0f, 289.0f);
  PaintRivet(c, 1015.0f, 289.0f);

  // The normal looks of the menu and end-turn buttons, in their sockets.
  Box menuBody = {867.0f, 20.0f, 1017.0f, 56.0f};
  Box endBody = {867.0f, 699.0f, 1017.0f, 752.0f};
  PaintButton(c, menuBody, ChamferButton(menuBody), BUTTON_NORMAL, 4.0f, 41);
  PaintButton(c, endBody, ChamferButton(endBody), BUTTON_NORMAL, 4.0f, 42);

  // Hovered and pressed pictures: the face lands on the same screen place as the normal one
  // (hover pictures are drawn at (859, 11) / (859, 688), pressed at (858, 10) / (858, 688)).
  {
    Box b = {563.0f, 848.0f, 713.0f, 884.0f};
    PaintButton(c, b, ChamferButton(b), BUTTON_HOVERED, 6.0f, 41);
    Box p = {563.0f, 908.0f, 713.0f, 944.0f};
    PaintButton(c, p, ChamferButton(p), BUTTON_PRESSED, 6.0f, 41);
    Box e = {730.0f, 850.0f, 880.0f, 903.0f};
    PaintButton(c, e, ChamferButton(e), BUTTON_HOVERED, 6.0f, 42);
    Box f = {730.0f, 928.0f, 880.0f, 981.0f};
    PaintButton(c, f, ChamferButton(f), BUTTON_PRESSED, 6.0f, 42);
  }

  // Small buttons: faces 2 pixels inside the normal and hovered pictures, 4 inside the pressed.
  PlacePiece(c, 424, 845, 116, 16, [](Canvas& p) {
    PaintSmallButton(p, {2.0f, 2.0f, 114.0f, 14.0f}, BUTTON_NORMAL);
  });
  PlacePiece(c, 424, 869, 116, 16, [](Canvas& p) {
    PaintSmallButton(p, {2.0f, 2.0f, 114.0f, 14.0f}, BUTTON_HOVERED);
  });
  PlacePiece(c, 422, 890, 120, 20, [](Canvas& p) {
    PaintSmallButton(p, {4.0f, 4.0f, 116.0f, 16.0f}, BUTTON_PRESSED);
  });

  // Delete buttons.
  const int deleteX[3] = {168, 196, 223};
  for (int s = 0; s < 3; s++) {
    PlacePiece(c, deleteX[s], DELETE_BUTTON_TOP, 16, 16,
               [s](Canvas& p) { PaintDeleteButton(p, ButtonState(s)); });
  }

  PaintBarTrack(c);
  PaintBarFill(c);
  PaintSelectionMark(c);
  PaintWindowFrame(c);
  AddPng(out, "gfx\\ui.png", c);
}

void GenerateTitleUi(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(512, 512);
  // Menu panel frame: 16 x 16 corners at (16,12) .. (229,434); opaque, as it is drawn into the
  // panel layer.
  {
    Box b = {16.0f, 12.0f, 245.0f, 450.0f};
    auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, 0.0f); };
    PanelLook look = Face(Hex(0x34465C), Hex(0x1C2838), 3.5f, 0.6f, Hex(0x03060A));
    look = Brushed(Rimmed(look, WithAlpha(CYAN, 0.6f), 6.5f, 1.0f), 0.12f, 51);
    PaintArea(c, b, [&](float, float) { return look.Outline; });  // opaque to the last pixel
    PaintPanel(c, b, shape, look);
    // Corner brackets inside the corner pieces.
    const Vec2 corners[4] = {{16, 12}, {245, 12}, {16, 450}, {245, 450}};
    for (const Vec2& k : corners) {
      float sx = k.X < 100 ? 1.0f : -1.0f, sy = k.Y < 100 ? 1.0f : -1.0f;
      Vec2 o = {k.X + sx * 4.0f, k.Y + sy * 4.0f};
      const Vec2 pts[3] = {{o.X + sx * 9.0f, o.Y}, o, {o.X, o.Y + sy * 9.0f}};
      auto br = [&](float x, float y) {
        return std::min(SdSegment(x, y, pts[0], pts[1]), SdSegment(x, y, pts[1], pts[2])) - 0.9f;
      };
      FillSdf(c, {k.X - 16, k.Y - 16, k.X + 16, k.Y + 16}, br,
              [](float, float) { return WithAlpha(ICE, 0.9f); });
    }
  }
  // Large buttons: faces 2 pixels inside the normal and pressed pictures, 4 inside the hovered.
  auto shape = [](Box b) { return [b](float x, float y) { return SdChamferBox(x, y, b, 7.0f); }; };
  Box normal = {270.0f, 16.0f, 462.0f, 49.0f};
  Box hovered = {270.0f, 72.0f, 461.0f, 105.0f};
  Box pressed = {270.0f, 124.0f, 461.0f, 157.0f};
  PaintButton(c, normal, shape(normal), BUTTON_NORMAL, 4.0f, 61);
  PaintButton(c, hovered, shape(hovered), BUTTON_HOVERED, 5.0f, 61);
  PaintButton(c, pressed, shape(pressed), BUTTON_PRESSED, 3.0f, 61);
  AddPng(out, "gfx\\titlescreen_ui.png", c);
}

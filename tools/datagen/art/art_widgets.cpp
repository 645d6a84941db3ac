#include "data/artlayout.h"
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 4;  // supersampling of the small pictures

// A thick anti-aliased polyline (round joins) as a distance function.
float SdPolyline(float x, float y, const Vec2* p, int n, float width) {
  float d = 1e9f;
  for (int i = 0; i + 1 < n; i++) d = std::min(d, SdSegment(x, y, p[i], p[i + 1]));
  return d - width * 0.5f;
}
}  // namespace

void GenerateCursor(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(16, 16, SS);
  // The tip is the hotspot pixel (3, 0).
  const Vec2 arrow[7] = {{3.15f, 0.15f}, {3.15f, 12.6f}, {6.0f, 9.9f}, {8.3f, 14.7f},
                         {10.2f, 13.8f}, {7.95f, 9.1f},  {11.9f, 9.1f}};
  auto shape = [&](float x, float y) { return SdPolygon(x, y, arrow, 7); };
  Box area = {2, 0, 13, 15};
  DropShadow(c, area, shape, 0.9f, 0.9f, 0.55f, BLEND_OVER);
  FillSdf(c, area, shape, [&](float x, float y) {
    float d = -shape(x, y);
    float t = Clamp01(y / 14.0f);
    Rgba face = Mix(Hex(0xFFFFFF), Hex(0x9FC4E0), t);
    face = Mix(face, CYAN, Clamp01(0.35f - std::fabs(d - 1.6f)) * 0.6f);
    return Mix(Hex(0x0A1626), face, Smoothstep(0.55f, 1.05f, d));
  });
  AddPng(out, "gfx\\kurzor.png", Downsample(c));
}

void GenerateBlackQuad(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(16, 16);
  Fill(c, WHITE);  // drawn tinted black: any opaque colour multiplies to black
  AddPng(out, "gfx\\wsc.png", c, PNG_OPAQUE);
}

// Tooltip frame and white box share one layout: a 19 x 19 rounded box at (1, 1) whose corners
// are the 8 x 8 pieces at (1,1), (12,1), (1,12), (12,12); columns and rows 9..11 are uniform.
static void PaintNineSliceBox(Canvas& c, Rgba face, Rgba edge, Rgba sheen) {
  Box b = {1, 1, 20, 20};
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, 3.5f); };
  FillSdf(c, b, shape, [&](float x, float y) {
    float depth = -shape(x, y);
    Rgba col = face;
    // Edge line, then a faint inner highlight that is brighter towards the top left.
    float lit = LightFacing(SdfNormal(shape, x, y));
    col = Mix(col, sheen,
              Clamp01(1.0f - std::fabs(depth - 2.0f)) * Clamp01(lit) * sheen.A / std::max(col.A, 0.01f));
    col.A = std::max(col.A, sheen.A * Clamp01(1.0f - std::fabs(depth - 2.0f)) * Clamp01(lit));
    float e = Clamp01(1.25f - depth);
    return Mix(col, edge, e);
  });
}

float StripeAlpha(int row) {
  // Darkest in the middle of each 7-row band, faintest on row 0, where the 14-row tiles of the
  // overlay overlap by one row.
  float r = float(row % 7);
  float s = 0.5f + 0.5f * std::cos((r + 0.5f - 3.5f) * 2.0f * PI / 7.0f);
  return 0.03f + 0.11f * s * s;
}

void GenerateFrames(const GenContext&, DataSet& out) {
  {
    Canvas c = NewCanvas(32, 32, SS);
    PaintNineSliceBox(c, Hex(0x07101C, 0.84f), Hex(0xB4C8D6, 0.95f), Hex(0xFFFFFF, 0.30f));
    AddPng(out, "gfx\\tooltip.png", Downsample(c));
  }
  {
    Canvas c = NewCanvas(32, 32, SS);
    PaintNineSliceBox(c, Hex(0xFFFFFF, 0.80f), Hex(0xFFFFFF, 1.0f), Hex(0xFFFFFF, 0.0f));
    AddPng(out, "gfx\\whitebox.png", Downsample(c), PNG_EXACT);
  }
  {
    // Border: a thin white line with a soft inner glow; 7 x 7 corners at (1,1) .. (8,8).
    Canvas c = NewCanvas(16, 16, SS);
    Box b = {1, 1, 15, 15};
    auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, 2.5f); };
    FillSdf(c, b, shape, [&](float x, float y) {
      float depth = -shape(x, y);
      float line = Clamp01(1.6f - depth);
      float glow = std::exp(-(depth - 1.2f) / 1.3f) * 0.35f;
      return Rgba{1, 1, 1, Clamp01(line + glow)};
    });
    AddPng(out, "gfx\\border.png", Downsample(c), PNG_EXACT);
  }
  {
    // Popup frame: drawn into the opaque panel layer, so fully opaque and square; 7 x 7
    // corners and a flat 2-pixel middle.
    Canvas c = NewCanvas(16, 16, SS);
    PanelLook look = Rimmed(Face(Hex(0x243246), Hex(0x243246), 2.5f, 0.6f, Hex(0x03060A), 0.8f),
                            WithAlpha(CYAN, 0.55f), 4.0f, 0.8f);
    Fill(c, look.Outline);  // the panel's anti-aliased edge lands on its dark outline, not on nothing
    PaintPanel(
        c, {0, 0, 16, 16},
        [](float x, float y) {
          return SdRoundBox(x, y, {0, 0, 16, 16}, 0.0f);
        },
        look);
    AddPng(out, "gfx\\popup.png", Downsample(c));
  }
  {
    // Stripe: soft dark bands every 7 rows (the overlay is tiled in 14-row steps).
    Canvas c = NewCanvas(16, 16);
    PaintArea(c, {0, 0, 16, 16}, [](float, float y) { return Rgba{0.0f, 0.0f, 0.0f, StripeAlpha(int(y))}; });
    AddPng(out, "gfx\\stripe.png", c, PNG_EXACT);
  }
}

void GenerateChecks(const GenContext&, DataSet& out) {
  {
    Canvas c = NewCanvas(32, 32, SS);
    const Vec2 tick[3] = {{9.0f, 16.5f}, {14.0f, 21.5f}, {24.5f, 8.5f}};
    auto stroke = [&](float x, float y) { return SdPolyline(x, y, tick, 3, 3.4f); };
    Box area = {4, 4, 28, 26};
    Glow(c, area, stroke, 2.2f, WithAlpha(CYAN, 0.55f));
    FillSdf(
        c, area, [&](float x, float y) { return stroke(x, y) - 1.0f; },
        [](float, float) { return Hex(0x041220); });
    FillSdf(c, area, stroke, [&](float, float y) {
      float t = Clamp01((y - 8.0f) / 14.0f);
      return Mix(Hex(0xFFFFFF), Hex(0x8FE8FF), t);
    });
    AddPng(out, "gfx\\check.png", Downsample(c));
  }
  {
    Canvas c = NewCanvas(32, 32, SS);
    // Off: a faint empty well where the tick goes, so the box reads as one to tick.
    const Box well = {9, 9, 23, 23};
    auto rim = [&](float x, float y) { return std::fabs(SdRoundBox(x, y, well, 2.5f)) - 0.8f; };
    FillSdf(
        c, {7, 7, 25, 25}, [&](float x, float y) { return SdRoundBox(x, y, well, 2.5f); },
        [](float, float) { return Hex(0x050A12, 0.45f); });
    FillSdf(c, {7, 7, 25, 25}, rim, [](float, float) { return Hex(0x6F8194, 0.6f); });
    AddPng(out, "gfx\\uncheck.png", Downsample(c));
  }
}

// A steel knob (vertical pill) with a cyan grip line, in the given box.
static void PaintKnob(Canvas& c, Box b, bool hovered) {
  auto shape = [&](float x, float y) { return SdRoundBox(x, y, b, 4.0f); };
  if (hovered) Glow(c, b, shape, 2.2f, WithAlpha(CYAN, 0.7f));
  DropShadow(c, b, shape, 1.2f, 1.2f, 0.6f, BLEND_OVER);
  PanelLook look = Face(hovered ? Hex(0xB8CCE0) : Hex(0x8095AE), hovered ? Hex(0x5C7490) : Hex(0x3A4A60),
                        2.5f, 0.7f, Hex(0x060A12), 0.9f);
  PaintPanel(c, b, shape, look);
  float cx = (b.X0 + b.X1) * 0.5f;
  Box grip = {cx - 1.0f, b.Y0 + 6.0f, cx + 1.0f, b.Y1 - 6.0f};
  FillSdf(
      c, grip, [&](float x, float y) { return SdRoundBox(x, y, grip, 1.0f); },
      [&](float, float) { return hovered ? ICE : CYAN; });
}

// Left (minus) or right (plus) pointing triangle in a 31 x 31 cell at (x0, y0).
static void PaintArrow(Canvas& c, float x0, float y0, bool plus, int state) {
  float shift = state == 2 ? 1.0f : 0.0f;
  float cx = x0 + 15.5f + shift, cy = y0 + 15.5f + shift;
  float s = state == 1 ? 6.4f : 5.8f;
  float dir = plus ? 1.0f : -1.0f;
  const Vec2 tri[3] = {
      {cx + dir * s * 1.05f, cy}, {cx - dir * s * 0.75f, cy - s}, {cx - dir * s * 0.75f, cy + s}};
  auto shape = [&](float x, float y) { return SdPolygon(x, y, tri, 3) - 0.8f; };
  Box area = {x0, y0, x0 + 31, y0 + 31};
  Glow(c, area, shape, state == 1 ? 2.6f : 1.6f, WithAlpha(CYAN, state == 1 ? 0.8f : 0.45f));
  FillSdf(
      c, area, [&](float x, float y) { return shape(x, y) - 0.9f; },
      [](float, float) { return Hex(0x03080F, 0.9f); });
  FillSdf(c, area, shape, [&](float, float y) {
    float t = Clamp01((y - (cy - s)) / (2.0f * s));
    Rgba top = state == 2 ? Hex(0x8FDFF5) : WHITE;
    Rgba bottom = state == 2 ? Hex(0x2A90B8) : (state == 1 ? Hex(0x9EEBFF) : Hex(0x7FB4D0));
    return Mix(top, bottom, t);
  });
}

void GenerateSlider(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  // Track: a sunken groove, caps 1..6 and 7..13, rows 1..10, column 6 uniform.
  Box track = {1, 1, 13, 10};
  auto groove = [&](float x, float y) { return SdRoundBox(x, y, track, 4.5f); };
  PanelLook look = Face(Hex(0x05080E), Hex(0x16263A), 2.5f, 0.8f, Hex(0x000000, 0.9f), 0.7f);
  PaintPanel(c, track, groove, Recessed(Rimmed(look, WithAlpha(CYAN_DEEP, 0.9f), 4.4f, 1.0f)));
  PaintKnob(c, {14.5f, 1.5f, 28.5f, 27.5f}, false);
  PaintKnob(c, {32.5f, 3.5f, 49.5f, 31.5f}, true);
  for (int plus = 0; plus < 2; plus++) {
    for (int state = 0; state < 3; state++)
      PaintArrow(c, float(SLIDE_ARROW_X[state]), float(SLIDE_ARROW_Y[plus]), plus == 1, state);
  }
  AddPng(out, "gfx\\slide.png", Downsample(c));
}

void GenerateRaceBox(const GenContext&, DataSet& out) {
  // Left column 12, right 17, title row 36, bottom row 17: the body ends 5 pixels before the
  // right and bottom edges, which hold its shadow.
  Canvas c = NewCanvas(64, 64, SS);
  Box body = {0.5f, 0.5f, 58.5f, 58.5f};
  auto outer = [&](float x, float y) { return SdChamferBox(x, y, body, 4.0f); };
  DropShadow(c, body, outer, 3.0f, 2.5f, 0.7f, BLEND_OVER);
  // Flat, as its middle rows are stretched.
  PaintPanel(c, body, outer, Face(Hex(0x3C4E66), Hex(0x3C4E66), 2.5f, 0.6f, Hex(0x04070C)));
  // The glass interior below the title bar.
  Box inner = {6.5f, 36.0f, 52.5f, 52.5f};
  auto glass = [&](float x, float y) {
    return SdRoundBox(x, y, {inner.X0, 30.0f, inner.X1, inner.Y1}, 2.0f);
  };
  FillSdf(
      c, Inset(inner, -8), glass, [](float, float) { return BLACK; }, BLEND_ERASE);
  FillSdf(c, Inset(inner, -8), glass, [&](float x, float y) {
    float depth = -glass(x, y);
    Rgba col = Hex(0x0A1420, 0.72f);
    float lit = -LightFacing(SdfNormal(glass, x, y));
    col = Mix(col, Hex(0x000000, 0.9f), Clamp01(1.0f - depth / 3.0f) * Clamp01(-lit) * 0.8f);
    col = Mix(col, Hex(0x6F92B0, 0.9f), Clamp01(1.0f - std::fabs(depth - 0.6f)) * Clamp01(lit) * 0.6f);
    return col;
  });
  // Title bar: a brighter raised strip with a cyan underline.
  Box bar = {4.0f, 4.0f, 55.0f, 29.0f};
  auto barShape = [&](float x, float y) { return SdRoundBox(x, y, bar, 2.0f); };
  PanelLook title = Face(Hex(0x5F7896), Hex(0x34465E), 2.0f, 0.55f, Hex(0x0A121C), 0.8f);
  title.Gloss = WithAlpha(WHITE, 0.18f);
  PaintPanel(c, bar, barShape, title);
  Box line = {4.0f, 29.4f, 55.0f, 30.6f};
  FillSdf(
      c, line, [&](float x, float y) { return SdRoundBox(x, y, line, 0.5f); },
      [](float, float) { return CYAN; });
  Glow(
      c, line, [&](float x, float y) { return SdRoundBox(x, y, line, 0.5f); }, 1.2f, WithAlpha(CYAN, 0.5f));
  AddPng(out, "gfx\\racecreationbox.png", Downsample(c));
}

void GenerateLoadingBar(const GenContext&, DataSet& out) {
  // The game stretches column 1 of rows 0..15 along the bar: an energy beam, bright at its core.
  Canvas c = NewCanvas(32, 32);
  PaintArea(c, {0, 0, 32, 16}, [](float, float y) {
    float t = (y - 8.0f) / 8.0f;
    float core = std::exp(-t * t * 7.0f);
    float body = 1.0f - t * t;
    Rgba col = Mix(Hex(0x0A4A78), Hex(0x36C8F0), body);
    col = Mix(col, Hex(0xE8FCFF), core * 0.85f);
    if (y < 2.0f) col = Mix(col, Hex(0xBFF4FF), 0.5f);
    return Rgba{col.R, col.G, col.B, Clamp01(0.35f + body)};
  });
  AddPng(out, "gfx\\loadingbar.png", c);
}

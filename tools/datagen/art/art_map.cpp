/*
 * Draws the small pictures used on the map, such as the cell outline, fog, arrow, marker and laser
 * bolt, and adds each to the data set as a PNG. Shapes are distance functions, negative inside,
 * and a second function gives the colour and alpha at each point. The generators do not depend on
 * one another; they share just the cell shape and the sampling factor, and one entry function runs
 * them in turn.
 */
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
// Canvases made with this factor must pass through Downsample before they are stored; drawing
// coordinates stay in final picture pixels. The shine and the aura are smooth gradients and are
// painted at plain size instead.
const int SS = 4;

// The map cell: a pointy-top hexagon 50 wide and 57 high with its box at (5, 3) of the 64 x 64
// picture, the shape the cell picking uses (straight sides on rows 17..45).
const Vec2 kHex[6] = {{30.0f, 3.0f},  {55.0f, 17.0f}, {55.0f, 46.0f},
                      {30.0f, 60.0f}, {5.0f, 46.0f},  {5.0f, 17.0f}};
float SdCell(float x, float y) { return SdPolygon(x, y, kHex, 6); }

void GenerateHexOutline(DataSet& out) {
  Canvas c = NewCanvas(64, 64, SS);
  FillSdf(
      c, {0, 0, 64, 64}, [](float x, float y) { return SdCell(x, y); },
      [](float x, float y) {
        float depth = -SdCell(x, y);
        // Fades inwards from the edge: alpha 0.08 at the border, about 0.03 at 2.5 pixels in, and
        // practically nothing at the centre, 25 pixels from the nearest side.
        float glow = std::exp(-depth / 2.5f) * 0.08f;
        return Rgba{0.62f, 0.86f, 1.0f, glow};
      });
  FillSdf(
      c, {0, 0, 64, 64}, [](float x, float y) { return SdStroke(SdCell(x, y), 1.1f); },
      [](float, float) {
        return Rgba{0.72f, 0.90f, 1.0f, 0.30f};
      });
  AddPng(out, "gfx\\hexa.png", Downsample(c), PNG_EXACT);
}

void GenerateFog(DataSet& out) {
  // White (tinted by the game); neighbouring cells meet exactly, and the faint cloudiness
  // fades out towards the edges so that fogged areas join without seams.
  Canvas c = NewCanvas(64, 64, SS);
  // Taking 0.12 off the distance grows the cell by that much all round. The depth below is still
  // measured from the true cell, so it is negative in this margin, where the cloud term is zero
  // and alpha stays 1.
  FillSdf(
      c, {0, 0, 64, 64}, [](float x, float y) { return SdCell(x, y) - 0.12f; },
      [](float x, float y) {
        float depth = -SdCell(x, y);
        float cloud = Fbm(x / 18.0f, y / 18.0f, 4, 901) * 0.5f + 0.5f;
        float a = 1.0f - 0.10f * cloud * Smoothstep(1.0f, 9.0f, depth);
        return Rgba{1.0f, 1.0f, 1.0f, a};
      });
  AddPng(out, "gfx\\fog_of_war.png", Downsample(c), PNG_EXACT);
}

void GenerateArrow(DataSet& out) {
  // A chevron pointing up, made bold: it is drawn 18 x 18.
  Canvas c = NewCanvas(64, 64, SS);
  const Vec2 chevron[6] = {{32.0f, 5.0f},  {57.0f, 38.0f}, {46.0f, 48.0f},
                           {32.0f, 30.0f}, {18.0f, 48.0f}, {7.0f, 38.0f}};
  auto shape = [&](float x, float y) { return SdPolygon(x, y, chevron, 6) - 1.0f; };
  Box area = {0, 0, 64, 64};
  // Back to front: the glow, then a dark copy grown by 2.5 pixels, then the face, which leaves
  // that margin visible as an outline. The outline's tip reaches up to about y = 1.5, so little
  // room is left to enlarge the shape.
  Glow(c, area, shape, 3.5f, WithAlpha(CYAN, 0.6f));
  FillSdf(
      c, area, [&](float x, float y) { return shape(x, y) - 2.5f; },
      [](float, float) { return Hex(0x03101C, 0.9f); });
  FillSdf(c, area, shape, [&](float x, float y) {
    float t = Clamp01((y - 5.0f) / 43.0f);
    Rgba col = Mix(Hex(0xFFFFFF), Hex(0x6FE0FF), t);
    float depth = -shape(x, y);
    // Adds a white highlight of at most 0.6 in the outer 2 pixels, where the edge faces the light.
    return Mix(col, Hex(0xFFFFFF),
               Clamp01(1.0f - depth / 2.0f) * Clamp01(LightFacing(SdfNormal(shape, x, y))) * 0.6f);
  });
  AddPng(out, "gfx\\arrow.png", Downsample(c));
}

void GenerateMarker(DataSet& out) {
  // White, drawn additively and rotating: four arcs with inward pointers, and a soft glow.
  Canvas c = NewCanvas(64, 64, SS);
  const float cx = 32.5f, cy = 32.5f;
  auto arcs = [&](float x, float y) {
    float r = std::hypot(x - cx, y - cy);
    float ring = std::fabs(r - 26.5f) - 1.4f;
    float a = std::atan2(y - cy, x - cx);
    float seg = std::fabs(std::remainder(a, PI * 0.5f));  // 0 at the gaps' centres
    // Multiplying by r turns the angle into an arc length, so the value is comparable with the
    // ring's distance. At radius 26.5 a gap reaches 0.22 * 26.5 = 5.8 pixels to either side of its
    // centre.
    float gap = (0.22f - seg) * r;                        // positive inside a gap
    return std::max(ring, gap);
  };
  auto pointers = [&](float x, float y) {
    float d = 1e9f;
    for (int k = 0; k < 4; k++) {
      // The extra eighth of a turn puts each pointer at the middle of an arc, as the gaps lie at
      // multiples of 90 degrees. The bases at radius 27.5 fall within the ring's band of 25.1 to
      // 27.9, so pointer and arc join.
      float ang = k * PI * 0.5f + PI * 0.25f;
      Vec2 dir = {std::cos(ang), std::sin(ang)};
      Vec2 n = {-dir.Y, dir.X};
      Vec2 tip = {cx + dir.X * 20.5f, cy + dir.Y * 20.5f};
      Vec2 b1 = {cx + dir.X * 27.5f + n.X * 4.0f, cy + dir.Y * 27.5f + n.Y * 4.0f};
      Vec2 b2 = {cx + dir.X * 27.5f - n.X * 4.0f, cy + dir.Y * 27.5f - n.Y * 4.0f};
      const Vec2 tri[3] = {tip, b1, b2};
      d = std::min(d, SdPolygon(x, y, tri, 3));
    }
    return d;
  };
  auto shape = [&](float x, float y) { return std::min(arcs(x, y), pointers(x, y)); };
  Box area = {0, 0, 64, 64};
  Glow(c, area, shape, 2.2f, Rgba{1, 1, 1, 0.55f});
  FillSdf(c, area, shape, [](float, float) { return WHITE; });
  AddPng(out, "gfx\\marker.png", Downsample(c), PNG_EXACT);
}

void GenerateSign(DataSet& out) {
  Canvas c = NewCanvas(16, 16, SS);
  const float cx = 8.0f, cy = 8.0f;
  // A constant negative distance counts the whole picture as inside, so the alpha computed below
  // alone makes the shape.
  FillSdf(
      c, {0, 0, 16, 16}, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
        float diamond = dx + dy;
        float core = Clamp01(1.0f - Smoothstep(2.2f, 3.4f, diamond));
        // The smaller offset is the distance from the nearer axis and the larger one the distance
        // along it, which gives four thin rays fading outwards.
        float rays = std::exp(-std::min(dx, dy) * 2.2f) * std::exp(-std::max(dx, dy) / 3.0f) * 0.5f;
        float glow = std::exp(-(dx * dx + dy * dy) / 10.0f) * 0.45f;
        return Rgba{1, 1, 1, Clamp01(core + rays + glow)};
      });
  AddPng(out, "gfx\\sign.png", Downsample(c), PNG_EXACT);
}

void GenerateShine(DataSet& out) {
  Canvas c = NewCanvas(128, 128);
  PaintArea(c, {0, 0, 128, 128}, [](float x, float y) {
    float r = std::hypot(x - 64.0f, y - 64.0f);
    float glow = std::exp(-r * r / (2.0f * 20.0f * 20.0f)) * 0.85f + std::exp(-r / 14.0f) * 0.25f;
    float ring = std::exp(-(r - 40.0f) * (r - 40.0f) / 18.0f) * 0.18f;
    // Reaches zero at radius 63, just inside the picture's half width of 64, so the glow is not
    // cut off at the border.
    float edge = 1.0f - Smoothstep(56.0f, 63.0f, r);
    return Rgba{1, 1, 1, Clamp01((glow + ring) * edge)};
  });
  AddPng(out, "gfx\\shine.png", c, PNG_EXACT);
}

void GenerateStationAura(DataSet& out) {
  // The station's reach: a faint shield disc with a hexagonal weave and a bright rim.
  Canvas c = NewCanvas(256, 256);
  const float cx = 130.0f, cy = 128.0f, R = 118.0f;
  PaintArea(c, {0, 0, 256, 256}, [&](float x, float y) {
    float r = std::hypot(x - cx, y - cy);
    // Matches the fade further down, which ends at R + 8 = 126; with the centre at x = 130 that is
    // exactly the right edge at 256. Change radius, centre and fade together.
    if (r > R + 8.0f) return Rgba{0, 0, 0, 0};
    float rim = std::exp(-(r - R) * (r - R) / 6.0f);
    float inner = Smoothstep(R * 0.25f, R, r) * 0.20f;
    // Hexagonal weave: distance to the nearest edge of a hex lattice.
    float hx = (x - cx) / 12.0f, hy = (y - cy) / 12.0f;
    float q = hx * 0.57735f * 2.0f, rr = hy - hx * 0.57735f;
    float fq = q - std::floor(q), fr = rr - std::floor(rr), fs = 1.0f - fq - fr + std::floor(fq + fr);
    float weave =
        std::exp(-std::min({std::fabs(fq - 0.5f), std::fabs(fr - 0.5f), std::fabs(fs - 0.5f)}) * 9.0f);
    float wave = 0.5f + 0.5f * std::sin(r * 0.12f);
    float a =
        Clamp01(rim * 0.85f + inner + weave * 0.10f * Smoothstep(R * 0.3f, R, r) * (0.6f + 0.4f * wave));
    a *= 1.0f - Smoothstep(R + 2.0f, R + 8.0f, r);
    Rgba col = Mix(Hex(0x2AA0E0), Hex(0xCFF6FF), rim);
    return WithAlpha(col, a);
  });
  AddPng(out, "gfx\\sstation_aura.png", c);
}

void GenerateFighterSilhouette(DataSet& out) {
  Canvas c = NewCanvas(64, 64, SS);
  std::vector<Vec2> ship = FighterOutline();  // seen from above, nose to the right
  auto shape = [&](float x, float y) { return SdPolygon(x, y, ship) - 0.3f; };
  FillSdf(c, {0, 0, 64, 64}, shape, [&](float x, float y) {
    float depth = -shape(x, y);
    // Full strength down to 0.6 pixels inside the hull and gone at 1.6, which draws a bright
    // contour over the faint fill.
    float edge = Clamp01(1.6f - depth);
    float t = Clamp01((y - 10.0f) / 44.0f);
    float fill = 0.30f - 0.10f * t;
    return Rgba{0.85f, 0.92f, 1.0f, Clamp01(fill + edge * 0.65f)};
  });
  // Panel lines: the cockpit and the wing roots.
  FillSdf(
      c, {0, 0, 64, 64},
      [&](float x, float y) {
        // The maximum intersects the circle's line with the hull, so nothing is drawn outside the
        // silhouette.
        return std::max(SdStroke(SdCircle(x, y, 44.0f, 32.0f, 4.0f), 1.0f), shape(x, y));
      },
      [](float, float) {
        return Rgba{1, 1, 1, 0.55f};
      });
  AddPng(out, "gfx\\fight_unit_sil.png", Downsample(c));
}

void GenerateLaser(DataSet& out) {
  // A bolt along row 15 whose head is at the right edge (the pivot (32, 15)); white, drawn
  // additively in the shot's colour.
  Canvas c = NewCanvas(32, 32, SS);
  FillSdf(
      c, {0, 0, 32, 32}, [](float, float) { return -1.0f; },
      [](float x, float y) {
        float dy = y - 15.0f;
        // The tail fades in over columns 1 to 22 and the front drops off from 29.5 to 32, keeping
        // the bolt within the picture.
        float along = Smoothstep(1.0f, 22.0f, x) * (1.0f - Smoothstep(29.5f, 32.0f, x));
        float core = std::exp(-dy * dy / 0.9f);
        float halo = std::exp(-dy * dy / 8.0f) * 0.45f;
        float head = std::exp(-((x - 27.0f) * (x - 27.0f) / 10.0f + dy * dy / 3.0f)) * 0.6f;
        float a = Clamp01((core + halo) * along + head);
        // Leaves out the halo, so the core and head are pure white while the halo sinks to 0.75
        // grey.
        float white = Clamp01(core * along + head);
        return Rgba{0.75f + 0.25f * white, 0.75f + 0.25f * white, 0.75f + 0.25f * white, a};
      });
  AddPng(out, "gfx\\laser.png", Downsample(c), PNG_EXACT);
}
}  // namespace

void GenerateMapMarks(const GenContext&, DataSet& out) {
  GenerateHexOutline(out);
  GenerateFog(out);
  GenerateArrow(out);
  GenerateMarker(out);
  GenerateSign(out);
  GenerateShine(out);
  GenerateStationAura(out);
  GenerateFighterSilhouette(out);
  GenerateLaser(out);
}

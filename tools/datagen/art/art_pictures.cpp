/*
 * Paints small framed space scenes (planet horizons, anomalies, a station, research subjects) and
 * packs them into JPEG sheets. A view function makes a canvas at SS samples per unit, lays down a
 * background, paints objects from back to front and returns the result of FinishPicture, which
 * shrinks it and adds the frame. The Generate functions then copy the finished views into their
 * slots on a black sheet and add it to the DataSet. Randomness comes from fixed seeds, offset by
 * the view's index where one function paints several views, so changing a seed or the order of
 * random draws changes the picture.
 */
#include "data/artlayout.h"
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 2;

// Space behind a small picture: a dim nebula and stars.
void SmallSky(Canvas& c, uint32_t seed, Rgba tint) {
  SpaceLook look;
  look.Seed = seed;
  look.Base = Hex(0x020308);
  look.BaseGlow = Hex(0x080C18);
  look.Layers[0] = {tint, 2.0f, 0.5f, 0.35f, seed + 1};
  look.LayerCount = 1;
  look.Dust = 0.3f;
  look.StarCount = 5000;
  look.BrightStars = 0.01f;
  PaintSpace(c, look, false);
}

// Picture finish: back to one pixel per unit, with a soft vignette, a dark outer line and a
// faint light inner line at the top left, as if set behind glass.
Canvas FinishPicture(const Canvas& big) {
  // Shrinking comes first, so the one-unit frame lines below fall on whole output pixels instead
  // of being averaged with their neighbours.
  Canvas c = Downsample(big);
  const float W = float(DesignWidth(c)), H = float(DesignHeight(c));
  Box b = {0, 0, W, H};
  PaintArea(c, b, [&](float x, float y) {
    float dx = std::min(x, W - x), dy = std::min(y, H - y);
    float edge = std::min(dx, dy);
    // The shade is 0.35 at the border, 0.175 at 7 units in and nothing from 14 units on. In the
    // outermost unit the line adds 0.7, which takes the sum above 1, so the clamp leaves a solid
    // black outline.
    float vig = 0.35f * (1.0f - Smoothstep(0.0f, 14.0f, edge));
    float line = edge < 1.0f ? 0.7f : 0.0f;
    return Rgba{0, 0, 0, Clamp01(vig + line)};
  });
  // Painted after the vignette so that it doesn't darken them. The left strip starts at y = 2
  // because the top strip already covers the corner at (1, 1), which would otherwise be lit twice.
  PaintArea(c, {1, 1, W - 1, 2}, [](float, float) { return Rgba{0.7f, 0.85f, 1.0f, 0.25f}; });
  PaintArea(c, {1, 2, 2, H - 1}, [](float, float) { return Rgba{0.7f, 0.85f, 1.0f, 0.18f}; });
  return c;
}

Canvas NewPicture() { return NewCanvas(MINIPIC_W, MINIPIC_H, SS); }

// One of the six surface views of a planet type: its horizon seen from orbit, in varied
// framings.
Canvas PlanetView(int type, int detail) {
  // `type` (0 desert, 1 lava, 2 water) indexes the parallel tables below and must stay within
  // 0..2; `detail` picks one of the six framings and must stay within 0..5.
  Canvas c = NewPicture();
  static const Rgba kSky[3] = {Hex(0x8A5A30), Hex(0x8A2010), Hex(0x2A58B0)};
  // The largest detail offset is 5 * 7 = 35, below the step of 100 between types, so the 18 views
  // get different seeds.
  uint32_t seed = 7000 + uint32_t(type) * 100 + uint32_t(detail) * 7;
  SmallSky(c, seed, kSky[type]);
  static const PlanetKind kKinds[3] = {PLANET_DESERT, PLANET_LAVA, PLANET_WATER};
  static const float kClouds[3] = {0.12f, 0.0f, 0.5f};
  static const Rgba kAir[3] = {Hex(0xFFC890, 0.7f), Hex(0xFF6030, 0.7f), Hex(0x7FC0FF, 0.9f)};
  PlanetLook look = Planet(kKinds[type], seed + 3, kClouds[type], kAir[type]);
  // Turns the globe further for each framing, so the views show different ground. The last one
  // gets 4.5, still short of a full turn of 2 pi.
  look.Rotation = float(detail) * 0.9f;
  // Framings: centre and radius of the planet relative to the 156 x 73 picture.
  struct Frame {
    float X, Y, R, Detail;
    Vec2 Light;
  };
  // Large globes have their centre far below the picture, so only the top of the disc shows as a
  // horizon: the first has its top at 250 - 210 = 40, leaving 33 of the 73 units for ground.
  // Framing 2 is the exception, a whole globe from y = 10 to 70.
  static const Frame kFrames[6] = {
      {78.0f, 250.0f, 210.0f, 3.0f, {-0.3f, -0.9f}}, {-60.0f, 230.0f, 250.0f, 3.5f, {0.6f, -0.7f}},
      {110.0f, 40.0f, 30.0f, 1.0f, {-0.7f, -0.5f}},  {230.0f, 260.0f, 260.0f, 3.5f, {-0.7f, -0.6f}},
      {78.0f, 480.0f, 450.0f, 5.0f, {0.2f, -1.0f}},  {60.0f, 70.0f, 70.0f, 1.6f, {-0.5f, -0.6f}},
  };
  const Frame& f = kFrames[detail];
  look.Detail = f.Detail;
  look.Light = f.Light;
  // Close views look at the globe's middle latitudes, not at a pole on the horizon.
  if (f.R > 100.0f) look.Tilt = -0.9f;
  // Only this framing has room for a second globe: the small one spans x = 31 to 49, the main one
  // 80 to 140.
  if (detail == 2) {
    PaintPlanet(c, {40.0f, 26.0f}, 9.0f, Planet(PLANET_BARREN, seed + 9, 0.0f, Hex(0xFFFFFF, 0.1f)));
  }
  PaintPlanet(c, {f.X, f.Y}, f.R, look);
  return FinishPicture(c);
}

// A derelict alien hull: a long dark ship broken in two, with dim green lights.
void PaintWreck(Canvas& c, Vec2 centre, float length, float angle, uint32_t seed) {
  // The outline is in fractions of the ship's length, with x along the hull and y across it. It
  // runs round the hull once, so new points must be inserted in that order.
  const Vec2 hull[] = {{-0.5f, 0.0f},  {-0.38f, -0.09f}, {-0.1f, -0.11f}, {0.05f, -0.2f}, {0.14f, -0.2f},
                       {0.2f, -0.1f},  {0.46f, -0.05f},  {0.5f, 0.0f},    {0.46f, 0.06f}, {0.2f, 0.1f},
                       {0.12f, 0.19f}, {0.04f, 0.19f},   {-0.1f, 0.11f},  {-0.38f, 0.09f}};
  std::vector<Vec2> pts;
  for (const Vec2& p : hull)
    pts.push_back(Rotate({centre.X + p.X * length, centre.Y + p.Y * length}, centre, angle));
  // The break: a jagged band across the hull removes a slice.
  Vec2 breakDir = Rotate({1.0f, 0.0f}, {0.0f, 0.0f}, angle);
  // `along` and `across` project a point onto the hull's axis and its perpendicular, giving signed
  // distances from the centre. Seams, break and shading use them and so turn with the ship.
  auto along = [&](float x, float y) { return (x - centre.X) * breakDir.X + (y - centre.Y) * breakDir.Y; };
  auto across = [&](float x, float y) { return -(x - centre.X) * breakDir.Y + (y - centre.Y) * breakDir.X; };
  // Negative inside the hull. `gap` is positive within 0.028 lengths of the break line, and taking
  // the maximum cuts that band out of the polygon. At length 130 the slice is about 7.3 units wide
  // and sits 10.4 units from the centre. The jag depends only on `across`, so both torn edges
  // shift together and the slice keeps its width.
  auto shape = [&](float x, float y) {
    float d = SdPolygon(x, y, pts);
    float jag = Noise(across(x, y) / length * 14.0f, 3.0f, seed) * length * 0.035f;
    float gap = length * 0.028f - std::fabs(along(x, y) + length * 0.08f + jag);
    return std::max(d, gap);
  };
  Box area = {centre.X - length, centre.Y - length, centre.X + length, centre.Y + length};
  FillSdf(c, area, shape, [&](float x, float y) {
    // The normal comes from the cut shape, not the plain polygon, so the torn edges catch light
    // too. The effect fades with depth and is gone 0.04 lengths inside the edge, 5.2 units at
    // length 130.
    Vec2 n = SdfNormal(shape, x, y);
    float depth = -shape(x, y);
    float lit = LightFacing(n) * Clamp01(1.0f - depth / (length * 0.04f));
    float grime = Fbm(x / length * 8.0f, y / length * 8.0f, 4, seed + 2) * 0.5f + 0.5f;
    Rgba col = Mix(Hex(0x5A625A), Hex(0x262C2C), grime);
    // Plating seams across the hull and a lengthwise spine.
    float seam = std::fabs(std::remainder(along(x, y), length * 0.085f));
    if (seam < 0.45f) col = Scaled(col, 0.6f);
    if (std::fabs(across(x, y)) < 0.5f) col = Scaled(col, 0.75f);
    // Across the hull it bulges: lighter towards the lit side.
    float bulge = -across(x, y) / (length * 0.2f) * (breakDir.X * -0.7f + breakDir.Y * 0.7f);
    col = Scaled(col, 0.85f + 0.3f * Clamp01(0.5f + bulge));
    // Edges facing the light blend towards a pale tone, and those facing away darken to as little
    // as 0.3. Deep inside, `lit` is 0 and the scale of 1 leaves the colour alone.
    if (lit > 0)
      col = Mix(col, Hex(0xC8D4C0), lit * 0.55f);
    else
      col = Scaled(col, 1.0f + lit * 0.7f);
    return col;
  });
  Rng rng = NewRng(seed + 5);
  for (int i = 0; i < 9; i++) {
    float t = NextRange(rng, -0.42f, 0.42f), s = NextRange(rng, -0.05f, 0.05f);
    Vec2 p = Rotate({centre.X + t * length, centre.Y + s * length}, centre, angle);
    // Drops lights that fall outside the hull, in the break or within half a unit of an edge, so
    // nine is the upper limit. The position is drawn before this test, so a dropped light doesn't
    // shift the random numbers of later ones.
    if (shape(p.X, p.Y) > -0.5f) continue;
    PaintStar(c, p.X, p.Y, 0.9f, Hex(0x7CFF9A, 0.9f), 0.0f);
  }
}

void PaintGasCloud(Canvas& c, Box area, uint32_t seed, float density, Rgba a, Rgba b) {
  PaintArea(
      c, area,
      [&](float x, float y) {
        // Works in 0..1 coordinates of the area, so the cloud stretches with its box.
        float u = (x - area.X0) / (area.X1 - area.X0), v = (y - area.Y0) / (area.Y1 - area.Y0);
        float wx = Fbm(u * 3.0f, v * 2.0f, 4, seed) * 0.5f;
        float n = Fbm(u * 2.5f + wx, v * 1.5f + wx, 6, seed + 1) * 0.5f + 0.5f;
        float n2 = Clamp01(n * 1.2f - 0.1f);
        // `density` sets how much of the noise shows: at 0.6, values below 0.4 stay empty; at
        // 0.85, only those below 0.15 do. The second factor fades the cloud from 0.3 to 0.8 of the
        // box away from its middle.
        float shape = Smoothstep(1.0f - density, 1.0f, n2) *
                      (1.0f - Smoothstep(0.3f, 0.8f, std::hypot(u - 0.5f, (v - 0.5f) * 1.3f)));
        float fil = Ridged(u * 5.0f + wx, v * 3.0f, 4, seed + 2);
        Rgba col = Mix(a, b, Clamp01(fil * 1.2f));
        return WithAlpha(col, Clamp01(shape * (0.8f + fil * 1.4f)));
      },
      BLEND_ADD);
}

// The space station: a slowly turning ring on spokes, a hub and two solar wings.
void PaintStation(Canvas& c, Vec2 ctr, float r) {
  // Wings and arms go first because the ring and then the hub are painted over their inner ends. A
  // wing starts 1.25 - 0.55 = 0.7 radii from the centre, exactly where its arm ends; change these
  // together.
  for (int side = -1; side <= 1; side += 2) {
    Box wing = {ctr.X + side * r * 1.25f - r * 0.55f, ctr.Y - r * 0.22f, ctr.X + side * r * 1.25f + r * 0.55f,
                ctr.Y + r * 0.22f};
    FillSdf(
        c, wing, [&](float x, float y) { return SdRoundBox(x, y, wing, 0.5f); },
        [&](float x, float y) {
          float gx = std::fabs(std::remainder(x - wing.X0, r * 0.18f)),
                gy = std::fabs(std::remainder(y - wing.Y0, r * 0.14f));
          float grid = std::min(gx, gy) < 0.5f ? 0.55f : 1.0f;
          Rgba col = Mix(Hex(0x2A4AA0), Hex(0x6A9AE0), Clamp01((ctr.Y + r * 0.22f - y) / (r * 0.44f)));
          return Scaled(col, grid);
        });
    // On the left side the far end has the smaller x, so min and max keep the box's edges in
    // order.
    Box arm = {std::min(ctr.X, ctr.X + side * r * 0.7f), ctr.Y - 1.0f,
               std::max(ctr.X, ctr.X + side * r * 0.7f), ctr.Y + 1.0f};
    FillSdf(
        c, arm, [&](float x, float y) { return SdRoundBox(x, y, arm, 0.5f); },
        [](float, float) { return Hex(0x8090A0); });
  }
  // Stretching y by 1.8 before measuring turns the circle into a flat ellipse, as if seen at a
  // slant. For r = 22 its midline reaches 22 units sideways but only 12.2 up and down.
  auto ringShape = [&](float x, float y) {
    float dx = x - ctr.X, dy = (y - ctr.Y) * 1.8f;
    return std::fabs(std::hypot(dx, dy) - r) - r * 0.12f;
  };
  Box area = {ctr.X - r * 1.3f, ctr.Y - r, ctr.X + r * 1.3f, ctr.Y + r};
  PanelLook metal = Face(Hex(0xB8C4D0), Hex(0x4A5668), r * 0.1f, 0.6f, Hex(0x000000, 0.6f), 0.5f);
  PaintPanel(c, area, ringShape, metal);
  for (int k = 0; k < 8; k++) {
    float a = k * PI / 4.0f + 0.2f;
    // Divides by the same 1.8 as `ringShape`, which keeps the lights on the ring's midline; the
    // two values must match.
    Vec2 p = {ctr.X + std::cos(a) * r, ctr.Y + std::sin(a) * r / 1.8f};
    PaintStar(c, p.X, p.Y, 0.8f, Hex(0xFFE8A0, 0.9f), 0.0f);
  }
  auto hub = [&](float x, float y) { return SdCircle(x, y, ctr.X, ctr.Y, r * 0.3f); };
  PaintPanel(c, area, hub, metal);
  PaintStar(c, ctr.X, ctr.Y - r * 0.1f, 1.2f, Hex(0x8FF0FF), 0.6f);
}

// `kind` runs from 0 to 5: the remainder by 3 picks the subject, and the first three are the large
// versions. Kind 4, for example, is the small gas cloud.
Canvas AnomalyView(int kind) {
  Canvas c = NewPicture();
  uint32_t seed = 8100 + uint32_t(kind) * 31;
  SmallSky(c, seed, kind % 3 == 1 ? Hex(0x6A30A0) : Hex(0x203A70));
  Rng rng = NewRng(seed + 7);
  bool big = kind < 3;
  switch (kind % 3) {
    case 0: {  // asteroid field
      int n = big ? 26 : 16;
      for (int i = 0; i < n; i++) {
        float r = big ? NextRange(rng, 3.0f, 16.0f) : NextRange(rng, 2.0f, 8.0f);
        // The range goes 5 units past the picture on each side, so some rocks are cut off by the
        // frame.
        Vec2 p = {NextRange(rng, -5.0f, 161.0f), NextRange(rng, -5.0f, 78.0f)};
        PaintAsteroid(c, p, r, seed + 20 + uint32_t(i), Mix(Hex(0x8A7A6C), Hex(0x6C7280), Next01(rng)));
      }
      break;
    }
    case 1:  // gas cloud
      // The box reaches 10 units beyond the picture because the cloud hasn't fully faded at the
      // middle of its sides; the cut falls out of view.
      PaintGasCloud(c, {-10, -10, 166, 83}, seed + 3, big ? 0.85f : 0.6f, Hex(0xC040E0, big ? 1.0f : 0.75f),
                    Hex(0x40E0C0, big ? 1.0f : 0.75f));
      if (big) PaintGasCloud(c, {10, 0, 150, 73}, seed + 5, 0.6f, Hex(0xFF70C0, 0.6f), Hex(0x80A0FF, 0.6f));
      if (big) {
        PaintStar(c, 60.0f, 30.0f, 1.6f, Hex(0xE0B0FF), 1.0f);
        PaintStar(c, 112.0f, 48.0f, 1.2f, Hex(0xB0FFF0), 0.8f);
      }
      break;
    case 2:  // alien wreck
      if (big) {
        PaintWreck(c, {82.0f, 38.0f}, 130.0f, 0.25f, seed + 3);
      } else {
        PaintWreck(c, {70.0f, 40.0f}, 58.0f, -0.5f, seed + 3);
      }
      for (int i = 0; i < (big ? 10 : 6); i++) {
        Vec2 p = {NextRange(rng, 5.0f, 150.0f), NextRange(rng, 5.0f, 68.0f)};
        PaintAsteroid(c, p, NextRange(rng, 1.0f, 3.0f), seed + 40 + uint32_t(i), Hex(0x707868));
      }
      break;
  }
  return FinishPicture(c);
}

Canvas StationView() {
  Canvas c = NewPicture();
  SmallSky(c, 8500, Hex(0x2050A0));
  // The globe's top is at 260 - 220 = 40, but below the station, at x = 92, its edge has dropped
  // to about 46. The ring's lowest point is near 45.7, so it hangs just above the horizon.
  PaintPlanet(c, {40.0f, 260.0f}, 220.0f, Planet(PLANET_WATER, 8501, 0.5f, Hex(0x7FB8FF, 0.6f), 3.0f));
  PaintStation(c, {92.0f, 32.0f}, 22.0f);
  return FinishPicture(c);
}
}  // namespace

void GenerateMinipics(const GenContext&, DataSet& out) {
  Canvas sheet = NewCanvas(512, 512);
  // JPEG has no transparency, so the space between pictures needs a colour of its own.
  Fill(sheet, Hex(0x000000));
  for (int type = 0; type < 3; type++) {
    for (int d = 0; d < 6; d++) {
      ArtRect r = MinipicRect(type, d);
      CopyInto(sheet, PlanetView(type, d), r.Left, r.Top);
    }
  }
  AddJpeg(out, "gfx\\minipics.jpg", sheet, 93);
}

void GenerateAnomalyMinipics(const GenContext&, DataSet& out) {
  Canvas sheet = NewCanvas(512, 512);
  Fill(sheet, Hex(0x000000));
  CopyInto(sheet, StationView(), MINIPIC_STATION.Left, MINIPIC_STATION.Top);
  for (int kind = 0; kind < 6; kind++) {
    ArtRect r = AnomalyMinipicRect(kind);
    CopyInto(sheet, AnomalyView(kind), r.Left, r.Top);
  }
  AddJpeg(out, "gfx\\minipics_anomalies.jpg", sheet, 93);
}

namespace {
const int SCI_W = 155, SCI_H = 72;

Canvas ScienceEnvironment() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  SmallSky(c, 9001, Hex(0x20A060));
  PaintPlanet(c, {60.0f, 120.0f}, 80.0f,
              Planet(PLANET_WATER, 9002, 0.35f, Hex(0x90FFC0, 0.8f), 2.5f, {0.7f, -0.5f}));
  // A dome city on the horizon, glowing.
  Box dome = {88.0f, 52.0f, 112.0f, 76.0f};
  // The fill is only 0.5 to 0.3 opaque, so the planet painted before it shows through. The
  // gradient runs from the dome's top at y = 53 to its centre at 64 and is constant below.
  FillSdf(
      c, dome, [](float x, float y) { return SdCircle(x, y, 100.0f, 64.0f, 11.0f); },
      [](float, float y) {
        return Mix(Hex(0xB0FFE0, 0.5f), Hex(0x30A080, 0.3f), Clamp01((y - 53.0f) / 11.0f));
      });
  PaintStar(c, 100.0f, 58.0f, 2.0f, Hex(0xC0FFE0), 0.7f);
  return FinishPicture(c);
}

Canvas ScienceIndustry() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  SmallSky(c, 9011, Hex(0xA06020));
  PaintPlanet(c, {78.0f, 300.0f}, 250.0f, Planet(PLANET_DESERT, 9012, 0.3f, Hex(0x7FB8FF, 0.6f), 3.0f));
  // A shipyard truss with a hull inside.
  const float x0 = 30.0f, x1 = 132.0f, y0 = 16.0f, y1 = 44.0f;
  // Distance to the nearest bar, less half a bar's width. The 102 units between x0 and x1 divide
  // into eight bays of 12.75, giving nine posts; the inner test leaves out a diagonal after the
  // last post.
  auto truss = [&](float x, float y) {
    float d = std::min(SdSegment(x, y, {x0, y0}, {x1, y0}), SdSegment(x, y, {x0, y1}, {x1, y1}));
    for (float t = x0; t <= x1; t += 12.75f) {
      d = std::min(d, SdSegment(x, y, {t, y0}, {t, y1}));
      if (t + 12.75f <= x1 + 0.1f) d = std::min(d, SdSegment(x, y, {t, y0}, {t + 12.75f, y1}));
    }
    return d - 0.6f;
  };
  // The ship goes before the truss so that the bars pass in front of it.
  PaintShip(c, {80.0f, 30.0f}, 70.0f, 0.0f, Hex(0xA8B4C0), Hex(0x000000, 0.0f));
  FillSdf(c, {x0 - 2, y0 - 2, x1 + 2, y1 + 2}, truss,
          [](float, float y) { return Mix(Hex(0xD8E0E8), Hex(0x5A6878), Clamp01((y - 16.0f) / 28.0f)); });
  Rng rng = NewRng(9013);
  for (int i = 0; i < 7; i++)
    PaintStar(c, NextRange(rng, x0, x1), NextRange(rng, y0, y1), 1.0f, Hex(0xFFC060), 0.8f);
  return FinishPicture(c);
}

Canvas SciencePropulsion() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  Fill(c, Hex(0x02040A));
  // Stars stretched into streaks by the speed.
  Rng rng = NewRng(9021);
  for (int i = 0; i < 90; i++) {
    float y = NextRange(rng, 0.0f, 72.0f), x = NextRange(rng, -20.0f, 160.0f),
          len = NextRange(rng, 6.0f, 30.0f);
    float a = NextRange(rng, 0.2f, 0.8f);
    Box b = {x, y - 1.0f, x + len, y + 1.0f};
    FillSdf(
        c, b,
        [&](float px, float py) {
          return SdSegment(px, py, {x, y}, {x + len, y}) - 0.4f;
        },
        [&](float px, float) {
          // A streak is invisible at its left end and reaches strength `a` at its right end, so it
          // seems to trail behind something moving right.
          return Rgba{0.7f, 0.85f, 1.0f, a * Clamp01((px - x) / len)};
        },
        BLEND_ADD);
  }
  // The engine trail and the ship.
  PaintArea(
      c, {0, 20, 110, 52},
      [](float x, float y) {
        float dy = y - 36.0f;
        // The trail is narrow and bright at the ship and widens as it fades: 1.5 at x = 110, 8.1
        // at x = 0, where its opacity is also 0.
        float w = 1.5f + (110.0f - x) * 0.06f;
        float a = std::exp(-dy * dy / (w * w)) * Clamp01(x / 110.0f);
        return Rgba{0.45f, 0.8f, 1.0f, a};
      },
      BLEND_ADD);
  PaintShip(c, {118.0f, 36.0f}, 40.0f, 0.0f, Hex(0xB0C0D0), Hex(0x9FE8FF));
  return FinishPicture(c);
}

Canvas ScienceResearch() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  SmallSky(c, 9031, Hex(0x3060C0));
  const Vec2 ctr = {78.0f, 36.0f};
  for (int k = 0; k < 3; k++) {
    float ang = k * PI / 3.0f;
    // Turns the point back by the orbit's angle and stretches y by 3.2, so a circle test of radius
    // 30 yields an ellipse 30 by about 9.4. The stretch also thins the line, from 1.6 units wide
    // at the long ends to 0.5 at the flat sides.
    auto orbit = [&](float x, float y) {
      Vec2 p = Rotate({x, y}, ctr, -ang);
      float dx = p.X - ctr.X, dy = (p.Y - ctr.Y) * 3.2f;
      return std::fabs(std::hypot(dx, dy) - 30.0f) / 1.6f - 0.5f;
    };
    Box area = {ctr.X - 34, ctr.Y - 34, ctr.X + 34, ctr.Y + 34};
    Glow(c, area, orbit, 1.5f, WithAlpha(CYAN, 0.5f));
    FillSdf(c, area, orbit, [](float, float) { return Hex(0xCFF6FF); });
    // Uses the same radii and angle as `orbit`, so the dot lies on its line; adding k puts it at a
    // different place on each orbit.
    Vec2 e =
        Rotate({ctr.X + 30.0f * std::cos(1.1f + k), ctr.Y + 30.0f / 3.2f * std::sin(1.1f + k)}, ctr, ang);
    PaintStar(c, e.X, e.Y, 2.2f, Hex(0xFFFFFF), 0.5f);
  }
  // The constant -1 counts the whole box as inside, leaving the shape to the colour function. At
  // the box's edge, 20 units out, the glow is below 0.01, so no border shows.
  FillSdf(
      c, {ctr.X - 20, ctr.Y - 20, ctr.X + 20, ctr.Y + 20}, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float r = std::hypot(x - ctr.X, y - ctr.Y);
        return Rgba{0.6f, 0.9f, 1.0f, Clamp01(std::exp(-r / 4.0f) * 1.2f)};
      },
      BLEND_ADD);
  return FinishPicture(c);
}

Canvas ScienceWarfare() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  SmallSky(c, 9041, Hex(0xA02020));
  PaintShip(c, {34.0f, 44.0f}, 34.0f, 0.25f, Hex(0xA0B0C0), Hex(0x6FD8FF));
  PaintShip(c, {124.0f, 26.0f}, 30.0f, PI + 0.25f, Hex(0xC0A090), Hex(0xFF9060));
  // The ends may come in any order, as min and max build the box. Opacity is a thin core plus a
  // wide weak glow: above 1 on the line itself, hence the clamp, and about 0.06 at the 4-unit
  // margin.
  auto beam = [&](Vec2 a, Vec2 b, Rgba col) {
    Box area = {std::min(a.X, b.X) - 4, std::min(a.Y, b.Y) - 4, std::max(a.X, b.X) + 4,
                std::max(a.Y, b.Y) + 4};
    FillSdf(
        c, area, [](float, float) { return -1.0f; },
        [&](float x, float y) {
          float d = SdSegment(x, y, a, b);
          return WithAlpha(col, Clamp01(std::exp(-d * d / 1.2f) + std::exp(-d / 2.5f) * 0.3f));
        },
        BLEND_ADD);
  };
  beam({52.0f, 40.0f}, {104.0f, 28.0f}, Hex(0x60E0FF));
  beam({106.0f, 32.0f}, {70.0f, 52.0f}, Hex(0xFF7040));
  // An explosion where a shot hit.
  FillSdf(
      c, {90, 10, 130, 45}, [](float, float) { return -1.0f; },
      [](float x, float y) {
        float r = std::hypot(x - 108.0f, y - 27.0f);
        float n = Fbm(x * 0.3f, y * 0.3f, 3, 9042) * 0.5f + 0.5f;
        return Rgba{1.0f, 0.6f + 0.4f * std::exp(-r / 3.0f), 0.25f,
                    Clamp01(std::exp(-r / 5.0f) * (0.8f + n))};
      },
      BLEND_ADD);
  return FinishPicture(c);
}

Canvas ScienceEmpire() {
  Canvas c = NewCanvas(SCI_W, SCI_H, SS);
  SmallSky(c, 9051, Hex(0x3040A0));
  Rng rng = NewRng(9052);
  std::vector<Vec2> nodes = {{78.0f, 36.0f}};
  for (int i = 0; i < 9; i++) nodes.push_back({NextRange(rng, 12.0f, 144.0f), NextRange(rng, 10.0f, 62.0f)});
  // Starts at 1 because node 0 has no earlier node to link to. Node 1 therefore always joins node
  // 0, and ten nodes get nine lanes.
  for (size_t i = 1; i < nodes.size(); i++) {
    // Each node links to its nearest earlier node, making a tree of lanes from the capital.
    size_t best = 0;
    for (size_t j = 0; j < i; j++) {
      if (std::hypot(nodes[j].X - nodes[i].X, nodes[j].Y - nodes[i].Y) <
          std::hypot(nodes[best].X - nodes[i].X, nodes[best].Y - nodes[i].Y))
        best = j;
    }
    Vec2 a = nodes[i], b = nodes[best];
    Box area = {std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3, std::max(a.X, b.X) + 3,
                std::max(a.Y, b.Y) + 3};
    FillSdf(
        c, area, [&](float x, float y) { return SdSegment(x, y, a, b) - 0.45f; },
        [](float, float) { return Hex(0x8FD8FF, 0.7f); });
  }
  // Stars come after all the lanes so that they cover the line ends.
  for (size_t i = 0; i < nodes.size(); i++) {
    PaintStar(c, nodes[i].X, nodes[i].Y, i == 0 ? 2.6f : 1.5f, i == 0 ? Hex(0xFFE0A0) : Hex(0xBFE8FF),
              i == 0 ? 1.2f : 0.3f);
  }
  return FinishPicture(c);
}

// A research sheet: three pictures at (2, 2), (2, 77) and (2, 152) on black.
void AddScienceSheet(DataSet& out, const char* name, std::initializer_list<Canvas> pictures) {
  Canvas sheet = NewCanvas(256, 256);
  Fill(sheet, Hex(0x000000));
  int top = 2;
  for (const Canvas& picture : pictures) {
    CopyInto(sheet, picture, 2, top);
    // A picture is 72 high, so a step of 75 leaves 3 black rows between them. The third ends at
    // 152 + 72 = 224; a fourth would run past the 256 rows of the sheet.
    top += 75;
  }
  AddJpeg(out, name, sheet, 93);
}
}  // namespace

// The order within each list is the order of the slots from top to bottom, so swapping two entries
// swaps their places on the sheet.
void GenerateSciencePictures(const GenContext&, DataSet& out) {
  // _01 holds the research-trait picture, warfare and empire; _02 environment, industry,
  // propulsion.
  AddScienceSheet(out, "gfx\\science_minipic_01.jpg", {ScienceResearch(), ScienceWarfare(), ScienceEmpire()});
  AddScienceSheet(out, "gfx\\science_minipic_02.jpg",
                  {ScienceEnvironment(), ScienceIndustry(), SciencePropulsion()});
}

// The portrait backgrounds: a landscape of each planet type (desert, lava, water) behind the
// race portraits. The portrait covers the middle, so the skies and horizons carry the picture.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const float W = 256.0f;

// A range of hills or dunes: its top at a column, in picture units (y grows downwards).
float RidgeTop(float x, float base, float amplitude, float frequency, uint32_t seed, bool sharp) {
  float n = sharp ? Ridged(x * frequency, 0.5f, 4, seed) * 2.0f - 1.0f : Fbm(x * frequency, 0.5f, 2, seed);
  return base - amplitude * n;
}

// Fills everything below a ridge with a colour lit from the left on its slopes, fading to `haze`
// with distance (0 near .. 1 far).
void PaintRidge(Canvas& c, float base, float amplitude, float frequency, uint32_t seed, bool sharp, Rgba lit,
                Rgba shade, Rgba haze, float distance) {
  PaintArea(c, {0, 0, W, W}, [&](float x, float y) {
    float top = RidgeTop(x, base, amplitude, frequency, seed, sharp);
    if (y < top - 1.0f) return Rgba{0, 0, 0, 0};
    float slope = RidgeTop(x + 1.5f, base, amplitude, frequency, seed, sharp) -
                  RidgeTop(x - 1.5f, base, amplitude, frequency, seed, sharp);
    float light = Smoothstep(-2.5f, 2.5f, slope);  // rising to the right faces the light on the left
    float depth = Clamp01((y - top) / 40.0f);
    Rgba col = Mix(Mix(shade, lit, light), shade, depth * 0.6f);
    col = Mix(col, haze, distance);
    return WithAlpha(col, Clamp01(y - top + 1.0f));
  });
}

Rgba SkyGradient(float y, Rgba top, Rgba horizon, float horizonY) {
  return Mix(top, horizon, Smoothstep(0.0f, horizonY, y));
}

// Wisps of cloud across the sky.
void PaintClouds(Canvas& c, float y0, float y1, Rgba colour, float cover, uint32_t seed) {
  PaintArea(c, {0, y0, W, y1}, [&](float x, float y) {
    float n = Fbm(x * 0.012f, y * 0.05f, 5, seed) * 0.5f + 0.5f;
    float k = Smoothstep(1.0f - cover, 1.0f, n) * Smoothstep(y0, y0 + 10.0f, y) *
              (1.0f - Smoothstep(y1 - 10.0f, y1, y));
    return WithAlpha(colour, k * colour.A);
  });
}

Canvas DesertScene() {
  Canvas c = NewCanvas(256, 256, 2);
  PaintArea(c, {0, 0, W, W},
            [](float, float y) { return SkyGradient(y, Hex(0x3A2A5A), Hex(0xF0B870), 150.0f); });
  PaintStars(c, 900, 0.0f, 20101, false);
  PaintArea(c, {0, 0, W, W},
            [](float, float y) { return WithAlpha(Hex(0xF0B870), Smoothstep(40.0f, 150.0f, y)); });
  // A ringed giant and a small moon in the sky.
  PaintPlanet(c, {206.0f, 52.0f}, 30.0f,
              Planet(PLANET_GAS, 20102, 0.0f, Hex(0xFFD0A0, 0.4f), 1.0f, {-0.8f, 0.2f}));
  FillSdf(
      c, {150, 30, 256, 80},
      [](float x, float y) {
        float d = SdEllipse(x, y, 206.0f, 54.0f, 50.0f, 9.0f);
        float hole = SdEllipse(x, y, 206.0f, 54.0f, 38.0f, 6.0f);
        float ring = std::max(d, -hole);
        // The ring passes behind the planet above its middle.
        bool behind = y < 54.0f && std::hypot(x - 206.0f, y - 52.0f) < 30.0f;
        return behind ? 1.0f : ring;
      },
      [](float x, float) { return WithAlpha(Hex(0xE8C8A0), 0.55f + 0.3f * std::sin(x * 0.4f)); });
  PaintPlanet(c, {40.0f, 40.0f}, 9.0f,
              Planet(PLANET_BARREN, 20103, 0.0f, Hex(0xFFFFFF, 0.1f), 1.0f, {0.8f, 0.3f}));
  PaintClouds(c, 90, 150, Hex(0xFFE0B0, 0.35f), 0.45f, 20104);
  // Mesas far away, then dunes nearer and nearer.
  PaintRidge(c, 160.0f, 14.0f, 0.02f, 20105, true, Hex(0xC88A5A), Hex(0x8A5A48), Hex(0xE8B080), 0.55f);
  PaintRidge(c, 182.0f, 12.0f, 0.015f, 20106, false, Hex(0xE8B06A), Hex(0xA0643A), Hex(0xF0C080), 0.3f);
  PaintRidge(c, 206.0f, 16.0f, 0.012f, 20107, false, Hex(0xF0C07A), Hex(0x9A5A30), Hex(0xF0C080), 0.12f);
  PaintRidge(c, 232.0f, 18.0f, 0.01f, 20108, false, Hex(0xF8CC88), Hex(0x8A4E28), Hex(0xF0C080), 0.0f);
  return Downsample(c);
}

Canvas LavaScene() {
  Canvas c = NewCanvas(256, 256, 2);
  PaintArea(c, {0, 0, W, W},
            [](float, float y) { return SkyGradient(y, Hex(0x120608), Hex(0xA0300C), 170.0f); });
  PaintStars(c, 500, 0.0f, 20201, false);
  // Ash clouds lit from below.
  PaintArea(c, {0, 0, W, 170}, [](float x, float y) {
    float n = Fbm(x * 0.01f, y * 0.025f, 5, 20202) * 0.5f + 0.5f;
    float k = Smoothstep(0.4f, 0.8f, n);
    Rgba col = Mix(Hex(0x2A1414), Hex(0xC04A18), Smoothstep(60.0f, 170.0f, y) * n);
    return WithAlpha(col, k * 0.85f);
  });
  // A volcano erupting on the horizon.
  PaintRidge(c, 170.0f, 10.0f, 0.02f, 20203, true, Hex(0x3A1A14), Hex(0x1A0A08), Hex(0x6A2010), 0.35f);
  const Vec2 cone[4] = {{126, 210}, {186, 96}, {202, 96}, {270, 210}};
  FillSdf(
      c, {120, 90, 256, 210}, [&](float x, float y) { return SdPolygon(x, y, cone, 4); },
      [](float x, float y) {
        float lava = std::exp(-std::pow((x - 194.0f + (y - 96.0f) * 0.15f) / 3.0f, 2.0f)) *
                     Smoothstep(96.0f, 110.0f, y);
        return Mix(Mix(Hex(0x2A120E), Hex(0x120806), Clamp01((x - 170.0f) / 50.0f)), Hex(0xFF8A20), lava);
      });
  PaintRays(c, {194.0f, 94.0f}, 90.0f, 9, Hex(0xFF7A30, 0.35f), 20204);
  FillSdf(
      c, {110, 10, 256, 180}, [](float, float) { return -1.0f; },
      [](float x, float y) {
        float r = std::hypot(x - 194.0f, (y - 96.0f) * 1.4f);
        float plume = Fbm(x * 0.05f, y * 0.05f, 4, 20205) * 0.5f + 0.5f;
        float fade = 1.0f - Smoothstep(40.0f, 70.0f, r);
        return WithAlpha(Mix(Hex(0xFFD070), Hex(0xFF4010), Clamp01(r / 30.0f)),
                         Clamp01(std::exp(-r / 14.0f) * (0.6f + plume) * fade));
      },
      BLEND_ADD);
  // Dark rock nearer, cut by glowing rivers.
  PaintRidge(c, 196.0f, 14.0f, 0.015f, 20206, true, Hex(0x3A2018), Hex(0x140A08), Hex(0x4A1A10), 0.15f);
  PaintRidge(c, 226.0f, 16.0f, 0.012f, 20207, false, Hex(0x2E1A14), Hex(0x0E0806), Hex(0x4A1A10), 0.0f);
  PaintArea(
      c, {0, 196, W, W},
      [](float x, float y) {
        // Cracks in the near rock, wider towards the viewer.
        float crack = CellBorder(x * 0.014f + Fbm(x * 0.02f, y * 0.02f, 2, 20209) * 0.2f, y * 0.035f, 20208);
        float width = 0.03f + (y - 210.0f) * 0.0015f;
        float k = (1.0f - Smoothstep(width * 0.3f, width, crack)) + std::exp(-crack / (width * 2.0f)) * 0.25f;
        float top = RidgeTop(x, 226.0f, 16.0f, 0.012f, 20207, false);
        return WithAlpha(Mix(Hex(0xFF4A10), Hex(0xFFE080), 1.0f - Smoothstep(0.0f, width, crack)),
                         Clamp01(k) * Smoothstep(top + 2.0f, top + 8.0f, y));
      },
      BLEND_ADD);
  Bloom(c, 0.45f, 8.0f, 0.6f);
  return Downsample(c);
}

Canvas WaterScene() {
  Canvas c = NewCanvas(256, 256, 2);
  const float horizon = 170.0f;
  PaintArea(c, {0, 0, W, W},
            [&](float, float y) { return SkyGradient(y, Hex(0x1A4A9A), Hex(0xB8E0F8), horizon); });
  PaintPlanet(c, {52.0f, 46.0f}, 18.0f,
              Planet(PLANET_BARREN, 20301, 0.0f, Hex(0xFFFFFF, 0.15f), 1.0f, {0.8f, -0.2f}));
  PaintArea(c, {0, 0, W, W},
            [&](float, float y) { return WithAlpha(Hex(0xB8E0F8), Smoothstep(20.0f, 90.0f, y) * 0.55f); });
  PaintClouds(c, 40, 160, Hex(0xFFFFFF, 0.85f), 0.5f, 20302);
  // Distant islands, the sea with glints, a rocky shore in front.
  PaintRidge(c, horizon - 2.0f, 10.0f, 0.03f, 20303, true, Hex(0x5A8A70), Hex(0x2A5A50), Hex(0x9AC8E0), 0.5f);
  PaintArea(c, {0, horizon, W, W}, [&](float x, float y) {
    float t = Clamp01((y - horizon) / (W - horizon));
    Rgba sea = Mix(Hex(0x4A90C0), Hex(0x0A3A6A), t);
    float wave = Fbm(x * 0.05f / (0.2f + t), y * 0.4f / (0.2f + t), 3, 20304);
    sea = Scaled(sea, 0.9f + 0.25f * wave);
    float glint =
        std::exp(-std::pow((x - 60.0f) / (18.0f + t * 30.0f), 2.0f)) * Smoothstep(0.2f, 0.6f, wave + 0.2f);
    return Mix(sea, WHITE, glint * 0.6f * (1.0f - t));
  });
  PaintRidge(c, 238.0f, 18.0f, 0.012f, 20305, false, Hex(0x4A6A3A), Hex(0x1A2A1E), Hex(0x6A90A8), 0.0f);
  return Downsample(c);
}
}  // namespace

void GeneratePortraitBackgrounds(const GenContext&, DataSet& out) {
  AddJpeg(out, "gfx\\races\\smallportraitbackground_desert.jpg", DesertScene(), 92);
  AddJpeg(out, "gfx\\races\\smallportraitbackground_lava.jpg", LavaScene(), 92);
  AddJpeg(out, "gfx\\races\\smallportraitbackground_water.jpg", WaterScene(), 92);
}

// The particle images: debris (sixteen 16 x 16 frames, four per row), flames and flashes (four
// 128 x 128 frames, two per row), a smoke puff and a shock wave (whole pictures). All are
// white or grey: the particle systems colour them as they age, and most draw additively.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
// Metal shards lit from the top left, one per 16 x 16 cell about its centre (the pivot (8, 8)).
void GenerateDebris(DataSet& out) {
  Canvas c = NewCanvas(64, 64, 4);
  Rng rng = NewRng(22001);
  for (int frame = 0; frame < 16; frame++) {
    Vec2 ctr = {float(frame % 4) * 16.0f + 8.0f, float(frame / 4) * 16.0f + 8.0f};
    int corners = 4 + int(NextU(rng) % 3);
    float turn = NextRange(rng, 0.0f, 2.0f * PI);
    float size = NextRange(rng, 5.0f, 7.0f);
    std::vector<Vec2> shard;
    for (int i = 0; i < corners; i++) {
      float a = turn + float(i) * 2.0f * PI / float(corners) + NextRange(rng, -0.35f, 0.35f);
      float r = size * NextRange(rng, 0.6f, 1.0f);
      shard.push_back({ctr.X + std::cos(a) * r, ctr.Y + std::sin(a) * r * NextRange(rng, 0.65f, 1.0f)});
    }
    Box cell = {ctr.X - 8.0f, ctr.Y - 8.0f, ctr.X + 8.0f, ctr.Y + 8.0f};
    float tone = NextRange(rng, 0.6f, 0.85f);
    bool hot = frame % 3 == 0;  // some glow at their torn edges
    SolidLook look = Solid(1.2f, 0.7f, 20.0f, 0.5f);
    look.Ambient = 0.4f;
    look.OutlineColour = Hex(0x101010, 0.9f);
    PaintSolid(
        c, Inset(cell, 0.5f), [&](float x, float y) { return SdPolygon(x, y, shard); },
        [&](float x, float y) {
          float seam =
              std::fabs(std::remainder((x - ctr.X) * 0.7f + (y - ctr.Y) * 0.5f, 3.0f)) < 0.35f ? 0.7f : 1.0f;
          float edge = -SdPolygon(x, y, shard);
          float k = tone * seam;
          if (hot) k = Lerp(1.0f, k, Smoothstep(0.0f, 1.2f, edge));
          return Rgba{k, k, k, 1.0f};
        },
        look);
  }
  AddPng(out, "gfx\\particles\\debris_small.png", Downsample(c), PNG_EXACT);
}

// A turbulent ball of fire: a bright core, licking tongues, fading edges; `seed` varies it.
float FlameDensity(float dx, float dy, uint32_t seed) {
  float r = std::hypot(dx, dy);
  float a = std::atan2(dy, dx);
  float warp = Fbm(dx * 2.5f, dy * 2.5f, 3, seed) * 0.35f;
  float tongues =
      Fbm(std::cos(a) * 1.8f + 7.0f, std::sin(a) * 1.8f + r * 2.5f - 1.0f, 4, seed + 1) * 0.5f + 0.5f;
  float edge = 0.55f + 0.4f * tongues + warp;
  float body = 1.0f - Smoothstep(edge * 0.45f, edge, r);
  float detail = Fbm(dx * 6.0f + warp * 3.0f, dy * 6.0f, 4, seed + 2) * 0.5f + 0.5f;
  return Clamp01(body * (0.55f + 0.6f * detail));
}

void GenerateFlames(DataSet& out, const char* name, bool flash) {
  Canvas c = NewCanvas(256, 256, 1);
  for (int frame = 0; frame < 4; frame++) {
    Vec2 ctr = {float(frame % 2) * 128.0f + 64.0f, float(frame / 2) * 128.0f + 64.0f};
    uint32_t seed = (flash ? 22200u : 22100u) + uint32_t(frame) * 11u;
    Rng rng = NewRng(seed + 5);
    int rays = 4 + frame * 2;
    float turn = NextRange(rng, 0.0f, PI);
    PaintArea(c, {ctr.X - 64.0f, ctr.Y - 64.0f, ctr.X + 64.0f, ctr.Y + 64.0f}, [&](float x, float y) {
      float dx = (x - ctr.X) / 58.0f, dy = (y - ctr.Y) / 58.0f;
      float r = std::hypot(dx, dy);
      float fade = 1.0f - Smoothstep(0.85f, 1.05f, r);  // nothing reaches the cell's edge
      if (!flash) {
        float d = FlameDensity(dx, dy, seed) * fade;
        float heat = Clamp01(d * 1.3f) * (1.0f - Smoothstep(0.0f, 0.7f, r) * 0.5f);
        float grey = 0.45f + 0.55f * heat;
        return Rgba{grey, grey, grey, Clamp01(d * 1.1f)};
      }
      // A flash: a hot core, a halo and thin rays.
      float a = std::atan2(dy, dx);
      float spikes =
          std::pow(std::fabs(std::cos((a + turn) * float(rays) * 0.5f)), 24.0f) * std::exp(-r * 2.4f);
      float core = std::exp(-r * r * 30.0f);
      float halo = std::exp(-r * 4.0f) * 0.6f;
      float v = Clamp01((core + halo + spikes * 0.8f) * fade);
      return Rgba{1.0f, 1.0f, 1.0f, v};
    });
  }
  AddPng(out, std::string("gfx\\particles\\") + name, c, PNG_EXACT);
}

// A billowing puff of smoke, lit from the top left.
void GenerateSmoke(DataSet& out) {
  Canvas c = NewCanvas(128, 128, 1);
  PaintArea(c, {0, 0, 128, 128}, [](float x, float y) {
    float dx = (x - 64.0f) / 56.0f, dy = (y - 64.0f) / 56.0f;
    float r = std::hypot(dx, dy);
    float lumps = Fbm(dx * 2.2f, dy * 2.2f, 3, 22301) * 0.5f + 0.5f;
    float edge = 0.7f + 0.35f * lumps;
    float dens = (1.0f - Smoothstep(edge * 0.35f, edge, r)) * (1.0f - Smoothstep(0.9f, 1.1f, r));
    // Light: the lumps facing the top left are brighter.
    float gx = Fbm(dx * 2.2f + 0.08f, dy * 2.2f, 3, 22301) - Fbm(dx * 2.2f - 0.08f, dy * 2.2f, 3, 22301);
    float gy = Fbm(dx * 2.2f, dy * 2.2f + 0.08f, 3, 22301) - Fbm(dx * 2.2f, dy * 2.2f - 0.08f, 3, 22301);
    float lit = Clamp01(0.55f - (dx + dy) * 0.3f + (gx + gy) * 1.5f);
    float grey = 0.45f + 0.5f * lit;
    return Rgba{grey, grey, grey, Clamp01(dens * (0.5f + 0.6f * lumps))};
  });
  AddPng(out, "gfx\\particles\\smoke.png", c, PNG_EXACT);
}

// An expanding ring: a sharp bright front with a soft glow trailing inwards.
void GenerateShockwave(DataSet& out) {
  Canvas c = NewCanvas(128, 128, 2);
  PaintArea(c, {0, 0, 128, 128}, [](float x, float y) {
    float dx = x - 64.0f, dy = y - 64.0f;
    float r = std::hypot(dx, dy);
    float a = std::atan2(dy, dx);
    float wobble = Fbm(std::cos(a) * 3.0f, std::sin(a) * 3.0f, 3, 22401) * 1.5f;
    float front = 56.0f + wobble;
    float d = r - front;
    float edge = std::exp(-d * d / 2.5f);
    float trail = d < 0.0f ? std::exp(d / 9.0f) * 0.45f : 0.0f;
    float streaks = 0.75f + 0.25f * (Fbm(std::cos(a) * 8.0f, std::sin(a) * 8.0f, 3, 22402) * 0.5f + 0.5f);
    return Rgba{1.0f, 1.0f, 1.0f, Clamp01((edge + trail) * streaks * (1.0f - Smoothstep(61.0f, 63.5f, r)))};
  });
  AddPng(out, "gfx\\particles\\shockwave.png", Downsample(c), PNG_EXACT);
}
}  // namespace

void GenerateParticleImages(const GenContext&, DataSet& out) {
  GenerateDebris(out);
  GenerateFlames(out, "flame.png", false);
  GenerateSmoke(out);
  GenerateFlames(out, "flash.png", true);
  GenerateShockwave(out);
}

// The map anomalies: big and small asteroid fields, gas clouds and alien wrecks. The game draws
// them 48 x 48 and turns them about their centre (64, 64), so each keeps within a disc, is lit
// from above and fades out before the picture's edge.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 2;
const Vec2 CTR = {64.0f, 64.0f};

// Rocks from the back to the front: the far ones smaller, dimmer and bluer.
struct Rock {
  Vec2 At;
  float Radius;
  float Depth;  // 0 far .. 1 near
};

std::vector<Rock> ScatterRocks(int count, float spread, float minR, float maxR, uint32_t seed) {
  Rng rng = NewRng(seed);
  std::vector<Rock> rocks;
  int tries = 0;
  while (int(rocks.size()) < count && tries++ < 4000) {
    float a = NextRange(rng, 0.0f, 2.0f * PI);
    float r = spread * std::sqrt(Next01(rng));
    float depth = Next01(rng);
    float size = minR + (maxR - minR) * std::pow(Next01(rng), 1.8f) * (0.55f + 0.45f * depth);
    if (rocks.empty()) {  // the largest rock near the middle
      r *= 0.15f;
      size = maxR;
      depth = 0.8f;
    }
    Vec2 at = {CTR.X + std::cos(a) * r, CTR.Y + std::sin(a) * r * 0.9f};
    // Keep inside the disc that stays in the picture at every angle, and apart from each other.
    if (std::hypot(at.X - CTR.X, at.Y - CTR.Y) + size * 1.3f > 60.0f) continue;
    bool clear = true;
    for (const Rock& o : rocks) {
      if (std::hypot(o.At.X - at.X, o.At.Y - at.Y) < (o.Radius + size) * 0.75f) clear = false;
    }
    if (clear) rocks.push_back({at, size, depth});
  }
  std::sort(rocks.begin(), rocks.end(), [](const Rock& a, const Rock& b) { return a.Depth < b.Depth; });
  return rocks;
}

// Faint dust among the rocks.
void Dust(Canvas& c, float reach, float strength, uint32_t seed) {
  PaintArea(c, {0, 0, 128, 128}, [&](float x, float y) {
    float r = std::hypot(x - CTR.X, y - CTR.Y);
    float n = Fbm(x * 0.05f, y * 0.05f, 4, seed) * 0.5f + 0.5f;
    float k = Smoothstep(0.35f, 0.85f, n) * (1.0f - Smoothstep(reach * 0.5f, reach, r));
    return WithAlpha(Hex(0xB8A890), k * strength);
  });
}

void PaintField(Canvas& c, int count, float spread, float minR, float maxR, uint32_t seed) {
  Dust(c, spread + 12.0f, 0.22f, seed + 1);
  std::vector<Rock> rocks = ScatterRocks(count, spread, minR, maxR, seed);
  static const Rgba kStone[3] = {Hex(0x9A8A7A), Hex(0x8A8C94), Hex(0xA08262)};
  int i = 0;
  for (const Rock& r : rocks) {
    Rgba stone = kStone[i % 3];
    Rgba tone = Mix(Mix(stone, Hex(0x506080), 0.45f), stone, r.Depth);
    float bright = 0.75f + 0.5f * r.Depth;
    PaintRock(c, r.At, r.Radius, seed + 50 + uint32_t(i), Scaled(tone, bright), {-0.35f, -0.4f, 0.85f});
    i++;
  }
  // Glints of ice or metal on a few of the near rocks.
  Rng rng = NewRng(seed + 9);
  for (const Rock& r : rocks) {
    if (r.Depth < 0.6f || Next01(rng) > 0.4f) continue;
    PaintStar(c, r.At.X - r.Radius * 0.3f, r.At.Y - r.Radius * 0.3f, 0.8f, Hex(0xE8F4FF, 0.8f), 0.0f);
  }
}

void GenerateAsteroids(DataSet& out, const char* name, int count, float spread, float minR, float maxR,
                       uint32_t seed) {
  Canvas c = NewCanvas(128, 128, SS);
  PaintField(c, count, spread, minR, maxR, seed);
  AddPng(out, std::string("gfx\\anomaly_") + name + ".png", Downsample(c));
}

// A cloud of glowing gas: layers of warped noise inside a ragged disc, brighter in the
// middle, with stars shining through and a few bright knots.
void GenerateCloud(DataSet& out, const char* name, float reach, float density, Rgba inner, Rgba outer,
                   uint32_t seed) {
  Canvas c = NewCanvas(128, 128, SS);
  PaintArea(c, {0, 0, 128, 128}, [&](float x, float y) {
    float dx = (x - CTR.X) / reach, dy = (y - CTR.Y) / reach;
    float r = std::hypot(dx, dy);
    float wx = Fbm(dx * 1.6f, dy * 1.6f, 4, seed) * 0.45f;
    float wy = Fbm(dx * 1.6f + 4.0f, dy * 1.6f + 2.0f, 4, seed + 1) * 0.45f;
    float n = Fbm(dx * 2.2f + wx, dy * 2.2f + wy, 6, seed + 2) * 0.5f + 0.5f;
    float fil = Ridged(dx * 3.0f + wx * 2.0f, dy * 3.0f + wy * 2.0f, 4, seed + 3);
    float edge = 1.0f - Smoothstep(0.6f, 1.0f, r + (n - 0.5f) * 0.45f);
    float dens = Clamp01((n * 0.8f + fil * 0.5f) * edge * density);
    float core = std::exp(-r * r * 3.0f);
    Rgba col = Mix(outer, inner, Clamp01(core * 1.2f + fil * 0.3f));
    col = Mix(col, WHITE, Clamp01(core * fil * 0.5f));
    return WithAlpha(col, Clamp01(dens * (0.55f + 0.5f * core)));
  });
  Rng rng = NewRng(seed + 7);
  for (int i = 0; i < 6; i++) {
    float a = NextRange(rng, 0.0f, 2.0f * PI), r = NextRange(rng, 0.0f, reach * 0.6f);
    PaintStar(c, CTR.X + std::cos(a) * r, CTR.Y + std::sin(a) * r, NextRange(rng, 0.8f, 1.6f),
              Mix(inner, WHITE, 0.6f), i < 2 ? 0.6f : 0.0f);
  }
  AddPng(out, std::string("gfx\\anomaly_") + name + ".png", Downsample(c));
}

// An alien derelict: a long hull with swept fins, broken across; the pieces drift apart,
// showing the dark decks and the ribs at the break, with dim green lights still burning.
SolidLook WreckLook(float round) {
  SolidLook look = Solid(round, 0.35f, 14.0f, 1.2f);
  look.Light = OVERHEAD_LIGHT;
  look.Ambient = 0.3f;
  look.Rim = Hex(0x9FFFC0, 0.3f);
  return look;
}

// The hull in its own coordinates: bow at +x, 100 units long.
const Vec2 kAlienHull[] = {{50, 0},    {36, -6},  {14, -10}, {2, -13}, {-14, -30}, {-22, -31},
                           {-18, -13}, {-40, -9}, {-50, -4}, {-50, 4}, {-40, 9},   {-18, 13},
                           {-22, 31},  {-14, 30}, {2, 13},   {14, 10}, {36, 6}};

float SdAlienHull(float x, float y) { return SdPolygon(x, y, kAlienHull, int(std::size(kAlienHull))) - 1.0f; }

// The jagged line where the hull broke, as a signed distance along x (positive towards the bow).
float BreakLine(float x, float y, float at, uint32_t seed) {
  float jag = Noise(y * 0.35f, 1.0f, seed) * 5.0f + Noise(y * 1.1f, 2.0f, seed + 1) * 2.0f;
  return x - at - jag;
}

Rgba WreckSkin(float x, float y, float breakDistance, uint32_t seed) {
  float grime = Fbm(x * 0.06f, y * 0.06f, 4, seed) * 0.5f + 0.5f;
  Rgba col = Mix(Hex(0x8A9482), Hex(0x3C4640), grime);
  // Plating: bands across the hull and a seam along the keel.
  if (std::fabs(std::remainder(x + std::fabs(y) * 0.4f, 9.0f)) < 0.9f) col = Scaled(col, 0.6f);
  if (std::fabs(y) < 1.0f) col = Scaled(col, 0.7f);
  // The raised dorsal ridge.
  if (std::fabs(y) < 4.0f && x > -40.0f && x < 40.0f) col = Mix(col, Hex(0xA8B098), 0.35f);
  float burn = Fbm(x * 0.04f + 3.0f, y * 0.04f, 3, seed + 1) * 0.5f + 0.5f;
  col = Scaled(col, 1.0f - 0.45f * Smoothstep(0.58f, 0.8f, burn));
  // Near the break: the exposed decks, dark, crossed by ribs.
  if (breakDistance < 5.0f) {
    Rgba inside = Hex(0x141A16);
    if (std::fabs(std::remainder(y, 5.0f)) < 0.9f) inside = Hex(0x6A7060);
    col = Mix(col, inside, Smoothstep(5.0f, 3.0f, breakDistance));
  }
  return col;
}

// One piece of the hull: the part on the bow side of the break (bow = true) or the stern side,
// placed on the picture.
void PaintWreckPiece(Canvas& c, const Placement& p, bool bow, float breakAt, uint32_t seed) {
  float sign = bow ? 1.0f : -1.0f;
  auto shape = [=](float x, float y) {
    return std::max(SdAlienHull(x, y), -sign * BreakLine(x, y, breakAt, seed));
  };
  Box area = bow ? Box{breakAt - 10, -34, 52, 34} : Box{-52, -34, breakAt + 10, 34};
  PaintSolidPlaced(
      c, p, area, shape,
      [=](float x, float y) { return WreckSkin(x, y, sign * BreakLine(x, y, breakAt, seed), seed + 7); },
      WreckLook(6.0f));
  // Lights along the flanks, some out.
  for (int i = 0; i < 10; i++) {
    float x = -44.0f + float(i) * 9.5f;
    if ((x > breakAt) != bow || std::fabs(x - breakAt) < 6.0f) continue;
    uint32_t h = HashU(i, 5, seed);
    if (h % 3 == 0) continue;
    float side = (h & 4) ? 1.0f : -1.0f;
    float halfWidth = x > 14.0f ? 10.0f - (x - 14.0f) * 0.11f : (x > -18.0f ? 11.0f : 8.0f);
    Vec2 q = ToCanvas(p, {x, side * halfWidth * 0.6f});
    PaintStar(c, q.X, q.Y, 0.9f, Hex(0x7CFF9A, 0.95f), 0.0f);
  }
}

void PaintDebris(Canvas& c, int count, float inner, float reach, uint32_t seed) {
  Rng rng = NewRng(seed);
  for (int i = 0; i < count; i++) {
    float a = NextRange(rng, 0.0f, 2.0f * PI), r = NextRange(rng, inner, reach);
    Vec2 at = {CTR.X + std::cos(a) * r, CTR.Y + std::sin(a) * r};
    float size = NextRange(rng, 1.5f, 4.0f);
    float turn = NextRange(rng, 0.0f, PI);
    const Vec2 shard[4] = {Rotate({at.X - size, at.Y - size * 0.4f}, at, turn),
                           Rotate({at.X + size, at.Y - size * 0.6f}, at, turn),
                           Rotate({at.X + size * 0.7f, at.Y + size * 0.5f}, at, turn),
                           Rotate({at.X - size * 0.6f, at.Y + size * 0.4f}, at, turn)};
    PaintSolid(
        c, {at.X - 6, at.Y - 6, at.X + 6, at.Y + 6},
        [&](float x, float y) { return SdPolygon(x, y, shard, 4); },
        [](float, float) { return Hex(0x7A8474); }, WreckLook(0.8f));
  }
}

// A green glow where the break still burns.
void BreakGlow(Canvas& c, Vec2 at, float size) {
  FillSdf(
      c, {at.X - size * 3, at.Y - size * 3, at.X + size * 3, at.Y + size * 3},
      [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float r = std::hypot(x - at.X, y - at.Y) / size;
        return WithAlpha(Hex(0x8AFFA8), Clamp01(std::exp(-r * r) * 0.7f));
      },
      BLEND_ADD);
}

void GenerateBigWreck(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  const uint32_t seed = 17301;
  const float breakAt = 2.0f;
  PaintDebris(c, 14, 10.0f, 54.0f, seed);
  // The two halves drift apart, each turned a little.
  PaintWreckPiece(c, Place({60.0f, 68.0f}, 0.92f, 0.75f + 0.2f), false, breakAt, seed);
  PaintWreckPiece(c, Place({68.0f, 58.0f}, 0.92f, 0.75f - 0.12f), true, breakAt, seed);
  BreakGlow(c, {63.0f, 62.0f}, 6.0f);
  AddPng(out, "gfx\\anomaly_bigwreck.png", Downsample(c));
}

void GenerateSmallWreck(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  const uint32_t seed = 17401;
  PaintDebris(c, 8, 30.0f, 52.0f, seed);
  // Only the bow survives.
  PaintWreckPiece(c, Place({39.5f, 80.8f}, 1.35f, 0.6f), true, -6.0f, seed);
  BreakGlow(c, {33.5f, 85.0f}, 6.0f);
  AddPng(out, "gfx\\anomaly_smallwreck.png", Downsample(c));
}
}  // namespace

void GenerateAnomalies(const GenContext&, DataSet& out) {
  GenerateAsteroids(out, "bigasteroids", 15, 44.0f, 6.0f, 20.0f, 17101);
  GenerateCloud(out, "bigcloud", 58.0f, 1.9f, Hex(0xFF9AE8), Hex(0x7A4AF0), 17201);
  GenerateBigWreck(out);
  GenerateAsteroids(out, "smallasteroids", 6, 30.0f, 6.0f, 17.0f, 17111);
  GenerateCloud(out, "smallcloud", 44.0f, 1.6f, Hex(0x9AF0FF), Hex(0x3A7AF0), 17211);
  GenerateSmallWreck(out);
}

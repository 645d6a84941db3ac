/*
 * Computes the colours and shapes of the generated art from formulas and seeded noise. Some
 * functions give the colour of a single point, for panels, rounded solids, skin or planet ground.
 * The painters hand such formulas as lambdas to the canvas fill functions, which call them across
 * a bounding box. The look builders fill plain parameter structs that the shading code reads
 * later. Randomness comes from the seeds passed in, mostly with a small number added per layer so
 * that the patterns stay unrelated, and equal arguments therefore repeat the same picture. Order
 * matters within a painter, since glows go under bodies and stars over the nebula.
 */
#include "tools/datagen/art/paint.h"

#include <iterator>

// Shares its index with kPlayerColourName, so both tables must be reordered together. This one has
// an extra entry at the end, which has no name.
const Rgba kPlayerColour[PLAYER_COLOUR_COUNT + 1] = {
    Hex(0xFFFFFF), Hex(0x00FFFF), Hex(0xFFFF00), Hex(0xFF00FF), Hex(0xFF0000),
    Hex(0x00FF00), Hex(0x0000FF), Hex(0x008000), Hex(0xFF8000), Hex(0x808080)};
const char* const kPlayerColourName[PLAYER_COLOUR_COUNT] = {"white", "cyan", "yellow",    "purple", "red",
                                                            "green", "blue", "darkgreen", "orange"};

// Returns a brightness offset around 0, not a colour. The noise is sampled far more slowly along x
// than along y (0.02 against 1.3), which stretches it into long horizontal streaks. The hash adds
// a constant of up to 0.175 either way to each half-unit row.
float BrushedSteel(float x, float y, uint32_t seed) {
  float streak = Noise(x * 0.02f, y * 1.3f, seed) * 0.55f + Noise(x * 0.07f, y * 3.1f, seed + 1) * 0.30f;
  float row = (Hash01(int(std::floor(y * 2.0f)), 7, seed + 2) - 0.5f) * 0.35f;
  return streak + row;
}

// Starts a panel look without brushing. Rimmed, Brushed and Recessed each take a look by value and
// return the changed copy, so they can be nested around this call in any order.
PanelLook Face(Rgba top, Rgba bottom, float bevelWidth, float bevelLight, Rgba outline, float outlineWidth) {
  PanelLook look;
  look.Top = top;
  look.Bottom = bottom;
  look.Brush = 0.0f;
  look.BevelWidth = bevelWidth;
  look.BevelLight = bevelLight;
  look.Outline = outline;
  look.OutlineWidth = outlineWidth;
  return look;
}

PanelLook Rimmed(PanelLook look, Rgba rim, float inset, float width) {
  look.Rim = rim;
  look.RimInset = inset;
  look.RimWidth = width;
  return look;
}

PanelLook Brushed(PanelLook look, float brush, uint32_t seed) {
  look.Brush = brush;
  look.Seed = seed;
  return look;
}

// Flips the sign of the bevel light in PanelColour, so the edges that would be bright turn dark
// and the panel seems pressed in.
PanelLook Recessed(PanelLook look) {
  look.Sunken = true;
  return look;
}

// Layers the panel from the face outwards: gradient, brushing, gloss, bevel, rim, outline. Later
// steps cover earlier ones, so the outline has to stay last. depth is the distance inwards from
// the edge, and pixel is the width over which rim and outline are antialiased; it must not be 0.
Rgba PanelColour(const PanelLook& look, Box area, float x, float y, float depth, Vec2 normal, float pixel) {
  // Runs from 0 at the top to 1 at the bottom. The lower limit of 1 on the height avoids dividing
  // by zero for an empty box.
  float t = Clamp01((y - area.Y0) / std::max(1.0f, area.Y1 - area.Y0));
  Rgba col = Mix(look.Top, look.Bottom, t);
  float b = 1.0f + BrushedSteel(x, y, look.Seed) * look.Brush;
  col.R *= b;
  col.G *= b;
  col.B *= b;
  if (look.Gloss.A > 0.0f) {
    // The gloss is strongest at the top edge and has gone at 60% of the height.
    float g = look.Gloss.A * (1.0f - Smoothstep(0.0f, 0.6f, t));
    col = Mix(col, SetAlpha(look.Gloss, col.A), g);
  }
  float lit = LightFacing(normal);
  if (look.Sunken) lit = -lit;
  if (look.BevelWidth > 0.0f && depth < look.BevelWidth) {
    float prof = 1.0f - depth / look.BevelWidth;
    // The root keeps the bevel bright for longer and drops it steeply at its inner end: a quarter
    // of the way in, the profile is still sqrt(0.75) = 0.87. Lit sides then blend towards white,
    // while unlit ones are scaled down.
    prof = std::sqrt(Clamp01(prof));
    float k = lit * look.BevelLight * prof;
    col = k > 0.0f ? Mix(col, SetAlpha(WHITE, col.A), k * 0.75f)
                   : Rgba{col.R * (1 + k), col.G * (1 + k), col.B * (1 + k), col.A};
  }
  if (look.Rim.A > 0.0f) {
    // Coverage of a line centred on RimInset. With an inset of 2.2, a width of 0.9 and a pixel of
    // 1, depth 2.2 gives 0.5 + 0.45 = 0.95 and depth 3.15 gives 0.
    float rc = Clamp01(0.5f - (std::fabs(depth - look.RimInset) - look.RimWidth * 0.5f) / pixel);
    float rimLight = 0.45f + 0.55f * Clamp01(0.5f + 0.5f * lit);
    col = Mix(col, SetAlpha(look.Rim, col.A), rc * look.Rim.A * rimLight);
  }
  if (look.Outline.A > 0.0f) {
    // Coverage is one half exactly at depth OutlineWidth and reaches full half a pixel nearer the
    // edge.
    float oc = Clamp01((look.OutlineWidth - depth) / pixel + 0.5f);
    col = Mix(col, SetAlpha(look.Outline, col.A), oc * look.Outline.A);
  }
  // Brushing can push a channel outside 0..1, so the colour is clamped once at the end. Alpha is
  // left as it is.
  col.R = Clamp01(col.R);
  col.G = Clamp01(col.G);
  col.B = Clamp01(col.B);
  return col;
}

SolidLook Solid(float round, float specular, float shininess, float outline) {
  SolidLook look;
  look.Round = round;
  look.Specular = specular;
  look.Shininess = shininess;
  look.Outline = outline;
  return look;
}

// Treats the edge as a quarter-round of radius round. With a unit outward vector the result has
// unit length: at half the radius u is 0.5 and Z is 0.87. From depth round inwards, or with no
// rounding at all, the normal points straight at the viewer.
Vec3 PillowNormal(Vec2 outward, float depth, float round) {
  if (round <= 0.0f || depth >= round) return {0.0f, 0.0f, 1.0f};
  float u = 1.0f - Clamp01(depth / round);  // 1 on the edge, 0 where the face is flat
  return {outward.X * u, outward.Y * u, std::sqrt(std::max(0.0f, 1.0f - u * u))};
}

// n must have unit length; the light is normalised here. Highlight and rim light are added after
// the diffuse scaling, so they show on dark base colours too.
Rgba ShadeSolid(Rgba base, Vec3 n, const SolidLook& look) {
  Vec3 l = Normalize(look.Light);
  float ndl = Dot(n, l);
  float k = look.Ambient + look.Diffuse * std::max(ndl, 0.0f);
  Rgba col = {base.R * k, base.G * k, base.B * k, base.A};
  // The Z component of 2(n·l)n - l. The viewer looks along Z, so no full reflection vector is
  // needed.
  float r = 2.0f * ndl * n.Z - l.Z;  // the reflected light towards the viewer
  float highlight = ndl > 0.0f ? look.Specular * std::pow(Clamp01(r), look.Shininess) : 0.0f;
  // Rim light grows where the surface turns edge-on and away from the light. It is 0 once ndl
  // reaches 0.3 and at full strength from -0.7 down.
  float rim = look.Rim.A * std::pow(1.0f - Clamp01(n.Z), 2.0f) * Clamp01(-ndl + 0.3f);
  col.R = Clamp01(col.R + highlight + look.Rim.R * rim);
  col.G = Clamp01(col.G + highlight + look.Rim.G * rim);
  col.B = Clamp01(col.B + highlight + look.Rim.B * rim);
  return col;
}

void SoftGlow(Canvas& c, const Placement& p, Vec2 centre, float rx, float ry, Rgba colour) {
  // Three radii are enough for the falloff to end unseen: at the box edge it is at most exp(-9),
  // about 0.0001. Both radii must be non-zero.
  Box area = {centre.X - rx * 3.0f, centre.Y - ry * 3.0f, centre.X + rx * 3.0f, centre.Y + ry * 3.0f};
  // The constant -1 counts as inside everywhere, so the colour function's alpha alone shapes the
  // glow.
  FillPlaced(
      c, p, area, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float u = (x - centre.X) / rx, v = (y - centre.Y) / ry;
        return WithAlpha(colour, std::exp(-(u * u + v * v)));
      },
      BLEND_ADD);
}

SolidLook MonsterLook(float round, float outline) {
  SolidLook look = Solid(round, 0.5f, 16.0f, outline);
  look.Rim = Hex(0xC080FF, 0.6f);
  look.OutlineColour = Hex(0x0A0410, 0.9f);
  return look;
}

// scale is the size of the light and dark patches, spotCell the size of a spot's cell, and
// spotSize the spot radius measured in cells rather than in units of x and y.
Rgba MottledSkin(float x, float y, float scale, Rgba light, Rgba dark, Rgba spot, float spotCell,
                 float spotSize, uint32_t seed) {
  float n = Fbm(x / scale, y / scale, 3, seed) * 0.5f + 0.5f;
  Rgba col = Mix(light, dark, Smoothstep(0.3f, 0.7f, n));
  CellPoint cell = NearestCellPoint(x / spotCell, y / spotCell, seed + 1);
  // Two bits of the id select about one cell in four for a spot. The spot is solid up to 60% of
  // spotSize and fades out from there.
  if ((cell.Id & 3) == 0) col = Mix(col, spot, 1.0f - Smoothstep(spotSize * 0.6f, spotSize, cell.Distance));
  return col;
}

// Outline and bevel width are shared by the states, so a button's edge keeps its place when the
// state changes. The pressed state also turns the gradient round, dark above light, to go with its
// sunken bevel.
PanelLook ButtonLook(ButtonState state, uint32_t seed) {
  PanelLook look;
  look.Seed = seed;
  look.Brush = 0.0f;  // button faces are stretched: no streaks
  look.Outline = Hex(0x03070D);
  look.OutlineWidth = 1.0f;
  look.BevelWidth = 2.5f;
  switch (state) {
    case BUTTON_NORMAL:
      look.Top = Hex(0x586E8C);
      look.Bottom = Hex(0x243246);
      look.BevelLight = 0.6f;
      look.Rim = WithAlpha(CYAN, 0.45f);
      look.RimInset = 2.2f;
      look.RimWidth = 0.9f;
      look.Gloss = WithAlpha(Hex(0x9FB8D4), 0.25f);
      break;
    case BUTTON_HOVERED:
      look.Top = Hex(0xF2FBFF);
      look.Bottom = Hex(0x8FD2EE);
      look.BevelLight = 0.5f;
      look.Rim = WithAlpha(WHITE, 0.8f);
      look.RimInset = 2.0f;
      look.RimWidth = 0.9f;
      break;
    case BUTTON_PRESSED:
      look.Top = Hex(0x5FB4D6);
      look.Bottom = Hex(0xBDEBFA);
      look.BevelLight = 0.6f;
      look.Sunken = true;
      look.Rim = WithAlpha(Hex(0x1A6F96), 0.6f);
      look.RimInset = 2.2f;
      look.RimWidth = 0.9f;
      break;
  }
  return look;
}

// Squeezes unlimited light into a range below 1, so overlapping clouds do not clip: 0 stays 0, 1
// becomes 0.63 and 3 becomes 0.95.
static float ToneMap(float v) { return 1.0f - std::exp(-v); }

// Adds up light per pixel without a limit and tone maps the sum at the end. Each noise period has
// to equal the frequency it goes with, since u covers 0..1 across the canvas. For tiling, v must
// cover the same span, which holds on a square canvas, and the layer scales must be whole numbers.
void PaintSpace(Canvas& c, const SpaceLook& look, bool tile) {
  const float W = float(DesignWidth(c)), H = float(DesignHeight(c));
  const float aspect = H / W;
  PaintArea(
      c, {0, 0, W, H},
      [&](float x, float y) {
        float u = x / W, v = y / H;
        int p2 = tile ? 2 : 0, p3 = tile ? 3 : 0;
        float g = Fbm(u * 2.0f, v * 2.0f * aspect, 3, look.Seed, p2) * 0.5f + 0.5f;
        float r = look.Base.R + look.BaseGlow.R * g * 1.6f;
        float gg = look.Base.G + look.BaseGlow.G * g * 1.6f;
        float b = look.Base.B + look.BaseGlow.B * g * 1.6f;
        // Domain warp: the same offsets bend every layer, so the clouds flow together.
        float wx = Fbm(u * 3.0f, v * 3.0f * aspect, 4, look.Seed + 11, p3);
        // The shifted coordinates and the other seed make the vertical bend independent of the
        // horizontal one. Both offsets are periodic themselves, so adding them to later
        // coordinates keeps the tiling intact.
        float wy = Fbm(u * 3.0f + 5.2f, v * 3.0f * aspect + 1.3f, 4, look.Seed + 12, p3);
        float lightSum = 0.0f;
        for (int i = 0; i < look.LayerCount; i++) {
          const NebulaLayer& L = look.Layers[i];
          // Ridged and the fine layer sample at 2 and 8 times this scale and therefore pass period
          // * 2 and period * 8. Changing a factor in one place without the other opens a seam.
          int period = tile ? int(L.Scale) : 0;
          float n = Clamp01(
              Fbm(u * L.Scale + wx * 0.55f, v * L.Scale * aspect + wy * 0.55f, 6, L.Seed, period) * 1.3f +
              0.5f);
          // Coverage lowers the threshold at which cloud begins: 0.4 lets noise above 0.6 through.
          float dens = Smoothstep(1.0f - L.Coverage, 1.0f, n);
          float fil =
              Ridged(u * L.Scale * 2.0f + wx, v * L.Scale * 2.0f * aspect + wy, 5, L.Seed + 3, period * 2);
          dens *= 0.45f + 1.1f * fil * fil;
          // Fine cloudlets inside the large shapes.
          float fine =
              Fbm(u * L.Scale * 8.0f + wy, v * L.Scale * 8.0f * aspect + wx, 3, L.Seed + 5, period * 8) *
                  0.5f +
              0.5f;
          dens *= 0.55f + 0.9f * fine;
          // A smoothstep curve up to 1 that continues as a plain square above it, as the factors
          // before can lift dens past 1. Thin cloud fades (0.2 becomes 0.10) and dense cloud
          // gains.
          dens = dens * dens * (3.0f - 2.0f * std::min(dens, 1.0f));
          float k = dens * L.Strength;
          r += L.Colour.R * k;
          gg += L.Colour.G * k;
          b += L.Colour.B * k;
          lightSum += k;
        }
        if (look.Dust > 0.0f) {
          float d = Clamp01(
              Fbm(u * 5.0f + wy * 0.4f, v * 5.0f * aspect + wx * 0.4f, 5, look.Seed + 29, tile ? 5 : 0) *
                  1.2f +
              0.5f);
          // Dust is tied to the light gathered so far, so it darkens clouds and leaves empty sky
          // alone. It takes full effect from a sum of one third.
          float lane = Smoothstep(0.52f, 0.78f, d) * look.Dust * Clamp01(lightSum * 3.0f);
          r *= 1.0f - lane * 0.8f;
          gg *= 1.0f - lane * 0.8f;
          b *= 1.0f - lane * 0.75f;
        }
        return Rgba{ToneMap(r), ToneMap(gg), ToneMap(b), 1.0f};
      },
      BLEND_OVER);
  // Stars are added after tone mapping, so ToneMap does not dull them.
  PaintStars(c, look.StarCount, look.BrightStars, look.Seed + 101, tile);
}

// Sums a Gaussian core, a wide faint halo and, with spikes above 0, a cross whose arms grow with
// size and spikes. size must be above 0 because the falloffs divide by it.
void PaintStar(Canvas& c, float x, float y, float size, Rgba colour, float spikes) {
  const float reach = size * 4.0f + spikes * size * 10.0f + 2.0f;
  FillSdf(
      c, {x - reach, y - reach, x + reach, y + reach}, [](float, float) { return -1.0f; },
      [&](float px, float py) {
        float dx = px - x, dy = py - y;
        float d2 = dx * dx + dy * dy;
        float sigma = size * 0.5f;
        float core = std::exp(-d2 / (2.0f * sigma * sigma));
        float halo = std::exp(-std::sqrt(d2) / (size * 1.6f)) * 0.22f;
        float spike = 0.0f;
        if (spikes > 0.0f) {
          float len = size * 10.0f * spikes;
          // The lower limit of 0.5 keeps the arms of very small stars from becoming too thin to
          // show up.
          float sx = std::exp(-std::fabs(dy) / (0.35f * std::max(size * 0.5f, 0.5f))) *
                     std::exp(-std::fabs(dx) / len);
          float sy = std::exp(-std::fabs(dx) / (0.35f * std::max(size * 0.5f, 0.5f))) *
                     std::exp(-std::fabs(dy) / len);
          spike = (sx + sy) * 0.5f;
        }
        float a = Clamp01(core + halo + spike) * colour.A;
        return Rgba{colour.R, colour.G, colour.B, a};
      },
      BLEND_ADD);
}

// count is a density per 1024 x 1024 design units: 800 on a 512 x 512 canvas gives 200 stars.
void PaintStars(Canvas& c, int count, float brightFraction, uint32_t seed, bool tile) {
  const float W = float(DesignWidth(c)), H = float(DesignHeight(c));
  Rng rng = NewRng(seed);
  int n = int(float(count) * W * H / (1024.0f * 1024.0f));
  static const Rgba kTints[5] = {Hex(0xBFD4FF), Hex(0xFFFFFF), Hex(0xFFF4E0), Hex(0xFFD8A8), Hex(0xA8C8FF)};
  for (int i = 0; i < n; i++) {
    float x = Next01(rng) * W, y = Next01(rng) * H;
    float m = Next01(rng);
    // The fourth power makes most stars faint and small: a draw of 0.5 becomes 0.0625, giving size
    // 0.51 and alpha 0.23.
    m = m * m * m * m;
    bool bright = Next01(rng) < brightFraction;
    Rgba tint = kTints[NextU(rng) % 5];
    // Bright stars draw two more random numbers than faint ones, so a different brightFraction
    // also moves the stars that follow. Reordering the draws changes the whole sky.
    float size = bright ? NextRange(rng, 1.1f, 1.9f) : 0.45f + m * 0.9f;
    float alpha = bright ? 1.0f : 0.18f + m * 0.8f;
    float spikes = bright ? NextRange(rng, 0.35f, 0.8f) : 0.0f;
    // Must match the reach in PaintStar, as it decides which copies can touch the canvas at all.
    float reach = size * 4.0f + spikes * size * 10.0f + 2.0f;
    for (int oy = -1; oy <= 1; oy++) {
      for (int ox = -1; ox <= 1; ox++) {
        // When tiling, a star is also painted one canvas size away in each direction, so one cut
        // by an edge continues on the opposite side.
        if ((ox != 0 || oy != 0) && !tile) continue;
        float px = x + ox * W, py = y + oy * H;
        if (px < -reach || px > W + reach || py < -reach || py > H + reach) continue;
        PaintStar(c, px, py, size, WithAlpha(tint, alpha), spikes);
      }
    }
  }
}

// Gives a at 0, b at 0.5 and c at 1, with t clamped first.
static Rgba Ramp3(Rgba a, Rgba b, Rgba c, float t) {
  t = Clamp01(t);
  return t < 0.5f ? Mix(a, b, t * 2.0f) : Mix(b, c, t * 2.0f - 1.0f);
}

// The surface colour (and light it emits itself) at longitude/latitude coordinates.
static Rgba Surface(const PlanetLook& look, float lon, float lat, Rgba* emit, float* wet) {
  // Detail scales each pattern of the planet together. The further 1.4 on latitude flattens
  // features into east-west shapes.
  float k = 2.2f * look.Detail;
  float px = lon * k, py = lat * k * 1.4f;
  float h = Clamp01(Fbm(px, py, 7, look.Seed) * 1.15f + 0.5f);
  *emit = {0, 0, 0, 0};
  *wet = 0.0f;
  // emit and wet are cleared beforehand, so a kind that sets neither gives off no light and gets
  // no sun glint.
  switch (look.Kind) {
    case PLANET_DESERT: {
      // Noise shifts the phase of a sine along the longitude, which bends straight dune lines into
      // wavy ones.
      float dunes = std::sin(px * 9.0f + Fbm(px * 2.0f, py * 2.0f, 3, look.Seed + 5) * 6.0f) * 0.5f + 0.5f;
      float rock = Ridged(px * 1.5f, py * 1.5f, 4, look.Seed + 9);
      float grain = Fbm(px * 12.0f, py * 12.0f, 3, look.Seed + 21) * 0.5f + 0.5f;
      Rgba col = Ramp3(Hex(0x5E3418), Hex(0xA8703E), Hex(0xDDBB84), h * 0.95f + dunes * 0.16f - 0.05f);
      col = Scaled(col, 0.88f + 0.24f * grain);
      col = Mix(col, Hex(0x6B4A30), Smoothstep(0.7f, 0.95f, rock) * 0.35f);
      // The latitude divided by 1.5708 is 0 at the equator and 1 at a pole. Adding a little height
      // makes the edge of the cap ragged.
      float cap = Smoothstep(0.9f, 0.97f, std::fabs(lat) / 1.5708f + h * 0.05f);
      return Mix(col, Hex(0xF2EEE6), cap * 0.6f);
    }
    case PLANET_LAVA: {
      float rock = Ridged(px * 3.0f, py * 3.0f, 4, look.Seed + 7);
      Rgba col = Ramp3(Hex(0x0C0908), Hex(0x2A211E), Hex(0x5A4A42), h * 0.7f + rock * 0.4f);
      float crack = Ridged(px * 1.8f, py * 1.8f, 5, look.Seed + 3);
      // The second step has its edges reversed and so falls as h rises, from 1 at 0.3 to 0 at
      // 0.75: cracks glow in low ground. The pools below use the same trick for the lowest ground.
      float glow = Smoothstep(0.62f, 0.95f, crack) * Smoothstep(0.75f, 0.3f, h);
      float pool = Smoothstep(0.2f, 0.08f, h);
      float heat = Fbm(px * 4.0f, py * 4.0f, 3, look.Seed + 11) * 0.5f + 0.5f;
      float e = Clamp01(glow + pool);
      *emit = Ramp3(Hex(0x6A0C02), Hex(0xF04A0A), Hex(0xFFD25A), Clamp01(e * (0.55f + 0.6f * heat)));
      // Alpha carries the strength of the emitted light, which PaintGlobe multiplies into the
      // colour.
      emit->A = e * (0.75f + 0.25f * heat);
      return Mix(col, Hex(0x2A0804), e * 0.6f);
    }
    case PLANET_WATER: {
      // The narrow step makes a crisp coast. The sea colours run up to 0.58, just past its start,
      // so the shallows reach the shore without a gap.
      float land = Smoothstep(0.57f, 0.595f, h);
      Rgba sea = Mix(Hex(0x041A44), Hex(0x1B6296), Smoothstep(0.25f, 0.58f, h));
      sea = Mix(sea, Hex(0x3A9AB8), Smoothstep(0.53f, 0.58f, h) * 0.6f);
      float mount = Ridged(px * 2.5f, py * 2.5f, 5, look.Seed + 13);
      float veg = Fbm(px * 3.0f, py * 3.0f, 4, look.Seed + 17) * 0.5f + 0.5f;
      Rgba ground = Mix(Hex(0x24501E), Hex(0x7A7440), Clamp01(veg * 1.4f - 0.2f));
      ground = Mix(ground, Hex(0x8A7A62), Smoothstep(0.5f, 0.9f, mount) * Smoothstep(0.6f, 0.75f, h));
      Rgba col = Mix(sea, ground, land);
      // Height shifts the ice line, so high ground freezes further from the pole. At h = 0.5 the
      // ice starts at 0.80, which is 72 degrees.
      float ice = Smoothstep(0.80f, 0.88f, std::fabs(lat) / 1.5708f + (h - 0.5f) * 0.15f);
      *wet = (1.0f - land) * (1.0f - ice);
      return Mix(col, Hex(0xEEF6FF), ice);
    }
    case PLANET_BARREN: {
      float crater = Cellular(px * 2.0f, py * 2.0f, look.Seed + 7);
      Rgba col = Ramp3(Hex(0x3A3A40), Hex(0x76767E), Hex(0xB0B0B6), h);
      // Darkens the ground around each cell point: factor 0.75 within a distance of 0.1, rising to
      // 1.10 from 0.5 on.
      return Scaled(col, 0.75f + 0.35f * Smoothstep(0.1f, 0.5f, crater));
    }
    case PLANET_GAS: {
      // The sine runs over latitude, which gives the bands, and noise shifts its phase by up to
      // about 2.5 radians. At Detail 1 a band repeats every 0.34 radians, about 19.5 degrees.
      float band = std::sin(py * 6.0f + Fbm(px * 1.5f, py * 4.0f, 4, look.Seed) * 2.5f) * 0.5f + 0.5f;
      return Ramp3(Hex(0x8A5A3A), Hex(0xD8B890), Hex(0xF4E8D0), band * 0.8f + h * 0.2f);
    }
  }
  return Hex(0x808080);
}

PlanetLook Planet(PlanetKind kind, uint32_t seed, float clouds, Rgba atmosphere, float detail, Vec2 light) {
  PlanetLook look;
  look.Kind = kind;
  look.Seed = seed;
  look.Clouds = clouds;
  look.Atmosphere = atmosphere;
  look.Detail = detail;
  look.Light = light;
  return look;
}

// Supplies only the ground colour through Surface; clouds, lighting and atmosphere are left to
// PaintGlobe.
void PaintPlanet(Canvas& c, Vec2 centre, float radius, const PlanetLook& look) {
  PaintGlobe(c, centre, radius, look, [&](float lon, float lat, Rgba* emit, float* wet) {
    return Surface(look, lon, lat, emit, wet);
  });
}

// Returns a brightness factor to multiply a surface colour by, 1 where there is no crater. size is
// the cell size, and density the share of cells that hold a crater.
float CraterShade(float x, float y, float size, float density, uint32_t seed) {
  CellPoint p = NearestCellPoint(x / size, y / size, seed);
  // The low 16 bits decide whether the cell has a crater and the next 8 its radius, so size does
  // not depend on the choice.
  float pick = float(p.Id & 0xFFFF) / 65535.0f;
  if (pick > density) return 1.0f;
  float r = 0.18f + 0.3f * float((p.Id >> 16) & 0xFF) / 255.0f;  // crater radius in cells
  float t = p.Distance / r;
  if (t > 1.45f) return 1.0f;
  // The direction from the crater's centre, against the light from the top left.
  float inv = 1.0f / std::max(p.Distance, 1e-4f);
  float facing = (p.DX + p.DY) * inv * 0.7071f;  // +1 on the bottom right wall, which faces the light
  if (t < 1.0f) {
    // The floor stays at 0.86. At the top of the wall the factor runs from 0.50 on the side turned
    // from the light to 1.22 on the side facing it.
    float wall = Smoothstep(0.35f, 1.0f, t);
    return 0.86f + 0.36f * facing * wall;
  }
  float rim = 1.0f - Smoothstep(1.0f, 1.45f, t);
  // Outside the rim the slope is reversed, so the signs are too: 0.90 at the bottom right, 1.34 at
  // the top left, fading to 1 at 1.45 radii.
  return 1.0f + rim * (0.12f - 0.22f * facing);
}

// Paints any globe whose ground colour comes from surface, called with longitude and latitude in
// radians. The callback has to write both emit and wet, because they are not initialised before
// the call.
void PaintGlobe(Canvas& c, Vec2 centre, float radius, const PlanetLook& look, const PlanetSurface& surface) {
  const float lx0 = look.Light.X, ly0 = look.Light.Y;
  // A fixed positive Z puts the light on the viewer's side and keeps the length above 0 even when
  // Light is (0, 0).
  const float lz0 = 0.62f;
  const float ln = std::sqrt(lx0 * lx0 + ly0 * ly0 + lz0 * lz0);
  const float lx = lx0 / ln, ly = ly0 / ln, lz = lz0 / ln;
  const float halo = radius * 0.12f + 2.0f;
  Box area = {centre.X - radius - halo, centre.Y - radius - halo, centre.X + radius + halo,
              centre.Y + radius + halo};
  // The atmosphere's outer glow first, then the disc over it.
  FillSdf(
      c, area, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float dx = (x - centre.X) / radius, dy = (y - centre.Y) / radius;
        float d = std::sqrt(dx * dx + dy * dy);
        // The glow begins slightly inside the disc, so no dark line shows through the disc's soft
        // edge.
        if (d < 0.98f) return Rgba{0, 0, 0, 0};
        float lit = Clamp01((dx * lx + dy * ly) / std::max(d, 1e-3f) * 0.8f + 0.45f);
        float out = (d - 1.0f) * radius;
        // The exponential alone would still be visible at the box edge, so the step brings it to 0
        // at 95% of the halo.
        float a = std::exp(-out / (halo * 0.35f)) * look.Atmosphere.A * lit *
                  (1.0f - Smoothstep(halo * 0.5f, halo * 0.95f, out));
        return WithAlpha(look.Atmosphere, Clamp01(a));
      },
      BLEND_ADD);
  FillSdf(
      c, area, [&](float x, float y) { return SdCircle(x, y, centre.X, centre.Y, radius); },
      [&](float x, float y) {
        float dx = (x - centre.X) / radius, dy = (y - centre.Y) / radius;
        // Pixels on the antialiased edge can lie just outside the radius. Without the limit the
        // root below would be taken of a negative number.
        float rr = std::min(dx * dx + dy * dy, 1.0f);
        float nz = std::sqrt(1.0f - rr);
        // Surface coordinates of the point, with the globe tipped about the horizontal axis.
        float ty = dy * std::cos(look.Tilt) - nz * std::sin(look.Tilt);
        float tz = dy * std::sin(look.Tilt) + nz * std::cos(look.Tilt);
        // Rounding can carry ty slightly past 1 in size, where asin returns NaN.
        float lon = std::atan2(dx, tz) + look.Rotation, lat = std::asin(std::clamp(ty, -1.0f, 1.0f));
        Rgba emit;
        float wet;
        Rgba col = surface(lon, lat, &emit, &wet);
        if (look.Clouds > 0.0f) {
          float cx = lon, cy = lat;
          if (look.Storm > 0.0f) {
            // Swirl the cloud field about the storm's eye, more strongly near it.
            float sx = lon - look.StormAt.X, sy = lat - look.StormAt.Y;
            float r = std::hypot(sx, sy);
            // The turn fades with distance from the eye. With Storm at 1 it is 6 radians in the
            // centre and 1.7 at a distance of 0.5.
            float turn = look.Storm * std::exp(-r * 2.5f) * 6.0f;
            float cs = std::cos(turn), sn = std::sin(turn);
            cx = look.StormAt.X + sx * cs - sy * sn;
            cy = look.StormAt.Y + sx * sn + sy * cs;
          }
          float k = look.CloudScale;
          if (look.CloudWarp > 0.0f) {
            float wx = Fbm(cx * 2.0f * k, cy * 3.0f * k, 3, look.Seed + 78);
            float wy = Fbm(cx * 2.0f * k + 5.2f, cy * 3.0f * k + 1.3f, 3, look.Seed + 79);
            cx += wx * look.CloudWarp;
            cy += wy * look.CloudWarp * 0.6f;
          }
          float cl = Fbm(cx * 3.0f * k + 11.0f, cy * 4.5f * k, 6, look.Seed + 77) * 0.5f + 0.5f;
          // A higher Clouds lowers both thresholds: 0.5 gives a step from 0.65 to 0.85, and 1.0
          // one from 0.30 to 0.65.
          float cover = Smoothstep(1.0f - look.Clouds * 0.7f, 1.05f - look.Clouds * 0.4f, cl);
          if (look.Storm > 0.0f) {
            float r = std::hypot(lon - look.StormAt.X, lat - look.StormAt.Y);
            // Thickens the cloud around the storm, then cuts a clear eye of 0.05 radians into it.
            cover = Clamp01(cover + look.Storm * 0.6f * std::exp(-r * 4.0f)) * Smoothstep(0.0f, 0.05f, r);
          }
          col = Mix(col, look.CloudColour, cover * 0.9f);
          // Cloud hides the water, so it takes away the glint as well.
          wet *= 1.0f - cover;
        }
        float ndl = dx * lx + dy * ly + nz * lz;
        // The step starts a little below 0, which softens the line between day and night. Full sun
        // gives 0.35 + 0.75 = 1.10 before Ambient.
        float diffuse = Smoothstep(-0.08f, 0.35f, ndl) * (0.35f + 0.75f * Clamp01(ndl));
        float light = look.Ambient + diffuse;
        Rgba out = {col.R * light, col.G * light, col.B * light, 1.0f};
        if (wet > 0.0f && ndl > 0.0f) {
          // Sun glint: reflection of the light towards the viewer (0, 0, 1).
          float rz = 2.0f * ndl * nz - lz;
          float highlight = std::pow(Clamp01(rz), 40.0f) * look.Glint * wet;
          out.R += highlight;
          out.G += highlight;
          out.B += highlight * 0.95f;
        }
        if (emit.A > 0.0f) {
          // Glowing ground keeps 55% of its strength in full sunlight and reaches 100% on the
          // night side.
          float k = emit.A * (0.55f + 0.45f * (1.0f - Clamp01(ndl)));
          out.R += emit.R * k;
          out.G += emit.G * k;
          out.B += emit.B * k;
        }
        // The limb: atmosphere seen edge-on, brighter on the day side.
        float fres = std::pow(1.0f - nz, 2.5f);
        float limbLight = Clamp01(ndl + 0.35f);
        out.R += look.Atmosphere.R * fres * limbLight * look.Atmosphere.A;
        out.G += look.Atmosphere.G * fres * limbLight * look.Atmosphere.A;
        out.B += look.Atmosphere.B * fres * limbLight * look.Atmosphere.A;
        out.R = Clamp01(out.R);
        out.G = Clamp01(out.G);
        out.B = Clamp01(out.B);
        return out;
      });
}

// light should have about unit length, as only the surface normal is normalised here. Negative Y
// means light from above, positive Z light from the viewer's side.
void PaintRock(Canvas& c, Vec2 centre, float radius, uint32_t seed, Rgba base, Vec3 light) {
  const float lx = light.X, ly = light.Y, lz = light.Z;
  auto rim = [&](float x, float y) {
    float a = std::atan2(y - centre.Y, x - centre.X);
    // Samples the noise along a circle instead of by the angle itself, so the outline closes
    // without a step where atan2 jumps from PI to -PI.
    float n = Fbm(std::cos(a) * 1.3f + float(seed % 97), std::sin(a) * 1.3f, 4, seed);
    return radius * (1.0f + 0.28f * n);
  };
  auto shape = [&](float x, float y) { return std::hypot(x - centre.X, y - centre.Y) - rim(x, y); };
  // The outline varies by about 28% of the radius, so half a radius of margin holds the largest
  // bulges.
  Box area = {centre.X - radius * 1.5f, centre.Y - radius * 1.5f, centre.X + radius * 1.5f,
              centre.Y + radius * 1.5f};
  FillSdf(c, area, shape, [&](float x, float y) {
    float R = rim(x, y);
    float dx = (x - centre.X) / R, dy = (y - centre.Y) / R;
    float h = std::sqrt(std::max(0.0f, 1.0f - dx * dx - dy * dy));
    // Bumps and craters tilt the normal.
    float bx = Noise(x / radius * 3.0f, y / radius * 3.0f, seed + 3) * 0.35f;
    float by = Noise(x / radius * 3.0f + 7.0f, y / radius * 3.0f, seed + 4) * 0.35f;
    // The added 0.15 keeps Z above 0, so the length can't be 0 even at the rim, where h is.
    float nx = dx + bx, ny = dy + by, nz = h + 0.15f;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    float ndl = (nx * lx + ny * ly + nz * lz) / len;
    float crater = Cellular(x / radius * 2.2f, y / radius * 2.2f, seed + 9);
    float shade = 0.08f + 0.95f * Clamp01(ndl) * (0.75f + 0.25f * Smoothstep(0.15f, 0.45f, crater));
    float grain = 0.85f + 0.3f * (Fbm(x / radius * 6.0f, y / radius * 6.0f, 3, seed + 5) * 0.5f + 0.5f);
    return Rgba{Clamp01(base.R * shade * grain), Clamp01(base.G * shade * grain),
                Clamp01(base.B * shade * grain), base.A};
  });
}

void PaintAsteroid(Canvas& c, Vec2 centre, float radius, uint32_t seed, Rgba base) {
  PaintRock(c, centre, radius, seed, base, {-0.6f, -0.55f, 0.58f});
}

// Builds a closed outline on a 64 x 64 grid with the nose at the right, from X 5 to X 59.
// PaintShip relies on that length of 54 and on the centre at (32, 32).
std::vector<Vec2> FighterOutline() {
  static const Vec2 half[] = {{59.0f, 32.0f}, {45.0f, 28.6f}, {36.0f, 26.5f}, {27.0f, 10.0f},
                              {21.5f, 10.0f}, {24.0f, 25.5f}, {14.0f, 26.2f}, {8.5f, 18.0f},
                              {5.0f, 18.0f},  {7.5f, 28.0f},  {5.5f, 29.0f}};
  std::vector<Vec2> ship(std::begin(half), std::end(half));
  // Mirrors the half across Y = 32 in reverse order, so {45, 28.6} becomes {45, 35.4} and the path
  // continues round the hull. Index 0 is left out because the nose lies on the axis and would
  // appear twice.
  for (int i = int(std::size(half)) - 1; i >= 1; i--) ship.push_back({half[i].X, 64.0f - half[i].Y});
  return ship;
}

// At angle 0 the ship points right. The engine glow is painted before the hull, so it shows only
// behind the tail and around the edges.
void PaintShip(Canvas& c, Vec2 centre, float length, float angle, Rgba hull, Rgba engine) {
  std::vector<Vec2> pts = FighterOutline();
  const float k = length / 54.0f;
  for (Vec2& p : pts) p = Rotate({centre.X + (p.X - 32.0f) * k, centre.Y + (p.Y - 32.0f) * k}, centre, angle);
  auto shape = [&](float x, float y) { return SdPolygon(x, y, pts); };
  float reach = length * 0.8f;
  Box area = {centre.X - reach, centre.Y - reach, centre.X + reach, centre.Y + reach};
  // 27 grid units left of the centre is X = 5, the rear end of the outline.
  Vec2 tail = Rotate({centre.X - 27.0f * k, centre.Y}, centre, angle);
  FillSdf(
      c, area, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float d = std::hypot(x - tail.X, y - tail.Y) / (length * 0.12f);
        return WithAlpha(engine, Clamp01(std::exp(-d * d) * engine.A));
      },
      BLEND_ADD);
  FillSdf(c, area, shape, [&](float x, float y) {
    Vec2 n = SdfNormal(shape, x, y);
    float depth = -shape(x, y);
    // Edge light fades to nothing at 8% of the length inwards, leaving the middle of the hull
    // flat.
    float lit = LightFacing(n) * Clamp01(1.0f - depth / (length * 0.08f));
    Rgba col = Mix(hull, Hex(0x000000), 0.25f);
    if (lit > 0)
      col = Mix(col, WHITE, lit * 0.5f);
    else
      col = Scaled(col, 1.0f + lit * 0.6f);
    return col;
  });
}

// Each ray has its own angle, half-width in radians and strength. Every pixel sums all of them, so
// the cost grows with count times the area.
void PaintRays(Canvas& c, Vec2 origin, float length, int count, Rgba colour, uint32_t seed) {
  Rng rng = NewRng(seed);
  std::vector<float> angles, widths, strengths;
  for (int i = 0; i < count; i++) {
    angles.push_back(NextRange(rng, -PI, PI));
    widths.push_back(NextRange(rng, 0.01f, 0.05f));
    strengths.push_back(NextRange(rng, 0.3f, 1.0f));
  }
  Box area = {origin.X - length, origin.Y - length, origin.X + length, origin.Y + length};
  PaintArea(
      c, area,
      [&](float x, float y) {
        float a = std::atan2(y - origin.Y, x - origin.X);
        float r = std::hypot(x - origin.X, y - origin.Y);
        float sum = 0.0f;
        for (int i = 0; i < count; i++) {
          // remainder gives the shortest way round the circle: 3.1 and -3.1 differ by 6.2 but lie
          // only 0.08 apart, so rays cross the PI seam unbroken.
          float da = std::fabs(std::remainder(a - angles[i], 2.0f * PI));
          sum += strengths[i] * std::exp(-da * da / (widths[i] * widths[i]));
        }
        // The step brings the rays to 0 at length, so the square box does not show.
        float fall = std::exp(-r / (length * 0.35f)) * (1.0f - Smoothstep(length * 0.7f, length, r));
        return WithAlpha(colour, Clamp01(sum * fall * colour.A));
      },
      BLEND_ADD);
}

// Blurs a copy holding just the light above threshold and adds it back. wrap goes to the blur and
// should be set for tiling images, so that glow carries over the edges.
void Bloom(Canvas& c, float threshold, float radius, float strength, bool wrap) {
  Canvas bright = c;
  for (size_t i = 0; i < bright.Px.size(); i += 4) {
    float* p = &bright.Px[i];
    float luma = 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
    // Keeps the share of brightness above the threshold and scales the channels alike, which
    // preserves the hue: luma 0.9 with threshold 0.6 gives 0.33.
    float k = luma > threshold ? (luma - threshold) / std::max(luma, 1e-4f) : 0.0f;
    for (int ch = 0; ch < 3; ch++) p[ch] *= k * strength;
    p[3] = 0.0f;
  }
  GaussianBlur(bright, radius, wrap);
  // The sum is capped at the pixel's own alpha, so glow does not spill onto transparent pixels.
  // Alpha itself is unchanged.
  for (size_t i = 0; i < c.Px.size(); i += 4) {
    for (int ch = 0; ch < 3; ch++)
      c.Px[i + ch] = std::min(c.Px[i + ch] + bright.Px[i + ch], std::max(c.Px[i + 3], 1e-6f));
  }
}

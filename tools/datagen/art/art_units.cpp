// The fleets' pictures: coloniser, fighter and bomber seen from above in the nine player
// colours, the space monster, and the battle view's ships seen from the side.
//
// Every ship is drawn in its own coordinates (nose towards +x, 100 units from tail to nose,
// +y to starboard) and placed on the picture turned and scaled; the player's colour goes on the
// trim, the markings and the engine glow.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 4;

const Rgba HULL = Hex(0x96A2B2);
const Rgba HULL_DARK = Hex(0x4E5866);
const Rgba HULL_DEEP = Hex(0x2A303A);
const Rgba GLASS = Hex(0x0E2238);

// Trim colour of a player: the palette colour made a little brighter when it is dark, so that
// blue and dark green still read as colours on the hull.
Rgba TrimColour(Rgba c) {
  float luma = 0.3f * c.R + 0.59f * c.G + 0.11f * c.B;
  return Mix(c, WHITE, 0.18f * (1.0f - luma));
}

SolidLook HullLook(float round) {
  SolidLook look = Solid(round, 0.45f, 22.0f, 1.5f);
  look.Rim = Hex(0x8FC8FF, 0.35f);
  return look;
}

// Seams: a thin dark line wherever `v` is within `width` of a multiple of `step`.
float Seam(float v, float step, float width) {
  float d = std::fabs(std::remainder(v, step));
  return 1.0f - Smoothstep(width * 0.5f, width, d);
}

// Engine exhaust: a soft additive plume from `at` backwards (towards -x) in the local frame.
void Exhaust(Canvas& c, const Placement& p, Vec2 at, float size, Rgba colour) {
  Box area = {at.X - size * 4.0f, at.Y - size * 1.6f, at.X + size, at.Y + size * 1.6f};
  FillPlaced(
      c, p, area, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float dx = (at.X - x) / size, dy = (y - at.Y) / size;
        float spread = 0.55f + std::max(dx, 0.0f) * 0.12f;
        float along = dx < 0.0f ? std::exp(-dx * dx * 6.0f) : std::exp(-dx * 0.9f);
        float k = along * std::exp(-dy * dy / (spread * spread));
        float core = std::exp(-(dx * dx * 1.5f + dy * dy * 8.0f));
        Rgba col = Mix(colour, WHITE, Clamp01(core * 1.2f));
        return WithAlpha(col, Clamp01(k * 0.9f + core * 0.6f));
      },
      BLEND_ADD);
}

// A small glowing light.
void Lamp(Canvas& c, const Placement& p, Vec2 at, float size, Rgba colour) {
  Vec2 q = ToCanvas(p, at);
  PaintStar(c, q.X, q.Y, size * p.Scale, colour, 0.0f);
}

template <class Sdf, class Paint>
void Part(Canvas& c, const Placement& p, Box area, Sdf sdf, Paint paint, const SolidLook& look) {
  PaintSolidPlaced(c, p, area, sdf, paint, look);
}

// ---------------------------------------------------------------------------------------------
// The fighter: a dart with swept wings, wing-tip guns and twin engines.

const Vec2 kFighterBody[] = {{50, 0},  {34, -5},  {12, -8}, {-18, -9}, {-36, -10}, {-44, -6},
                             {-44, 6}, {-36, 10}, {-18, 9}, {12, 8},   {34, 5}};
const Vec2 kFighterWing[] = {{14, -6}, {-20, -38}, {-31, -39}, {-30, -8}};

void PaintFighterTop(Canvas& c, const Placement& p, Rgba colour) {
  Rgba trim = TrimColour(colour);
  Exhaust(c, p, {-46, -6}, 7.0f, Mix(colour, Hex(0x9FE8FF), 0.35f));
  Exhaust(c, p, {-46, 6}, 7.0f, Mix(colour, Hex(0x9FE8FF), 0.35f));
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    Vec2 wing[4];
    for (int i = 0; i < 4; i++) wing[i] = {kFighterWing[i].X, kFighterWing[i].Y * s};
    auto wingSdf = [=](float x, float y) { return SdPolygon(x, y, wing, 4) - 1.0f; };
    Part(
        c, p, {-36, -44, 18, 44}, wingSdf,
        [=](float x, float y) {
          float out = std::fabs(y);
          Rgba col = HULL;
          // A coloured band near the tip and a chevron along the leading edge.
          if (out > 24.0f && out < 32.0f) col = trim;
          float lead = (x - 14.0f) + (out - 6.0f) * 1.06f;  // distance behind the leading edge
          if (lead > -5.0f && lead < -1.0f && out < 24.0f) col = Mix(col, trim, 0.85f);
          col = Scaled(col, 1.0f - 0.35f * Seam(x + out * 0.2f, 9.0f, 0.9f) * (out < 30.0f ? 1.0f : 0.0f));
          return col;
        },
        HullLook(4.0f));
    // The gun pod on the wing tip.
    auto gun = [=](float x, float y) {
      return SdTaperedCapsule(x, y, {-32, 36 * s}, {-4, 36 * s}, 3.8f, 2.4f);
    };
    Part(
        c, p, {-38, -42, 2, 42}, gun, [](float x, float) { return x > -8.0f ? Hex(0xD8DEE6) : HULL_DARK; },
        HullLook(2.5f));
    // The engine nacelle.
    auto engine = [=](float x, float y) {
      return SdTaperedCapsule(x, y, {-44, 6 * s}, {-14, 7 * s}, 5.0f, 4.0f);
    };
    Part(
        c, p, {-52, -14, -8, 14}, engine,
        [=](float x, float) {
          if (x < -41.0f) return HULL_DEEP;
          return Seam(x, 6.0f, 1.0f) > 0.5f ? HULL_DARK : Mix(HULL_DARK, HULL, 0.5f);
        },
        HullLook(4.0f));
  }
  auto body = [](float x, float y) { return SdPolygon(x, y, kFighterBody, int(std::size(kFighterBody))); };
  Part(
      c, p, {-46, -12, 52, 12}, body,
      [=](float x, float y) {
        Rgba col = Mix(HULL, WHITE, 0.12f);
        if (x > 38.0f) col = trim;                                      // painted nose
        if (std::fabs(y) < 1.8f && x < 4.0f && x > -40.0f) col = trim;  // spine stripe
        float seam = Seam(x, 11.0f, 0.8f) * (x < 6.0f ? 1.0f : 0.0f);
        return Scaled(col, 1.0f - 0.35f * seam);
      },
      HullLook(7.0f));
  auto canopy = [](float x, float y) { return SdEllipse(x, y, 18.0f, 0.0f, 11.0f, 4.2f); };
  Part(
      c, p, {4, -6, 32, 6}, canopy,
      [](float x, float) { return Mix(GLASS, Hex(0x3A78A8), Clamp01((x - 8.0f) / 20.0f)); },
      Solid(3.0f, 0.9f, 40.0f, 0.8f));
  Lamp(c, p, {-18, -36}, 1.3f, Mix(colour, WHITE, 0.3f));
  Lamp(c, p, {-18, 36}, 1.3f, Mix(colour, WHITE, 0.3f));
}

// ---------------------------------------------------------------------------------------------
// The bomber: a broad, heavy hull on straight wings with four engine pods.

const Vec2 kBomberBody[] = {{40, -9},  {47, -4}, {47, 4},   {40, 9},    {10, 13},
                            {-30, 14}, {-44, 9}, {-44, -9}, {-30, -14}, {10, -13}};

void PaintBomberTop(Canvas& c, const Placement& p, Rgba colour) {
  Rgba trim = TrimColour(colour);
  Rgba glow = Mix(colour, Hex(0xFFB870), 0.3f);
  for (float y : {-33.0f, -19.0f, 19.0f, 33.0f}) Exhaust(c, p, {-31, y}, 5.5f, glow);
  Exhaust(c, p, {-46, 0}, 6.0f, glow);
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    const Vec2 wing[4] = {{14, 10 * s}, {6, 45 * s}, {-18, 45 * s}, {-26, 10 * s}};
    auto wingSdf = [=](float x, float y) { return SdPolygon(x, y, wing, 4) - 1.5f; };
    Part(
        c, p, {-30, -49, 18, 49}, wingSdf,
        [=](float x, float y) {
          float out = std::fabs(y);
          Rgba col = Mix(HULL, HULL_DARK, 0.25f);
          if (out > 39.0f) col = trim;                                              // wing tips
          if (out > 22.0f && out < 30.0f && x > -6.0f) col = Mix(col, trim, 0.9f);  // marking square
          col = Scaled(col, 1.0f - 0.3f * Seam(out, 7.5f, 0.9f) * (out < 39.0f ? 1.0f : 0.0f));
          return col;
        },
        HullLook(4.0f));
    for (float y : {19.0f, 33.0f}) {
      auto pod = [=](float x, float yy) {
        return SdTaperedCapsule(x, yy, {-30, y * s}, {2, y * s}, 5.0f, 4.2f);
      };
      Part(
          c, p, {-38, -42, 8, 42}, pod,
          [](float x, float) {
            if (x < -26.0f) return HULL_DEEP;
            return x > -2.0f ? Hex(0xC8D0DA) : Mix(HULL_DARK, HULL, 0.35f);
          },
          HullLook(4.0f));
    }
  }
  auto body = [](float x, float y) {
    return SdPolygon(x, y, kBomberBody, int(std::size(kBomberBody))) - 1.0f;
  };
  Part(
      c, p, {-47, -17, 50, 17}, body,
      [=](float x, float y) {
        Rgba col = HULL;
        // Bomb bay doors in the middle, a coloured tail band and nose.
        if (x > -22.0f && x < 8.0f && std::fabs(y) < 8.0f) {
          col = Mix(HULL_DARK, HULL, 0.4f);
          if (std::fabs(y) < 0.7f || Seam(x, 7.5f, 0.9f) > 0.5f) col = HULL_DEEP;
        }
        if (x < -33.0f && x > -40.0f) col = trim;
        if (x > 40.0f) col = trim;
        return Scaled(col, 1.0f - 0.3f * Seam(y, 9.0f, 0.8f) * (x > 8.0f && x < 40.0f ? 1.0f : 0.0f));
      },
      HullLook(6.0f));
  auto cockpit = [](float x, float y) { return SdRoundBox(x, y, {27, -7, 37, 7}, 3.0f); };
  Part(
      c, p, {24, -9, 40, 9}, cockpit,
      [](float x, float) { return Mix(GLASS, Hex(0x3A78A8), Clamp01((x - 27.0f) / 10.0f)); },
      Solid(2.5f, 0.9f, 40.0f, 0.8f));
  Lamp(c, p, {-8, -44}, 1.3f, Mix(colour, WHITE, 0.3f));
  Lamp(c, p, {-8, 44}, 1.3f, Mix(colour, WHITE, 0.3f));
}

// ---------------------------------------------------------------------------------------------
// The coloniser: a long transport with a glass biodome at the bow, a habitat ring, cargo
// pods and one large engine.

void PaintColoniserTop(Canvas& c, const Placement& p, Rgba colour) {
  Rgba trim = TrimColour(colour);
  Exhaust(c, p, {-48, 0}, 9.0f, Mix(colour, Hex(0x9FE8FF), 0.35f));
  // Cargo pods along both sides.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    for (float x0 : {-34.0f, -14.0f}) {
      auto pod = [=](float x, float y) {
        return SdTaperedCapsule(x, y, {x0, 16 * s}, {x0 + 13, 16 * s}, 7.5f, 7.5f);
      };
      Part(
          c, p, {x0 - 9, -25, x0 + 23, 25}, pod,
          [=](float x, float) {
            if (x > x0 + 15.0f || x < x0 - 1.0f) return trim;  // coloured end caps
            return Scaled(Mix(HULL, WHITE, 0.1f), 1.0f - 0.3f * Seam(x - x0, 4.7f, 0.8f));
          },
          HullLook(5.0f));
    }
  }
  // The spine.
  auto hull = [](float x, float y) { return SdTaperedCapsule(x, y, {-40, 0}, {20, 0}, 12.0f, 11.0f); };
  Part(
      c, p, {-54, -14, 42, 14}, hull,
      [=](float x, float y) {
        Rgba col = HULL;
        if (std::fabs(y) < 2.0f && x > -36.0f && x < 20.0f) col = trim;
        return Scaled(col, 1.0f - 0.3f * Seam(x, 8.0f, 0.8f));
      },
      HullLook(7.0f));
  // The engine block.
  auto engine = [](float x, float y) { return SdRoundBox(x, y, {-50, -13, -36, 13}, 4.0f); };
  Part(
      c, p, {-52, -15, -34, 15}, engine, [](float x, float) { return x < -46.0f ? HULL_DEEP : HULL_DARK; },
      HullLook(4.0f));
  // The habitat ring across the hull, seen edge on.
  auto ring = [](float x, float y) { return SdRoundBox(x, y, {-4, -29, 6, 29}, 4.5f); };
  Part(
      c, p, {-6, -31, 8, 31}, ring,
      [=](float, float y) {
        float k = std::fabs(std::remainder(y, 6.0f)) < 1.0f ? 0.75f : 1.0f;  // windows
        return Scaled(Mix(trim, WHITE, 0.1f), k);
      },
      HullLook(4.0f));
  // The biodome: green fields and a lake under a glass dome ribbed in steel.
  auto dome = [](float x, float y) { return SdCircle(x, y, 22.0f, 0.0f, 17.0f); };
  Part(
      c, p, {3, -19, 41, 19}, dome,
      [](float x, float y) {
        float dx = x - 22.0f, dy = y;
        float r = std::hypot(dx, dy);
        float a = std::atan2(dy, dx);
        float field =
            Clamp01(0.5f + 0.5f * std::sin(dx * 0.7f - dy * 0.5f) + Fbm(x * 0.2f, y * 0.2f, 2, 15001) * 0.6f);
        Rgba col = Mix(Hex(0x2A8A2A), Hex(0x9ACC48), field);
        col = Mix(col, Hex(0xCFF0FF), 0.12f + 0.25f * Smoothstep(8.0f, 17.0f, r));  // glass sheen
        float rib = std::fabs(std::remainder(a + 0.3f, PI / 3.0f)) * r;
        if ((rib < 0.8f && r > 4.0f) || std::fabs(r - 11.0f) < 0.7f) col = Hex(0xC4CEDA);
        return col;
      },
      Solid(6.0f, 0.9f, 30.0f, 1.5f));
  Lamp(c, p, {1, -29}, 1.4f, Mix(colour, WHITE, 0.4f));
  Lamp(c, p, {1, 29}, 1.4f, Mix(colour, WHITE, 0.4f));
}

// ---------------------------------------------------------------------------------------------
// The space monster: a void kraken with a ring of glowing eyes and trailing tentacles.

// Skin with darker blotches and glowing spots.
Rgba MonsterSkin(float x, float y, uint32_t seed) {
  return MottledSkin(x, y, 12.5f, MONSTER_PALE, MONSTER_SKIN, MONSTER_GLOW, 6.25f, 0.2f, seed);
}

void PaintTentacle(Canvas& c, const Placement& p, const Limb& limb, uint32_t seed) {
  PaintSolidPlaced(
      c, p, LimbBox(limb), [&](float x, float y) { return SdLimb(x, y, limb); },
      [&](float x, float y) { return MonsterSkin(x, y, seed); }, MonsterLook(3.0f, 1.4f));
}

void PaintMonsterTop(Canvas& c, const Placement& p) {
  // Tentacles trail behind (towards -x), curling.
  const float spread[6] = {-0.55f, -0.33f, -0.11f, 0.11f, 0.33f, 0.55f};
  for (int i = 0; i < 6; i++) {
    Limb t = CurlLimb({-8.0f, spread[i] * 26.0f}, PI - spread[i] * 1.6f, 54.0f, 10, spread[i] * 0.14f, 0.3f,
                      float(i) * 1.7f, 8.0f, 1.8f);
    PaintTentacle(c, p, t, 16001 + uint32_t(i));
  }
  // Glow under the body.
  SoftGlow(c, p, {8.0f, 0.0f}, 24.0f, 18.4f, Hex(0x9A40FF, 0.5f));
  auto body = [](float x, float y) {
    float mantle = SdEllipse(x, y, 4.0f, 0.0f, 26.0f, 19.0f);
    float head = SdEllipse(x, y, 26.0f, 0.0f, 16.0f, 15.0f);
    return SdSmoothUnion(mantle, head, 6.0f);
  };
  PaintSolidPlaced(
      c, p, {-24, -22, 44, 22}, body,
      [](float x, float y) {
        Rgba col = MonsterSkin(x, y, 16010);
        // Ridges along the back.
        float ridge = std::fabs(std::remainder(x + std::fabs(y) * 0.6f, 7.0f));
        if (x < 20.0f && ridge < 1.2f) col = Scaled(col, 0.7f);
        return col;
      },
      MonsterLook(12.0f, 1.4f));
  // The eyes: one great eye and two smaller ones, all glowing.
  const Vec3 eyes[3] = {{30.0f, 0.0f, 8.0f}, {20.0f, -11.0f, 4.5f}, {20.0f, 11.0f, 4.5f}};
  for (const Vec3& e : eyes) {
    auto eye = [=](float x, float y) { return SdEllipse(x, y, e.X, e.Y, e.Z, e.Z * 0.8f); };
    PaintSolidPlaced(
        c, p, {e.X - e.Z - 1, e.Y - e.Z - 1, e.X + e.Z + 1, e.Y + e.Z + 1}, eye,
        [=](float x, float y) {
          float r = std::hypot((x - e.X) / e.Z, (y - e.Y) / e.Z);
          Rgba iris = Mix(Hex(0xFFFFA0), Hex(0x40E060), Smoothstep(0.0f, 0.9f, r));
          if (std::fabs(y - e.Y) < e.Z * 0.16f) iris = Hex(0x100818);  // slit pupil
          return iris;
        },
        Solid(e.Z * 0.5f, 0.9f, 30.0f, 0.8f));
    Vec2 q = ToCanvas(p, {e.X, e.Y});
    PaintStar(c, q.X, q.Y, e.Z * p.Scale * 0.9f, Hex(0xA0FF80, 0.5f), 0.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// The battle view: ships seen from the side, facing right (the game mirrors the right side's).

void PaintFighterSide(Canvas& c, const Placement& p, Rgba colour) {
  Rgba trim = TrimColour(colour);
  Exhaust(c, p, {-48, 2}, 6.5f, Mix(colour, Hex(0x9FE8FF), 0.35f));
  // The far wing, seen edge on and darker, behind the fuselage.
  const Vec2 farWing[4] = {{10, -2}, {-18, -13}, {-32, -13}, {-26, -2}};
  PaintSolidPlaced(
      c, p, {-36, -17, 14, 2}, [&](float x, float y) { return SdPolygon(x, y, farWing, 4) - 1.0f; },
      [=](float x, float) { return x < -18.0f ? Scaled(trim, 0.6f) : HULL_DARK; }, HullLook(2.0f));
  // The tail fin.
  const Vec2 fin[4] = {{-22, -7}, {-36, -28}, {-46, -28}, {-44, -6}};
  PaintSolidPlaced(
      c, p, {-50, -32, -18, -3}, [&](float x, float y) { return SdPolygon(x, y, fin, 4) - 1.2f; },
      [=](float, float y) { return y < -18.0f ? trim : HULL; }, HullLook(3.0f));
  const Vec2 body[] = {{52, 3},  {40, -3},  {22, -8},  {-10, -10}, {-40, -10}, {-47, -6},
                       {-47, 8}, {-38, 12}, {-10, 13}, {24, 10},   {40, 7}};
  auto bodySdf = [&](float x, float y) { return SdPolygon(x, y, body, int(std::size(body))); };
  PaintSolidPlaced(
      c, p, {-49, -12, 54, 15}, bodySdf,
      [=](float x, float y) {
        Rgba col = Mix(HULL, WHITE, 0.12f);
        if (x > 40.0f) col = trim;
        if (y > 1.0f && y < 5.0f && x < 34.0f && x > -40.0f) col = trim;  // side stripe
        if (x < -43.0f) col = HULL_DEEP;
        if (y > 8.0f) col = Scaled(col, 0.8f);
        return Scaled(col, 1.0f - 0.3f * Seam(x, 12.0f, 0.8f) * (x < 30.0f ? 1.0f : 0.0f));
      },
      HullLook(6.0f));
  auto canopy = [](float x, float y) {
    return std::max(SdEllipse(x, y, 14.0f, -7.0f, 15.0f, 7.5f), y + 6.0f);
  };
  PaintSolidPlaced(
      c, p, {-2, -16, 30, -4}, canopy,
      [](float x, float y) {
        Rgba col = Mix(GLASS, Hex(0x5AA8D8), Clamp01((x - 2.0f) / 26.0f));
        if (std::fabs(x - 6.0f + (y + 10.0f) * 0.5f) < 1.2f) col = Hex(0xC8D4E0);  // the frame
        return col;
      },
      Solid(4.0f, 1.0f, 40.0f, 0.9f));
  // The near wing and its gun pod.
  const Vec2 wing[4] = {{14, 5}, {-12, 16}, {-30, 16}, {-24, 5}};
  PaintSolidPlaced(
      c, p, {-34, 1, 18, 20}, [&](float x, float y) { return SdPolygon(x, y, wing, 4) - 1.2f; },
      [=](float x, float) { return x < -14.0f ? trim : HULL; }, HullLook(2.5f));
  auto gun = [](float x, float y) { return SdTaperedCapsule(x, y, {-26, 18}, {10, 18}, 3.4f, 2.2f); };
  PaintSolidPlaced(
      c, p, {-30, 13, 14, 23}, gun, [](float x, float) { return x > 4.0f ? Hex(0xD8DEE6) : HULL_DARK; },
      HullLook(2.0f));
  Lamp(c, p, {-42, -26}, 1.4f, Mix(colour, WHITE, 0.3f));
}

void PaintMonsterSide(Canvas& c, const Placement& p) {
  const float lift[5] = {-10.0f, -4.0f, 2.0f, 8.0f, 13.0f};
  for (int i = 0; i < 5; i++) {
    Limb t = CurlLimb({-6.0f, lift[i]}, PI + (float(i) - 2.0f) * 0.2f, 50.0f, 10, (float(i) - 2.0f) * -0.06f,
                      0.35f, float(i) * 1.3f, 7.5f, 1.6f);
    PaintTentacle(c, p, t, 16101 + uint32_t(i));
  }
  SoftGlow(c, p, {10.0f, 0.0f}, 24.0f, 17.0f, Hex(0x9A40FF, 0.45f));
  // Head and body in one: a domed back, a jaw below, the maw open towards the enemy.
  auto body = [](float x, float y) {
    float back = SdEllipse(x, y, 6.0f, -2.0f, 28.0f, 17.0f);
    float head = SdEllipse(x, y, 30.0f, 0.0f, 17.0f, 14.0f);
    float d = SdSmoothUnion(back, head, 6.0f);
    // The open maw: a wedge cut into the front.
    const Vec2 maw[3] = {{52, -3}, {52, 11}, {30, 4}};
    return SdSubtract(d, SdPolygon(x, y, maw, 3));
  };
  PaintSolidPlaced(
      c, p, {-24, -22, 50, 18}, body,
      [](float x, float y) {
        Rgba col = MonsterSkin(x, y, 16110);
        if (y < -12.0f && std::fabs(std::remainder(x, 6.0f)) < 1.3f)
          col = Scaled(col, 0.65f);  // spines' bases
        return col;
      },
      MonsterLook(10.0f, 1.4f));
  // Teeth along the maw.
  for (int k = 0; k < 4; k++) {
    float tx = 34.0f + float(k) * 4.0f;
    float jawY = 4.0f + (tx - 30.0f) * 0.32f, topY = jawY - 10.0f;
    const Vec2 upper[3] = {{tx - 1.6f, topY}, {tx + 1.6f, topY}, {tx, jawY - 1.0f}};
    const Vec2 lower[3] = {{tx - 1.4f, jawY + 5.5f}, {tx + 1.4f, jawY + 5.5f}, {tx + 0.5f, jawY + 1.0f}};
    for (const Vec2* tooth : {upper, lower}) {
      PaintSolidPlaced(
          c, p, {tx - 4, -12, tx + 4, 18}, [=](float x, float y) { return SdPolygon(x, y, tooth, 3); },
          [](float, float) { return Hex(0xF0E8D0); }, Solid(0.8f, 0.6f, 20.0f, 0.5f));
    }
  }
  // Spines along the back.
  for (int k = 0; k < 5; k++) {
    float sx = -14.0f + float(k) * 7.0f;
    float base = -17.0f + std::fabs(sx - 6.0f) * 0.12f;
    const Vec2 spine[3] = {
        {sx - 2.5f, base + 2.0f}, {sx + 2.5f, base + 2.0f}, {sx - 4.0f, base - 8.0f + std::fabs(sx) * 0.1f}};
    PaintSolidPlaced(
        c, p, {sx - 7, base - 10, sx + 4, base + 3},
        [=](float x, float y) { return SdPolygon(x, y, spine, 3); },
        [](float, float) { return Hex(0x2A1838); }, MonsterLook(1.0f, 1.4f));
  }
  auto eye = [](float x, float y) { return SdEllipse(x, y, 33.0f, -6.0f, 4.5f, 3.6f); };
  PaintSolidPlaced(
      c, p, {27, -11, 39, -1}, eye,
      [](float x, float y) {
        float r = std::hypot((x - 33.0f) / 4.5f, (y + 6.0f) / 3.6f);
        Rgba iris = Mix(Hex(0xFFFFA0), Hex(0x40E060), Smoothstep(0.0f, 0.9f, r));
        if (std::fabs(x - 33.5f) < 0.8f) iris = Hex(0x100818);
        return iris;
      },
      Solid(2.0f, 0.9f, 30.0f, 0.7f));
  Vec2 q = ToCanvas(p, {33.0f, -6.0f});
  PaintStar(c, q.X, q.Y, 4.0f * p.Scale, Hex(0xA0FF80, 0.5f), 0.0f);
}

// The placement that turns a drawing by `angle` and fits the box of its outline `points` into
// `size` units centred on `centre`.
Placement FitPlacement(std::initializer_list<Vec2> points, float angle, Vec2 centre, float size) {
  Box b = {1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2& v : points) {
    Vec2 q = Rotate(v, {0.0f, 0.0f}, angle);
    b = {std::min(b.X0, q.X), std::min(b.Y0, q.Y), std::max(b.X1, q.X), std::max(b.Y1, q.Y)};
  }
  float scale = size / std::max(b.X1 - b.X0, b.Y1 - b.Y0);
  return Place({centre.X - (b.X0 + b.X1) * 0.5f * scale, centre.Y - (b.Y0 + b.Y1) * 0.5f * scale}, scale,
               angle);
}

// The map pictures point to the top right, centred where the game puts the fleet's cell
// centre (33, 32.5); the outlines' extreme points set their size.
struct ShipKind {
  const char* Name;
  void (*Paint)(Canvas&, const Placement&, Rgba);
  std::initializer_list<Vec2> Outline;
  float Size;
};

void GenerateShipSet(DataSet& out, const ShipKind& kind) {
  Placement p = FitPlacement(kind.Outline, PI * 0.25f, {33.0f, 32.5f}, kind.Size);
  for (int i = 0; i < PLAYER_COLOUR_COUNT; i++) {
    Canvas c = NewCanvas(64, 64, SS);
    kind.Paint(c, p, kPlayerColour[i]);
    AddPng(out, std::string("gfx\\units\\") + kind.Name + "_" + kPlayerColourName[i] + ".png", Downsample(c));
  }
}

void GenerateSpaceMonster(DataSet& out) {
  Canvas c = NewCanvas(64, 64, SS);
  PaintMonsterTop(c, FitPlacement({{44, 0}, {-64, -26}, {-64, 26}, {4, -20}, {4, 20}}, PI * 0.25f,
                                  {33.0f, 32.5f}, 60.0f));
  AddPng(out, "gfx\\units\\spacemonster.png", Downsample(c));
}

// Battle ships are centred on their pivot (32, 32).
void GenerateFightUnits(DataSet& out) {
  // Centred on the body's mass rather than its box: the tail fin and the plume reach back.
  Placement p = FitPlacement({{53, 0}, {-50, -30}, {-50, 22}}, 0.0f, {35.0f, 32.0f}, 56.0f);
  for (int i = 0; i < PLAYER_COLOUR_COUNT; i++) {
    Canvas c = NewCanvas(64, 64, SS);
    PaintFighterSide(c, p, kPlayerColour[i]);
    AddPng(out, std::string("gfx\\fight_units\\fight_unit_nor_left_") + kPlayerColourName[i] + ".png",
           Downsample(c));
  }
  Canvas c = NewCanvas(64, 64, SS);
  PaintMonsterSide(c, FitPlacement({{50, 0}, {-56, -28}, {-56, 28}}, 0.0f, {32.0f, 32.0f}, 60.0f));
  AddPng(out, "gfx\\fight_units\\spacemonster_nor_left.png", Downsample(c));
}
}  // namespace

void GenerateShips(const GenContext&, DataSet& out) {
  GenerateShipSet(
      out, {"coloniser", PaintColoniserTop, {{40, 0}, {-52, -29}, {-52, 29}, {6, -29}, {6, 29}}, 55.0f});
  GenerateShipSet(
      out, {"fighter", PaintFighterTop, {{52, 0}, {-48, -10}, {-48, 10}, {-33, -42}, {-33, 42}}, 52.0f});
  GenerateShipSet(out, {"bomber",
                        PaintBomberTop,
                        {{49, 0}, {-48, -15}, {-48, 15}, {-20, -48}, {-20, 48}, {8, -48}, {8, 48}},
                        55.0f});
  GenerateSpaceMonster(out);
  GenerateFightUnits(out);
}

// The alien races' figures: insectoid, tentacled, siliconite, mechanised menace and the space
// monster, drawn in the figure frame of figure.h.
#include "tools/datagen/art/figure.h"

namespace {
// Parts mirrored about the middle are drawn once per side; s is -1 (viewer's left) or +1.
Vec2 Side(Vec2 v, float s) { return {FIG_MID + (v.X - FIG_MID) * s, v.Y}; }

// Passes its arguments on unchanged. sdf and paint are both called with figure coordinates, in
// which y grows downwards, so one pair of numbers describes the outline and the colours on it.
template <class Sdf, class Paint>
void Part(Canvas& c, const Placement& p, Box area, Sdf sdf, Paint paint, const SolidLook& look) {
  PaintSolidPlaced(c, p, area, sdf, paint, look);
}

// The corners are sorted with min and max because Side with s = -1 turns left into right: a box
// built straight from two mirrored points would have X0 greater than X1.
Box Around(Vec2 a, Vec2 b, float r) {
  return {std::min(a.X, b.X) - r, std::min(a.Y, b.Y) - r, std::max(a.X, b.X) + r, std::max(a.Y, b.Y) + r};
}

// ---------------------------------------------------------------------------------------------
// The insectoid: a hive warrior with a mantis head, great compound eyes, four arms and
// digitigrade legs, in glossy amber chitin.

const Rgba CHITIN = Hex(0xB87A2A);
const Rgba CHITIN_DARK = Hex(0x4A2810);
const Rgba CHITIN_EDGE = Hex(0xE8B860);

// Takes the shared figure look and replaces the rim light alone, so a change in FigureLook still
// reaches the chitin parts.
SolidLook ChitinLook(float round) {
  SolidLook look = FigureLook(round, 0.75f, 28.0f, 1.8f);
  look.Rim = Hex(0x9FE0B0, 0.5f);
  return look;
}

// Chitin with darker seams across a segment at the spacing `band` along y.
Rgba Chitin(float x, float y, float band, uint32_t seed) {
  // The rescaling takes noise of -1 to 0 and of 1 to 1, so n can serve as a mixing weight.
  float n = Fbm(x * 0.03f, y * 0.03f, 3, seed) * 0.5f + 0.5f;
  // Two weights multiply here: at n = 1 the colour goes 0.6 of the way to a tone that is itself
  // 0.6 of the way to CHITIN_DARK, about 0.36 in total. The mottling therefore stays well apart
  // from the seams, which use the full dark colour.
  Rgba col = Mix(CHITIN, Mix(CHITIN, CHITIN_DARK, 0.6f), n * 0.6f);
  // std::remainder gives the signed distance to the nearest multiple of band, so seams lie at
  // fixed heights of the figure and not at offsets within a part. With band 26 and y = 574 the
  // nearest multiple is 572, the distance is 2 and the point is dark. A band of 0 draws no seams.
  if (band > 0.0f && std::fabs(std::remainder(y, band)) < 2.5f) col = CHITIN_DARK;
  return col;
}

// A jointed chitin limb through the points, darker at the joints.
void PaintLimb(Canvas& c, const Placement& p, std::initializer_list<Vec2> points,
               std::initializer_list<float> radii, uint32_t seed) {
  // Copied into vectors because an initializer_list has no indexing. Points and radii are paired
  // by index and the loops run over the points, so a call must give at least as many radii as
  // points, and at least one of each.
  std::vector<Vec2> pts(points);
  std::vector<float> rs(radii);
  // The box starts inside out, so the first point's box replaces every side. Each point then
  // widens it by its own radius and 2 units of margin.
  Box area = {1e9f, 1e9f, -1e9f, -1e9f};
  for (size_t i = 0; i < pts.size(); i++) {
    Box b = Around(pts[i], pts[i], rs[i] + 2.0f);
    area = {std::min(area.X0, b.X0), std::min(area.Y0, b.Y0), std::max(area.X1, b.X1),
            std::max(area.Y1, b.Y1)};
  }
  // The lambdas hold references to the local vectors, so the painting has to be finished when Part
  // returns.
  Part(
      c, p, area, [&](float x, float y) { return SdChain(x, y, pts.data(), rs.data(), int(pts.size())); },
      [&](float x, float y) {
        Rgba col = Chitin(x, y, 0.0f, seed);
        // The first and last points are ends, not joints, and are skipped; a limb of two points,
        // such as a spur or a finger, gets no dark spot. Writing i + 1 < size keeps the unsigned
        // arithmetic from wrapping, which size - 1 would do on an empty list.
        for (size_t i = 1; i + 1 < pts.size(); i++) {
          if (std::hypot(x - pts[i].X, y - pts[i].Y) < rs[i] * 0.9f) col = Mix(col, CHITIN_DARK, 0.5f);
        }
        return col;
      },
      ChitinLook(std::min(rs[0], 14.0f)));
}

// Paints the eye in a frame of its own: the outline and facets use u, v measured from the eye's
// centre, and the tilt goes into the placement, so the ellipse formula needs no rotation.
void PaintCompoundEye(Canvas& c, const Placement& p, Vec2 at, float rx, float ry, float tilt) {
  // The centre has to go through ToCanvas with the figure's placement first, since the new
  // placement stands directly on the canvas. Scale is kept and the tilt is added to the figure's
  // own angle.
  Placement pe = Place(ToCanvas(p, at), p.Scale, p.Angle + tilt);
  auto eye = [=](float u, float v) { return SdEllipse(u, v, 0.0f, 0.0f, rx, ry); };
  SolidLook look = FigureLook(std::min(rx, ry) * 0.9f, 0.9f, 40.0f, 2.2f);
  PaintSolidPlaced(
      c, pe, {-rx - 2, -ry - 2, rx + 2, ry + 2}, eye,
      [=](float u, float v) {
        // Facets: a fine cell pattern, darker on the borders.
        float facet = CellBorder(u * 0.28f, v * 0.28f, 19001);
        // r is 0 at the centre and 1 on the ellipse's outline, whatever rx and ry are, so the
        // bright middle fades to green exactly at the rim.
        float r = std::hypot(u / rx, v / ry);
        Rgba col = Mix(Hex(0x9AFF5A), Hex(0x1A6A2A), Smoothstep(0.0f, 1.0f, r));
        // A point closer than 0.04 to a cell border gets the full dark colour, one farther than
        // 0.14 none, with a soft step between.
        col = Mix(col, Hex(0x0A2A10), 1.0f - Smoothstep(0.04f, 0.14f, facet));
        return col;
      },
      look);
  // The glow goes through p, not pe, so its shift of 0.2 ry is straight down the figure even when
  // the eye is tilted.
  SoftGlow(c, p, {at.X, at.Y + ry * 0.2f}, std::max(rx, ry) * 0.6f, std::max(rx, ry) * 0.6f,
           Hex(0x8AFF60, 0.122f));
}

}  // namespace

// Works from back to front: each part is painted over those before it, so the thorax hides the
// roots of the lower arms and the head hides the top of the neck. Moving a block changes what
// covers what.
void PaintInsectoid(Canvas& c, const Placement& p) {
  // The captureless lambdas below can read seed because it is a const integer with a constant
  // initialiser. If it became a run-time value they would have to capture it. The offsets added to
  // it give the different parts different noise.
  const uint32_t seed = 19100;
  // Legs: thigh out to the knee, shin down, a long foot.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // Hip, knee, ankle and toe, with one radius each. Side mirrors the points but not the noise,
    // which is sampled at the real x and y, so the two legs share a shape but not their mottling.
    PaintLimb(c, p, {Side({300, 600}, s), Side({376, 700}, s), Side({350, 900}, s), Side({392, 992}, s)},
              {26.0f, 19.0f, 12.0f, 7.0f}, seed + 1);
    // A spur on the shin.
    PaintLimb(c, p, {Side({362, 780}, s), Side({392, 812}, s)}, {7.0f, 2.0f}, seed + 2);
  }
  // The abdomen behind and below the waist, banded.
  Part(
      c, p, {170, 470, 342, 700},
      [](float x, float y) { return SdEllipse(x, y, 256.0f, 580.0f, 76.0f, 104.0f); },
      [](float x, float y) {
        Rgba col = Chitin(x, y, 26.0f, seed + 3);
        // Chitin has already drawn a dark seam 5 units wide at the same multiples of 26. This lays
        // a lighter band 14 units wide over it, so a seam at y = 572 appears as a dark line with a
        // pale border on both sides.
        if (std::fabs(std::remainder(y, 26.0f)) < 7.0f) col = Mix(col, CHITIN_EDGE, 0.35f);
        return col;
      },
      ChitinLook(40.0f));
  // The lower arms with three-fingered hands.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    PaintLimb(c, p, {Side({306, 400}, s), Side({376, 470}, s), Side({366, 560}, s)}, {17.0f, 13.0f, 10.0f},
              seed + 4);
    for (int k = -1; k <= 1; k++) {
      Vec2 a = Side({366.0f, 560.0f}, s);
      // The middle finger ends at y 598 and the outer two at 592, spread 12 units to each side, so
      // the tips form a shallow arc.
      Vec2 b = Side({366.0f + float(k) * 12.0f, 598.0f - std::fabs(float(k)) * 6.0f}, s);
      PaintLimb(c, p, {a, b}, {7.0f, 3.0f}, seed + 5);
    }
  }
  // The thorax: two armoured segments and a narrow waist.
  auto thorax = [](float x, float y) {
    float upper = SdEllipse(x, y, 256.0f, 305.0f, 84.0f, 54.0f);
    float middle = SdEllipse(x, y, 256.0f, 395.0f, 66.0f, 58.0f);
    float waist = SdTaperedCapsule(x, y, {256.0f, 420.0f}, {256.0f, 490.0f}, 36.0f, 22.0f);
    // The minimum of the distances is a plain union, which leaves a crease where the segments
    // meet. The head uses SdSmoothUnion instead, where no crease is wanted.
    return std::min({upper, middle, waist});
  };
  Part(
      c, p, {160, 240, 352, 500}, thorax,
      [](float x, float y) {
        Rgba col = Chitin(x, y, 0.0f, seed + 6);
        // Plate edges and the keel down the middle.
        float e1 = std::fabs(SdEllipse(x, y, 256.0f, 305.0f, 84.0f, 54.0f));
        float e2 = std::fabs(SdEllipse(x, y, 256.0f, 395.0f, 66.0f, 58.0f));
        // The absolute distance is near 0 along an ellipse's outline, even where that outline runs
        // inside the other segment, so the hidden edge shows as a plate line. The test on y leaves
        // the upper part of the chest without it.
        if (std::min(e1, e2) < 3.0f && y > 330.0f) col = CHITIN_DARK;
        if (std::fabs(x - 256.0f) < 3.0f) col = Mix(col, CHITIN_EDGE, 0.5f);
        // Comes after the keel and so cuts across it: the waist seams at y 450, 468 and 486 run
        // unbroken from side to side.
        if (std::fabs(std::remainder(y, 18.0f)) < 2.0f && y > 440.0f) col = CHITIN_DARK;
        return col;
      },
      ChitinLook(36.0f));
  // The raptorial upper arms, folded, with spiked forearms and hooked claws.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // Shoulder, elbow and wrist: the arm goes out and down to the elbow at y 360, then back up to
    // the wrist at 240, which gives the folded pose.
    PaintLimb(c, p, {Side({318, 300}, s), Side({400, 360}, s), Side({372, 240}, s)}, {20.0f, 16.0f, 12.0f},
              seed + 7);
    for (int k = 0; k < 3; k++) {
      // The bases step 6 units inwards and 26 up for each spike, the slope of the forearm from
      // (400, 360) to (372, 240), so the row stays parallel to it. If the limb's points move,
      // these have to follow.
      Vec2 a = Side({392.0f - float(k) * 6.0f, 330.0f - float(k) * 26.0f}, s);
      Vec2 b = Side({370.0f - float(k) * 6.0f, 322.0f - float(k) * 26.0f}, s);
      PaintLimb(c, p, {a, b}, {5.0f, 1.5f}, seed + 8);
    }
    // The claw begins on the wrist point with radius 10, inside the forearm's end of radius 12, so
    // no gap shows at the joint.
    PaintLimb(c, p, {Side({372, 240}, s), Side({352, 205}, s), Side({336, 212}, s)}, {10.0f, 6.0f, 2.0f},
              seed + 9);
  }
  // The neck.
  Part(
      c, p, {226, 200, 286, 270},
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {256, 210}, {256, 262}, 17.0f, 22.0f);
      },
      [](float x, float y) { return Chitin(x, y, 10.0f, seed + 10); }, ChitinLook(12.0f));
  // Antennae, then the head.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // Side mirrors points but not directions, so the left antenna needs PI minus the angle and a
    // curl of the opposite sign. Changing one side alone makes the pair uneven.
    Limb a = CurlLimb(Side({272, 82}, s), s > 0 ? 1.15f : PI - 1.15f, 120.0f, 8, s > 0 ? -0.13f : 0.13f, 0.0f,
                      0.0f, 6.0f, 2.0f);
    Part(
        c, p, LimbBox(a), [&](float x, float y) { return SdLimb(x, y, a); },
        [](float x, float y) { return Chitin(x, y, 12.0f, seed + 11); }, ChitinLook(4.0f));
    // The knob takes its place from the limb's last point, so it stays on the tip when the length
    // or curl changes.
    Vec2 tip = a.Points.back();
    Part(
        c, p, Around(tip, tip, 10.0f), [=](float x, float y) { return SdCircle(x, y, tip.X, tip.Y, 6.0f); },
        [](float, float) { return CHITIN_EDGE; }, ChitinLook(4.0f));
  }
  auto head = [](float x, float y) {
    const Vec2 tri[4] = {{176, 112}, {336, 112}, {282, 214}, {230, 214}};
    // Subtracting 14 from the distance grows the polygon by 14 units and rounds its corners. The
    // painted face is therefore wider than the corner points suggest, and the box passed to Part
    // has to leave room for that.
    float face = SdPolygon(x, y, tri, 4) - 14.0f;
    float dome = SdEllipse(x, y, 256.0f, 116.0f, 76.0f, 44.0f);
    return SdSmoothUnion(face, dome, 16.0f);
  };
  Part(
      c, p, {160, 60, 352, 232}, head,
      [](float x, float y) {
        Rgba col = Chitin(x, y, 0.0f, seed + 12);
        if (std::fabs(x - 256.0f) < 2.5f && y < 170.0f) col = CHITIN_DARK;  // the crown's seam
        // Plates framing the face.
        float plate = std::fabs(std::fabs(x - 256.0f) - 22.0f - (y - 150.0f) * -0.3f);
        if (plate < 2.0f && y > 150.0f) col = Mix(col, CHITIN_DARK, 0.7f);
        return col;
      },
      ChitinLook(30.0f));
  // Mandibles, closing towards each other.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    PaintLimb(c, p, {Side({280, 200}, s), Side({290, 232}, s), Side({272, 256}, s), Side({262, 258}, s)},
              {11.0f, 9.0f, 5.0f, 2.0f}, seed + 13);
  }
  // Small mouth palps and the eyes.
  Part(
      c, p, {236, 200, 276, 240},
      [](float x, float y) { return SdEllipse(x, y, 256.0f, 218.0f, 12.0f, 14.0f); },
      [](float, float) { return Hex(0x6A3A2A); }, ChitinLook(8.0f));
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The tilt changes sign with the side, because a rotation is not mirrored by moving the
    // centre.
    PaintCompoundEye(c, p, Side({306, 138}, s), 30.0f, 40.0f, s * 0.45f);
  }
  // Three small simple eyes on the brow.
  for (int k = -1; k <= 1; k++) {
    // The outer two sit 6 units lower than the middle one: (242, 102), (256, 96) and (270, 102).
    Vec2 at = {256.0f + float(k) * 14.0f, 96.0f + std::fabs(float(k)) * 6.0f};
    Part(
        c, p, Around(at, at, 8.0f), [=](float x, float y) { return SdCircle(x, y, at.X, at.Y, 5.0f); },
        [](float, float) { return Hex(0x9AFF5A); }, FigureLook(4.0f, 1.0f, 40.0f, 1.2f));
  }
}

// ---------------------------------------------------------------------------------------------
// The tentacled sage: a bulbous head with great golden eyes and a beard of small tentacles,
// a star-embroidered robe, tentacle arms cradling a glowing orb, tentacles for feet.

namespace {
const Rgba TENT_SKIN = Hex(0xA0609C);
const Rgba TENT_DARK = Hex(0x5A2A5A);
const Rgba ROBE = Hex(0x1E2C70);
const Rgba ROBE_DARK = Hex(0x101848);
const Rgba GOLD = Hex(0xE0B040);

// Its signature has to match the skin pointer that PaintSuckeredLimb takes; VoidSkin has the same
// one.
Rgba TentacleSkin(float x, float y, uint32_t seed) {
  return MottledSkin(x, y, 50.0f, TENT_SKIN, Mix(TENT_SKIN, TENT_DARK, 0.6f), TENT_DARK, 14.3f, 0.25f, seed);
}

SolidLook SkinLook(float round) {
  SolidLook look = FigureLook(round, 0.45f, 18.0f, 1.8f);
  look.Rim = Hex(0xE0A0FF, 0.45f);
  return look;
}

// A tentacle with pale suckers: small rings off the middle of each segment by `side` (in the
// segment's radii).
void PaintSuckeredLimb(Canvas& c, const Placement& p, const Limb& t, Rgba (*skin)(float, float, uint32_t),
                       uint32_t seed, Vec2 side, Rgba sucker, const SolidLook& look) {
  // Paints the limb in one pass and finds the suckers per point: each pair of neighbouring points
  // gives one sucker at its middle, sized by the radius at the segment's far end, so suckers
  // shrink towards the tip.
  Part(
      c, p, LimbBox(t), [&](float x, float y) { return SdLimb(x, y, t); },
      [&](float x, float y) {
        Rgba col = skin(x, y, seed);
        for (size_t i = 1; i < t.Points.size(); i++) {
          Vec2 a = t.Points[i - 1], b = t.Points[i];
          float r = t.Radii[i];
          // The offset is fixed in the figure's frame and does not turn with the limb. A shift
          // along y moves the sucker off the middle line where the limb runs sideways, but only
          // slides it along the line where the limb hangs down.
          Vec2 mid = {(a.X + b.X) * 0.5f + r * side.X, (a.Y + b.Y) * 0.5f + r * side.Y};
          float d = std::hypot(x - mid.X, y - mid.Y);
          // The outer half of the disc takes 75% of the sucker colour and the inner half 33%,
          // which reads as a pale ring round a hollow. With r = 16 the ring lies between about 2.5
          // and 5 units from the centre.
          if (d < r * 0.31f) col = Mix(col, sucker, d > r * 0.155f ? 0.75f : 0.33f);
        }
        return col;
      },
      look);
}

void PaintTentacle(Canvas& c, const Placement& p, const Limb& t, uint32_t seed) {
  // The rounding follows the thickness at the root but is capped at 16: a foot of radius 26 would
  // give 23.4 and gets 16, a beard strand of radius 11 gets 9.9.
  PaintSuckeredLimb(c, p, t, TentacleSkin, seed, {0.0f, 0.45f}, Hex(0xF0C8E0),
                    SkinLook(std::min(t.Radii[0] * 0.9f, 16.0f)));
}
}  // namespace

// The order hides the roots: the robe covers the tops of the feet, the arms go over the orb they
// cradle, and the head is painted after the beard that grows from under it.
void PaintTentacled(Canvas& c, const Placement& p) {
  const uint32_t seed = 19200;
  // Tentacles spread on the ground below the robe.
  const float feet[6] = {-110.0f, -66.0f, -22.0f, 22.0f, 66.0f, 110.0f};
  for (int i = 0; i < 6; i++) {
    float s = feet[i] < 0.0f ? -1.0f : 1.0f;
    float out = std::fabs(feet[i]) / 110.0f;
    // An angle of -PI/2 points down the picture. The outer feet leave at a wider angle, are
    // shorter and curl more: for foot 110, out is 1, the lean 1.0, the length 170 and the curl
    // 0.24; for foot 22, out is 0.2 and they are 0.44, 194 and 0.112. The start at y 850 lies
    // under the robe.
    Limb t = CurlLimb({FIG_MID + feet[i] * 0.8f, 850.0f}, -PI * 0.5f + s * (0.3f + 0.7f * out),
                      170.0f + 30.0f * (1.0f - out), 10, s * 0.16f * (0.5f + out), 0.0f, 0.0f, 26.0f, 5.0f);
    PaintTentacle(c, p, t, seed + uint32_t(i));
  }
  // The robe: narrow shoulders flaring to a wide hem, embroidered at the hem and down the front.
  auto robe = [](float x, float y) {
    const Vec2 k[] = {{176, 272}, {336, 272}, {356, 360}, {400, 880}, {112, 880}, {156, 360}};
    return SdPolygon(x, y, k, 6) - 12.0f;
  };
  Part(
      c, p, {96, 256, 416, 896}, robe,
      [](float x, float y) {
        Rgba col =
            Scaled(ROBE, 1.0f - 0.35f * ClothFolds(x, y, {(x - 256.0f) * 0.002f, 1.0f}, 12.0f, seed + 10));
        // Vertical folds flaring out.
        float fold = std::sin((x - 256.0f) / (30.0f + (y - 272.0f) * 0.05f) * PI);
        col = Scaled(col, 0.85f + 0.15f * fold);
        float hem = 880.0f - y;
        // hem counts upwards from y 880, while the rounded robe reaches 892, so the gold band from
        // 844 to 868 leaves a strip of blue below it.
        if (hem > 12.0f && hem < 36.0f) col = GOLD;
        if (std::fabs(x - 256.0f) < 14.0f && y > 330.0f) col = GOLD;
        // Stars embroidered on the robe.
        CellPoint star = NearestCellPoint(x * 0.025f, y * 0.025f, seed + 11);
        // The low bit of the cell's id drops some of the stars, so they don't form a regular
        // pattern. One cell is 40 units wide, so 0.09 is a radius of 3.6. The last two tests keep
        // stars off the gold hem and the front stripe.
        if ((star.Id & 1) && star.Distance < 0.09f && hem > 40.0f && std::fabs(x - 256.0f) > 20.0f)
          col = Mix(col, GOLD, 0.9f);
        return col;
      },
      FigureLook(30.0f, 0.15f));
  // Wide sleeves.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto sleeve = [=](float x, float y) {
      // Mirroring reverses the order of the corners round the shape, so this relies on SdPolygon
      // giving the same sign for both directions. The mirrored ribs, feet and eye slits further
      // down rely on it too.
      const Vec2 k[4] = {Side({320, 280}, s), Side({372, 300}, s), Side({410, 560}, s), Side({318, 560}, s)};
      return SdPolygon(x, y, k, 4) - 10.0f;
    };
    Part(
        c, p, Around(Side({300, 270}, s), Side({420, 570}, s), 4.0f), sleeve,
        [=](float x, float y) {
          Rgba col = Scaled(ROBE, 0.95f - 0.3f * ClothFolds(x, y, {0.2f * s, 1.0f}, 10.0f, seed + 12));
          if (y > 532.0f) col = GOLD;
          return col;
        },
        FigureLook(26.0f, 0.15f));
  }
  // The orb between the hands.
  const Vec2 orb = {256.0f, 590.0f};
  // Painted before the orb, which then covers the middle, so the glow is left as a halo round it.
  SoftGlow(c, p, orb, 70.0f, 70.0f, Hex(0x9A6AFF, 0.303f));
  Part(
      c, p, Around(orb, orb, 44.0f), [=](float x, float y) { return SdCircle(x, y, orb.X, orb.Y, 40.0f); },
      [=](float x, float y) {
        float dx = (x - orb.X) / 40.0f, dy = (y - orb.Y) / 40.0f;
        float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // Three arms, twisted by the distance from the centre. The factor on the angle has to be a
        // whole number: atan2 jumps by 2 PI at the left side, and a fraction would show a seam
        // there.
        float swirl = std::sin(a * 3.0f + r * 9.0f) * 0.5f + 0.5f;
        Rgba col = Mix(Hex(0xF0E8FF), Hex(0x5A2AC0), Smoothstep(0.0f, 1.0f, r));
        // The blue is strongest at the centre, at most 35%, and fades to nothing at r = 1, so the
        // swirl doesn't disturb the rim.
        return Mix(col, Hex(0x6AE8FF), swirl * 0.35f * (1.0f - r));
      },
      FigureLook(24.0f, 1.0f, 30.0f, 1.5f));
  // Tentacle arms from the sleeves curling round the orb.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The two angles are mirror images, since PI + 0.62 PI is the same direction as -0.38 PI. Both
    // lead down and inwards to the orb, and the curl's sign goes with the side.
    Limb arm = CurlLimb(Side({362, 548}, s), s > 0 ? -PI * 0.62f : -PI * 0.38f, 140.0f, 9, s * -0.2f, 0.0f,
                        0.0f, 20.0f, 5.0f);
    PaintTentacle(c, p, arm, seed + 20 + uint32_t(side + 1));
  }
  // The collar, an amulet, the beard of small tentacles, the head.
  auto collar = [](float x, float y) {
    // Taking the maximum with 270 - y keeps only the part of the ellipse below y 270, which gives
    // the collar a flat upper edge.
    return std::max(SdEllipse(x, y, 256.0f, 286.0f, 92.0f, 30.0f), 270.0f - y);
  };
  Part(
      c, p, {160, 262, 352, 320}, collar, [](float, float) { return GOLD; }, FigureLook(10.0f, 0.7f, 24.0f));
  for (int i = 0; i < 7; i++) {
    float x0 = 256.0f + (float(i) - 3.0f) * 15.0f;
    float s = (float(i) - 3.0f) / 3.0f;
    // s runs from -1 to 1 across the seven strands: the middle one is 106 units long and the outer
    // two 86. The outer strands start leaning inwards, and the value that changes with i keeps
    // neighbours from bending alike.
    Limb beard = CurlLimb({x0, 246.0f}, -PI * 0.5f - s * 0.25f, 86.0f + 20.0f * (1.0f - std::fabs(s)), 7,
                          s * 0.14f, 0.25f, float(i) * 1.3f, 11.0f, 3.0f);
    PaintTentacle(c, p, beard, seed + 30 + uint32_t(i));
  }
  auto head = [](float x, float y) {
    float dome = SdEllipse(x, y, 256.0f, 116.0f, 100.0f, 112.0f);
    float face = SdEllipse(x, y, 256.0f, 206.0f, 80.0f, 58.0f);
    return SdSmoothUnion(dome, face, 28.0f);
  };
  Part(
      c, p, {150, 0, 362, 270}, head,
      [](float x, float y) {
        Rgba col = TentacleSkin(x, y, seed + 40);
        // Paler face round the eyes, ridges over the dome.
        col = Mix(col, Hex(0xD8A0C8), 0.35f * std::exp(-std::pow((y - 200.0f) / 44.0f, 2.0f)));
        if (y < 130.0f && std::fabs(std::remainder(x - 256.0f, 34.0f)) < 2.5f) col = Scaled(col, 0.82f);
        return col;
      },
      SkinLook(60.0f));
  // The tilt is the same for both eyes because Mirror does the flipping. The pupil radius is 0 as
  // the pupil is not round; the bar is laid over the finished eye, so it has to come after
  // PaintEye.
  for (int side = -1; side <= 1; side += 2) {
    EyeLook eye;
    eye.Centre = {256.0f + float(side) * 40.0f, 196.0f};
    eye.Width = 28.0f;
    eye.Height = 18.0f;
    eye.Mirror = side < 0;
    eye.Tilt = -0.12f;
    eye.Sclera = Hex(0xF0D870);
    eye.Iris = Hex(0xE0A020);
    eye.IrisRadius = 16.0f;
    eye.PupilRadius = 0.0f;
    eye.Lid = Hex(0x3A143A);
    eye.LidWidth = 3.5f;
    PaintEye(c, p, eye);
    // The horizontal bar pupil of an octopus.
    Vec2 e = eye.Centre;
    FillPlaced(
        c, p, Around(e, e, 18.0f),
        [=](float x, float y) {
          // The corner radius of 3.2 is half the bar's height of 6.4, so the ends are full half
          // circles.
          return SdRoundBox(x, y, {e.X - 11.0f, e.Y - 3.2f, e.X + 11.0f, e.Y + 3.2f}, 3.2f);
        },
        [](float, float) { return Hex(0x0A060A); });
  }
  // A glowing mark on the brow.
  SoftGlow(c, p, {256.0f, 110.0f}, 12.0f, 12.0f, Hex(0x8AE8FF, 0.64f));
}

// ---------------------------------------------------------------------------------------------
// The siliconite: a living crystal in the shape of a giant, made of faceted violet prisms with
// a molten golden light inside, a crown of spikes and two burning slits for eyes.

namespace {
const Rgba CRYSTAL = Hex(0xB46AE8);
const Rgba CRYSTAL_DEEP = Hex(0x4A1A8A);
const Rgba CORE_GLOW = Hex(0xFFB040);

SolidLook CrystalLook() {
  SolidLook look = FigureLook(0.0f, 0.9f, 30.0f, 1.6f);
  look.Ambient = 0.4f;
  look.Rim = Hex(0xFFB0F0, 0.5f);
  look.OutlineColour = Hex(0x1A0830, 0.9f);
  return look;
}

// A crystal's colour lit through facet normal n, glowing from inside towards `inner` (0..1).
Rgba CrystalFacet(Vec3 n, float inner, float edge) {
  // Facets are flat and bring their own normal, so the crystals are filled with FillPlaced and
  // shaded here, not rounded from the outline as Part does for the other figures.
  SolidLook look = CrystalLook();
  Rgba col = ShadeSolid(Mix(CRYSTAL, CRYSTAL_DEEP, 0.25f), n, look);
  // The inner light is mixed in after the shading, so a facet turned away from the light still
  // glows. It covers at most 55%, which keeps the facets apart even at the core.
  col = Mix(col, Mix(CORE_GLOW, WHITE, 0.2f), Clamp01(inner) * 0.55f);
  return Mix(col, Hex(0xFFE8FF), Clamp01(edge) * 0.6f);
}

// The dark line along a crystal's outline (`sdf`: the crystal's shape).
template <class Sdf>
void CrystalEdge(Canvas& c, const Placement& p, Box area, Sdf sdf) {
  FillPlaced(
      c, p, area, [&](float x, float y) { return std::fabs(sdf(x, y)) - 1.0f; },
      [](float, float) { return Hex(0x1A0830, 0.8f); });
}

// A six-sided prism from `base` to `tip`, `half` wide, seen from the side: three facets along
// it meeting in a pointed end.
void PaintPrism(Canvas& c, const Placement& p, Vec2 base, Vec2 tip, float half, float glow) {
  // base and tip must differ, because the direction is divided by this length.
  float len = std::hypot(tip.X - base.X, tip.Y - base.Y);
  Vec2 ax = {(tip.X - base.X) / len, (tip.Y - base.Y) / len};
  Vec2 across = {-ax.Y, ax.X};
  // The pointed end is 1.4 times the half width but never more than 45% of the length, so a short,
  // thick crystal keeps some straight body. A leg prism with half 30 and a length of about 220
  // gets a point of 42.
  float point = std::min(half * 1.4f, len * 0.45f);
  auto at = [&](float u, float v) {
    return Vec2{base.X + ax.X * u + across.X * v, base.Y + ax.Y * u + across.Y * v};
  };
  // The first corner lies half / 2 behind base, so a prism reaches beyond its starting point.
  // Prisms joined end to end overlap by this as well as by their coordinates.
  const Vec2 outline[6] = {at(-half * 0.5f, 0.0f), at(0.0f, -half),       at(len - point, -half),
                           at(len, 0.0f),          at(len - point, half), at(0.0f, half)};
  // The size of one canvas pixel in figure units. The ridge lines below add it to their width so
  // that they don't vanish in a small picture.
  const float pixel = 1.0f / (p.Scale * float(c.Scale));
  FillPlaced(
      c, p, Around(base, tip, half * 1.6f), [&](float x, float y) { return SdPolygon(x, y, outline, 6); },
      [&](float x, float y) {
        // u and v undo what `at` does: as ax and across are perpendicular unit vectors, two dot
        // products give the distance along the prism and the distance from its middle line.
        float u = (x - base.X) * ax.X + (y - base.Y) * ax.Y;
        float v = (x - base.X) * across.X + (y - base.Y) * across.Y;
        // 1 along the body, falling to 0 at the tip and at the short rear end. It narrows the
        // middle facet there, so the ridges run together into the point: with half 30 the ridge is
        // 10 units from the middle, and 5 halfway along the point.
        float taper = u > len - point ? (len - u) / point : (u < 0.0f ? 1.0f + u / (half * 0.5f) : 1.0f);
        float band = half / 3.0f * std::max(taper, 0.02f);
        int facet = v < -band ? -1 : (v > band ? 1 : 0);
        float tipPart = u > len - point ? 0.55f : (u < 0.0f ? -0.55f : 0.0f);
        // The facet's normal: turned across by the facet, along by the pointed end.
        float k = float(facet) * 0.75f;
        // The facet number tilts the normal sideways, and tipPart tilts it forwards at the point
        // or backwards at the rear, so each face catches the light differently. The middle facet
        // of the body faces the viewer.
        Vec3 n = Normalize({across.X * k + ax.X * tipPart, across.Y * k + ax.Y * tipPart, 0.75f});
        float edge = std::max(0.0f, 1.0f - std::fabs(std::fabs(v) - band) / (1.5f * pixel + 0.8f));
        // Brightest on the middle line at the base, down to 40% of that at the tip and to nothing
        // at the sides.
        float inner = glow * (1.0f - std::fabs(v) / half) * (1.0f - Clamp01(u / len) * 0.6f);
        return CrystalFacet(n, inner, edge * (facet == 0 ? 0.4f : 0.8f));
      });
  CrystalEdge(c, p, Around(base, tip, half * 1.6f),
              [&](float x, float y) { return SdPolygon(x, y, outline, 6); });
}

// A gem cut in pyramid facets from `centre` to the outline's corners (given in order round it).
void PaintGem(Canvas& c, const Placement& p, const std::vector<Vec2>& outline, Vec2 centre, float glow) {
  // The corners must come in order round the outline, as each facet joins two neighbours to the
  // centre. The centre should lie inside, so that every facet spans less than half a turn.
  Box area = {1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec2& v : outline)
    area = {std::min(area.X0, v.X), std::min(area.Y0, v.Y), std::max(area.X1, v.X), std::max(area.Y1, v.Y)};
  const int n = int(outline.size());
  const float pixel = 1.0f / (p.Scale * float(c.Scale));
  // A negative inset widens the box by 2 units; the box is exactly as large as the corners, and
  // the edge line painted afterwards reaches 1 unit outside them.
  FillPlaced(
      c, p, Inset(area, -2.0f), [&](float x, float y) { return SdPolygon(x, y, outline); },
      [&](float x, float y) {
        float a = std::atan2(y - centre.Y, x - centre.X);
        // Find the facet (centre, corner i, corner i + 1) holding the point.
        int best = 0;
        float edge = 1e9f;
        for (int i = 0; i < n; i++) {
          const Vec2& v0 = outline[i];
          const Vec2& v1 = outline[(i + 1) % n];
          float a0 = std::atan2(v0.Y - centre.Y, v0.X - centre.X),
                a1 = std::atan2(v1.Y - centre.Y, v1.X - centre.X);
          // std::remainder brings both differences into -PI to PI, so the test also holds across
          // the jump of atan2: from 3.0 to -3.0 the raw difference is -6.0, and the result about
          // 0.28. The sign of span shows the winding, so either direction works. On a shared edge
          // the later facet wins.
          float span = std::remainder(a1 - a0, 2.0f * PI), off = std::remainder(a - a0, 2.0f * PI);
          bool inside = span > 0.0f ? (off >= 0.0f && off <= span) : (off <= 0.0f && off >= span);
          if (inside) best = i;
          // Measured to every line from the centre to a corner, not just those of the chosen
          // facet, so the highlight is even on both sides of a ridge.
          edge = std::min(edge, SdSegment(x, y, centre, v0));
        }
        const Vec2& v0 = outline[best];
        const Vec2& v1 = outline[(best + 1) % n];
        Vec2 mid = {(v0.X + v1.X) * 0.5f - centre.X, (v0.Y + v1.Y) * 0.5f - centre.Y};
        // The lower bound prevents a division by zero if the middle of a side falls on the centre.
        float ml = std::max(std::hypot(mid.X, mid.Y), 1e-3f);
        Vec3 normal = Normalize({mid.X / ml * 0.7f, mid.Y / ml * 0.7f, 0.75f});
        // 1 at the distance of the side's middle. Corners lie farther out and give more than 1,
        // which the clamp below turns into no glow.
        float r = std::hypot(x - centre.X, y - centre.Y) / ml;
        float inner = glow * Clamp01(1.0f - r);
        return CrystalFacet(normal, inner, 1.0f - Clamp01(edge / (1.5f * pixel + 1.0f)));
      });
  CrystalEdge(c, p, Inset(area, -2.0f), [&](float x, float y) { return SdPolygon(x, y, outline); });
}
}  // namespace

void PaintSiliconite(Canvas& c, const Placement& p) {
  // Glow round the whole figure from the molten core.
  SoftGlow(c, p, {256.0f, 380.0f}, 120.0f, 120.0f, Hex(0xFF8A30, 0.0625f));
  // Legs: two heavy columns each of two prisms, with shards at the knees and feet.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The shin points upwards, with its base at the foot. The thigh starts at y 790, below the
    // shin's tip at 770, and is painted afterwards, so it covers the pointed end and the leg has
    // no gap at the knee.
    PaintPrism(c, p, Side({312, 990}, s), Side({302, 770}, s), 30.0f, 0.4f);
    PaintPrism(c, p, Side({300, 790}, s), Side({290, 540}, s), 38.0f, 0.5f);
    PaintPrism(c, p, Side({296, 760}, s), Side({352, 700}, s), 12.0f, 0.3f);
    PaintPrism(c, p, Side({300, 980}, s), Side({352, 990}, s), 14.0f, 0.2f);
  }
  // Arms: upper and lower prisms, a cluster of thin crystals for the hand.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    PaintPrism(c, p, Side({348, 300}, s), Side({396, 470}, s), 28.0f, 0.4f);
    PaintPrism(c, p, Side({394, 450}, s), Side({402, 600}, s), 24.0f, 0.4f);
    for (int k = -1; k <= 1; k++) {
      PaintPrism(c, p, Side({402, 590}, s),
                 Side({402.0f + float(k) * 16.0f, 650.0f - std::fabs(float(k)) * 8.0f}, s), 8.0f, 0.5f);
    }
  }
  // The torso: a great cut gem with the core burning inside.
  const std::vector<Vec2> torso = {{256, 250}, {330, 262}, {368, 310}, {332, 430}, {300, 560},
                                   {256, 580}, {212, 560}, {180, 430}, {144, 310}, {182, 262}};
  // The facets meet at the point where the two core glows are painted and round which the first
  // wide glow lies. The coordinates are repeated, so they have to be moved together.
  PaintGem(c, p, torso, {256.0f, 380.0f}, 0.9f);
  SoftGlow(c, p, {256.0f, 380.0f}, 34.0f, 34.0f, Hex(0xFFC860, 0.81f));
  SoftGlow(c, p, {256.0f, 380.0f}, 12.0f, 12.0f, Hex(0xFFFFE0, 1.0f));
  // Shoulders: clusters of spikes.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    PaintPrism(c, p, Side({322, 290}, s), Side({388, 200}, s), 20.0f, 0.5f);
    PaintPrism(c, p, Side({340, 300}, s), Side({420, 262}, s), 16.0f, 0.4f);
    PaintPrism(c, p, Side({306, 280}, s), Side({332, 190}, s), 13.0f, 0.4f);
  }
  // The head: a faceted gem under a crown of crystals.
  for (int k = -2; k <= 2; k++) {
    float fk = float(k);
    // Each step away from the middle moves the tip 44 units outwards and 22 down and takes 2 off
    // the half width: tips at y 40, 62 and 84, half widths 14, 12 and 10. The bases at y 130
    // vanish under the head, which is painted next.
    PaintPrism(c, p, {256.0f + fk * 20.0f, 130.0f}, {256.0f + fk * 44.0f, 40.0f + std::fabs(fk) * 22.0f},
               14.0f - std::fabs(fk) * 2.0f, 0.5f);
  }
  const std::vector<Vec2> head = {{256, 92},  {300, 110}, {316, 160}, {296, 220},
                                  {256, 240}, {216, 220}, {196, 160}, {212, 110}};
  PaintGem(c, p, head, {256.0f, 168.0f}, 0.5f);
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    Vec2 e = Side({282, 162}, s);
    SoftGlow(c, p, e, 16.0f, 16.0f, Hex(0xFFA040, 0.64f));
    const Vec2 slit[4] = {Side({262, 158}, s), Side({302, 150}, s), Side({298, 166}, s), Side({264, 168}, s)};
    FillPlaced(
        c, p, Around(e, e, 26.0f), [&](float x, float y) { return SdPolygon(x, y, slit, 4); },
        [](float x, float) {
          // The distance from the middle makes one gradient serve both eyes: nearly white at the
          // inner corner, about 6 units out, and almost pure orange at the outer one, 46 units
          // out.
          return Mix(Hex(0xFFFFE8), Hex(0xFFB040), Clamp01(std::fabs(x - 256.0f) / 48.0f));
        });
  }
  FillPlaced(
      c, p, {230, 196, 282, 212},
      [](float x, float y) {
        return SdRoundBox(x, y, {236, 200, 276, 206}, 3.0f);
      },
      [](float, float) { return Hex(0xFF9A40, 0.8f); });
}

// ---------------------------------------------------------------------------------------------
// The mechanised menace: a war machine of dark armour plates, with a red visor, a reactor
// burning in its chest, hazard-striped shoulders, a cannon for one arm and a claw for the other.

namespace {
const Rgba GUNMETAL = Hex(0x6A7480);
const Rgba GUNMETAL_DARK = Hex(0x2E343C);
const Rgba RUST = Hex(0x9A3220);
const Rgba HAZARD = Hex(0xE8B020);
const Rgba HOT = Hex(0xFF4A20);

SolidLook ArmourLook(float round) {
  SolidLook look = FigureLook(round, 0.6f, 26.0f, 2.0f);
  look.Rim = Hex(0xFF8A60, 0.3f);
  return look;
}

Rgba Armour(float x, float y, uint32_t seed) {
  float n = Fbm(x * 0.03f, y * 0.03f, 3, seed) * 0.5f + 0.5f;
  Rgba col = Mix(GUNMETAL, GUNMETAL_DARK, n * 0.35f);
  // Scratches and grime.
  float scratch = Ridged(x * 0.02f, y * 0.08f, 3, seed + 1);
  return Mix(col, Hex(0xB8C0C8), Smoothstep(0.86f, 0.95f, scratch) * 0.5f);
}

// A bolted plate: armour colour with rivets near its edge.
template <class Sdf>
void Plate(Canvas& c, const Placement& p, Box area, Sdf sdf, Rgba paint, uint32_t seed, float round = 10.0f) {
  // A paint with alpha below 0.5 is a signal, not a colour: the plate then takes the mottled
  // armour made from seed. For an opaque paint the seed has no effect.
  Part(
      c, p, area, sdf,
      [&](float x, float y) {
        Rgba col = paint.A < 0.5f ? Armour(x, y, seed) : paint;
        // The distance is negative inside, so d is the depth below the edge. Rivets are where a
        // ring 5 to 9 units deep crosses diagonal stripes 22 apart, so they follow any outline
        // without a list of positions.
        float d = -sdf(x, y);
        if (d > 5.0f && d < 9.0f) {
          float along = std::fabs(std::remainder(x + y, 22.0f));
          if (along < 2.5f) col = Hex(0xC8CCD0);
        }
        return col;
      },
      ArmourLook(round));
}

Rgba Hazard(float x, float y) {
  // Half of each 28 units along x is black, and adding y slants the stripes at 45 degrees.
  return std::fabs(std::remainder(x + y, 28.0f)) < 7.0f ? Hex(0x1A1A1A) : HAZARD;
}
}  // namespace

// The legs, ribs and shoulders are mirrored with Side, but the arms, the antenna and their lights
// have fixed coordinates, as the cannon is on the viewer's left and the claw on the right.
void PaintMechanised(Canvas& c, const Placement& p) {
  const uint32_t seed = 19400;
  const Rgba METAL_AUTO = {0, 0, 0, 0};  // plates take the armour colour
  // Legs: thighs, knee guards, shins with pistons, heavy feet.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    Part(
        c, p, Around(Side({310, 540}, s), Side({316, 720}, s), 44.0f),
        [=](float x, float y) {
          return SdTaperedCapsule(x, y, Side({310, 550}, s), Side({316, 710}, s), 46.0f, 36.0f);
        },
        [](float x, float y) { return Armour(x, y, seed + 1); }, ArmourLook(20.0f));
    Part(
        c, p, Around(Side({330, 720}, s), Side({334, 900}, s), 12.0f),
        [=](float x, float y) {
          return SdTaperedCapsule(x, y, Side({338, 730}, s), Side({338, 890}, s), 7.0f, 7.0f);
        },
        [](float, float y) { return y < 810.0f ? Hex(0xD8DCE0) : GUNMETAL_DARK; }, ArmourLook(5.0f));
    Plate(
        c, p, Around(Side({300, 720}, s), Side({318, 920}, s), 40.0f),
        [=](float x, float y) {
          // The centre is mirrored first and the half width added afterwards. Mirroring the two
          // corners would swap them on the left side and give a box with X0 greater than X1.
          return SdChamferBox(
              x, y, {Side({318, 0}, s).X - 36.0f, 730.0f, Side({318, 0}, s).X + 36.0f, 920.0f}, 12.0f);
        },
        METAL_AUTO, seed + 2);
    Plate(
        c, p, Around(Side({318, 700}, s), Side({318, 760}, s), 40.0f),
        [=](float x, float y) {
          return SdCircle(x, y, Side({318, 0}, s).X, 730.0f, 37.0f);
        },
        RUST, seed + 3, 14.0f);
    const Vec2 foot[5] = {Side({276, 920}, s), Side({362, 920}, s), Side({392, 996}, s), Side({250, 996}, s),
                          Side({262, 950}, s)};
    Plate(
        c, p, Around(Side({250, 910}, s), Side({396, 1000}, s), 4.0f),
        [&](float x, float y) { return SdPolygon(x, y, foot, 5) - 4.0f; }, METAL_AUTO, seed + 4, 8.0f);
  }
  // The hips and a segmented waist.
  Plate(
      c, p, {170, 470, 342, 580},
      [](float x, float y) {
        return SdChamferBox(x, y, {176, 500, 336, 572}, 22.0f);
      },
      METAL_AUTO, seed + 5);
  for (int k = 0; k < 3; k++) {
    // The segments start at y 440, 462 and 484 and are 18 high, which leaves gaps of 4 units. The
    // last ends at 502 and just overlaps the hips.
    float y0 = 440.0f + float(k) * 22.0f;
    Part(
        c, p, {190, y0 - 4, 322, y0 + 24},
        [=](float x, float y) {
          return SdRoundBox(x, y, {200, y0, 312, y0 + 18}, 6.0f);
        },
        [](float, float) { return GUNMETAL_DARK; }, ArmourLook(6.0f));
  }
  // The claw arm (viewer's right): hydraulics, a forearm and three talons.
  Part(
      c, p, {330, 300, 430, 560},
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {372, 320}, {398, 470}, 26.0f, 22.0f);
      },
      [](float x, float y) { return Armour(x, y, seed + 6); }, ArmourLook(16.0f));
  Part(
      c, p, {360, 440, 440, 640},
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {398, 470}, {404, 600}, 30.0f, 26.0f);
      },
      [](float x, float y) {
        return std::fabs(std::remainder(y, 24.0f)) < 2.0f ? GUNMETAL_DARK : Armour(x, y, seed + 7);
      },
      ArmourLook(18.0f));
  for (int k = -1; k <= 1; k++) {
    float fk = float(k);
    // The talons spread by the angle, but their curls are 0.02, 0.12 and 0.22, all of one sign, so
    // they bend the same way like a grasping hand and are not mirror images.
    Limb talon = CurlLimb({404.0f + fk * 16.0f, 612.0f}, -PI * 0.5f - fk * 0.3f, 70.0f, 5, fk * 0.1f + 0.12f,
                          0.0f, 0.0f, 10.0f, 2.5f);
    Part(
        c, p, LimbBox(talon), [&](float x, float y) { return SdLimb(x, y, talon); },
        [](float, float y) { return Mix(Hex(0xC8CCD0), GUNMETAL, Clamp01((y - 612.0f) / 60.0f)); },
        ArmourLook(5.0f));
  }
  // The cannon arm (viewer's left).
  Part(
      c, p, {80, 300, 180, 560},
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {140, 320}, {116, 470}, 26.0f, 24.0f);
      },
      [](float x, float y) { return Armour(x, y, seed + 8); }, ArmourLook(16.0f));
  Plate(
      c, p, {60, 440, 170, 700},
      [](float x, float y) {
        return SdRoundBox(x, y, {72, 450, 158, 640}, 16.0f);
      },
      RUST, seed + 9, 16.0f);
  Part(
      c, p, {74, 620, 156, 740},
      [](float x, float y) {
        return SdRoundBox(x, y, {88, 630, 142, 730}, 10.0f);
      },
      [](float, float y) {
        // Tested before the rings, so that the muzzle's end below y 716 stays evenly dark.
        if (y > 716.0f) return Hex(0x1A1A1E);
        return std::fabs(std::remainder(y, 14.0f)) < 2.5f ? GUNMETAL_DARK : Hex(0x9AA2AA);
      },
      ArmourLook(12.0f));
  Part(
      c, p, {92, 716, 138, 746},
      [](float x, float y) { return SdEllipse(x, y, 115.0f, 731.0f, 20.0f, 9.0f); },
      [](float, float) { return Hex(0x0A0A0C); }, ArmourLook(4.0f));
  SoftGlow(c, p, {115.0f, 731.0f}, 12.0f, 12.0f, Hex(0xFF6A30, 0.36f));
  // The torso: layered plates round the reactor.
  const Vec2 chest[] = {{150, 262}, {362, 262}, {346, 400}, {300, 460}, {212, 460}, {166, 400}};
  Plate(
      c, p, {140, 250, 372, 470}, [&](float x, float y) { return SdPolygon(x, y, chest, 6) - 10.0f; },
      METAL_AUTO, seed + 10, 26.0f);
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    const Vec2 rib[4] = {Side({296, 300}, s), Side({340, 290}, s), Side({326, 420}, s), Side({290, 440}, s)};
    Plate(
        c, p, Around(Side({286, 280}, s), Side({346, 450}, s), 4.0f),
        [&](float x, float y) { return SdPolygon(x, y, rib, 4) - 4.0f; }, RUST, seed + 11, 10.0f);
  }
  Part(
      c, p, {212, 300, 300, 388}, [](float x, float y) { return SdCircle(x, y, 256.0f, 344.0f, 40.0f); },
      [](float x, float y) {
        float r = std::hypot(x - 256.0f, y - 344.0f);
        // From the outside in: a dark housing beyond radius 32, then hot red turning to pale
        // yellow at the centre. The grille lines every 10 units stop at radius 12, so the
        // brightest spot has no bars across it.
        if (r > 32.0f) return GUNMETAL_DARK;
        Rgba col = Mix(Hex(0xFFF0C0), HOT, Smoothstep(4.0f, 30.0f, r));
        if (std::fabs(std::remainder(y - 344.0f, 10.0f)) < 1.8f && r > 12.0f)
          col = Scaled(col, 0.45f);  // the grille
        return col;
      },
      FigureLook(10.0f, 0.4f, 20.0f, 2.0f));
  SoftGlow(c, p, {256.0f, 344.0f}, 46.0f, 46.0f, Hex(0xFF6A30, 0.25f));
  // Shoulders: massive guards with hazard stripes along their lower edge.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    Vec2 sc = Side({366, 282}, s);
    // The box is symmetrical about sc, so mirroring that one point is enough for both shoulders.
    auto guard = [=](float x, float y) {
      return SdRoundBox(x, y, {sc.X - 62.0f, sc.Y - 48.0f, sc.X + 62.0f, sc.Y + 44.0f}, 34.0f);
    };
    Plate(c, p, {sc.X - 66, sc.Y - 52, sc.X + 66, sc.Y + 48}, guard, METAL_AUTO, seed + 12, 30.0f);
    // The maximum with the second term keeps the part of the guard below sc.Y + 22. Built from
    // guard itself, the stripe follows its rounded lower corners and changes with it.
    auto stripe = [=](float x, float y) { return std::max(guard(x, y), sc.Y + 22.0f - y); };
    Part(
        c, p, {sc.X - 66, sc.Y + 10, sc.X + 66, sc.Y + 48}, stripe,
        [](float x, float y) { return Hazard(x, y); }, ArmourLook(30.0f));
    SoftGlow(c, p, {sc.X + s * 30.0f, sc.Y - 18.0f}, 5.0f, 5.0f, Hex(0xFF3A20, 0.81f));
  }
  // The neck and the head: a heavy helmet with a visor slit, a jaw grille and an antenna.
  Part(
      c, p, {216, 200, 296, 280},
      [](float x, float y) {
        return SdRoundBox(x, y, {226, 206, 286, 272}, 10.0f);
      },
      [](float, float y) {
        return std::fabs(std::remainder(y, 12.0f)) < 3.0f ? Hex(0x1A1A1E) : GUNMETAL_DARK;
      },
      ArmourLook(8.0f));
  Part(
      c, p, {300, 40, 320, 150},
      [](float x, float y) {
        return SdRoundBox(x, y, {306, 50, 312, 140}, 3.0f);
      },
      [](float, float) { return GUNMETAL_DARK; }, ArmourLook(3.0f));
  SoftGlow(c, p, {309.0f, 52.0f}, 6.0f, 6.0f, Hex(0xFF3A20, 1.0f));
  const Vec2 helm[] = {{206, 100}, {306, 100}, {320, 150}, {306, 226}, {206, 226}, {192, 150}};
  Plate(
      c, p, {186, 90, 326, 236}, [&](float x, float y) { return SdPolygon(x, y, helm, 6) - 10.0f; },
      METAL_AUTO, seed + 13, 24.0f);
  Part(
      c, p, {200, 134, 312, 172},
      [](float x, float y) {
        const Vec2 v[4] = {{208, 142}, {304, 142}, {296, 164}, {216, 164}};
        return SdPolygon(x, y, v, 4);
      },
      [](float x, float y) {
        // Brightest on the line y = 153, fading within a few units above and below it. Towards the
        // ends it also drops, to 20% at 48 units from the middle, so the light seems to sit in the
        // centre of the visor.
        float core = std::exp(-std::pow((y - 153.0f) / 5.0f, 2.0f));
        return Mix(Hex(0x8A0A04), Hex(0xFFD0A0), Clamp01(core * (1.0f - std::fabs(x - 256.0f) / 60.0f)));
      },
      FigureLook(2.0f, 0.9f, 30.0f, 1.5f));
  SoftGlow(c, p, {256.0f, 153.0f}, 30.0f, 30.0f, Hex(0xFF3A20, 0.36f));
  for (int k = 0; k < 4; k++) {
    float y0 = 186.0f + float(k) * 9.0f;
    FillPlaced(
        c, p, {226, y0 - 2, 286, y0 + 6},
        [=](float x, float y) {
          return SdRoundBox(x, y, {232, y0, 280, y0 + 4}, 2.0f);
        },
        [](float, float) { return Hex(0x141418); });
  }
}

// ---------------------------------------------------------------------------------------------
// The space monster: a void kraken rising over its tentacles, with a crown of horns, five
// glowing eyes and a wide maw full of teeth.

namespace {
SolidLook VoidLook(float round) { return MonsterLook(round, 2.0f); }

Rgba VoidSkin(float x, float y, uint32_t seed) {
  // The parameters after the pale colour darken and light the skin through the shared monster
  // colours, so a change to those constants recolours the body and tentacles together.
  return MottledSkin(x, y, 83.0f, MONSTER_PALE, Mix(MONSTER_SKIN, MONSTER_DEEP, 0.3f), MONSTER_GLOW, 33.3f,
                     0.14f, seed);
}

void PaintVoidTentacle(Canvas& c, const Placement& p, const Limb& t, uint32_t seed) {
  // The offset is along x here because these tentacles mostly hang down: it puts the suckers to
  // the right of the middle line, on the left and the right tentacles alike.
  PaintSuckeredLimb(c, p, t, VoidSkin, seed, {0.4f, 0.0f}, Hex(0xE0B0F0),
                    VoidLook(std::min(t.Radii[0] * 0.9f, 30.0f)));
}

// Everything is scaled from size, so the five eyes keep their proportions: size 40 gives a height
// of 28.8 and an iris radius of 24.8. The lid alone has a minimum of 2, which takes effect below
// size 12.5. The glow is painted first so that it doesn't veil the eye.
void PaintMonsterEye(Canvas& c, const Placement& p, Vec2 at, float size) {
  SoftGlow(c, p, at, size * 1.4f, size * 1.4f, Hex(0xB0FF70, 0.25f));
  EyeLook eye;
  eye.Centre = at;
  eye.Width = size;
  eye.Height = size * 0.72f;
  eye.Sclera = Hex(0xE8FF90);
  eye.Iris = Hex(0x40E060);
  eye.IrisRadius = size * 0.62f;
  eye.PupilRadius = size * 0.5f;
  eye.Slit = true;
  eye.Lid = Hex(0x10041A);
  eye.LidWidth = std::max(2.0f, size * 0.16f);
  PaintEye(c, p, eye);
}
}  // namespace

void PaintMonster(Canvas& c, const Placement& p) {
  const uint32_t seed = 19500;
  SoftGlow(c, p, {256.0f, 330.0f}, 120.0f, 120.0f, Hex(0x7A30E0, 0.09f));
  // Tentacles from under the body down to the bottom, the outer ones curling outwards.
  const float roots[8] = {-150.0f, -105.0f, -62.0f, -22.0f, 22.0f, 62.0f, 105.0f, 150.0f};
  for (int i = 0; i < 8; i++) {
    float s = roots[i] < 0.0f ? -1.0f : 1.0f;
    float out = std::fabs(roots[i]) / 150.0f;
    // The factor -1 makes the tentacles start leaning towards the middle, and the curl then turns
    // them outwards. For root 150, out is 1: lean 0.35, length 520, curl 0.13, root radius 34. The
    // value i * 1.1 is not mirrored, so the two sides don't match exactly.
    Limb t = CurlLimb({FIG_MID + roots[i] * 0.75f, 430.0f}, -PI * 0.5f + s * (0.05f + 0.3f * out) * -1.0f,
                      560.0f - 40.0f * out, 14, s * (0.03f + 0.1f * out), 0.22f, float(i) * 1.1f,
                      44.0f - 10.0f * out, 6.0f);
    PaintVoidTentacle(c, p, t, seed + uint32_t(i));
  }
  // Horns curving up and out from the crown.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    for (int k = 0; k < 2; k++) {
      // The second horn starts 50 units farther out and 30 lower, leans 0.4 radians more to the
      // side and is 40 units shorter. The left angles are PI minus the right ones.
      Limb horn =
          CurlLimb(Side({300.0f + float(k) * 50.0f, 170.0f + float(k) * 30.0f}, s),
                   s > 0 ? 1.2f - float(k) * 0.4f : PI - 1.2f + float(k) * 0.4f, 150.0f - float(k) * 40.0f, 7,
                   s > 0 ? -0.15f : 0.15f, 0.0f, 0.0f, 22.0f - float(k) * 5.0f, 3.0f);
      Part(
          c, p, LimbBox(horn), [&](float x, float y) { return SdLimb(x, y, horn); },
          [](float x, float y) {
            return std::fabs(std::remainder(x + y, 18.0f)) < 2.0f ? MONSTER_DEEP : Hex(0x3A2A40);
          },
          VoidLook(10.0f));
    }
  }
  // The body: a great mantle with the maw in its lower half.
  auto body = [](float x, float y) {
    float mantle = SdEllipse(x, y, 256.0f, 290.0f, 168.0f, 178.0f);
    float jaw = SdEllipse(x, y, 256.0f, 420.0f, 130.0f, 70.0f);
    return SdSmoothUnion(mantle, jaw, 40.0f);
  };
  Part(
      c, p, {80, 100, 432, 500}, body,
      [](float x, float y) {
        Rgba col = VoidSkin(x, y, seed + 20);
        // The angle round (256, 420) is turned into a scale with a ridge every 22 steps, about
        // 0.37 radians, so the ridges fan out over the mantle. The jump of atan2 lies at y = 420,
        // well below the part where they are drawn.
        float ridge = std::fabs(std::remainder(std::atan2(y - 420.0f, x - 256.0f) * 60.0f, 22.0f));
        if (y < 260.0f && ridge < 2.5f) col = Scaled(col, 0.7f);
        return col;
      },
      VoidLook(90.0f));
  // The maw: dark red inside, rows of teeth above and below.
  auto maw = [](float x, float y) {
    float d = SdEllipse(x, y, 256.0f, 400.0f, 96.0f, 46.0f);
    // The second term cuts the ellipse off along the upper lip: at y 370 in the middle and 0.15
    // units higher for each unit to the side, which turns up the corners of the mouth.
    return std::max(d, 370.0f - y - std::fabs(x - 256.0f) * 0.15f);
  };
  FillPlaced(c, p, {150, 340, 362, 460}, maw, [](float x, float y) {
    float r = std::hypot((x - 256.0f) / 96.0f, (y - 410.0f) / 40.0f);
    return Mix(Hex(0x1A0208), Hex(0x8A1420), Clamp01(r * 0.9f));
  });
  for (int k = 0; k < 9; k++) {
    float tx = 256.0f + (float(k) - 4.0f) * 21.0f;
    float top = 366.0f + std::fabs(tx - 256.0f) * 0.15f;
    // The lower teeth stand on the maw's ellipse, so this solves it for y: 446 in the middle and
    // about 422 for the outermost teeth, 84 units out. The lower bound of 0 keeps the root defined
    // if a tooth were placed beyond 96.
    float bottom = 400.0f + 46.0f * std::sqrt(std::max(0.0f, 1.0f - std::pow((tx - 256.0f) / 96.0f, 2.0f)));
    // The teeth get shorter towards the corners, from 26 units in the middle to 14 at the ends;
    // the lower ones have 80% of that.
    float len = 26.0f - std::fabs(float(k) - 4.0f) * 3.0f;
    const Vec2 upper[3] = {{tx - 8.0f, top - 2.0f}, {tx + 8.0f, top - 2.0f}, {tx + 1.0f, top + len}};
    const Vec2 lower[3] = {
        {tx - 7.0f, bottom + 2.0f}, {tx + 7.0f, bottom + 2.0f}, {tx - 1.0f, bottom - len * 0.8f}};
    // In this list the arrays become plain pointers, so the corner count 3 has to be passed
    // separately. The copied pointer stays valid because both arrays live until the end of the
    // outer loop's pass.
    for (const Vec2* tooth : {upper, lower}) {
      Part(
          c, p, {tx - 12, top - 6, tx + 12, bottom + 6},
          [=](float x, float y) { return SdPolygon(x, y, tooth, 3); },
          [](float, float y) { return Mix(Hex(0xFFF8E0), Hex(0xC8B890), Clamp01((y - 360.0f) / 100.0f)); },
          FigureLook(3.0f, 0.6f, 20.0f, 1.2f));
    }
  }
  // Five eyes: one great eye above the maw and two pairs beside it.
  PaintMonsterEye(c, p, {256.0f, 260.0f}, 40.0f);
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The pairs get smaller and lower away from the great eye, which suggests the curve of the
    // body. They come last, so that nothing covers their glow.
    PaintMonsterEye(c, p, Side({340, 290}, s), 22.0f);
    PaintMonsterEye(c, p, Side({392, 340}, s), 14.0f);
  }
}

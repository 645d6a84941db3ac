// The space station: its seven map parts, which the game turns separately about the picture's
// centre (64, 64) and draws over each other (base, owner-colour part, solar panel, module),
// and the station seen in perspective in the battle view.
//
// Every part is symmetric under a half turn about the centre, so that all of them keep their
// common centre at every angle, and lit from above, so that their light does not swing round
// as they turn.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
// Samples per picture unit along each axis. The map parts are painted on 128 x 128 canvases SS
// times as fine and reduced by Downsample at the end, so the coordinates below are all in picture
// units.
const int SS = 3;
const Vec2 CTR = {64.0f, 64.0f};

const Rgba METAL = Hex(0xA4B0BE);
const Rgba METAL_DARK = Hex(0x56606E);
const Rgba METAL_DEEP = Hex(0x2C323C);

// The look the parts' metal shares, so that pieces drawn by different functions match; only the
// rounding is left to the caller. It returns a copy, which GenerateBaseColour changes for its own
// use.
SolidLook StationLook(float round) {
  SolidLook look = Solid(round, 0.5f, 20.0f, 1.1f);
  look.Light = OVERHEAD_LIGHT;
  look.Ambient = 0.3f;
  look.Diffuse = 0.75f;
  look.Rim = Hex(0x9FC8FF, 0.25f);
  return look;
}

// Polar coordinates about the centre.
float Radius(float x, float y) { return std::hypot(x - CTR.X, y - CTR.Y); }
// Runs from -PI to PI and grows clockwise on the picture, as y points down. It jumps by 2 * PI on
// the left side of the centre, so a pattern built on it has to repeat evenly round the circle or
// hide that jump.
float Bearing(float x, float y) { return std::atan2(y - CTR.Y, x - CTR.X); }

// The base's geometry: the habitat ring, four spokes, the hub and four docking arms.
const float RING_R = 44.0f, RING_W = 8.0f;
// RING_W is half the ring's width: the solid part runs from radius 36 to 52.
float SdRing(float x, float y) { return std::fabs(Radius(x, y) - RING_R) - RING_W; }
// Four capsules from radius 14 to 40. The inner ends lie under the hub (radius 17) and the outer
// ends inside the ring (from radius 36), so no gap shows at either joint.
float SdSpokes(float x, float y) {
  float d = 1e9f;
  for (int k = 0; k < 4; k++) {
    float a = float(k) * PI * 0.5f;
    Vec2 dir = {std::cos(a), std::sin(a)};
    d = std::min(d, SdSegment(x, y, {CTR.X + dir.X * 14.0f, CTR.Y + dir.Y * 14.0f},
                              {CTR.X + dir.X * (RING_R - 4.0f), CTR.Y + dir.Y * (RING_R - 4.0f)}) -
                        3.6f);
  }
  return d;
}
// The arms stand on the diagonals, between the spokes. Each starts inside the ring at radius 48
// and ends in a round head about radius 57.5; with the head's 5.2 that reaches 62.7, just within
// the 64 units from the centre to the picture's edge, so the head stays in the picture at every
// angle.
float SdDocks(float x, float y) {
  float d = 1e9f;
  for (int k = 0; k < 4; k++) {
    float a = float(k) * PI * 0.5f + PI * 0.25f;
    Vec2 dir = {std::cos(a), std::sin(a)};
    Vec2 a0 = {CTR.X + dir.X * (RING_R + 4.0f), CTR.Y + dir.Y * (RING_R + 4.0f)};
    Vec2 a1 = {CTR.X + dir.X * (RING_R + 13.5f), CTR.Y + dir.Y * (RING_R + 13.5f)};
    d = std::min(d, SdSegment(x, y, a0, a1) - 3.8f);
    d = std::min(d, SdCircle(x, y, a1.X, a1.Y, 5.2f));
  }
  return d;
}
float SdHub(float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 17.0f); }

// Which parts of the base carry the owner's colour: alternate ring segments, the docking arms'
// heads and the spokes' ends.
float OwnerMark(float x, float y) {
  // The result is a plain 0 or 1 without a soft edge; GenerateBaseColour turns it into a distance.
  float r = Radius(x, y), a = Bearing(x, y);
  float seg = std::remainder(a, PI / 4.0f);  // the ring has eight segments
  // The quotient runs from -4 to 4. Adding 8, an even number, keeps it positive without changing
  // which segments are even, so that % 2 gives 0 or 1 and not -1: bearing 0.1 gives 8 and index 0,
  // bearing -0.1 gives 7 and index 1.
  int index = int(std::floor(a / (PI / 4.0f) + 8.0f)) % 2;
  // The band stops 2.5 units short of both rims of the ring, which leaves a border of bare metal.
  float ringBand =
      (std::fabs(r - RING_R) < RING_W - 2.5f && std::fabs(seg) < 0.28f && index == 0) ? 1.0f : 0.0f;
  float dock = 0.0f;
  for (int k = 0; k < 4; k++) {
    float aa = float(k) * PI * 0.5f + PI * 0.25f;
    Vec2 head = {CTR.X + std::cos(aa) * (RING_R + 13.5f), CTR.Y + std::sin(aa) * (RING_R + 13.5f)};
    // Smaller than the head's own radius of 5.2, so that a metal edge stays visible round the
    // colour.
    if (std::hypot(x - head.X, y - head.Y) < 3.4f) dock = 1.0f;
  }
  return std::max(ringBand, dock);
}

// One paint for ring, hub and spokes, chosen by radius alone and not by the shape being painted.
// The limits for ring and hub lie a little outside their shapes, so that samples on the very edge
// still get the right paint.
Rgba BaseColour(float x, float y) {
  float r = Radius(x, y), a = Bearing(x, y);
  Rgba col = METAL;
  if (std::fabs(r - RING_R) < RING_W + 0.5f) {
    // Segment seams, windows along the middle, a darker inner half.
    float seam = std::fabs(std::remainder(a, PI / 4.0f)) * r;
    // Angle times radius is a length along the arc, so a seam is 1.8 units wide at every radius
    // instead of spreading outwards like a wedge.
    if (seam < 0.9f) col = METAL_DARK;
    if (r < RING_R - 3.0f) col = Scaled(col, 0.85f);
    // Windows repeat every 4 units of arc, in a row from radius 45.5 to 47.5. The arc length jumps
    // where the bearing wraps at PI, but a seam lies there too, and the seam > 3 test keeps
    // windows away from it, so no cut window shows.
    float win = std::fabs(std::remainder(a * r, 4.0f));
    if (std::fabs(r - RING_R - 2.5f) < 1.0f && win < 1.0f && seam > 3.0f) col = Hex(0xFFE7A8);
  } else if (r < 18.0f) {
    col = r < 11.0f ? METAL_DARK : Mix(METAL, METAL_DARK, 0.3f);
    if (std::fabs(std::remainder(a, PI / 6.0f)) * r < 0.7f && r > 11.0f) col = METAL_DEEP;
  } else if (r < RING_R) {
    col = Mix(METAL, METAL_DARK, 0.35f);  // spokes
  }
  return col;
}

// The union of the four shapes, as the smallest distance wins. GenerateBase paints the shapes one
// by one instead, because each has its own rounding; this serves to cut the owner's colour to the
// base's outline.
float SdBase(float x, float y) {
  return std::min({SdRing(x, y), SdSpokes(x, y), SdDocks(x, y), SdHub(x, y)});
}

// Order matters: each shape covers the ones before it, so the ring hides the inner ends of the
// docking arms and the outer ends of the spokes, and the hub hides the spokes' inner ends.
void GenerateBase(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  PaintSolid(
      c, all, SdDocks, [](float, float) { return METAL_DARK; }, StationLook(3.0f));
  PaintSolid(c, all, SdSpokes, BaseColour, StationLook(3.0f));
  PaintSolid(c, all, SdRing, BaseColour, StationLook(6.0f));
  PaintSolid(c, all, SdHub, BaseColour, StationLook(5.0f));
  AddPng(out, "gfx\\units\\sstation_large_base.png", Downsample(c));
}

// White, lit like the base, only where the owner's colour goes; the game tints it.
void GenerateBaseColour(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  SolidLook look = StationLook(6.0f);
  // Outline and rim light would bring in colours of their own; without them only shaded white is
  // left to be tinted.
  look.Outline = 0.0f;
  look.Rim.A = 0.0f;
  look.Ambient = 0.45f;
  // The larger of two distances is their intersection. Where OwnerMark is 1 the second term is 0.6
  // - 1.2 = -0.6, inside, and the base's own outline decides; where it is 0 the term is +0.6,
  // outside, and nothing is painted.
  PaintSolid(
      c, {0, 0, 128, 128},
      [](float x, float y) { return std::max(SdBase(x, y), 0.6f - OwnerMark(x, y) * 1.2f); },
      [](float, float) { return WHITE; }, look);
  AddPng(out, "gfx\\units\\sstation_large_basecolor.png", Downsample(c), PNG_EXACT);
}

// Two long solar wings on a truss, turning on their own round mount.
void GenerateSolarPanel(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  auto truss = [](float x, float y) {
    return SdRoundBox(x, y, {CTR.X - 60.0f, CTR.Y - 2.2f, CTR.X + 60.0f, CTR.Y + 2.2f}, 1.5f);
  };
  PaintSolid(
      c, all, truss, [](float, float) { return METAL_DARK; }, StationLook(1.5f));
  for (int side = -1; side <= 1; side += 2) {
    // The wings span x 3 to 42 and 86 to 125, mirrored about 64. Their far corners are about 62
    // units from the centre, so they still fit in the picture when turned; a longer or wider wing
    // soon would not.
    float x0 = side < 0 ? CTR.X - 61.0f : CTR.X + 22.0f;
    Box panel = {x0, CTR.Y - 11.0f, x0 + 39.0f, CTR.Y + 11.0f};
    auto shape = [=](float x, float y) {
      // Two rows of cells with the truss showing between them.
      float d = SdRoundBox(x, y, panel, 1.0f);
      // Cuts a slot 2.8 units high along the middle. The truss, 4.4 units high and painted before,
      // shows through it.
      return std::max(d, 1.4f - std::fabs(y - CTR.Y));
    };
    PaintSolid(
        c, all, shape,
        [=](float x, float y) {
          // Columns are counted from the wing's own left edge: 39 / 6.5 gives exactly six cells,
          // with a grid line on both ends. Rows are counted from the centre line, so they match
          // above and below it.
          float gx = std::fabs(std::remainder(x - x0, 6.5f)), gy = std::fabs(std::remainder(y - CTR.Y, 4.8f));
          Rgba cell = Mix(Hex(0x1E3C8A), Hex(0x4C7AD0), Clamp01(0.5f + 0.5f * std::sin((x + y) * 0.12f)));
          if (gx < 0.45f || gy < 0.4f) cell = Hex(0x9AA8C0);
          return cell;
        },
        StationLook(1.2f));
  }
  // Painted last, over the middle of the truss.
  auto mount = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 11.0f); };
  PaintSolid(
      c, all, mount,
      [](float x, float y) {
        float r = Radius(x, y);
        return r < 4.0f ? Hex(0x8FE0FF) : (std::fabs(r - 7.5f) < 0.8f ? METAL_DARK : METAL);
      },
      StationLook(5.0f));
  AddPng(out, "gfx\\units\\sstation_large_solarpanel.png", Downsample(c));
}

// The modules sit on the mount and turn on their own.
void GenerateGun(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  // Twin barrels fore and aft.
  for (int side = -1; side <= 1; side += 2) {
    for (float off : {-4.4f, 4.4f}) {
      float s = float(side);
      auto barrel = [=](float x, float y) {
        // The barrels start 8 units from the centre, well under the turret, whose half length is
        // 18. They must therefore be painted before it. Multiplying the offset by s as well turns
        // each fore barrel into its aft partner by a half turn.
        return SdTaperedCapsule(x, y, {CTR.X + s * 8.0f, CTR.Y + off * s},
                                {CTR.X + s * 40.0f, CTR.Y + off * s}, 2.9f, 2.2f);
      };
      PaintSolid(
          c, all, barrel,
          [=](float x, float) {
            // The last 5 units before the barrel's end point, and its round tip, form a dark
            // muzzle.
            return std::fabs(x - CTR.X) > 35.0f ? METAL_DEEP : Mix(METAL, METAL_DARK, 0.3f);
          },
          StationLook(1.8f));
    }
  }
  auto turret = [](float x, float y) {
    return SdChamferBox(x, y, {CTR.X - 18.0f, CTR.Y - 14.0f, CTR.X + 18.0f, CTR.Y + 14.0f}, 6.0f);
  };
  PaintSolid(
      c, all, turret,
      [](float x, float y) {
        float r = Radius(x, y);
        Rgba col = Mix(Hex(0x9A7262), Hex(0x6A4A40), Clamp01(r / 20.0f));
        if (std::fabs(y - CTR.Y) < 0.7f) col = METAL_DEEP;
        return col;
      },
      StationLook(5.0f));
  auto sight = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 5.0f); };
  PaintSolid(
      c, all, sight, [](float, float) { return Hex(0xFF6A4A); }, Solid(2.0f, 0.9f, 30.0f, 0.6f));
  AddPng(out, "gfx\\units\\spacebase_gun.png", Downsample(c));
}

void GenerateRadar(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  auto bar = [](float x, float y) {
    return SdRoundBox(x, y, {CTR.X - 38.0f, CTR.Y - 4.0f, CTR.X + 38.0f, CTR.Y + 4.0f}, 3.0f);
  };
  PaintSolid(
      c, all, bar,
      [](float x, float) {
        // Darker ribs, 1.6 units wide, every 5 units, counted from the centre so that both halves
        // of the bar match.
        float k = std::fabs(std::remainder(x - CTR.X, 5.0f)) < 0.8f ? 0.7f : 1.0f;
        return Scaled(METAL, k);
      },
      StationLook(2.5f));
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto emitter = [=](float x, float y) { return SdEllipse(x, y, CTR.X + s * 38.0f, CTR.Y, 5.0f, 9.0f); };
    PaintSolid(
        c, all, emitter, [](float, float) { return Hex(0xD8E4EE); }, StationLook(3.0f));
    Vec2 tip = {CTR.X + s * 38.0f, CTR.Y};
    PaintStar(c, tip.X, tip.Y, 1.6f, Hex(0x7FFFB0, 0.9f), 0.0f);
  }
  auto dish = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 18.0f); };
  PaintSolid(
      c, all, dish,
      [](float x, float y) {
        float r = Radius(x, y);
        Rgba col = Mix(Hex(0xE8EEF4), Hex(0x8A98A8), r / 18.0f);
        // Grooves at radius 4, 8, 12 and 16. The remainder is also small at the very centre, but
        // the horn, painted later with radius 3.2, covers that spot.
        if (std::fabs(std::remainder(r, 4.0f)) < 0.5f) col = Scaled(col, 0.8f);
        return col;
      },
      StationLook(7.0f));
  auto horn = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 3.2f); };
  PaintSolid(
      c, all, horn, [](float, float) { return METAL_DARK; }, StationLook(1.5f));
  AddPng(out, "gfx\\units\\spacebase_radar.png", Downsample(c));
}

void GenerateReactor(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  // Four radiator fins, glowing at their roots.
  for (int k = 0; k < 4; k++) {
    float a = float(k) * PI * 0.5f + PI * 0.25f;
    Vec2 dir = {std::cos(a), std::sin(a)};
    // At right angles to dir, so that the fin's corners can be given as a distance outwards plus a
    // step sideways.
    Vec2 n = {-dir.Y, dir.X};
    // The corners go round the outline in order, out along one side and back along the other;
    // swapping two would make the polygon cross itself. A fin narrows from 10 units at the root to
    // 7 at the tip, and its root at radius 12 is hidden by the housing of radius 16.
    const Vec2 fin[4] = {{CTR.X + dir.X * 12.0f + n.X * 5.0f, CTR.Y + dir.Y * 12.0f + n.Y * 5.0f},
                         {CTR.X + dir.X * 36.0f + n.X * 3.5f, CTR.Y + dir.Y * 36.0f + n.Y * 3.5f},
                         {CTR.X + dir.X * 36.0f - n.X * 3.5f, CTR.Y + dir.Y * 36.0f - n.Y * 3.5f},
                         {CTR.X + dir.X * 12.0f - n.X * 5.0f, CTR.Y + dir.Y * 12.0f - n.Y * 5.0f}};
    PaintSolid(
        c, all, [&](float x, float y) { return SdPolygon(x, y, fin, 4) - 0.8f; },
        [](float x, float y) {
          float r = Radius(x, y);
          Rgba col = Mix(Hex(0xE08040), METAL_DARK, Smoothstep(12.0f, 24.0f, r));
          if (std::fabs(std::remainder(r, 4.0f)) < 0.6f) col = Scaled(col, 0.75f);
          return col;
        },
        StationLook(2.0f));
  }
  auto housing = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 16.0f); };
  PaintSolid(
      c, all, housing,
      [](float x, float y) {
        float r = Radius(x, y);
        return std::fabs(std::remainder(Bearing(x, y), PI / 4.0f)) * r < 0.9f ? METAL_DARK : METAL;
      },
      StationLook(5.0f));
  auto core = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 9.5f); };
  // FillSdf takes no look, so the core is not shaded like the metal and reads as a light of its
  // own.
  FillSdf(c, all, core, [](float x, float y) {
    float r = Radius(x, y) / 9.5f;
    return Mix(Hex(0xFFFFF0), Hex(0xFF8A20), Smoothstep(0.0f, 1.0f, r));
  });
  // The distance is -1 everywhere, so the whole canvas counts as inside and the colour's alpha
  // alone shapes the glow.
  FillSdf(
      c, all, [](float, float) { return -1.0f; },
      [](float x, float y) {
        // The glow starts outside radius 7, which leaves the core's bright middle as it is. It
        // fades from about 0.25 there to about 0.06 at the housing's edge.
        float r = Radius(x, y);
        return WithAlpha(Hex(0xFFA040), Clamp01(std::exp(-r / 6.0f) * 0.8f) * (r > 7.0f ? 1.0f : 0.0f));
      },
      BLEND_ADD);
  AddPng(out, "gfx\\units\\spacebase_reactor.png", Downsample(c));
}

void GenerateStorage(DataSet& out) {
  Canvas c = NewCanvas(128, 128, SS);
  Box all = {0, 0, 128, 128};
  // Four cargo containers on a cross-shaped frame.
  auto frame = [](float x, float y) {
    float h = SdRoundBox(x, y, {CTR.X - 34.0f, CTR.Y - 2.5f, CTR.X + 34.0f, CTR.Y + 2.5f}, 1.0f);
    float v = SdRoundBox(x, y, {CTR.X - 2.5f, CTR.Y - 34.0f, CTR.X + 2.5f, CTR.Y + 34.0f}, 1.0f);
    return std::min(h, v);
  };
  PaintSolid(
      c, all, frame, [](float, float) { return METAL_DARK; }, StationLook(1.5f));
  static const Rgba kCargo[2] = {Hex(0xC89A3A), Hex(0x4A8AC0)};
  for (int k = 0; k < 4; k++) {
    float a = float(k) * PI * 0.5f;
    // The containers sit 23 units out on the arms of the frame: k 0 and 2 right and left, k 1 and
    // 3 below and above.
    Vec2 ctr = {CTR.X + std::cos(a) * 23.0f, CTR.Y + std::sin(a) * 23.0f};
    bool across = k % 2 == 0;
    // The long side lies across the arm: 16 x 24 for the left and right containers, 24 x 16 for
    // the upper and lower ones. Turned the other way they would reach further out along the arms.
    Box box = across ? Box{ctr.X - 8.0f, ctr.Y - 12.0f, ctr.X + 8.0f, ctr.Y + 12.0f}
                     : Box{ctr.X - 12.0f, ctr.Y - 8.0f, ctr.X + 12.0f, ctr.Y + 8.0f};
    // Opposite containers differ by 2 in k and so share a colour, which keeps the half-turn
    // symmetry.
    Rgba paint = kCargo[k % 2];
    PaintSolid(
        c, all, [=](float x, float y) { return SdRoundBox(x, y, box, 1.5f); },
        [=](float x, float y) {
          // Measured along the container's long side, so the ribs run across it.
          float along = across ? y - box.Y0 : x - box.X0;
          return std::fabs(std::remainder(along, 4.0f)) < 0.6f ? Scaled(paint, 0.7f) : paint;
        },
        StationLook(2.0f));
  }
  auto hub = [](float x, float y) { return SdCircle(x, y, CTR.X, CTR.Y, 9.0f); };
  PaintSolid(
      c, all, hub, [](float x, float y) { return Radius(x, y) < 3.5f ? Hex(0x8FE0FF) : METAL; },
      StationLook(4.0f));
  AddPng(out, "gfx\\units\\spacebase_storage.png", Downsample(c));
}
// ---------------------------------------------------------------------------------------------
// The station in perspective: the same station as a small 3D model, ray-marched and seen from a
// little above (the battle view tints it to half brightness and rocks it gently).

struct V3 {
  float X, Y, Z;
};
V3 operator+(V3 a, V3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
V3 operator-(V3 a, V3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V3 operator*(V3 a, float k) { return {a.X * k, a.Y * k, a.Z * k}; }
float Len(V3 a) { return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z); }
float Dot3(V3 a, V3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
// The lower bound on the length keeps a zero vector from dividing by zero; it comes back as zero.
V3 Unit(V3 a) { return a * (1.0f / std::max(Len(a), 1e-6f)); }

float Sd3Capsule(V3 p, V3 a, V3 b, float r) {
  V3 pa = p - a, ba = b - a;
  // The nearest point on the axis from a to b, held between the two ends by the clamp, which makes
  // the ends round. The points a and b must differ, or this divides zero by zero.
  float t = Clamp01(Dot3(pa, ba) / Dot3(ba, ba));
  return Len(pa - ba * t) - r;
}
// A box about the origin, given by its half sizes; callers subtract the box's centre from p first.
// Outside, the positive excesses give the distance; inside, the largest, still negative, one does.
// With half sizes 40, 1.2 and 17 the point (43, 0, 0) gives 3 and the origin gives -1.2.
float Sd3Box(V3 p, V3 half) {
  V3 q = {std::fabs(p.X) - half.X, std::fabs(p.Y) - half.Y, std::fabs(p.Z) - half.Z};
  V3 out = {std::max(q.X, 0.0f), std::max(q.Y, 0.0f), std::max(q.Z, 0.0f)};
  return Len(out) + std::min(std::max({q.X, q.Y, q.Z}), 0.0f);
}
// A cylinder standing on the y axis.
float Sd3Cylinder(V3 p, float r, float y0, float y1) {
  // The same scheme as Sd3Box in two dimensions: d is the excess over the radius, h the excess
  // over the nearer end.
  float d = std::hypot(p.X, p.Z) - r;
  float h = std::max(y0 - p.Y, p.Y - y1);
  return std::min(std::max(d, h), 0.0f) + std::hypot(std::max(d, 0.0f), std::max(h, 0.0f));
}

enum StationMaterial { MAT_METAL, MAT_DARK, MAT_PANEL, MAT_GLOW };

// The model, in units of the picture: the ring lies flat (y up), the mast stands on the hub.
float StationScene(V3 p, int* material) {
  // Returns the signed distance to the nearest part and writes that part's material on every call,
  // so the pointer must be valid. A later part takes over only when it is strictly nearer. The
  // marching loops step by this distance, so a part added here must not report more than its true
  // distance, or rays could pass through it.
  const float ringR = 78.0f;
  // A torus: first the distance from the ring's centre line in the plane and in height, then less
  // the tube's radius. It spans radius 67 to 89.
  float ring = std::hypot(std::hypot(p.X, p.Z) - ringR, p.Y) - 11.0f;
  float d = ring;
  *material = MAT_METAL;
  float spokes = 1e9f, docks = 1e9f;
  for (int k = 0; k < 4; k++) {
    // The same turn of 0.4, plus PI / 4 for the docking arms, is repeated where
    // GenerateStationPerspective places the arms' lights; change both together.
    float a = float(k) * PI * 0.5f + 0.4f;
    V3 dir = {std::cos(a), 0.0f, std::sin(a)};
    spokes = std::min(spokes, Sd3Capsule(p, dir * 20.0f, dir * (ringR - 6.0f), 4.5f));
    float b = a + PI * 0.25f;
    V3 out = {std::cos(b), 0.0f, std::sin(b)};
    docks = std::min(docks, Sd3Capsule(p, out * (ringR + 8.0f), out * (ringR + 24.0f), 4.0f));
    docks = std::min(docks, Len(p - out * (ringR + 26.0f)) - 6.5f);
  }
  float hub = Sd3Cylinder(p, 24.0f, -12.0f, 12.0f) - 3.0f;
  float mast = Sd3Cylinder(p, 7.0f, -58.0f, 66.0f);
  float dome = Len(p - V3{0.0f, 66.0f, 0.0f}) - 12.0f;
  float under = Len(p - V3{0.0f, -58.0f, 0.0f}) - 9.0f;
  // std::min returns one of its arguments unchanged, which is why the exact comparison with mast
  // and spokes below finds out which part won.
  float structure = std::min({spokes, docks, hub, mast, dome, under});
  if (structure < d) {
    d = structure;
    *material = (structure == mast || structure == spokes) ? MAT_DARK : MAT_METAL;
  }
  // Solar wings on a boom across the top of the mast.
  float boom = Sd3Capsule(p, {-112.0f, 44.0f, 0.0f}, {112.0f, 44.0f, 0.0f}, 2.5f);
  if (boom < d) {
    d = boom;
    *material = MAT_DARK;
  }
  for (int side = -1; side <= 1; side += 2) {
    // Each wing runs from x 34 to 114 and is 2.4 units thick. The boom's radius of 2.5 is more
    // than half of that, so it stands out along the wing's middle.
    float wing = Sd3Box(p - V3{float(side) * 74.0f, 44.0f, 0.0f}, {40.0f, 1.2f, 17.0f});
    if (wing < d) {
      d = wing;
      *material = MAT_PANEL;
    }
  }
  return d;
}

Rgba StationSurface(V3 p, int material) {
  switch (material) {
    case MAT_PANEL: {
      // Lines along z fall at 0, 8.5 and 17 on both sides, so the wing's long edges, 17 from the
      // middle, are framed.
      float gx = std::fabs(std::remainder(p.X, 8.0f)), gz = std::fabs(std::remainder(p.Z, 8.5f));
      return (gx < 0.6f || gz < 0.6f) ? Hex(0xA8B4C8) : Hex(0x2A4A9A);
    }
    case MAT_DARK: return Hex(0x6A7482);
    default: {
      // Ring segments, a band of lit windows along the ring's outer side.
      float a = std::atan2(p.Z, p.X);
      float r = std::hypot(p.X, p.Z);
      Rgba col = Hex(0xC4CED8);
      // The ring shares its material with hub, dome and docking arms, so its markings are limited
      // by distance from the axis.
      if (r > 64.0f && r < 92.0f) {
        if (std::fabs(std::remainder(a, PI / 8.0f)) * r < 1.2f) col = Hex(0x5A6470);
        // Near the ring's outermost edge, within 3 units of its middle plane: windows 4 units
        // long, every 7 units of arc.
        if (std::fabs(p.Y) < 3.0f && r > 86.0f && std::fabs(std::remainder(a * r, 7.0f)) < 2.0f)
          col = Hex(0xFFE7A8);
        if (std::fabs(p.Y - 7.0f) < 2.0f && r < 84.0f) col = Hex(0x62C8E8);
      }
      return col;
    }
  }
}

void GenerateStationPerspective(DataSet& out) {
  const int S = 2, N = 256 * S;
  Canvas c = NewCanvas(256, 256, S);
  // An orthographic view from 28 degrees above the ring's plane.
  const float tilt = 0.49f;
  // The three axes are unit vectors at right angles, so the dot products of a point with right and
  // up are its place in the picture. The arms' lights below rely on this.
  const V3 forward = {0.0f, -std::sin(tilt), -std::cos(tilt)};
  const V3 up = {0.0f, std::cos(tilt), -std::sin(tilt)};
  const V3 right = {1.0f, 0.0f, 0.0f};
  const V3 light = Unit({-0.55f, 0.7f, 0.45f});
  for (int py = 0; py < N; py++) {
    for (int px = 0; px < N; px++) {
      // Taken at the sample's middle and turned so that y points up. The extra 6 sets the model 6
      // units lower in the picture; the lights below add the same 6.
      float sx = (float(px) + 0.5f) / float(S) - 128.0f, sy = 128.0f - (float(py) + 0.5f) / float(S) + 6.0f;
      // Rays start 200 units before the plane through the model's centre and give up after 400.
      // The model reaches less than 125 units from its centre, so it lies wholly in that range.
      V3 o = right * sx + up * sy - forward * 200.0f;
      float t = 0.0f;
      int material = 0;
      bool hit = false;
      // Sphere tracing: nothing is nearer than d, so a step of d cannot jump through a surface. A
      // ray that runs out of steps or range counts as a miss and leaves its sample untouched.
      for (int i = 0; i < 90 && t < 400.0f; i++) {
        float d = StationScene(o + forward * t, &material);
        if (d < 0.05f) {
          hit = true;
          break;
        }
        t += d;
      }
      if (!hit) continue;
      V3 p = o + forward * t;
      // Takes the materials of the probes below, so that material keeps that of the surface hit.
      int m;
      const float e = 0.2f;
      // The normal is the direction in which the distance grows fastest, from differences across
      // 0.4 units on each axis. Unit removes the scale, so there is no division by the step.
      V3 n = Unit({StationScene(p + V3{e, 0, 0}, &m) - StationScene(p - V3{e, 0, 0}, &m),
                   StationScene(p + V3{0, e, 0}, &m) - StationScene(p - V3{0, e, 0}, &m),
                   StationScene(p + V3{0, 0, e}, &m) - StationScene(p - V3{0, 0, e}, &m)});
      // Shadow: march towards the light.
      float shadow = 1.0f;
      // Starting 1 unit along and 0.3 off the surface keeps the point from shadowing itself. A
      // near miss darkens too, giving soft edges: a gap of 2 at distance 20 allows 0.25 + 0.75 *
      // 0.6 = 0.7. The step of at least 0.5 makes sure that the loop ends.
      for (float s = 1.0f; s < 160.0f;) {
        float d = StationScene(p + n * 0.3f + light * s, &m);
        if (d < 0.02f) {
          shadow = 0.25f;
          break;
        }
        shadow = std::min(shadow, 0.25f + 0.75f * Clamp01(6.0f * d / s));
        s += std::max(d, 0.5f);
      }
      Rgba base = StationSurface(p, material);
      float ndl = std::max(Dot3(n, light), 0.0f);
      // Halfway between the directions to the light and to the viewer. In an orthographic view it
      // is the same for every sample.
      V3 h = Unit(light - forward);
      float highlight = std::pow(std::max(Dot3(n, h), 0.0f), material == MAT_PANEL ? 60.0f : 24.0f) *
                        (material == MAT_PANEL ? 0.9f : 0.45f);
      // Zero where the surface faces the viewer, 0.35 at its outline; the smaller weights for red
      // and green below make it bluish.
      float rim = std::pow(1.0f - std::fabs(Dot3(n, forward)), 3.0f) * 0.35f;
      float k = 0.22f + 0.95f * ndl * shadow;
      // Lit windows are recognised by their colour alone: 0xFFE7A8 is about 1.0, 0.91, 0.66. They
      // skip the shading, so they shine in shadow as well. A new window colour must still pass
      // this test, and no other surface colour may.
      bool emissive = base.R > 0.9f && base.G > 0.85f && base.B < 0.75f;
      Rgba col = emissive ? base
                          : Rgba{Clamp01(base.R * k + highlight * shadow + rim * 0.55f),
                                 Clamp01(base.G * k + highlight * shadow + rim * 0.7f),
                                 Clamp01(base.B * k + highlight * shadow + rim), 1.0f};
      float* q = PixelAt(c, px, py);
      q[0] = col.R;
      q[1] = col.G;
      q[2] = col.B;
      q[3] = 1.0f;
    }
  }
  Canvas small = Downsample(c);
  // Lights along the docking arms' ends.
  for (int k = 0; k < 4; k++) {
    float b = float(k) * PI * 0.5f + 0.4f + PI * 0.25f;
    // Radius 104 is ringR + 26 in StationScene, the middle of a docking arm's head.
    V3 at = {std::cos(b) * 104.0f, 0.0f, std::sin(b) * 104.0f};
    float sx = Dot3(at, right), sy = Dot3(at, up);
    PaintStar(small, 128.0f + sx, 128.0f - sy + 6.0f, 1.4f, Hex(0x8FF0FF, 0.9f), 0.4f);
  }
  AddPng(out, "gfx\\planets\\spacetation_perspective.png", small);
}
}  // namespace

// Each call paints on canvases of its own and adds one picture to out; none uses another's result.
void GenerateStationParts(const GenContext&, DataSet& out) {
  GenerateStationPerspective(out);
  GenerateBase(out);
  GenerateBaseColour(out);
  GenerateSolarPanel(out);
  GenerateStorage(out);
  GenerateGun(out);
  GenerateRadar(out);
  GenerateReactor(out);
}

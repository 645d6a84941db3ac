// The races' pictures: for each race a portrait (smallsquare_, over a portrait background) and
// a full-length picture (fullpic_) with a transparent background, the battle window's squares
// (races_small.png) and the three portrait backgrounds. The two humanoid races are drawn here;
// the others in art_aliens.cpp.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/figure.h"

// Builds pictures from shapes given as signed distances, negative inside, which are filled back to
// front so that later shapes hide the joins of earlier ones. The figures share one coordinate
// space, drawn at scale 1 on a 512 x 1024 canvas, and a Placement moves and scales that space onto
// smaller canvases. One paint function per race therefore serves the full-length picture, the
// portrait and the battle square, with Framing choosing the part shown. The kRaces table ties each
// paint function to its file name, its two crop boxes and its backdrop hue; the Generate functions
// pick rows from it by index and add the PNGs to the DataSet. The humanoids share the face, neck
// and skin code, steered by a FaceStyle, and the look built here is the common shading base for
// their solid parts.
SolidLook FigureLook(float round, float specular, float shininess, float outline) {
  SolidLook look = Solid(round, specular, shininess, outline);
  look.Ambient = 0.34f;
  look.Diffuse = 0.8f;
  look.Rim = Hex(0x8FB8FF, 0.45f);
  look.OutlineColour = Hex(0x0A0808, 0.85f);
  return look;
}

// Turns the point into a frame along and across dir, then samples noise stretched far more along
// than across, so the folds run in the direction of dir. With scale 14 the noise cells are 84
// units long and 18.2 wide. Noise under 0.1 gives 0, flat cloth, and the result tops out at 0.6.
// The caller should pass dir at about unit length, since its length scales both axes.
float ClothFolds(float x, float y, Vec2 dir, float scale, uint32_t seed) {
  float along = x * dir.X + y * dir.Y, across = -x * dir.Y + y * dir.X;
  float n = Fbm(along / (scale * 6.0f), across / (scale * 1.3f), 3, seed);
  return Clamp01(Smoothstep(0.1f, 0.5f, n) * 0.6f);
}

// Paints in layers: glow, eyeball with iris and pupil, glint, then the lid lines and lashes. The
// lids must follow the eyeball because they cover its edge. Sizes in EyeLook are figure units,
// turned into canvas units by the placement.
void PaintEye(Canvas& c, const Placement& p, const EyeLook& eye) {
  const float side = eye.Mirror ? -1.0f : 1.0f;
  // The eye's own frame: u towards the outer corner, v downwards.
  Placement pe = Place(ToCanvas(p, eye.Centre), p.Scale, p.Angle + eye.Tilt * side);
  const float w = eye.Width, h = eye.Height;
  // Radius of the circle through both corners (-w, 0), (w, 0) and the lid's highest point (0, -h).
  // For w 12.5 and h 6 it is (156.25 + 36) / 12, about 16. The height must not be zero, as it is
  // the divisor.
  const float R = (w * w + h * h) / (2.0f * h);
  // The opening is the overlap of two such circles, one shifted down and one up by R - h. Taking
  // the larger distance keeps what lies inside both, which leaves an almond with sharp corners.
  auto opening = [=](float u, float v) {
    float upper = std::hypot(u, v - (R - h)) - R;
    float lower = std::hypot(u, v + (R - h)) - R;
    return std::max(upper, lower);
  };
  const Box area = {-w - 4.0f, -h - 5.0f, w + 4.0f, h + 4.0f};
  if (eye.Glow > 0.0f) {
    // The constant distance of -1 counts the whole widened box as inside, so the glow's shape
    // comes from the alpha alone. At r = 1 the exponential has dropped to about 0.22, and at the
    // box's left and right sides it is nearly nothing, so no hard edge shows there.
    FillPlaced(
        c, pe, Inset(area, -w), [](float, float) { return -1.0f; },
        [&](float u, float v) {
          float r = std::hypot(u / w, v / (h * 1.6f));
          return WithAlpha(eye.Iris, Clamp01(std::exp(-r * r * 1.5f) * eye.Glow));
        },
        BLEND_ADD);
  }
  const Vec2 iris = {eye.Look.X * side, eye.Look.Y};
  FillPlaced(c, pe, area, opening, [&](float u, float v) {
    // The white, shadowed under the upper lid.
    Rgba col = Mix(eye.Sclera, Scaled(eye.Sclera, 0.62f), Smoothstep(h * 0.2f, -h, v));
    float du = u - iris.X, dv = v - iris.Y;
    float ri = std::hypot(du, dv);
    // The extra half unit gives the iris a soft rim: with radius 5.6 the blend below is full at
    // 5.1, half at 5.6 and zero at 6.1.
    if (ri < eye.IrisRadius + 0.5f) {
      float t = ri / eye.IrisRadius;
      float a = std::atan2(dv, du);
      Rgba ir = Mix(Mix(eye.Iris, WHITE, 0.25f), Scaled(eye.Iris, 0.55f), Smoothstep(0.2f, 1.0f, t));
      // Fibres of the iris: the absolute sine gives 14 streaks round the circle, twisted by t and
      // fading towards the rim. The factor on the angle must stay a whole number, or a seam would
      // show where atan2 jumps from PI to -PI.
      ir = Scaled(ir, 0.85f + 0.25f * std::fabs(std::sin(a * 7.0f + t * 3.0f)) * (1.0f - t));
      ir = Mix(ir, Scaled(eye.Iris, 0.3f), Smoothstep(0.85f, 1.0f, t));
      ir = Mix(ir, Scaled(ir, 0.6f), Smoothstep(h * 0.1f, -h, v));  // the lid's shadow
      // A slit is a narrow upright bar, 0.45 of the pupil radius to either side and nearly as tall
      // as the iris; otherwise the pupil is a plain disc.
      bool pupil = eye.Slit
                       ? (std::fabs(du) < eye.PupilRadius * 0.45f && std::fabs(dv) < eye.IrisRadius * 0.9f)
                       : ri < eye.PupilRadius;
      if (pupil) ir = Hex(0x06060A);
      col = Mix(col, ir, Clamp01(eye.IrisRadius + 0.5f - ri));
    }
    return col;
  });
  // Highlight on the cornea, towards the light.
  Vec2 glint = ToCanvas(pe, {iris.X - eye.IrisRadius * 0.4f * side, iris.Y - eye.IrisRadius * 0.4f});
  // The glint is already in canvas coordinates, so its radius has to be multiplied by the scale by
  // hand. The floor of 0.5 keeps it from vanishing when the figure is drawn small.
  PaintStar(c, glint.X, glint.Y, std::max(0.5f, eye.IrisRadius * 0.22f * p.Scale), Hex(0xFFFFFF, 0.95f),
            0.0f);
  // The upper lid's line (thick, a little past the corners) and the lower lid's (faint).
  FillPlaced(
      c, pe, area,
      [=](float u, float v) {
        // A band along the upper circle, from 0.2 of the lid width inside it to 0.8 outside, so
        // the line sits mostly above the opening and hides little of the eye. The limit on u ends
        // it past the corners, by 0.3 of the lash length.
        float d = std::fabs(std::hypot(u, v - (R - h)) - R - eye.LidWidth * 0.3f) - eye.LidWidth * 0.5f;
        return std::max(d, std::fabs(u) - w - eye.Lashes * 0.3f);
      },
      [&](float, float) { return eye.Lid; });
  FillPlaced(
      c, pe, area,
      [=](float u, float v) {
        // Centred on the lower circle, less than half as thick as the upper line, and stopped at
        // 0.85 of the half width so that it does not reach the corners.
        float d = std::fabs(std::hypot(u, v + (R - h)) - R) - eye.LidWidth * 0.22f;
        return std::max(d, std::fabs(u) - w * 0.85f);
      },
      [&](float, float) { return WithAlpha(eye.Lid, 0.45f); });
  // Lashes is both switch and length: zero skips the stroke, and a larger value makes it longer
  // and lifts its tip by 0.7 of that length. The box is widened by the same amount so the tip is
  // not cut off.
  if (eye.Lashes > 0.0f) {
    FillPlaced(
        c, pe, Inset(area, -eye.Lashes),
        [=](float u, float v) {
          return SdTaperedCapsule(u, v, {w - 1.0f, -h * 0.1f},
                                  {w + eye.Lashes, -h * 0.1f - eye.Lashes * 0.7f}, eye.LidWidth * 0.5f, 0.3f);
        },
        [&](float, float) { return eye.Lid; });
  }
}

namespace {
// ---------------------------------------------------------------------------------------------
// Humanoid heads: the face of the humans and the amazons.

struct FaceStyle {
  // The base tone; SkinAt varies it with noise and warms it at the cheeks.
  Rgba Skin;
  Rgba Lips;
  Rgba Brows;
  Rgba Iris;
  float JawWidth;    // half width of the jaw
  // Used as the radius at the brow's inner end, so 3.4 gives a stroke 6.8 units thick there.
  float BrowWeight;  // thickness of the eyebrows
  float Lashes;
  // Added to the eye's placement angle, with its sign swapped for the mirrored eye so that the two
  // tilt symmetrically.
  float EyeTilt;
  // Seeds the skin's noise; the two styles use different values so their mottling differs.
  uint32_t Seed;
};

// The origin for the measurements of face, neck and hair. The torso outlines, the collar's height
// and the crop boxes in kRaces are fixed numbers and would not follow if this moved.
const Vec2 HEAD = {256.0f, 150.0f};

// Blends an ellipse for the skull with a narrower one for the jaw, the smooth union filling the
// notch between them. The head runs from about y 80 at the crown to 222 at the chin, which is what
// the boxes and the hair are fitted to. JawWidth changes the lower ellipse alone.
float SdHumanHead(float x, float y, const FaceStyle& f) {
  float cranium = SdEllipse(x, y, HEAD.X, HEAD.Y - 10.0f, 50.0f, 60.0f);
  float jaw = SdEllipse(x, y, HEAD.X, HEAD.Y + 30.0f, f.JawWidth, 42.0f);
  return SdSmoothUnion(cranium, jaw, 16.0f);
}

// Works in figure coordinates, so it can colour limbs as well as the face. The cheeks are two
// Gaussian spots 27 units to either side of the middle and 22 below HEAD; taking the absolute
// value of x makes the pair from one formula. At shoulder height the spots have faded to
// practically zero.
Rgba SkinAt(const FaceStyle& f, float x, float y) {
  float n = Fbm(x * 0.05f, y * 0.05f, 3, f.Seed) * 0.04f;
  Rgba col = Scaled(f.Skin, 1.0f + n);
  // Warmer cheeks, a little shade under the cheekbones.
  float cheek = std::exp(
      -(std::pow(std::fabs(x - HEAD.X) - 27.0f, 2.0f) + std::pow(y - HEAD.Y - 22.0f, 2.0f)) / 160.0f);
  // At the centre of a cheek this is 0.22 of a half-and-half mix, so the warm red contributes
  // about 11 percent.
  return Mix(col, Mix(f.Skin, Hex(0xE07060), 0.5f), cheek * 0.22f);
}

// Has to come after the torso and before PaintFace, so that the neck stands in front of the
// clothing and the chin overlaps the neck. The skin is darkened to 0.88 to set it behind the face.
// The shadow's width follows the jaw: 30 units to either side for a JawWidth of 40.
void PaintNeck(Canvas& c, const Placement& p, const FaceStyle& f) {
  auto neck = [](float x, float y) {
    return SdTaperedCapsule(x, y, {HEAD.X, HEAD.Y + 50.0f}, {HEAD.X, HEAD.Y + 112.0f}, 26.0f, 31.0f);
  };
  PaintSolidPlaced(
      c, p, {HEAD.X - 30, HEAD.Y + 30, HEAD.X + 30, HEAD.Y + 125}, neck,
      [&](float x, float y) { return Scaled(SkinAt(f, x, y), 0.88f); }, FigureLook(14.0f, 0.1f));
  // The jaw's shadow on the neck.
  Tinge(
      c, p, {HEAD.X - 30, HEAD.Y + 40, HEAD.X + 30, HEAD.Y + 90},
      [&](float x, float y) { return SdEllipse(x, y, HEAD.X, HEAD.Y + 62.0f, f.JawWidth * 0.75f, 16.0f); },
      8.0f, Hex(0x704030, 0.45f), BLEND_MULTIPLY);
}

// Expects the neck to be painted already and the hair to follow, since the hair covers the crown
// and the edge of the forehead. Inside, the order matters too: sockets, nose and mouth tint or
// cover the finished head, and the eyes go over the darkened sockets.
void PaintFace(Canvas& c, const Placement& p, const FaceStyle& f) {
  // Ears behind the head.
  for (int side = -1; side <= 1; side += 2) {
    // The ear's centre is 49 units out and the skull's half width is 50, so the head painted next
    // hides roughly the inner half of the ear.
    float ex = HEAD.X + float(side) * 49.0f;
    auto ear = [=](float x, float y) { return SdEllipse(x, y, ex, HEAD.Y + 6.0f, 9.0f, 16.0f); };
    PaintSolidPlaced(
        c, p, {ex - 12, HEAD.Y - 14, ex + 12, HEAD.Y + 26}, ear,
        [&](float x, float y) { return Scaled(SkinAt(f, x, y), 0.92f); }, FigureLook(6.0f, 0.1f));
  }
  auto head = [&](float x, float y) { return SdHumanHead(x, y, f); };
  PaintSolidPlaced(
      c, p, {HEAD.X - 56, HEAD.Y - 74, HEAD.X + 56, HEAD.Y + 76}, head,
      [&](float x, float y) { return SkinAt(f, x, y); }, FigureLook(26.0f, 0.18f, 10.0f));
  // Eye sockets, a shade under the brows.
  for (int side = -1; side <= 1; side += 2) {
    float ex = HEAD.X + float(side) * 21.0f;
    Tinge(
        c, p, {ex - 22, HEAD.Y - 20, ex + 22, HEAD.Y + 14},
        [=](float x, float y) { return SdEllipse(x, y, ex, HEAD.Y - 1.0f, 17.0f, 10.0f); }, 6.0f,
        Hex(0x8A5040, 0.35f), BLEND_MULTIPLY);
  }
  // The nose: its shaded side and underside, a highlight down the bridge, the nostrils.
  Tinge(
      c, p, {HEAD.X - 6, HEAD.Y, HEAD.X + 16, HEAD.Y + 40},
      [](float x, float y) {
        // The shade lies right of the middle line and the highlight further down lies left of it,
        // which makes the nose read as lit from the left.
        return SdTaperedCapsule(x, y, {HEAD.X + 4.0f, HEAD.Y + 6.0f}, {HEAD.X + 7.0f, HEAD.Y + 30.0f}, 2.0f,
                                5.0f);
      },
      4.0f, Hex(0x8A5040, 0.45f), BLEND_MULTIPLY);
  Tinge(
      c, p, {HEAD.X - 14, HEAD.Y + 26, HEAD.X + 14, HEAD.Y + 42},
      [](float x, float y) { return SdEllipse(x, y, HEAD.X, HEAD.Y + 36.0f, 11.0f, 4.0f); }, 3.0f,
      Hex(0x7A4030, 0.5f), BLEND_MULTIPLY);
  Tinge(
      c, p, {HEAD.X - 8, HEAD.Y - 4, HEAD.X + 4, HEAD.Y + 32},
      [](float x, float y) {
        return SdTaperedCapsule(x, y, {HEAD.X - 2.0f, HEAD.Y + 4.0f}, {HEAD.X - 2.5f, HEAD.Y + 28.0f}, 1.5f,
                                2.5f);
      },
      3.0f, Hex(0xFFF0E0, 0.35f));
  for (int side = -1; side <= 1; side += 2) {
    float nx = HEAD.X + float(side) * 6.0f;
    Tinge(
        c, p, {nx - 5, HEAD.Y + 30, nx + 5, HEAD.Y + 40},
        [=](float x, float y) { return SdEllipse(x, y, nx, HEAD.Y + 35.0f, 3.2f, 1.8f); }, 1.0f,
        Hex(0x3A1A14, 0.7f));
  }
  // The mouth: lips with the line between them and a highlight on the lower lip.
  const float my = HEAD.Y + 52.0f;
  // The upper lip is bounded by its top edge, the mouth line and slanted sides. With y growing
  // downwards, adding 1.5 near the middle lowers the edge there and makes the dip of the bow. The
  // half width is 17 at the mouth line and 13.8 four units higher, which draws the corners to
  // points.
  auto upperLip = [=](float x, float y) {
    float dx = std::fabs(x - HEAD.X);
    float top = my - 4.0f + (dx < 4.0f ? 1.5f : 0.0f) + dx * 0.05f;
    return std::max({top - y, y - my, dx - 17.0f + (my - y) * 0.8f});
  };
  auto lowerLip = [=](float x, float y) { return SdEllipse(x, y, HEAD.X, my + 2.5f, 14.0f, 5.0f); };
  // The lower lip goes first because its ellipse reaches 2.5 units above the mouth line; the upper
  // lip then covers that overlap, and the dark line hides the join.
  FillPlaced(c, p, {HEAD.X - 20, my - 8, HEAD.X + 20, my + 10}, lowerLip, [&](float, float y) {
    return Mix(Mix(f.Lips, WHITE, 0.15f), f.Lips, Clamp01((y - my) / 5.0f));
  });
  FillPlaced(c, p, {HEAD.X - 20, my - 8, HEAD.X + 20, my + 2}, upperLip,
             [&](float, float) { return Scaled(f.Lips, 0.8f); });
  FillPlaced(
      c, p, {HEAD.X - 20, my - 3, HEAD.X + 20, my + 3},
      [=](float x, float y) {
        // The square term lifts the line towards the corners, by about one unit at 17 from the
        // middle, for a faint smile.
        float dx = x - HEAD.X;
        return std::max(std::fabs(y - my + dx * dx * 0.0035f) - 0.8f, std::fabs(dx) - 17.0f);
      },
      [](float, float) { return Hex(0x3A1410, 0.85f); });
  Tinge(
      c, p, {HEAD.X - 8, my + 1, HEAD.X + 4, my + 6},
      [=](float x, float y) { return SdEllipse(x, y, HEAD.X - 3.0f, my + 3.0f, 4.0f, 1.2f); }, 1.5f,
      Hex(0xFFFFFF, 0.45f));
  // The chin's shadow line and the eyes.
  for (int side = -1; side <= 1; side += 2) {
    // Fields not set below, such as Sclera, Lid and LidWidth, stay as EyeLook constructs them.
    EyeLook eye;
    eye.Centre = {HEAD.X + float(side) * 21.0f, HEAD.Y + 2.0f};
    eye.Width = 12.5f;
    eye.Height = 6.0f;
    eye.Mirror = side < 0;
    eye.Tilt = f.EyeTilt;
    eye.Iris = f.Iris;
    eye.IrisRadius = 5.6f;
    eye.PupilRadius = 2.5f;
    eye.Look = {1.2f, 0.0f};
    eye.Lashes = f.Lashes;
    PaintEye(c, p, eye);
    // The eyebrow: a tapering arc.
    float bx = HEAD.X + float(side) * 21.0f;
    // Inner and outer ends lie lower than the peak, and the radii shrink to 0.35 of BrowWeight at
    // the outer end. Multiplying the offsets by side mirrors the arc about the middle of the face.
    Vec2 inner = {HEAD.X + float(side) * 8.0f, HEAD.Y - 12.0f};
    Vec2 peak = {bx + float(side) * 4.0f, HEAD.Y - 17.0f};
    Vec2 outer = {bx + float(side) * 17.0f, HEAD.Y - 11.0f};
    const Vec2 pts[3] = {inner, peak, outer};
    const float radii[3] = {f.BrowWeight, f.BrowWeight * 0.8f, f.BrowWeight * 0.35f};
    FillPlaced(
        c, p, {bx - 24, HEAD.Y - 26, bx + 24, HEAD.Y - 4},
        [&](float x, float y) { return SdChain(x, y, pts, radii, 3); },
        [&](float, float) { return f.Brows; });
  }
}

// ---------------------------------------------------------------------------------------------
// The human: a fleet officer in a dark blue uniform with steel shoulder plates.

const FaceStyle kHumanFace = {Hex(0xE2AE8A), Hex(0xB86A5E), Hex(0x3A2418), Hex(0x3A78B8), 40.0f,
                              3.4f,          0.0f,          0.0f,          18001};
const Rgba UNIFORM = Hex(0x2C3E62);
const Rgba UNIFORM_LIGHT = Hex(0x45649A);
const Rgba UNIFORM_DARK = Hex(0x1A2438);

// ClothFolds reaches 0.6 at most, so the deepest fold darkens the cloth to 0.82 of its colour.
Rgba Uniform(float x, float y, Vec2 dir, uint32_t seed) {
  return Scaled(UNIFORM, 1.0f - 0.3f * ClothFolds(x, y, dir, 14.0f, seed));
}

// Draws the pair from the cuff down. Only shinTop moves with the argument; the ankles and feet are
// at fixed heights, so shinTop has to stay well above 955.
void PaintBoots(Canvas& c, const Placement& p, float shinTop, Rgba leather) {
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto boot = [=](float x, float y) {
      float shaft =
          SdTaperedCapsule(x, y, {FIG_MID + s * 46.0f, shinTop}, {FIG_MID + s * 50.0f, 955.0f}, 29.0f, 26.0f);
      float foot = SdEllipse(x, y, FIG_MID + s * 60.0f, 975.0f, 40.0f, 22.0f);
      // The foot's ellipse would end in a curve at y 997; cutting at 996 gives it a flat sole to
      // stand on.
      return std::max(SdSmoothUnion(shaft, foot, 10.0f), y - 996.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 50 - 60, shinTop - 40, FIG_MID + s * 50 + 60, 1000}, boot,
        [=](float x, float y) {
          Rgba col = leather;
          if (y > 984.0f) col = Scaled(leather, 0.5f);                             // the sole
          if (std::fabs(y - shinTop - 14.0f) < 4.0f) col = Scaled(leather, 0.7f);  // the cuff
          return Mix(col, WHITE, 0.12f * Smoothstep(8.0f, 0.0f, std::fabs(x - FIG_MID - s * 38.0f)));
        },
        FigureLook(16.0f, 0.45f, 24.0f));
  }
}

// Goes from the parts furthest back to the nearest. The boots cover the trouser ends, the jacket
// covers the tops of the legs and arms, the steel plates cover the shoulder joints, and the hair
// closes over the head last. Moving a block in this sequence would expose the round ends of the
// limbs.
void PaintHuman(Canvas& c, const Placement& p) {
  const FaceStyle& f = kHumanFace;
  // Legs in uniform trousers, then the boots.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto leg = [=](float x, float y) {
      return SdBentLimb(x, y, {FIG_MID + s * 40.0f, 520.0f}, {FIG_MID + s * 44.0f, 745.0f},
                        {FIG_MID + s * 48.0f, 900.0f}, 44.0f, 31.0f, 25.0f, 10.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 44 - 50, 470, FIG_MID + s * 44 + 50, 930}, leg,
        [=](float x, float y) {
          // The seeds become 18010 and 18012, so the two legs do not show the same folds.
          Rgba col = Uniform(x, y, {0.0f, 1.0f}, 18010 + uint32_t(side + 1));
          // The stripe moves inwards by 0.05 per unit of height to follow the tapering leg: 72
          // units from the middle at y 520, about 61 at the knee at 745.
          if (std::fabs(x - FIG_MID - s * 72.0f + (y - 520.0f) * 0.05f * s) < 3.0f)
            col = UNIFORM_LIGHT;  // seam stripe
          return col;
        },
        FigureLook(30.0f, 0.1f));
  }
  PaintBoots(c, p, 800.0f, Hex(0x23201E));
  // Arms hang a little away from the body.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto arm = [=](float x, float y) {
      return SdBentLimb(x, y, {FIG_MID + s * 98.0f, 290.0f}, {FIG_MID + s * 118.0f, 440.0f},
                        {FIG_MID + s * 130.0f, 565.0f}, 29.0f, 23.0f, 18.0f, 8.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 120 - 45, 250, FIG_MID + s * 120 + 45, 590}, arm,
        [=](float x, float y) {
          // The small sideways part of the direction tilts the folds outwards along the arm,
          // mirrored by s.
          Rgba col = Uniform(x, y, {s * 0.12f, 1.0f}, 18020 + uint32_t(side + 1));
          if (y > 540.0f && y < 556.0f) col = UNIFORM_LIGHT;  // the cuff
          return col;
        },
        FigureLook(24.0f, 0.1f));
    // Gloved hands.
    auto hand = [=](float x, float y) {
      float palm = SdEllipse(x, y, FIG_MID + s * 132.0f, 595.0f, 19.0f, 26.0f);
      float thumb =
          SdTaperedCapsule(x, y, {FIG_MID + s * 120.0f, 585.0f}, {FIG_MID + s * 118.0f, 612.0f}, 7.0f, 6.0f);
      return SdSmoothUnion(palm, thumb, 4.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 132 - 30, 560, FIG_MID + s * 132 + 30, 630}, hand,
        [](float, float y) {
          // std::remainder gives the signed distance to the nearest multiple of 12, so this draws
          // lines two units thick every 12 units, counted from the palm's centre.
          return std::fabs(std::remainder(y - 595.0f, 12.0f)) < 1.0f ? Hex(0x1A1A1E) : Hex(0x2E2E34);
        },
        FigureLook(12.0f, 0.35f, 20.0f));
  }
  // The jacket: a torso narrowing to the belt, with the closure down the middle.
  const Vec2 torso[] = {{162, 262}, {350, 262}, {344, 340}, {328, 470},
                        {336, 540}, {176, 540}, {184, 470}, {168, 340}};
  // Subtracting 10 from the distance grows the outline by 10 units and rounds its corners, so the
  // jacket really ends at y 550, and its box has to allow for that.
  auto body = [&](float x, float y) { return SdPolygon(x, y, torso, 8) - 10.0f; };
  PaintSolidPlaced(
      c, p, {130, 240, 382, 560}, body,
      [](float x, float y) {
        Rgba col = Uniform(x, y, {0.0f, 1.0f}, 18030);
        // The closure stops at 470, where the belt begins.
        if (std::fabs(x - FIG_MID - 8.0f) < 2.5f && y < 470.0f) col = UNIFORM_LIGHT;  // the closure
        // Panels on the chest.
        if (std::fabs(std::fabs(x - FIG_MID) - 60.0f) < 2.0f && y > 300.0f && y < 460.0f) col = UNIFORM_DARK;
        return col;
      },
      FigureLook(34.0f, 0.1f));
  // The belt with its buckle.
  auto belt = [](float x, float y) { return SdRoundBox(x, y, {176, 470, 336, 494}, 4.0f); };
  PaintSolidPlaced(
      c, p, {170, 464, 342, 500}, belt, [](float, float) { return Hex(0x1A1A1C); },
      FigureLook(6.0f, 0.4f, 20.0f));
  auto buckle = [](float x, float y) { return SdRoundBox(x, y, {240, 468, 272, 496}, 4.0f); };
  PaintSolidPlaced(
      c, p, {236, 464, 276, 500}, buckle,
      [](float x, float y) {
        // The larger of the two offsets measures distance in squares, which cuts a dark opening 14
        // units wide into the buckle. The centre at 482 is the middle of the belt.
        return std::max(std::fabs(x - FIG_MID), std::fabs(y - 482.0f)) < 7.0f ? Hex(0x1A1A1C) : Hex(0xC8D0DA);
      },
      FigureLook(4.0f, 0.8f, 30.0f));
  // The badge: the fleet's emblem over the heart.
  auto badge = [](float x, float y) { return SdCircle(x, y, 302.0f, 332.0f, 13.0f); };
  // The tests run from the centre outwards: the cyan core, then a thin elliptical ring, then gold
  // for the rest. The core comes first so that the ring cannot draw over it.
  PaintSolidPlaced(
      c, p, {285, 315, 320, 350}, badge,
      [](float x, float y) {
        float r = std::hypot(x - 302.0f, y - 332.0f);
        if (r < 5.0f) return Hex(0x62E8FF);
        if (std::fabs(SdEllipse(x, y, 302.0f, 332.0f, 10.0f, 4.5f)) < 1.2f) return Hex(0xE8F4FF);
        return Hex(0xC8A040);
      },
      FigureLook(4.0f, 0.7f, 30.0f, 1.0f));
  PaintNeck(c, p, f);
  // The high collar.
  auto collar = [](float x, float y) {
    float ring = SdRoundBox(x, y, {FIG_MID - 38.0f, 232.0f, FIG_MID + 38.0f, 272.0f}, 12.0f);
    // Taking the maximum with a negated distance subtracts the ellipse from the box. This opens
    // the collar at the front, and the neck painted before shows through.
    return std::max(ring, -(SdEllipse(x, y, FIG_MID, 226.0f, 26.0f, 30.0f)));
  };
  PaintSolidPlaced(
      c, p, {FIG_MID - 44, 220, FIG_MID + 44, 278}, collar,
      [](float, float y) { return y < 240.0f ? Hex(0x62E8FF) : UNIFORM_DARK; }, FigureLook(8.0f, 0.2f));
  // Shoulder plates of brushed steel with a cyan edge.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto plate = [=](float x, float y) { return SdEllipse(x, y, FIG_MID + s * 94.0f, 274.0f, 42.0f, 25.0f); };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 94 - 50, 240, FIG_MID + s * 94 + 50, 302}, plate,
        [=](float x, float y) {
          Rgba col = Mix(Hex(0xC0CCD8), Hex(0x6A7888), Clamp01((y - 250.0f) / 45.0f));
          float brush = BrushedSteel(x * 2.0f, y * 3.0f, 18040) * 0.06f;
          col = Scaled(col, 1.0f + brush);
          // The same ellipse as the plate's shape, evaluated again to colour the outermost 4
          // units. Its numbers must be kept equal to those above, or the cyan edge would drift off
          // the rim.
          if (SdEllipse(x, y, FIG_MID + s * 94.0f, 274.0f, 42.0f, 25.0f) > -4.0f) col = Hex(0x62E8FF);
          return col;
        },
        FigureLook(12.0f, 0.6f, 26.0f));
  }
  PaintFace(c, p, f);
  // Short dark hair, parted on the left, with a little fringe.
  auto hair = [&](float x, float y) {
    float cap = SdEllipse(x, y, HEAD.X + 1.0f, HEAD.Y - 16.0f, 55.0f, 60.0f);
    float dx = x - HEAD.X;
    // A smaller y is higher, so subtracting the sine raises the hairline between -10 and 30 units
    // from the middle, by up to 6 at 10. The square term lowers it towards the temples.
    float line = HEAD.Y - 24.0f + dx * dx * 0.0045f -
                 (dx > -10.0f && dx < 30.0f ? 6.0f * std::sin((dx + 10.0f) / 40.0f * PI) : 0.0f);
    // Beyond 44 units from the middle the hair may reach down to 8 below HEAD, which forms the
    // sideburns; the maximum in the return picks the lower of the two limits.
    float sideburn = std::fabs(dx) > 44.0f ? HEAD.Y + 8.0f : line;
    return std::max(cap, y - std::max(line, sideburn));
  };
  PaintSolidPlaced(
      c, p, {HEAD.X - 60, HEAD.Y - 80, HEAD.X + 60, HEAD.Y + 14}, hair,
      [&](float x, float y) {
        // The noise changes quickly in x and slowly in y, which stretches it into upright strands
        // that lean slightly.
        float strand =
            Fbm((x - HEAD.X) * 0.25f + (y - HEAD.Y) * 0.08f, (y - HEAD.Y) * 0.02f, 3, 18050) * 0.5f + 0.5f;
        return Scaled(Hex(0x3A2418), 0.75f + 0.5f * strand);
      },
      FigureLook(14.0f, 0.35f, 12.0f));
}

// ---------------------------------------------------------------------------------------------
// The amazon: a warrior in bronze with a long spear and a round shield, her hair in a long
// braid.

const FaceStyle kAmazonFace = {Hex(0xC88A62), Hex(0xB0403A), Hex(0x4A1C10), Hex(0x4A8A3A), 36.0f,
                               2.6f,          6.0f,          0.06f,         18101};
const Rgba BRONZE = Hex(0xC8903C);
const Rgba BRONZE_DARK = Hex(0x6A4418);
const Rgba HAIR_RED = Hex(0x8A2A14);

// Lets arms, legs and hands use the face's tone and noise, so bare skin matches from part to part.
Rgba AmazonSkin(float x, float y) { return SkinAt(kAmazonFace, x, y); }

// At full noise this is half of a half mix, so the metal moves at most a quarter of the way to the
// dark tone.
Rgba Bronze(float x, float y) {
  float n = Fbm(x * 0.04f, y * 0.04f, 3, 18110) * 0.5f + 0.5f;
  return Mix(BRONZE, Mix(BRONZE, BRONZE_DARK, 0.5f), n * 0.5f);
}

// Brightness varies around the base from about 0.7 to 1.3. The very low y factor makes the strands
// long enough for hair reaching to the waist. Mane and front hair use different seeds, so their
// strands do not line up.
Rgba HairAt(float x, float y, Rgba base, uint32_t seed) {
  float strand = Fbm((x - HEAD.X) * 0.18f, y * 0.012f, 3, seed) * 0.5f + 0.5f;
  return Scaled(base, 0.7f + 0.6f * strand);
}

// The mane is painted before the body because it hangs behind it, and is darkened to 0.7 so that
// the front hair stands out. The spear precedes the arms so that the fist closes over it, and the
// shield follows the left arm, whose wrist it hides. Face, front hair, circlet and stone finish
// the figure in that order.
void PaintAmazon(Canvas& c, const Placement& p) {
  const FaceStyle& f = kAmazonFace;
  // The hair behind: a mane falling over the back to the waist.
  auto mane = [](float x, float y) {
    float top = SdEllipse(x, y, HEAD.X, HEAD.Y - 6.0f, 66.0f, 72.0f);
    float fall = SdTaperedCapsule(x, y, {HEAD.X, HEAD.Y + 40.0f}, {HEAD.X + 6.0f, 430.0f}, 78.0f, 40.0f);
    return SdSmoothUnion(top, fall, 20.0f);
  };
  PaintSolidPlaced(
      c, p, {HEAD.X - 90, HEAD.Y - 90, HEAD.X + 100, 480}, mane,
      [](float x, float y) { return Scaled(HairAt(x, y, HAIR_RED, 18120), 0.7f); },
      FigureLook(22.0f, 0.3f, 10.0f));
  // The spear, held upright in her right hand (the viewer's left).
  const float spearX = FIG_MID - 150.0f;
  auto shaft = [=](float x, float y) {
    return SdRoundBox(x, y, {spearX - 6.0f, 80.0f, spearX + 6.0f, 990.0f}, 5.0f);
  };
  PaintSolidPlaced(
      c, p, {spearX - 10, 70, spearX + 10, 995}, shaft,
      [](float, float y) { return std::fabs(std::remainder(y, 60.0f)) < 4.0f ? BRONZE : Hex(0x6A4A2A); },
      FigureLook(6.0f, 0.3f));
  // The outline reaches down to y 98 while the shaft starts at 80, so the blade, painted second,
  // covers the shaft's end. Its two halves get different greys, split at the centre line, to look
  // like a ridged blade.
  const Vec2 blade[] = {
      {spearX, 14}, {spearX + 17, 70}, {spearX + 8, 98}, {spearX - 8, 98}, {spearX - 17, 70}};
  PaintSolidPlaced(
      c, p, {spearX - 22, 10, spearX + 22, 104}, [&](float x, float y) { return SdPolygon(x, y, blade, 5); },
      [=](float x, float) { return x < spearX ? Hex(0xE8EEF4) : Hex(0xA8B4C0); },
      FigureLook(4.0f, 0.9f, 40.0f));
  // Legs: bare thighs, bronze greaves, sandals.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto leg = [=](float x, float y) {
      float limb = SdBentLimb(x, y, {FIG_MID + s * 36.0f, 520.0f}, {FIG_MID + s * 42.0f, 745.0f},
                              {FIG_MID + s * 46.0f, 940.0f}, 40.0f, 27.0f, 17.0f, 10.0f);
      return SdSmoothUnion(limb, SdEllipse(x, y, FIG_MID + s * 52.0f, 972.0f, 26.0f, 16.0f), 10.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 44 - 50, 480, FIG_MID + s * 44 + 50, 995}, leg,
        [](float x, float y) { return AmazonSkin(x, y); }, FigureLook(26.0f, 0.2f));
    auto greave = [=](float x, float y) {
      float g =
          SdTaperedCapsule(x, y, {FIG_MID + s * 43.0f, 770.0f}, {FIG_MID + s * 46.0f, 915.0f}, 30.0f, 21.0f);
      // Cuts the greave flat at 770; without it the capsule's round end would rise 30 units
      // higher, over the knee.
      return std::max(g, 770.0f - y);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 44 - 40, 760, FIG_MID + s * 44 + 40, 940}, greave,
        [](float x, float y) {
          Rgba col = Bronze(x, y);
          if (y < 782.0f) col = Scaled(col, 0.7f);
          return col;
        },
        FigureLook(18.0f, 0.7f, 24.0f));
    auto strap = [=](float x, float y) {
      float sole =
          SdRoundBox(x, y, {FIG_MID + s * 52.0f - 28.0f, 982.0f, FIG_MID + s * 52.0f + 28.0f, 994.0f}, 5.0f);
      // The band is a slice 12 units wide of an ellipse one unit larger than the foot, so it lies
      // just over the skin. The minimum joins it with the sole.
      float band = std::max(SdEllipse(x, y, FIG_MID + s * 52.0f, 972.0f, 27.0f, 17.0f),
                            std::fabs(x - FIG_MID - s * 48.0f) - 6.0f);
      return std::min(sole, band);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 52 - 32, 950, FIG_MID + s * 52 + 32, 998}, strap,
        [](float, float) { return Hex(0x5A3418); }, FigureLook(4.0f, 0.3f));
  }
  // A skirt of leather strips with bronze studs.
  auto skirt = [](float x, float y) {
    const Vec2 k[] = {{176, 500}, {336, 500}, {360, 640}, {152, 640}};
    float d = SdPolygon(x, y, k, 4) - 4.0f;
    // Each strip is 27 units wide with a gap of 3, as the remainder runs from -15 to 15 and the
    // strip ends at 13.5. Above y 520 the value -1 removes the gaps and leaves a solid waistband.
    float strip = std::fabs(std::remainder(x - FIG_MID, 30.0f)) - 13.5f;
    return std::max(d, y > 520.0f ? strip : -1.0f);
  };
  PaintSolidPlaced(
      c, p, {145, 495, 367, 650}, skirt,
      [](float x, float y) {
        Rgba col = Hex(0x7A4A28);
        if (y > 620.0f && std::fabs(std::remainder(x - FIG_MID, 30.0f)) < 6.0f) col = BRONZE;
        return Scaled(col, 0.9f + 0.1f * std::sin(y * 0.2f));
      },
      FigureLook(6.0f, 0.25f));
  // Arms: bare, with bronze bracers; her right hand holds the spear.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    // The joints differ by side: the viewer's left arm bends to the spear, the other hangs behind
    // the shield.
    Vec2 shoulder = {FIG_MID + s * 98.0f, 285.0f};
    Vec2 elbow = side < 0 ? Vec2{FIG_MID - 136.0f, 420.0f} : Vec2{FIG_MID + 120.0f, 430.0f};
    Vec2 wrist = side < 0 ? Vec2{FIG_MID - 150.0f, 500.0f} : Vec2{FIG_MID + 126.0f, 560.0f};
    auto arm = [=](float x, float y) {
      return SdBentLimb(x, y, shoulder, elbow, wrist, 27.0f, 20.0f, 15.0f, 6.0f);
    };
    PaintSolidPlaced(
        c, p, {std::min(shoulder.X, wrist.X) - 45, 250, std::max(shoulder.X, wrist.X) + 45, 590}, arm,
        [](float x, float y) { return AmazonSkin(x, y); }, FigureLook(20.0f, 0.2f));
    // The bracer covers the forearm from 35 to 92 percent of the way from elbow to wrist. On the
    // spear arm that is y 448 to about 494.
    Vec2 b0 = {elbow.X + (wrist.X - elbow.X) * 0.35f, elbow.Y + (wrist.Y - elbow.Y) * 0.35f};
    Vec2 b1 = {elbow.X + (wrist.X - elbow.X) * 0.92f, elbow.Y + (wrist.Y - elbow.Y) * 0.92f};
    PaintSolidPlaced(
        c, p, {std::min(b0.X, b1.X) - 30, b0.Y - 30, std::max(b0.X, b1.X) + 30, b1.Y + 30},
        [=](float x, float y) { return SdTaperedCapsule(x, y, b0, b1, 21.0f, 18.0f); },
        [](float x, float y) { return Bronze(x, y); }, FigureLook(12.0f, 0.7f, 24.0f));
    // The hand lies a quarter of the forearm's length past the wrist: for the shield arm that is y
    // 560 + 32.5 = 592.5. On the spear side the same rule would give x 153.5 left of the middle,
    // beside the shaft's axis, so a fixed point replaces it.
    Vec2 handAt = {wrist.X + (wrist.X - elbow.X) * 0.25f, wrist.Y + (wrist.Y - elbow.Y) * 0.25f};
    if (side < 0) handAt = {FIG_MID - 150.0f, 522.0f};  // closed round the spear
    PaintSolidPlaced(
        c, p, {handAt.X - 26, handAt.Y - 26, handAt.X + 26, handAt.Y + 30},
        [=](float x, float y) { return SdEllipse(x, y, handAt.X, handAt.Y + 4.0f, 17.0f, 21.0f); },
        [=](float x, float y) {
          Rgba col = AmazonSkin(x, y);
          // Knuckles: the fingers' lines across the fist.
          if (side < 0 && std::fabs(std::remainder(y - handAt.Y, 9.0f)) < 0.9f && x > handAt.X - 4.0f)
            col = Scaled(col, 0.7f);
          return col;
        },
        FigureLook(10.0f, 0.2f));
  }
  // The breastplate, moulded, with a belt.
  const Vec2 torso[] = {{162, 268}, {350, 268}, {344, 350}, {326, 470},
                        {332, 520}, {180, 520}, {186, 470}, {168, 350}};
  auto body = [&](float x, float y) { return SdPolygon(x, y, torso, 8) - 8.0f; };
  PaintSolidPlaced(
      c, p, {150, 250, 362, 532}, body,
      [](float x, float y) {
        Rgba col = Bronze(x, y);
        // Raised curves of the chest and a central ridge.
        float chest = std::min(SdEllipse(x, y, FIG_MID - 40.0f, 345.0f, 40.0f, 32.0f),
                               SdEllipse(x, y, FIG_MID + 40.0f, 345.0f, 40.0f, 32.0f));
        // chest is negative inside either ellipse, so the light tone grows from nothing at the
        // curve's edge to a quarter at 20 units deep.
        if (chest < 0.0f) col = Mix(col, Hex(0xF0C070), 0.25f * Smoothstep(0.0f, -20.0f, chest));
        // Darkens a thin line along the curves, limited to y beyond 340 so that just their lower
        // part is outlined.
        if (std::fabs(chest) < 1.6f && y > 340.0f) col = Scaled(col, 0.72f);
        if (std::fabs(x - FIG_MID) < 1.5f && y > 390.0f && y < 480.0f) col = Scaled(col, 0.8f);
        if (y > 486.0f) col = Hex(0x5A3418);  // the belt
        return col;
      },
      FigureLook(30.0f, 0.8f, 22.0f));
  PaintNeck(c, p, f);
  // Pauldrons.
  for (int side = -1; side <= 1; side += 2) {
    float s = float(side);
    auto plate = [=](float x, float y) {
      return SdEllipse(x, y, FIG_MID + s * 100.0f, 282.0f, 40.0f, 30.0f);
    };
    PaintSolidPlaced(
        c, p, {FIG_MID + s * 100 - 46, 246, FIG_MID + s * 100 + 46, 318}, plate,
        [=](float x, float y) {
          Rgba col = Bronze(x, y);
          // Grooves every 14 units, counted from the plate's centre, so they must move with it.
          if (std::fabs(std::remainder(y - 282.0f, 14.0f)) < 1.5f) col = BRONZE_DARK;
          return col;
        },
        FigureLook(14.0f, 0.8f, 24.0f));
  }
  // The shield on her left arm: a bronze disc with a star.
  const Vec2 sc = {FIG_MID + 150.0f, 520.0f};
  auto shield = [=](float x, float y) { return SdCircle(x, y, sc.X, sc.Y, 92.0f); };
  PaintSolidPlaced(
      c, p, {sc.X - 96, sc.Y - 96, sc.X + 96, sc.Y + 96}, shield,
      [=](float x, float y) {
        // Later tests overwrite earlier ones: bronze, lighter rim, groove, star, then the boss in
        // the middle.
        float r = std::hypot(x - sc.X, y - sc.Y), a = std::atan2(y - sc.Y, x - sc.X);
        Rgba col = Bronze(x, y);
        if (r > 78.0f) col = Scaled(BRONZE, 0.8f);
        if (std::fabs(r - 78.0f) < 2.0f) col = BRONZE_DARK;
        // The star's edge swings between radius 16 and 52, eight times round. The whole factor 8
        // closes the outline where atan2 jumps, and the boss of radius 14 fits inside the smallest
        // radius.
        float star = r - (34.0f + 18.0f * std::cos(a * 8.0f + PI * 0.5f));
        if (star < 0.0f && r < 60.0f) col = Hex(0x8A1A14);
        if (r < 14.0f) col = Hex(0xE8C070);
        return col;
      },
      FigureLook(30.0f, 0.9f, 20.0f, 2.2f));
  PaintFace(c, p, f);
  // Hair over the forehead and a gold circlet with a green stone.
  auto hairFront = [&](float x, float y) {
    float cap = SdEllipse(x, y, HEAD.X, HEAD.Y - 18.0f, 57.0f, 60.0f);
    float dx = x - HEAD.X;
    float line = HEAD.Y - 32.0f + dx * dx * 0.006f;
    // The locks run from the temples to 100 units below HEAD and cover the ears that PaintFace
    // drew.
    float sides = SdTaperedCapsule(x, y, {HEAD.X - 50.0f, HEAD.Y - 20.0f}, {HEAD.X - 66.0f, HEAD.Y + 100.0f},
                                   17.0f, 20.0f);
    float sides2 = SdTaperedCapsule(x, y, {HEAD.X + 50.0f, HEAD.Y - 20.0f}, {HEAD.X + 66.0f, HEAD.Y + 100.0f},
                                    17.0f, 20.0f);
    // The cap is cut at the hairline first and joined with the locks afterwards; cutting the whole
    // would remove the locks, which hang below that line.
    return std::min({std::max(cap, y - line), sides, sides2});
  };
  PaintSolidPlaced(
      c, p, {HEAD.X - 90, HEAD.Y - 82, HEAD.X + 90, HEAD.Y + 125}, hairFront,
      [](float x, float y) { return HairAt(x, y, HAIR_RED, 18121); }, FigureLook(14.0f, 0.4f, 12.0f));
  auto circlet = [](float x, float y) {
    float dx = x - HEAD.X;
    // A band 8 units high that curves down towards the temples by about 11 units, roughly parallel
    // to the hairline it rests on.
    float band = std::fabs(y - (HEAD.Y - 34.0f + dx * dx * 0.0042f)) - 4.0f;
    return std::max(band, std::fabs(dx) - 52.0f);
  };
  PaintSolidPlaced(
      c, p, {HEAD.X - 56, HEAD.Y - 44, HEAD.X + 56, HEAD.Y - 16}, circlet,
      [](float, float) { return Hex(0xE8B840); }, FigureLook(3.0f, 0.9f, 30.0f, 1.0f));
  PaintSolidPlaced(
      c, p, {HEAD.X - 10, HEAD.Y - 46, HEAD.X + 10, HEAD.Y - 24},
      [](float x, float y) { return SdEllipse(x, y, HEAD.X, HEAD.Y - 35.0f, 6.0f, 8.0f); },
      [](float, float) { return Hex(0x30C060); }, FigureLook(4.0f, 1.0f, 40.0f, 1.0f));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The pictures of every race.

namespace {
// The row number is the race's index: the Generate functions below pass it as a literal and the
// battle sheet derives the cell from it, so rows must not be reordered on their own. The first box
// is the portrait crop, a square; the second is the battle crop, close to the cell's 126 to 254
// proportion. The last colour tints the battle backdrop.
const RaceArt kRaces[RACE_COUNT] = {
    {"human", PaintHuman, {121, 55, 391, 325}, {120, 40, 392, 590}, Hex(0x2A5AA0)},
    {"amazon", PaintAmazon, {121, 55, 391, 325}, {100, 20, 412, 650}, Hex(0x3A8A4A)},
    {"insectoid", PaintInsectoid, {126, 30, 386, 290}, {120, 10, 392, 560}, Hex(0xA07A2A)},
    {"tentacle", PaintTentacled, {106, 0, 406, 300}, {100, 0, 412, 630}, Hex(0x7A3A9A)},
    {"siliconitis", PaintSiliconite, {126, 30, 386, 290}, {110, 20, 402, 610}, Hex(0xC04A8A)},
    {"mechanized_menace", PaintMechanised, {126, 40, 386, 300}, {100, 30, 412, 660}, Hex(0xB03A20)},
    {"spacemonster", PaintMonster, {86, 120, 426, 460}, {76, 60, 436, 790}, Hex(0x5A2A9A)},
};

// The placement that shows the figure's box `focus` on a canvas of w x h units, filling its
// height (or width) and centred.
Placement Framing(Box focus, float w, float h) {
  // The smaller ratio keeps the whole box in view. The human's portrait box is 270 units square,
  // so on 256 units the scale is 0.948 and its centre (256, 190) lands on (128, 128) with an
  // offset of about (-114.7, -52.1). The box must have a width and a height above zero.
  float scale = std::min(w / (focus.X1 - focus.X0), h / (focus.Y1 - focus.Y0));
  float cx = (focus.X0 + focus.X1) * 0.5f, cy = (focus.Y0 + focus.Y1) * 0.5f;
  return Place({w * 0.5f - cx * scale, h * 0.5f - cy * scale}, scale);
}

// The race must be a valid row of kRaces. The full picture uses the figure's own coordinates
// unchanged, while the portrait is drawn on a canvas made with factor 2 and reduced afterwards for
// smoother edges. Nothing is painted behind the figure in either.
void GenerateRace(DataSet& out, int race) {
  const RaceArt& r = kRaces[race];
  Canvas full = NewCanvas(512, 1024, 1);
  r.Paint(full, Place({0.0f, 0.0f}, 1.0f));
  AddPng(out, std::string("gfx\\races\\fullpic_") + r.Name + ".png", full);
  Canvas square = NewCanvas(256, 256, 2);
  r.Paint(square, Framing(r.Portrait, 256.0f, 256.0f));
  AddPng(out, std::string("gfx\\races\\smallsquare_") + r.Name + ".png", Downsample(square));
}
}  // namespace

void GenerateHumanRaces(const GenContext&, DataSet& out) {
  GenerateRace(out, 0);
  GenerateRace(out, 1);
}
void GenerateInsectoidRace(const GenContext&, DataSet& out) { GenerateRace(out, 2); }
void GenerateTentacledRace(const GenContext&, DataSet& out) { GenerateRace(out, 3); }
void GenerateSiliconiteRace(const GenContext&, DataSet& out) { GenerateRace(out, 4); }
void GenerateMechanisedRace(const GenContext&, DataSet& out) { GenerateRace(out, 5); }
void GenerateMonsterRace(const GenContext&, DataSet& out) { GenerateRace(out, 6); }

// The battle window's squares: each race from the waist up, over a dark backdrop in its own hue,
// in the region ((r mod 4) x 128 + 1, (r / 4) x 256 + 1) to (+126, +254).
void GenerateRacesSmall(const GenContext&, DataSet& out) {
  // The sheet has room for eight cells of 128 x 256, four to a row; a ninth race would need a
  // larger one.
  Canvas sheet = NewCanvas(512, 512);
  for (int race = 0; race < RACE_COUNT; race++) {
    const RaceArt& r = kRaces[race];
    Canvas cell = NewCanvas(126, 254, 2);
    PaintArea(cell, {0, 0, 126, 254}, [&](float x, float y) {
      // An elliptical glow centred at (63, 90), above the middle of the cell, so the backdrop is
      // brightest behind the upper body and sinks to near black at the corners.
      float glow = std::exp(-(std::pow((x - 63.0f) / 70.0f, 2.0f) + std::pow((y - 90.0f) / 120.0f, 2.0f)));
      Rgba base = Mix(Hex(0x06080E), Scaled(r.Backdrop, 0.55f), glow);
      float n = Fbm(x * 0.03f, y * 0.03f, 3, 18900 + uint32_t(race)) * 0.5f + 0.5f;
      return Scaled(base, 0.85f + 0.3f * n);
    });
    r.Paint(cell, Framing(r.Bust, 126.0f, 254.0f));
    // A fine frame line inside the edge.
    PaintArea(cell, {0, 0, 126, 254}, [](float x, float y) {
      // Distance to the nearest of the four sides. The black is 0.6 opaque at the edge and gone 10
      // units in, and since it follows the figure it darkens whatever the crop cuts off there as
      // well.
      float edge = std::min({x, y, 126.0f - x, 254.0f - y});
      return Rgba{0.0f, 0.0f, 0.0f, Clamp01(0.6f * (1.0f - Smoothstep(0.0f, 10.0f, edge)))};
    });
    // The 126 x 254 cell sits one pixel inside its 128 x 256 slot, leaving a border between
    // neighbours. Race 5 lands at (129, 257).
    CopyInto(sheet, Downsample(cell), (race % 4) * 128 + 1, (race / 4) * 256 + 1);
  }
  AddPng(out, "gfx\\races\\races_small.png", sheet);
}

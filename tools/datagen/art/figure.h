// Drawing the races' figures. Every figure is drawn in its own frame of 512 x 1024 units (feet
// near y 1000, facing the viewer) and placed on the full picture, the portrait square or the
// battle window's square; body parts are lit solids, faces get eyes with lids, irises and
// highlights.
#pragma once
#include "tools/datagen/art/paint.h"

constexpr float FIG_W = 512.0f, FIG_H = 1024.0f, FIG_MID = 256.0f;

// The figures' light: from the top left with a cool back light on the shadow side.
SolidLook FigureLook(float round, float specular = 0.22f, float shininess = 14.0f, float outline = 1.8f);

// A limb bent at a joint: upper part from a to b, lower part from b to c, radii at each point.
inline float SdBentLimb(float x, float y, Vec2 a, Vec2 b, Vec2 c, float ra, float rb, float rc, float joint) {
  return SdSmoothUnion(SdTaperedCapsule(x, y, a, b, ra, rb), SdTaperedCapsule(x, y, b, c, rb, rc), joint);
}

// x folded onto the right half, for parts that are mirror images about the middle.
inline float MirrorX(float x) { return FIG_MID + std::fabs(x - FIG_MID); }

// A soft-edged flat tint over a shape (shadows, blushes, markings): alpha fades over `soft`
// units across the outline.
template <class Sdf>
void Tinge(Canvas& c, const Placement& p, Box area, Sdf sdf, float soft, Rgba colour,
           Blend mode = BLEND_OVER) {
  FillPlaced(
      c, p, Inset(area, -soft), [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float d = sdf(x, y);
        return WithAlpha(colour, 1.0f - Smoothstep(-soft, soft, d));
      },
      mode);
}

struct EyeLook {
  Vec2 Centre;
  float Width = 12.0f, Height = 6.0f;  // half sizes of the opening
  float Tilt = 0.0f;                   // radians; positive lifts the outer corner of the right eye
  bool Mirror = false;                 // the viewer's left eye: tilt and look mirrored
  Rgba Sclera = Hex(0xF2ECE6);
  Rgba Iris = Hex(0x3A7AB0);
  float IrisRadius = 5.5f;
  float PupilRadius = 2.4f;
  bool Slit = false;         // a vertical slit pupil
  Vec2 Look = {0.0f, 0.0f};  // offset of the iris
  Rgba Lid = Hex(0x2A1A14);
  float LidWidth = 1.6f;
  float Lashes = 0.0f;  // a flick at the outer corner, units long
  float Glow = 0.0f;    // glowing eyes: strength of the halo
};
void PaintEye(Canvas& c, const Placement& p, const EyeLook& eye);

// Wrinkles of cloth: darkness 0..1 of folds running along `dir` at a point.
float ClothFolds(float x, float y, Vec2 dir, float scale, uint32_t seed);

// The races' figures, in the order of the races.
constexpr int RACE_COUNT = 7;
void PaintInsectoid(Canvas& c, const Placement& p);
void PaintTentacled(Canvas& c, const Placement& p);
void PaintSiliconite(Canvas& c, const Placement& p);
void PaintMechanised(Canvas& c, const Placement& p);
void PaintMonster(Canvas& c, const Placement& p);

struct RaceArt {
  const char* Name;  // as in the file names
  void (*Paint)(Canvas& c, const Placement& p);
  Box Portrait;  // the part of the figure the portrait shows (a square)
  Box Bust;      // the part the battle window's square shows (about 1 : 2)
  Rgba Backdrop;
};

// The house style of Orbelune's art, as painting procedures over canvas.h: the steel-blue
// palette, bevelled brushed-metal panels lit from the top left, drop shadows and glows, deep
// space with nebulae and stars, and lit planets. Every generator draws through these so that
// the whole game shares one look.
#pragma once
#include <cmath>
#include <vector>

#include "tools/datagen/canvas.h"
#include "tools/datagen/noise.h"
#include "tools/datagen/shapes.h"

// Palette.
constexpr Rgba STEEL_LIGHT = Hex(0x6C819B);
constexpr Rgba STEEL_MID = Hex(0x3C4D63);
constexpr Rgba STEEL_DARK = Hex(0x1E2836);
constexpr Rgba STEEL_DEEP = Hex(0x0B1018);
constexpr Rgba CYAN = Hex(0x62E8FF);
constexpr Rgba CYAN_DEEP = Hex(0x1E8FB8);
constexpr Rgba ICE = Hex(0xD8F4FF);
constexpr Rgba GREY_BLUE = Hex(0x86A2A4);
constexpr Rgba WHITE = Hex(0xFFFFFF);
constexpr Rgba BLACK = Hex(0x000000);

// Light comes from the top left: a surface whose outward normal is n gets this much light
// (-1 facing away .. 1 facing the light).
inline float LightFacing(Vec2 n) { return -(n.X + n.Y) * 0.70710678f; }

// Horizontal brushed-metal streaks, about -1..1.
float BrushedSteel(float x, float y, uint32_t seed);

struct PanelLook {
  Rgba Top = STEEL_MID, Bottom = STEEL_DARK;  // face colour, vertical gradient over the area
  float Brush = 0.10f;                        // strength of the brushed streaks
  float BevelWidth = 3.0f;                    // units
  float BevelLight = 0.55f;                   // light and shadow on the bevel
  bool Sunken = false;                        // a recess: the bevel's light and shadow swap
  Rgba Rim = WithAlpha(CYAN, 0.0f);           // a thin highlight line inside the edge (alpha 0: none)
  float RimInset = 1.5f, RimWidth = 1.0f;
  Rgba Outline = WithAlpha(BLACK, 0.85f);     // dark line on the very edge
  float OutlineWidth = 1.0f;
  Rgba Gloss = WithAlpha(WHITE, 0.0f);        // soft sheen over the upper half (alpha 0: none)
  uint32_t Seed = 1;
};

// Panel looks in one expression: a face (gradient from top to bottom, no streaks) with its
// bevel and dark edge line, then the optional parts.
PanelLook Face(Rgba top, Rgba bottom, float bevelWidth, float bevelLight, Rgba outline, float outlineWidth = 1.0f);
PanelLook Rimmed(PanelLook look, Rgba rim, float inset, float width);
PanelLook Brushed(PanelLook look, float brush, uint32_t seed);
PanelLook Recessed(PanelLook look);

// The colour of a panel's face at a point inside it (before coverage), given its depth below
// the edge, the outward normal there and the size of one pixel in units.
Rgba PanelColour(const PanelLook& look, Box area, float x, float y, float depth, Vec2 normal, float pixel);

// Fills the shape with the panel look.
template <class Sdf>
void PaintPanel(Canvas& c, Box area, Sdf sdf, const PanelLook& look, Blend mode = BLEND_OVER) {
  const float reach = std::max(look.BevelWidth, look.RimInset + look.RimWidth) + 1.0f;
  FillSdf(
      c, Inset(area, -1.0f), sdf,
      [&](float x, float y) {
        float depth = -sdf(x, y);
        Vec2 n = depth < reach ? SdfNormal(sdf, x, y) : Vec2{0.0f, 0.0f};
        return PanelColour(look, area, x, y, depth, n, 1.0f / float(c.Scale));
      },
      mode);
}

// A soft shadow of the shape, offset towards the bottom right, painted under what is there.
template <class Sdf>
void DropShadow(Canvas& c, Box area, Sdf sdf, float offset, float blur, float strength, Blend mode = BLEND_UNDER) {
  Box grown = Inset(area, -(blur + offset + 2.0f));
  FillSdf(
      c, grown, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float d = sdf(x - offset, y - offset);
        float a = strength * (1.0f - Smoothstep(-blur * 0.5f, blur, d));
        return Rgba{0.0f, 0.0f, 0.0f, a};
      },
      mode);
}

// A glow around (and optionally inside) the shape fading with distance over `radius`.
template <class Sdf>
void Glow(Canvas& c, Box area, Sdf sdf, float radius, Rgba colour, bool inside = false, Blend mode = BLEND_OVER) {
  Box grown = Inset(area, -radius * 3.0f);
  FillSdf(
      c, grown, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        float d = sdf(x, y);
        if (d < 0.0f && !inside) return Rgba{0, 0, 0, 0};
        float k = std::exp(-std::max(d, 0.0f) / radius);
        return WithAlpha(colour, k);
      },
      mode);
}

// Buttons in their three looks: normal (dark steel, white label), hovered (bright ice face with
// a cyan glow, black label) and pressed (pushed-in bright face). `body` is the button's face;
// the glow and shadow reach `margin` units beyond it.
enum ButtonState { BUTTON_NORMAL, BUTTON_HOVERED, BUTTON_PRESSED };
PanelLook ButtonLook(ButtonState state, uint32_t seed);
template <class Sdf>
void PaintButton(Canvas& c, Box body, Sdf shape, ButtonState state, float margin, uint32_t seed = 3) {
  // The glows fade out within the margin, so that the picture's edges cut nothing visible.
  if (state == BUTTON_HOVERED) Glow(c, body, shape, margin * 0.32f, WithAlpha(CYAN, 0.8f));
  if (state == BUTTON_PRESSED) Glow(c, body, shape, margin * 0.25f, WithAlpha(CYAN, 0.6f));
  if (state == BUTTON_NORMAL) DropShadow(c, body, shape, margin * 0.35f, margin * 0.35f, 0.65f, BLEND_OVER);
  PaintPanel(c, body, shape, ButtonLook(state, seed));
}

// Deep space: a dark base, coloured nebula layers with dark dust, and stars.
struct NebulaLayer {
  Rgba Colour;
  float Scale;     // lattice cells across the picture's width (an integer keeps tiles seamless)
  float Coverage;  // 0..1, how much of the sky the layer fills
  float Strength;  // brightness
  uint32_t Seed;
};
struct SpaceLook {
  Rgba Base = Hex(0x04060C);
  Rgba BaseGlow = Hex(0x0A1424);  // a broad tint that varies slowly over the sky
  NebulaLayer Layers[4];
  int LayerCount = 0;
  float Dust = 0.5f;         // dark lanes
  int StarCount = 1500;      // per 1024 x 1024
  float BrightStars = 0.02;  // fraction with halo and spikes
  uint32_t Seed = 1;
};
// Paints the whole canvas. With `tile` the picture repeats seamlessly in both directions.
void PaintSpace(Canvas& c, const SpaceLook& look, bool tile);
// Stars only (over what is there), `count` per 1024 x 1024, optionally wrapping at the edges.
void PaintStars(Canvas& c, int count, float brightFraction, uint32_t seed, bool tile);
// One star with halo (and cross spikes when `spikes` > 0) at a point, in design units.
void PaintStar(Canvas& c, float x, float y, float size, Rgba colour, float spikes);

// Planets seen from space: a lit sphere with a surface of the given kind.
enum PlanetKind { PLANET_DESERT, PLANET_LAVA, PLANET_WATER, PLANET_BARREN, PLANET_GAS };
struct PlanetLook {
  PlanetKind Kind = PLANET_DESERT;
  uint32_t Seed = 1;
  float Rotation = 0.0f;     // turns the surface (radians of longitude)
  float Tilt = 0.0f;         // tips the pole towards (+) or away from the viewer (radians)
  float Clouds = 0.3f;       // 0..1
  Rgba Atmosphere = Hex(0x7FB8FF, 0.6f);
  float Detail = 1.0f;       // noise frequency factor (1 = continents about a quarter of the disc)
  float Ambient = 0.04f;     // light on the night side
  Vec2 Light = {-0.62f, -0.48f};  // direction towards the sun in the picture plane (z is derived)
};
PlanetLook Planet(PlanetKind kind, uint32_t seed, float clouds, Rgba atmosphere, float detail = 1.0f,
                  Vec2 light = {-0.62f, -0.48f});
void PaintPlanet(Canvas& c, Vec2 centre, float radius, const PlanetLook& look);

// A rough rock lit from the top left (asteroid fields, debris).
void PaintAsteroid(Canvas& c, Vec2 centre, float radius, uint32_t seed, Rgba base);

// The fighter's outline seen from above, nose towards +x, in a 64 x 64 box (centre (32, 32)).
std::vector<Vec2> FighterOutline();
// A small lit ship of that outline at `centre`, `length` units long, heading `angle` radians
// (0 = right, counter-clockwise on screen), with glowing engines.
void PaintShip(Canvas& c, Vec2 centre, float length, float angle, Rgba hull, Rgba engine);

// Light bleeding from the bright parts of a picture (lava, suns, lamps): what lies above
// `threshold` is blurred by `radius` pixels and added back with `strength` (`wrap` for tiles).
void Bloom(Canvas& c, float threshold, float radius, float strength, bool wrap = false);

// Soft light beams fanning out from a point (sunrise, flares); painted additively.
void PaintRays(Canvas& c, Vec2 origin, float length, int count, Rgba colour, uint32_t seed);

// The house style of Orbelune's art, as painting procedures over canvas.h: the steel-blue
// palette, bevelled brushed-metal panels lit from the top left, drop shadows and glows, deep
// space with nebulae and stars, and lit planets. Every generator draws through these so that
// the whole game shares one look.
#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "tools/datagen/art/noise.h"
#include "tools/datagen/art/shapes.h"
#include "tools/datagen/canvas.h"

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

// The players' colours in the order of their colour numbers, with the names that end the unit
// pictures' file names; entry 9 is the space monster's grey.
constexpr int PLAYER_COLOUR_COUNT = 9;
extern const Rgba kPlayerColour[PLAYER_COLOUR_COUNT + 1];
extern const char* const kPlayerColourName[PLAYER_COLOUR_COUNT];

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
  Rgba Outline = WithAlpha(BLACK, 0.85f);  // dark line on the very edge
  float OutlineWidth = 1.0f;
  Rgba Gloss = WithAlpha(WHITE, 0.0f);  // soft sheen over the upper half (alpha 0: none)
  uint32_t Seed = 1;
};

// Panel looks in one expression: a face (gradient from top to bottom, no streaks) with its
// bevel and dark edge line, then the optional parts.
PanelLook Face(Rgba top, Rgba bottom, float bevelWidth, float bevelLight, Rgba outline,
               float outlineWidth = 1.0f);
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
void DropShadow(Canvas& c, Box area, Sdf sdf, float offset, float blur, float strength,
                Blend mode = BLEND_UNDER) {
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
void Glow(Canvas& c, Box area, Sdf sdf, float radius, Rgba colour, bool inside = false,
          Blend mode = BLEND_OVER) {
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

// Rounded solids (hulls, bodies, rocks, glyphs): the shape's edge curves away from the viewer
// over `Round` units like a pillow, and the colour is lit by a light from the top left with a
// highlight, an optional rim light on the shadow side and an optional dark outline.
struct SolidLook {
  float Round = 3.0f;     // units over which the edge curves away (0: flat)
  float Ambient = 0.32f;  // light on faces turned away from the light
  float Diffuse = 0.85f;
  float Specular = 0.30f;
  float Shininess = 18.0f;
  Vec3 Light = {-0.5f, -0.6f,
                0.62f};  // towards the light; pictures that the game turns use an overhead light
  Rgba Rim = {0.55f, 0.75f, 1.0f, 0.0f};  // back light at grazing angles (alpha: strength)
  float Outline = 0.0f;                   // dark edge line, units (0: none)
  Rgba OutlineColour = {0.02f, 0.03f, 0.05f, 0.9f};
};
SolidLook Solid(float round, float specular, float shininess, float outline = 0.0f);
// An overhead light with a little of the top left in it: for pictures that the game turns, so
// that the light does not visibly swing round with them.
constexpr Vec3 OVERHEAD_LIGHT = {-0.22f, -0.26f, 0.94f};

// The colour of a lit surface with unit normal n (z towards the viewer).
Rgba ShadeSolid(Rgba base, Vec3 n, const SolidLook& look);
// The surface normal of a pillow-shaped solid at a point `depth` units inside its edge, where
// the edge's outward direction is `outward`.
Vec3 PillowNormal(Vec2 outward, float depth, float round);

template <class Sdf, class Paint>
void PaintSolid(Canvas& c, Box area, Sdf sdf, Paint paint, const SolidLook& look, Blend mode = BLEND_OVER) {
  const float pixel = 1.0f / float(c.Scale);
  FillSdf(
      c, Inset(area, -1.0f), sdf,
      [&](float x, float y) {
        float depth = -sdf(x, y);
        bool nearEdge = depth < std::max(look.Round, look.Outline + pixel);
        Vec2 g = nearEdge ? SdfNormal(sdf, x, y, 0.5f * pixel) : Vec2{0.0f, 0.0f};
        Rgba base = paint(x, y);
        Rgba col = ShadeSolid(base, PillowNormal(g, depth, look.Round), look);
        if (look.Outline > 0.0f) {
          float oc = Clamp01((look.Outline - depth) / pixel + 0.5f);
          col = Mix(col, SetAlpha(look.OutlineColour, col.A), oc * look.OutlineColour.A);
        }
        return col;
      },
      mode);
}

// Drawing in a placed frame of its own (Placement, shapes.h): the area, the distance function
// and the paint are given in the drawing's own coordinates; distances and the look's sizes are
// scaled to the canvas.
template <class Sdf>
auto PlacedSdf(const Placement& p, const Sdf& sdf) {
  return [&p, &sdf](float x, float y) {
    Vec2 l = ToLocal(p, {x, y});
    return sdf(l.X, l.Y) * p.Scale;
  };
}
template <class Paint>
auto PlacedPaint(const Placement& p, const Paint& paint) {
  return [&p, &paint](float x, float y) {
    Vec2 l = ToLocal(p, {x, y});
    return paint(l.X, l.Y);
  };
}
template <class Sdf, class Paint>
void FillPlaced(Canvas& c, const Placement& p, Box localArea, Sdf sdf, Paint paint, Blend mode = BLEND_OVER) {
  FillSdf(c, CanvasBox(p, localArea), PlacedSdf(p, sdf), PlacedPaint(p, paint), mode);
}
template <class Sdf, class Paint>
void PaintSolidPlaced(Canvas& c, const Placement& p, Box localArea, Sdf sdf, Paint paint, SolidLook look,
                      Blend mode = BLEND_OVER) {
  look.Round *= p.Scale;
  look.Outline *= p.Scale;
  PaintSolid(c, CanvasBox(p, localArea), PlacedSdf(p, sdf), PlacedPaint(p, paint), look, mode);
}
// A soft additive glow, an upright ellipse of half axes rx, ry about `centre` (placed units)
// fading like a Gaussian; the colour's alpha is its strength.
void SoftGlow(Canvas& c, const Placement& p, Vec2 centre, float rx, float ry, Rgba colour);

// The space monster's skin (its map and battle pictures and its race's pictures) and its look:
// violet, glowing green spots, a violet back light.
constexpr Rgba MONSTER_SKIN = Hex(0x4A2A6A);
constexpr Rgba MONSTER_PALE = Hex(0x8A4A9A);
constexpr Rgba MONSTER_DEEP = Hex(0x1E0E2E);
constexpr Rgba MONSTER_GLOW = Hex(0x7CFFB0);
SolidLook MonsterLook(float round, float outline);

// Mottled skin: two tones blotched by noise of `scale` units, and round spots of `spot` (on a
// quarter of the cells of a lattice `spotCell` units wide, `spotSize` of a cell across).
Rgba MottledSkin(float x, float y, float scale, Rgba light, Rgba dark, Rgba spot, float spotCell,
                 float spotSize, uint32_t seed);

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
  float Rotation = 0.0f;  // turns the surface (radians of longitude)
  float Tilt = 0.0f;      // tips the pole towards (+) or away from the viewer (radians)
  float Clouds = 0.3f;    // 0..1
  Rgba Atmosphere = Hex(0x7FB8FF, 0.6f);
  float Detail = 1.0f;            // noise frequency factor (1 = continents about a quarter of the disc)
  float Ambient = 0.04f;          // light on the night side
  Vec2 Light = {-0.62f, -0.48f};  // direction towards the sun in the picture plane (z is derived)
  Rgba CloudColour = Hex(0xF4F8FF);
  float CloudScale = 1.0f;  // frequency factor of the cloud pattern
  float CloudWarp = 0.0f;   // how much the cloud pattern is swirled into streams
  float Glint = 0.7f;       // the sun's reflection on water
  float Storm = 0.0f;       // a cyclone swirling the clouds about StormAt (longitude, latitude)
  Vec2 StormAt = {0.0f, 0.3f};
};
PlanetLook Planet(PlanetKind kind, uint32_t seed, float clouds, Rgba atmosphere, float detail = 1.0f,
                  Vec2 light = {-0.62f, -0.48f});
void PaintPlanet(Canvas& c, Vec2 centre, float radius, const PlanetLook& look);
// A planet with a surface of its own: `surface(lon, lat, &emit, &wet)` gives the ground colour
// at a longitude and latitude (radians, latitude positive downwards), the light the ground
// gives off itself (alpha: strength) and its wetness (0..1, for the sun's glint); `look`
// supplies everything else (light, clouds, atmosphere; its Kind and Detail are not used).
using PlanetSurface = std::function<Rgba(float lon, float lat, Rgba* emit, float* wet)>;
void PaintGlobe(Canvas& c, Vec2 centre, float radius, const PlanetLook& look, const PlanetSurface& surface);
// Craters at surface coordinates: the factor (about 0.5..1.3) by which they darken the bowls'
// walls away from the light and brighten the rims and the walls facing it; 1 between craters.
// `density` 0..1, `size` the lattice cell in surface units.
float CraterShade(float x, float y, float size, float density, uint32_t seed);

// A rough rock lit from the top left (asteroid fields, debris).
void PaintAsteroid(Canvas& c, Vec2 centre, float radius, uint32_t seed, Rgba base);
// The same rock lit from any direction (`light` towards the light, not necessarily of unit
// length: its length scales the light).
void PaintRock(Canvas& c, Vec2 centre, float radius, uint32_t seed, Rgba base, Vec3 light);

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

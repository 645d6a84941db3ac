// The desktop icons of the game and of the configuration tool, drawn afresh at every size of
// the icon theme (so that small icons stay sharp instead of being shrunk from a large one).
//
// Both emblems stand on one badge: a pointy-top hexagon of bevelled steel with a cyan rim and a
// deep-blue sky inside. The game's shows a blue world inside a tilted orbit ring with a small
// moon; the tool's a steel cog wheel holding the same world. Everything is designed in a
// 256 x 256 box and placed at the icon's size.
#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"

namespace {
const int SS = 4;
const float DESIGN = 256.0f;
const Vec2 CENTRE = {128.0f, 128.0f};
const float HEX_HALF_WIDTH = 104.0f;  // the hexagon is 2 / sqrt(3) times as tall: 240 units
const float HEX_CORNER = 14.0f;

// At least `pixels` icon pixels wide, in design units.
float AtLeast(const Placement& p, float units, float pixels) { return std::max(units, pixels / p.Scale); }

// The hexagon with rounded corners, `inset` units inside its edge; an exact distance, so that
// shadows and glows do not reach out along the sides' lines.
float HexBadge(float x, float y, float inset) {
  const float radius = (HEX_HALF_WIDTH - HEX_CORNER - inset) / 0.8660254f;  // centre to corner
  Vec2 corners[6];
  for (int i = 0; i < 6; i++) {
    float a = PI / 6.0f + float(i) * PI / 3.0f;
    corners[i] = {CENTRE.X + std::cos(a) * radius, CENTRE.Y + std::sin(a) * radius};
  }
  return SdPolygon(x, y, corners, 6) - HEX_CORNER;
}

void PaintBadge(Canvas& c, const Placement& p, bool stars) {
  const Box all = {0, 0, DESIGN, DESIGN};
  auto outer = [](float x, float y) { return HexBadge(x, y, 0.0f); };
  DropShadow(c, CanvasBox(p, all), PlacedSdf(p, outer), 2.0f * p.Scale, 4.0f * p.Scale, 0.55f, BLEND_OVER);
  PanelLook steel =
      Rimmed(Face(Hex(0x6C819B), Hex(0x253244), AtLeast(p, 9.0f, 1.0f) * p.Scale, 0.6f, Hex(0x02050A),
                  AtLeast(p, 2.0f, 0.6f) * p.Scale),
             WithAlpha(CYAN, 0.55f), AtLeast(p, 5.0f, 0.8f) * p.Scale, AtLeast(p, 2.0f, 0.5f) * p.Scale);
  PaintPanel(c, CanvasBox(p, all), PlacedSdf(p, outer), steel);

  // The sky: a recess whose rim is dark, deep blue with a violet haze at the top right.
  const float inset = AtLeast(p, 13.0f, 1.6f);
  auto sky = [inset](float x, float y) { return HexBadge(x, y, inset); };
  FillPlaced(c, p, all, sky, [](float x, float y) {
    Rgba base = Mix(Hex(0x0C1C3A), Hex(0x02050C), Clamp01((y - 20.0f) / 220.0f));
    float haze = std::exp(-(std::pow(x - 180.0f, 2.0f) + std::pow(y - 70.0f, 2.0f)) / (2.0f * 60.0f * 60.0f));
    return Mix(base, Hex(0x5A3CA0), 0.45f * haze);
  });
  Glow(c, CanvasBox(p, all), PlacedSdf(p, [&](float x, float y) { return -sky(x, y); }), 8.0f * p.Scale,
       Hex(0x000000, 0.7f), false);
  if (!stars) return;
  const struct {
    float X, Y, Size;
  } kStars[] = {{70, 62, 3.0f},  {176, 44, 2.2f}, {204, 178, 2.6f},
                {58, 176, 2.0f}, {104, 36, 1.6f}, {150, 210, 1.8f}};
  for (const auto& s : kStars) {
    Vec2 at = ToCanvas(p, {s.X, s.Y});
    PaintStar(c, at.X, at.Y, s.Size * p.Scale, Hex(0xE8F4FF), s.Size > 2.5f ? 1.0f : 0.0f);
  }
}

// The world both emblems show: an ocean planet lit from the top left with a bright rim of air.
void PaintWorld(Canvas& c, const Placement& p, Vec2 centre, float radius) {
  PlanetLook world = Planet(PLANET_WATER, 4101, 0.55f, Hex(0x7FC8FF, 0.9f), 0.8f, {-0.6f, -0.55f});
  world.Rotation = 1.1f;
  Vec2 at = ToCanvas(p, centre);
  PaintPlanet(c, at, radius * p.Scale, world);
}

// The orbit ring: an ellipse tilted about the world's centre; `front` draws the half that
// passes before the world, else the half behind it.
const Vec2 RING_CENTRE = {128.0f, 134.0f};
const float RING_RX = 120.0f, RING_RY = 30.0f, RING_TILT = -0.30f;

Vec2 RingLocal(float x, float y) { return Rotate({x, y}, RING_CENTRE, -RING_TILT); }

void PaintRingHalf(Canvas& c, const Placement& p, bool front) {
  const float width = AtLeast(p, 7.0f, 1.3f);
  auto ring = [width, front](float x, float y) {
    Vec2 l = RingLocal(x, y);
    float d = SdStroke(SdEllipse(l.X, l.Y, RING_CENTRE.X, RING_CENTRE.Y, RING_RX, RING_RY), width);
    float half = front ? RING_CENTRE.Y - l.Y : l.Y - RING_CENTRE.Y;  // the front half lies below
    return std::max(d, half);
  };
  const Box area = {0, 60, DESIGN, 210};
  Glow(c, CanvasBox(p, area), PlacedSdf(p, ring), 5.0f * p.Scale, WithAlpha(CYAN, 0.55f));
  FillPlaced(c, p, area, ring, [front](float x, float) {
    Rgba edge = front ? Hex(0xE8FCFF) : Hex(0x3AA8D0);
    return Mix(edge, CYAN, Clamp01(std::fabs(x - 128.0f) / 120.0f));
  });
}

// The small moon riding the ring at its upper right: a crescent lit from the left.
void PaintMoon(Canvas& c, const Placement& p) {
  Vec2 onRing =
      Rotate({RING_CENTRE.X + RING_RX * 0.80f, RING_CENTRE.Y - RING_RY * 0.60f}, RING_CENTRE, RING_TILT);
  PlanetLook moon = Planet(PLANET_BARREN, 4111, 0.0f, Hex(0xBFD8FF, 0.25f), 1.0f, {-0.9f, -0.2f});
  moon.Ambient = 0.10f;
  PaintPlanet(c, ToCanvas(p, onRing), AtLeast(p, 15.0f, 2.2f) * p.Scale, moon);
}

// A cog wheel: a disc with `teeth` rounded teeth around it and a round hole in the middle.
float Cog(float x, float y, float radius, int teeth, float toothLength, float toothHalfWidth, float hole) {
  float dx = x - CENTRE.X, dy = y - CENTRE.Y;
  float step = 2.0f * PI / float(teeth);
  float sector = std::round(std::atan2(dy, dx) / step) * step;
  float cs = std::cos(sector), sn = std::sin(sector);
  float along = dx * cs + dy * sn, across = -dx * sn + dy * cs;
  const float corner = 3.0f;
  float qx = std::fabs(along - radius - toothLength * 0.5f + 4.0f) - (toothLength * 0.5f + 4.0f - corner);
  float qy = std::fabs(across) - (toothHalfWidth - corner);
  float tooth =
      std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
  float r = std::hypot(dx, dy);
  return SdSubtract(SdUnion(r - radius, tooth), r - hole);
}

// Small icons get fewer, bigger teeth, so that they still read as a cog.
void PaintCog(Canvas& c, const Placement& p, bool small) {
  auto cog = [small](float x, float y) {
    return small ? Cog(x, y, 64.0f, 6, 34.0f, 24.0f, 34.0f) : Cog(x, y, 70.0f, 9, 22.0f, 15.0f, 44.0f);
  };
  const Box area = {20, 20, 236, 236};
  DropShadow(c, CanvasBox(p, area), PlacedSdf(p, cog), 4.0f * p.Scale, 5.0f * p.Scale, 0.7f, BLEND_OVER);
  SolidLook metal = Solid(6.0f, 0.55f, 24.0f, AtLeast(p, 1.5f, 0.6f));
  metal.Ambient = 0.42f;
  PaintSolidPlaced(
      c, p, area, cog,
      [](float x, float y) {
        float brushed = 0.04f * std::sin((x * 0.9f + y * 0.25f) * 0.8f);
        return Scaled(Mix(Hex(0xC8D6E6), Hex(0x6C819B), Clamp01((y - 40.0f) / 180.0f)), 1.0f + brushed);
      },
      metal);
}

Canvas NewEmblemCanvas(int size, Placement* p) {
  *p = Place({0.0f, 0.0f}, float(size) / DESIGN);
  return NewCanvas(size, size, SS);
}

Canvas GameEmblem(int size) {
  Placement p;
  Canvas c = NewEmblemCanvas(size, &p);
  PaintBadge(c, p, size >= 48);
  PaintRingHalf(c, p, false);
  PaintWorld(c, p, {128.0f, 132.0f}, 62.0f);
  PaintRingHalf(c, p, true);
  PaintMoon(c, p);
  return Downsample(c);
}

Canvas ToolEmblem(int size) {
  Placement p;
  Canvas c = NewEmblemCanvas(size, &p);
  PaintBadge(c, p, size >= 48);
  bool small = size <= 24;
  PaintCog(c, p, small);
  PaintWorld(c, p, CENTRE, small ? 28.0f : 38.0f);
  return Downsample(c);
}
}  // namespace

const int kIconSizes[ICON_SIZE_COUNT] = {16, 24, 32, 48, 64, 128, 256};

void GenerateDesktopIcons(DataSet& out) {
  for (int size : kIconSizes) {
    std::string folder = "hicolor\\" + std::to_string(size) + "x" + std::to_string(size) + "\\apps\\";
    AddPng(out, folder + "orbelune.png", GameEmblem(size));
    AddPng(out, folder + "orbelune-config.png", ToolEmblem(size));
  }
}

// The splash sequence: a studio card and a title card (1024 x 768, shown full screen before the
// loading screen) and splash\splash.cfg, which lists them in order with their times. The
// cards carry no words of any one language: the team's mark and the game's name only.
#include <cstring>

#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"
#include "tools/datagen/textdraw.h"

namespace {
const float W = 1024.0f, H = 768.0f;

// The team's mark: a crescent moon inside a tilted orbit with a satellite on it.
void PaintTeamMark(Canvas& c, Vec2 ctr, float r) {
  const float tilt = -0.32f;
  auto orbit = [&](float x, float y, bool front) {
    Vec2 q = Rotate({x, y}, ctr, -tilt);
    float dy = q.Y - ctr.Y;
    if (front != (dy > 0.0f)) return 1e9f;
    return std::fabs(SdEllipse(q.X, q.Y, ctr.X, ctr.Y, r * 1.85f, r * 0.46f)) - r * 0.035f;
  };
  Box area = {ctr.X - r * 2.2f, ctr.Y - r * 1.4f, ctr.X + r * 2.2f, ctr.Y + r * 1.4f};
  auto back = [&](float x, float y) { return orbit(x, y, false); };
  auto front = [&](float x, float y) { return orbit(x, y, true); };
  Glow(c, area, back, r * 0.08f, WithAlpha(CYAN, 0.5f));
  FillSdf(c, area, back, [](float, float) { return Hex(0x9FDFFF, 0.8f); });
  auto moon = [&](float x, float y) {
    return SdSubtract(SdCircle(x, y, ctr.X, ctr.Y, r),
                      SdCircle(x, y, ctr.X + r * 0.42f, ctr.Y - r * 0.22f, r * 0.86f));
  };
  Glow(c, area, moon, r * 0.12f, WithAlpha(Hex(0x7FC8FF), 0.7f));
  SolidLook look = Solid(r * 0.25f, 0.6f, 20.0f, 0.0f);
  look.Light = {-0.7f, -0.3f, 0.65f};
  PaintSolid(
      c, area, moon,
      [&](float x, float y) {
        float n = Fbm((x - ctr.X) / r * 3.0f, (y - ctr.Y) / r * 3.0f, 4, 23001) * 0.5f + 0.5f;
        return Mix(Hex(0xF4FAFF), Hex(0x9AB4D0), n * 0.6f);
      },
      look);
  Glow(c, area, front, r * 0.08f, WithAlpha(CYAN, 0.5f));
  FillSdf(c, area, front, [](float, float) { return Hex(0xCFF4FF); });
  Vec2 sat = Rotate({ctr.X + r * 1.85f * std::cos(0.5f), ctr.Y + r * 0.46f * std::sin(0.5f)}, ctr, tilt);
  PaintStar(c, sat.X, sat.Y, r * 0.05f, Hex(0xFFFFFF), 1.2f);
}

Canvas StudioCard(const GenContext& ctx) {
  const int SS = 2;
  Canvas c = NewCanvas(1024, 768, SS);
  PaintArea(c, {0, 0, W, H}, [](float x, float y) {
    float r = std::hypot((x - W * 0.5f) / W, (y - H * 0.45f) / H);
    return Mix(Hex(0x0C1626), Hex(0x000000), Smoothstep(0.0f, 0.6f, r));
  });
  PaintStars(c, 300, 0.0f, 23002, false);
  PaintTeamMark(c, {W * 0.5f, 330.0f}, 78.0f);
  Canvas out = Downsample(c);
  // The team's name, spaced out, with a soft glow, between two fine lines.
  TextStyle name;
  name.FontFile = ctx.FontsDir + "/DejaVuSans-Bold.ttf";
  name.Size = 40.0f;
  name.Tracking = 14.0f;
  const std::string text = "ORBELUNE  TEAM";
  float w = MeasureText(name, text);
  Mask m = NewMask(1024, 768);
  RenderTextMask(m, name, text, (W - w) * 0.5f + 7.0f, 540.0f);
  Mask glow = m;
  BlurMask(glow, 6.0f);
  PaintMask(out, glow, CYAN_DEEP, BLEND_ADD, 0.9f);
  PaintMask(out, m, Hex(0xE6F6FF));
  for (float y : {494.0f, 566.0f}) {
    PaintArea(out, {W * 0.5f - 220.0f, y, W * 0.5f + 220.0f, y + 1.0f}, [](float x, float) {
      return WithAlpha(Hex(0x7FD8FF), 0.7f * (1.0f - Smoothstep(80.0f, 220.0f, std::fabs(x - W * 0.5f))));
    });
  }
  return out;
}

Canvas TitleCard(const GenContext& ctx) {
  Canvas c = NewCanvas(1024, 768);
  SpaceLook look;
  look.Seed = 23101;
  look.Base = Hex(0x020308);
  look.BaseGlow = Hex(0x0A0C1E);
  look.Layers[0] = {Hex(0x6A30C0), 2.0f, 0.6f, 0.55f, 23102};
  look.Layers[1] = {Hex(0x2A70D0), 3.0f, 0.5f, 0.45f, 23103};
  look.Layers[2] = {Hex(0xD04A8A), 4.0f, 0.3f, 0.25f, 23104};
  look.LayerCount = 3;
  look.Dust = 0.55f;
  look.StarCount = 1700;
  PaintSpace(c, look, false);
  // A distant sun, a ringed world rising from the bottom left, a small moon.
  PaintRays(c, {820.0f, 170.0f}, 380.0f, 12, Hex(0xC8D8FF, 0.3f), 23105);
  PaintStar(c, 820.0f, 170.0f, 5.0f, Hex(0xFFFFFF), 2.0f);
  PlanetLook world = Planet(PLANET_LAVA, 23106, 0.0f, Hex(0xFF7A40, 0.8f), 4.0f, {-1.0f, 0.45f});
  world.Rotation = 1.2f;
  world.Tilt = -0.5f;
  world.Ambient = 0.02f;
  PaintPlanet(c, {150.0f, 930.0f}, 440.0f, world);
  PaintPlanet(c, {880.0f, 560.0f}, 34.0f,
              Planet(PLANET_WATER, 23107, 0.5f, Hex(0x7FB8FF, 0.8f), 1.0f, {-0.6f, -0.6f}));
  // Three ships heading out.
  PaintShip(c, {600.0f, 470.0f}, 46.0f, 0.35f, Hex(0xB0C0D0), Hex(0x9FE8FF));
  PaintShip(c, {660.0f, 505.0f}, 34.0f, 0.35f, Hex(0xB0C0D0), Hex(0x9FE8FF));
  PaintShip(c, {560.0f, 520.0f}, 30.0f, 0.35f, Hex(0xB0C0D0), Hex(0x9FE8FF));
  Bloom(c, 0.2f, 12.0f, 0.6f);
  // The game's name.
  Logo logo = MakeLogo(ctx);
  Composite(c, logo.Picture, 0, 250);
  return c;
}

std::vector<uint8_t> SplashConfig() {
  const char* text =
      "// The splash pictures, shown in this order before the loading screen.\r\n"
      "[splash]\r\n"
      "image=studio.jpg\r\n"
      "stretch=1\r\n"
      "showtime=3.0\r\n"
      "[splash]\r\n"
      "image=title.jpg\r\n"
      "stretch=1\r\n"
      "showtime=4.0\r\n";
  return std::vector<uint8_t>(text, text + std::strlen(text));
}
}  // namespace

void GenerateSplash(const GenContext& ctx, DataSet& out) {
  AddJpeg(out, "splash\\studio.jpg", StudioCard(ctx), 92);
  AddJpeg(out, "splash\\title.jpg", TitleCard(ctx), 92);
  AddBytes(out, "splash\\splash.cfg", SplashConfig());
}

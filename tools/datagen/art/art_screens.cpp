#include "tools/datagen/art/art.h"
#include "tools/datagen/art/paint.h"
#include "tools/datagen/textdraw.h"

namespace {
SpaceLook Look(uint32_t seed, Rgba base, Rgba baseGlow, std::initializer_list<NebulaLayer> layers, float dust,
               int stars) {
  SpaceLook look;
  look.Seed = seed;
  look.Base = base;
  look.BaseGlow = baseGlow;
  for (const NebulaLayer& l : layers) look.Layers[look.LayerCount++] = l;
  look.Dust = dust;
  look.StarCount = stars;
  return look;
}

// A darkening towards the picture's edges.
void Vignette(Canvas& c, float strength, float inner) {
  const float W = float(DesignWidth(c)), H = float(DesignHeight(c));
  PaintArea(c, {0, 0, W, H}, [&](float x, float y) {
    float dx = (x / W - 0.5f) * 2.0f, dy = (y / H - 0.5f) * 2.0f;
    float r = std::sqrt(dx * dx * 0.8f + dy * dy);
    return Rgba{0, 0, 0, strength * Smoothstep(inner, 1.5f, r)};
  });
}
}  // namespace

namespace {
// The map backgrounds, one mood per map size class: cool teal and blue for small maps, violet
// and magenta for medium ones, amber and ember red for large ones.
struct BackgroundSpec {
  const char* Name;
  uint32_t Seed;
  Rgba Base, Glow;
  NebulaLayer A, B, C;
  float Dust;
};
// clang-format off
const BackgroundSpec kBackgrounds[3] = {
    {"gfx\\background01.jpg", 1101, Hex(0x020409), Hex(0x05101E), {Hex(0x1B8C9E), 3, 0.58f, 0.55f, 1111},
     {Hex(0x2A46B8), 2, 0.62f, 0.45f, 1112}, {Hex(0x7A3CA8), 4, 0.32f, 0.28f, 1113}, 0.6f},
    {"gfx\\background02.jpg", 1201, Hex(0x040309), Hex(0x0E0818), {Hex(0xA82C88), 3, 0.55f, 0.50f, 1211},
     {Hex(0x3C2EB8), 2, 0.62f, 0.45f, 1212}, {Hex(0x2C98B8), 5, 0.30f, 0.25f, 1213}, 0.6f},
    {"gfx\\background03.jpg", 1301, Hex(0x060403), Hex(0x140C06), {Hex(0xC86A1E), 3, 0.52f, 0.50f, 1311},
     {Hex(0x9A2418), 2, 0.60f, 0.42f, 1312}, {Hex(0x2C4C9A), 4, 0.34f, 0.30f, 1313}, 0.65f},
};
// clang-format on

// Seamless 1024 x 1024 tiles (the game draws them 2 x 2 with parallax).
void GenerateBackground(DataSet& out, const BackgroundSpec& b) {
  Canvas c = NewCanvas(1024, 1024);
  PaintSpace(c, Look(b.Seed, b.Base, b.Glow, {b.A, b.B, b.C}, b.Dust, 1500), true);
  Bloom(c, 0.12f, 16.0f, 0.7f, true);
  AddJpeg(out, b.Name, c, 92);
}
}  // namespace

void GenerateBackground1(const GenContext&, DataSet& out) { GenerateBackground(out, kBackgrounds[0]); }
void GenerateBackground2(const GenContext&, DataSet& out) { GenerateBackground(out, kBackgrounds[1]); }
void GenerateBackground3(const GenContext&, DataSet& out) { GenerateBackground(out, kBackgrounds[2]); }

namespace {
// The title screen's sky: blue and violet nebulae with a cyan haze.
SpaceLook TitleSky(uint32_t seed, int stars) {
  return Look(seed, Hex(0x020308), Hex(0x081020),
              {{Hex(0x2A58D0), 2, 0.60f, 0.55f, seed + 10},
               {Hex(0x9A34B0), 3, 0.45f, 0.42f, seed + 11},
               {Hex(0x20A8C8), 4, 0.30f, 0.30f, seed + 12}},
              0.55f, stars);
}

// The backdrop of the title screen: nebula sky, a bright star, an ocean world's horizon and
// a small moon; the menu panel sits in the calm middle.
Canvas TitleBackdrop() {
  Canvas c = NewCanvas(1024, 768);
  PaintSpace(c, TitleSky(2001, 1800), false);
  PaintRays(c, {860.0f, 210.0f}, 420.0f, 14, Hex(0xBFD8FF, 0.35f), 2021);
  PaintStar(c, 860.0f, 210.0f, 6.0f, Hex(0xFFFFFF), 2.0f);
  FillSdf(
      c, {560, 0, 1024, 460}, [](float, float) { return -1.0f; },
      [](float x, float y) {
        float r = std::hypot(x - 860.0f, y - 210.0f);
        return Rgba{0.75f, 0.85f, 1.0f, 0.55f * std::exp(-r / 60.0f)};
      },
      BLEND_ADD);
  PaintPlanet(c, {150.0f, 520.0f}, 44.0f,
              Planet(PLANET_BARREN, 2031, 0.0f, Hex(0x9FB8FF, 0.15f), 1.0f, {0.75f, -0.45f}));
  PlanetLook world = Planet(PLANET_WATER, 2041, 0.55f, Hex(0x6FB4FF, 0.9f), 2.2f, {0.55f, -0.75f});
  world.Rotation = 0.4f;
  PaintPlanet(c, {560.0f, 1640.0f}, 1040.0f, world);
  Vignette(c, 0.55f, 0.7f);
  return c;
}

}  // namespace

Logo MakeLogo(const GenContext& ctx) {
  const int SS = 3, W = 1024, H = 83;
  TextStyle style;
  style.FontFile = ctx.FontsDir + "/DejaVuSans-Bold.ttf";
  style.Size = 66.0f * SS;
  style.StretchX = 1.22f;
  style.Tracking = 12.0f * SS;
  const std::string text = "ORBELUNE";
  float width = MeasureText(style, text);
  const float baseline = 64.0f * SS;
  const float capTop = baseline - 0.729f * style.Size;
  Mask m = NewMask(W * SS, H * SS);
  RenderTextMask(m, style, text, (W * SS - width) * 0.5f, baseline);

  Canvas c = NewCanvas(W, H, SS);
  Mask glow = m;
  BlurMask(glow, 7.0f * SS);
  PaintMask(c, glow, WithAlpha(CYAN, 1.0f), BLEND_OVER, 0.9f);
  Mask edge = m;
  BlurMask(edge, 1.3f * SS);
  for (float& v : edge.V) v = Clamp01(v * 3.0f);
  PaintMask(c, edge, Hex(0x02060E), BLEND_OVER, 1.0f);
  // Chrome face with a bevel lit from the top left.
  Mask height = m;
  BlurMask(height, 1.6f * SS);
  for (int y = 0; y < c.Height; y++) {
    for (int x = 0; x < c.Width; x++) {
      float cover = MaskAt(m, x, y);
      if (cover <= 0.0f) continue;
      float t = Clamp01((float(y) - capTop) / (baseline - capTop));
      Rgba face;
      if (t < 0.47f)
        face = Mix(Hex(0xFFFFFF), Hex(0xB4D2EE), t / 0.47f);
      else if (t < 0.53f)
        face = Mix(Hex(0x2E4A6C), Hex(0x3C6A94), (t - 0.47f) / 0.06f);
      else
        face = Mix(Hex(0x5C94C4), Hex(0xE4F8FF), (t - 0.53f) / 0.47f);
      float gx = SampleMask(height, float(x + 1), float(y)) - SampleMask(height, float(x - 1), float(y));
      float gy = SampleMask(height, float(x), float(y + 1)) - SampleMask(height, float(x), float(y - 1));
      float light = (-gx - gy) * 0.5f * float(SS) * 1.2f;  // rising towards the top left = lit
      if (light > 0)
        face = Mix(face, WHITE, Clamp01(light));
      else
        face = Scaled(face, 1.0f + std::max(light, -0.7f));
      BlendPixel(c, x, y, face, cover, BLEND_OVER);
    }
  }
  Logo logo;
  logo.Picture = Downsample(c);
  // The faces: the letters shrunk by about a pixel, so that rims and bevels stay covered.
  Mask face = m;
  BlurMask(face, 1.2f * SS);
  logo.Face = NewMask(W, H);
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      float acc = 0.0f;
      for (int j = 0; j < SS; j++)
        for (int i = 0; i < SS; i++) acc += Smoothstep(0.72f, 0.95f, MaskAt(face, x * SS + i, y * SS + j));
      MaskAt(logo.Face, x, y) = acc / float(SS * SS);
    }
  }
  return logo;
}

namespace {
Canvas MakeShine() {
  // A slanted streak of light, drawn additively across the logo.
  Canvas c = NewCanvas(128, 82, 2);
  FillSdf(
      c, {0, 0, 128, 82}, [](float, float) { return -1.0f; },
      [](float x, float y) {
        float u = (x - 64.0f) + (y - 41.0f) * 0.35f;
        float band = std::exp(-u * u / (2.0f * 16.0f * 16.0f));
        float core = std::exp(-u * u / (2.0f * 4.0f * 4.0f)) * 0.5f;
        float fade = 1.0f - Smoothstep(30.0f, 41.0f, std::fabs(y - 41.0f));
        float edge = 1.0f - Smoothstep(52.0f, 63.0f, std::fabs(x - 64.0f));
        return Rgba{1, 1, 1, Clamp01((band + core) * fade * edge)};
      });
  return Downsample(c);
}
}  // namespace

void GenerateTitleScreen(const GenContext& ctx, DataSet& out) {
  Canvas c = NewCanvas(1024, 1024);
  Canvas backdrop = TitleBackdrop();
  CopyInto(c, backdrop, 0, 0);
  Logo logo = MakeLogo(ctx);
  CopyInto(c, logo.Picture, 0, 769);
  // The rim: exactly what the screen shows around the letters once the logo has landed at
  // y 48 (backdrop, stripe overlay and logo), opaque except on the letter faces, so that the
  // shine drawn under it only lights the letters.
  Canvas rim = Crop(backdrop, 0, 48, 1024, 83);
  for (int y = 0; y < 83; y++) {
    PaintArea(rim, {0, float(y), 1024, float(y + 1)}, [&](float, float) {
      return Rgba{0, 0, 0, StripeAlpha(48 + y)};
    });
  }
  Composite(rim, logo.Picture, 0, 0);
  for (int y = 0; y < 83; y++) {
    for (int x = 0; x < 1024; x++) {
      float keep = 1.0f - MaskAt(logo.Face, x, y);
      float* p = PixelAt(rim, x, y);
      for (int ch = 0; ch < 4; ch++) p[ch] *= keep;
    }
  }
  CopyInto(c, rim, 0, 854);
  CopyInto(c, MakeShine(), 0, 940);
  AddPng(out, "gfx\\titlescreen.png", c);
}

namespace {
// The smallest box of pixels with any coverage.
Box VisibleBox(const Canvas& c) {
  int x0 = c.Width, y0 = c.Height, x1 = 0, y1 = 0;
  for (int y = 0; y < c.Height; y++) {
    for (int x = 0; x < c.Width; x++) {
      if (PixelAt(c, x, y)[3] <= 0.004f) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    }
  }
  return x1 > x0 ? Box{float(x0), float(y0), float(x1), float(y1)} : Box{0, 0, 1, 1};
}

// Shrinks by halves while that stays above the target, then once to the size, so that no
// detail is skipped over by the bilinear filter.
Canvas ShrinkTo(Canvas c, int width, int height) {
  while (c.Width / 2 >= width && c.Height / 2 >= height) c = Resize(c, c.Width / 2, c.Height / 2);
  return Resize(c, width, height);
}
}  // namespace

void GenerateLauncherPicture(const GenContext& ctx, DataSet& out) {
  // The configuration tool's banner: the game's lettering over the title screen's sky, with a
  // blue world rising at the right.
  const int W = 283, H = 76;
  Canvas c = NewCanvas(W, H, 2);
  PaintSpace(c, TitleSky(2101, 2600), false);
  PlanetLook world = Planet(PLANET_WATER, 2141, 0.55f, Hex(0x6FB4FF, 0.9f), 2.2f, {-0.55f, -0.75f});
  PaintPlanet(c, {262.0f, 150.0f}, 92.0f, world);
  PaintStar(c, 22.0f, 14.0f, 2.5f, Hex(0xE8F0FF), 1.0f);
  Canvas sky = Downsample(c);
  Vignette(sky, 0.45f, 0.75f);

  Logo logo = MakeLogo(ctx);
  Box b = VisibleBox(logo.Picture);
  Canvas lettering = Crop(logo.Picture, int(b.X0), int(b.Y0), int(b.X1 - b.X0), int(b.Y1 - b.Y0));
  const int width = W - 24;
  const int height = int(std::lround(float(lettering.Height) * float(width) / float(lettering.Width)));
  lettering = ShrinkTo(lettering, width, height);
  Composite(sky, lettering, (W - width) / 2, (H - height) / 2);
  AddPng(out, "gfx\\launcher.png", sky, PNG_OPAQUE);
}

void GenerateLoadingPicture(const GenContext&, DataSet& out) {
  // The upper half (512 x 256) is what the loading screen shows: a ringed world with a fleet
  // heading out.
  Canvas c = NewCanvas(512, 512);
  PaintSpace(c,
             Look(3001, Hex(0x030308), Hex(0x0A0A1C),
                  {{Hex(0x6A38C0), 2, 0.55f, 0.5f, 3011}, {Hex(0x2C8AC8), 3, 0.45f, 0.4f, 3012}}, 0.5f, 1600),
             false);
  PlanetLook gas = Planet(PLANET_GAS, 3021, 0.0f, Hex(0xFFD8A0, 0.5f));
  const Vec2 pc = {370.0f, 150.0f};
  const float pr = 88.0f;
  // Rings: an ellipse band, its far half behind the planet and the near half in front.
  auto ring = [&](float x, float y, bool front) {
    float dx = (x - pc.X), dy = (y - pc.Y);
    float rx = dx * 0.94f + dy * 0.34f, ry = -dx * 0.34f + dy * 0.94f;
    float r = std::hypot(rx, ry * 4.2f);
    if ((ry > 0) != front) return Rgba{0, 0, 0, 0};
    float band = Smoothstep(pr * 1.25f, pr * 1.32f, r) * (1.0f - Smoothstep(pr * 1.9f, pr * 2.0f, r));
    float stri = 0.6f + 0.4f * std::sin(r * 0.9f) * std::sin(r * 0.23f);
    return Rgba{0.92f, 0.82f, 0.66f, Clamp01(band * stri * 0.85f)};
  };
  Box ringBox = {pc.X - pr * 2.1f, pc.Y - pr * 1.2f, pc.X + pr * 2.1f, pc.Y + pr * 1.2f};
  PaintArea(c, ringBox, [&](float x, float y) { return ring(x, y, false); });
  PaintPlanet(c, pc, pr, gas);
  PaintArea(c, ringBox, [&](float x, float y) { return ring(x, y, true); });
  PaintShip(c, {150.0f, 150.0f}, 44.0f, 0.18f, Hex(0x9AB0C8), Hex(0x6FD8FF));
  PaintShip(c, {110.0f, 118.0f}, 30.0f, 0.18f, Hex(0x8AA0B8), Hex(0x6FD8FF));
  PaintShip(c, {108.0f, 188.0f}, 28.0f, 0.18f, Hex(0x8AA0B8), Hex(0x6FD8FF));
  Vignette(c, 0.6f, 0.8f);
  AddJpeg(out, "gfx\\loadingscreen_pic.jpg", c, 92);
}

void GenerateSetupBackground(const GenContext&, DataSet& out) {
  Canvas c = NewCanvas(1024, 768);
  PaintSpace(c,
             Look(4001, Hex(0x02040A), Hex(0x06101E),
                  {{Hex(0x1E5CA8), 2, 0.55f, 0.45f, 4011}, {Hex(0x188C9A), 3, 0.4f, 0.3f, 4012}}, 0.5f, 1200),
             false);
  // A faint tactical hex lattice over the sky.
  PaintArea(
      c, {0, 0, 1024, 768},
      [](float x, float y) {
        float s = 36.0f;
        float hx = x / s, hy = y / (s * 0.8660254f);
        float row = std::floor(hy);
        float ox = (int(row) % 2) ? 0.5f : 0.0f;
        float cx = std::floor(hx + ox) - ox + 0.5f, cy = row + 0.5f;
        float d = SdHexPointy(hx, hy * 0.8660254f, cx, cy * 0.8660254f, 0.5f);
        float line = std::exp(-std::fabs(d) * 40.0f);
        return Rgba{0.45f, 0.75f, 1.0f, line * 0.07f};
      },
      BLEND_ADD);
  Vignette(c, 0.7f, 0.6f);
  AddJpeg(out, "gfx\\race_creation_background.jpg", c, 92);
}

void GenerateEndScreens(const GenContext&, DataSet& out) {
  {
    // Defeat: a shattered, burning world under a red sky.
    Canvas c = NewCanvas(1024, 768);
    PaintSpace(c,
               Look(5001, Hex(0x060202), Hex(0x180606),
                    {{Hex(0xA81E10), 2, 0.6f, 0.55f, 5011}, {Hex(0x5A1A40), 3, 0.5f, 0.4f, 5012}}, 0.7f, 900),
               false);
    PlanetLook dying = Planet(PLANET_LAVA, 5021, 0.0f, Hex(0xFF5020, 0.6f), 1.4f);
    dying.Ambient = 0.02f;
    PaintPlanet(c, {330.0f, 470.0f}, 190.0f, dying);
    Rng rng = NewRng(5031);
    for (int i = 0; i < 46; i++) {
      float a = NextRange(rng, 0.0f, 2.0f * PI), r = NextRange(rng, 200.0f, 330.0f);
      float size = NextRange(rng, 2.0f, 9.0f);
      PaintAsteroid(c, {330.0f + std::cos(a) * r * 1.3f, 470.0f + std::sin(a) * r * 0.7f}, size, 5040 + i,
                    Hex(0x8A7468));
    }
    Bloom(c, 0.45f, 10.0f, 1.2f);
    Vignette(c, 0.75f, 0.55f);
    AddJpeg(out, "gfx\\end_screen.jpg", c, 92);
  }
  {
    // Victory: dawn over a green world, a golden sun rising behind its rim.
    Canvas c = NewCanvas(1024, 768);
    PaintSpace(
        c,
        Look(6001, Hex(0x04040A), Hex(0x10101E),
             {{Hex(0xD8A040), 2, 0.5f, 0.45f, 6011}, {Hex(0x3A6AD0), 3, 0.5f, 0.4f, 6012}}, 0.4f, 1200),
        false);
    PaintRays(c, {430.0f, 560.0f}, 700.0f, 22, Hex(0xFFE0A0, 0.45f), 6021);
    FillSdf(
        c, {0, 0, 1024, 768}, [](float, float) { return -1.0f; },
        [](float x, float y) {
          float r = std::hypot(x - 430.0f, y - 560.0f);
          return Rgba{1.0f, 0.86f, 0.55f, 0.9f * std::exp(-r / 110.0f)};
        },
        BLEND_ADD);
    PlanetLook home = Planet(PLANET_WATER, 6031, 0.45f, Hex(0xFFD890, 0.9f), 2.0f, {0.0f, -1.0f});
    home.Ambient = 0.03f;
    PaintPlanet(c, {430.0f, 1480.0f}, 900.0f, home);
    Bloom(c, 0.6f, 14.0f, 0.9f);
    Vignette(c, 0.5f, 0.7f);
    AddJpeg(out, "gfx\\win_screen.jpg", c, 92);
  }
}

namespace {
struct CreditPage {
  const char* Title;
  const char* Line;
};

// One line of text centred across the canvas, lettered in a mask strip as wide as the canvas
// and `height` pixels high (baseline at `baseline` in the strip) and painted at row `top` over
// a copy of itself blurred by `blur` pixels (a glow or a shadow).
void LetterCentred(Canvas& c, int top, int height, const TextStyle& style, const char* text, float baseline,
                   float blur, Rgba under, float underOpacity, Rgba face) {
  Mask m = NewMask(c.Width, height);
  float w = MeasureText(style, text);
  RenderTextMask(m, style, text, (c.Width - w) * 0.5f, baseline);
  Mask soft = m;
  BlurMask(soft, blur);
  PaintMask(c, soft, under, BLEND_OVER, underOpacity, 0, top);
  PaintMask(c, m, face, BLEND_OVER, 1.0f, 0, top);
}

// Six pages of 512 x 84, each a title (rows 0..37) and a line below it (rows 37..84).
void DrawCredits(const GenContext& ctx, DataSet& out, const char* name, const CreditPage (&pages)[6]) {
  const int SS = 2;
  Canvas c = NewCanvas(512, 512, SS);
  TextStyle title;
  title.FontFile = ctx.FontsDir + "/DejaVuSans-Bold.ttf";
  title.Size = 22.0f * SS;
  title.Tracking = 1.5f * SS;
  TextStyle line;
  line.FontFile = ctx.FontsDir + "/DejaVuSans.ttf";
  line.Size = 15.0f * SS;
  const int pageH = 84 * SS;
  for (int n = 0; n < 6; n++) {
    const int top = pageH * n;
    // Each page is lettered in its own strips, then painted at its place: the title over a
    // cyan glow, the line over a dark shadow.
    LetterCentred(c, top, pageH, title, pages[n].Title, 28.0f * SS, 3.0f * SS, CYAN_DEEP, 0.9f,
                  Hex(0xE6FAFF));
    LetterCentred(c, top, pageH, line, pages[n].Line, 62.0f * SS, 1.5f * SS, BLACK, 0.8f, Hex(0xFFFFFF));
  }
  AddPng(out, name, Downsample(c));
}
}  // namespace

void GenerateCredits(const GenContext& ctx, DataSet& out) {
  static const CreditPage kEnglish[6] = {
      {u8"ORBELUNE", u8"A turn-based strategy game among the stars"},
      {u8"Design and programming", u8"The Orbelune team"},
      {u8"Art and interface", u8"Drawn by the Orbelune data generator"},
      {u8"Fonts", u8"DejaVu Sans, rendered with FreeType"},
      {u8"Built with", u8"C++, SDL2, FreeType, libpng, libjpeg, libvorbis"},
      {u8"Tools", u8"CMake and GoogleTest  \u00b7  Thank you for playing!"},
  };
  static const CreditPage kHungarian[6] = {
      {u8"ORBELUNE", u8"Körökre osztott stratégiai játék a csillagok között"},
      {u8"Tervezés és programozás", u8"Az Orbelune csapata"},
      {u8"Grafika és felület", u8"Az Orbelune adatgenerátorával rajzolva"},
      {u8"Betűkészletek", u8"DejaVu Sans, FreeType-pal megjelenítve"},
      {u8"Felhasznált eszközök", u8"C++, SDL2, FreeType, libpng, libjpeg, libvorbis"},
      {u8"Fejlesztőeszközök", u8"CMake és GoogleTest  \u00b7  Köszönjük, hogy játszottál!"},
  };
  DrawCredits(ctx, out, "gfx\\credits_eng.png", kEnglish);
  DrawCredits(ctx, out, "gfx\\credits_hun.png", kHungarian);
}

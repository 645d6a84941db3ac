// Sprites drawn by the real renderer on SDL's offscreen driver and read back.
#include <cmath>

#include "app/clock.h"
#include "app/settings.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/texture.h"
#include "gfx_fixture.h"

constexpr int16_t PICTURE = TEX_KURZOR;  // any image slot serves
constexpr float PI = 3.14159265f;

// The quarters picture drawn 64 x 64 (8 design pixels per texel) at a design position.
static Sprite Quarters(float x, float y) {
  Sprite s;
  InitSprite(&s, PICTURE, 0, 0, 8, 8);
  SetSpriteSize(&s, 64, 64);
  s.PosX = x;
  s.PosY = y;
  return s;
}

// One quarter of the picture (red by default), drawn 64 x 64.
static Sprite Quarter(float x, float y, int left = 0, int top = 0) {
  Sprite s;
  InitSprite(&s, PICTURE, left, top, left + 4, top + 4);
  SetSpriteSize(&s, 64, 64);
  s.PosX = x;
  s.PosY = y;
  return s;
}

// The inner texels of the white quarter: white up to its edges, even when filtered.
static Sprite White(float x, float y, float width, float height) {
  Sprite s;
  InitSprite(&s, PICTURE, 5, 5, 7, 7);
  SetSpriteSize(&s, width, height);
  s.PosX = x;
  s.PosY = y;
  return s;
}

struct Render : DisplayTest {
  void SetUp() override {
    StartTestDisplay(1024, 768, false);
    if (HasFatalFailure()) return;
    LoadQuarters(PICTURE);
    gPlatform.Clear(BLACK);
    BeginSprites(false);
  }
  void Draw(const Sprite& s) { DrawSprite(&s); }
  // Colours at the centres of the four 32 x 32 quarters of a 64 x 64 box.
  void ExpectQuarters(int x, int y, uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft,
                      uint32_t bottomRight) {
    EXPECT_TRUE(ColourNear(PixelAt(x + 16, y + 16), topLeft)) << "top left";
    EXPECT_TRUE(ColourNear(PixelAt(x + 48, y + 16), topRight)) << "top right";
    EXPECT_TRUE(ColourNear(PixelAt(x + 16, y + 48), bottomLeft)) << "bottom left";
    EXPECT_TRUE(ColourNear(PixelAt(x + 48, y + 48), bottomRight)) << "bottom right";
  }
};

TEST_F(Render, PlacesScalesAndTurnsTheSprite) {
  Draw(Quarters(100, 100));
  ExpectQuarters(100, 100, RED, GREEN, BLUE, WHITE);
  EXPECT_TRUE(ColourNear(PixelAt(99, 120), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(164, 120), BLACK));

  // A quarter turn anticlockwise about the middle: the right side comes up.
  Sprite turned = Quarters(300, 100);
  SetSpriteCentre(&turned, 4, 4);
  turned.Rotation = PI / 2;
  Draw(turned);
  ExpectQuarters(300, 100, GREEN, WHITE, RED, BLUE);

  // A negative scale mirrors: the picture lies to the left of its position.
  Sprite mirrored = Quarters(564, 100);
  mirrored.ScaleX = -8;
  Draw(mirrored);
  ExpectQuarters(500, 100, GREEN, RED, WHITE, BLUE);
}

TEST_F(Render, ScalesAfterTurningSoAWideSpriteStaysWide) {
  // 8 x 8 texels turned a quarter, then stretched 16 across and 4 down: 128 x 32 on screen.
  Sprite s = Quarters(100, 300);
  SetSpriteCentre(&s, 4, 4);
  s.Rotation = PI / 2;
  s.ScaleX = 16;
  s.ScaleY = 4;
  Draw(s);
  EXPECT_TRUE(ColourNear(PixelAt(132, 308), GREEN));
  EXPECT_TRUE(ColourNear(PixelAt(196, 308), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(132, 324), RED));
  EXPECT_TRUE(ColourNear(PixelAt(196, 324), BLUE));
  EXPECT_TRUE(ColourNear(PixelAt(226, 326), BLUE));  // 128 wide ...
  EXPECT_TRUE(ColourNear(PixelAt(230, 326), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(132, 334), BLACK));  // ... and 32 high
}

TEST_F(Render, TintMultipliesColourAndOpacity) {
  Sprite grey = Quarter(100, 100, 4, 4);  // white quarter
  grey.Colour = 0xFF808040;
  Draw(grey);
  EXPECT_TRUE(ColourNear(PixelAt(132, 132), 0xFF808040));
  Sprite half = Quarter(200, 100);
  half.Colour = 0x80FFFFFF;
  Draw(half);
  EXPECT_TRUE(ColourNear(PixelAt(232, 132), 0xFF800000));
}

TEST_F(Render, ThreeBlendStates) {
  gPlatform.Clear(BLUE);
  Sprite s = Quarter(0, 0);  // red at half opacity over blue
  s.Colour = 0x80FFFFFF;
  const struct {
    int Blend;
    uint32_t Want;
  } cases[] = {
      {BLEND_NORMAL, 0xFF80007F},    // red x 1/2 + blue x 1/2
      {BLEND_ADDITIVE, 0xFF8000FF},  // red x 1/2 + blue
      {BLEND_OVERLAY, 0xFFFF007F},   // red + blue x 1/2
  };
  for (int i = 0; i < 3; i++) {
    s.PosX = float(100 * i);
    SetSpriteBlend(cases[i].Blend);
    Draw(s);
    EXPECT_TRUE(ColourNear(PixelAt(100 * i + 32, 32), cases[i].Want)) << "blend " << cases[i].Blend;
  }
}

TEST_F(Render, LayersDrawAtScaleOneAndKeepTheirAlpha) {
  gTextureSlot[TEX_PANEL_LAYER].Wanted = true;
  gTextureSlot[TEX_OVERLAY_LAYER].Wanted = true;
  CreateRenderTexture(TEX_PANEL_LAYER, LAYER_SIZE, LAYER_SIZE, FORMAT_X8R8G8B8);
  CreateRenderTexture(TEX_OVERLAY_LAYER, LAYER_SIZE, LAYER_SIZE, FORMAT_A8R8G8B8);
  GfxTexture* panel = gTextureSlot[TEX_PANEL_LAYER].Texture;
  GfxTexture* overlay = gTextureSlot[TEX_OVERLAY_LAYER].Texture;
  ASSERT_TRUE(panel && overlay);
  EXPECT_EQ(PixelAt(500, 500, panel), BLACK);  // made opaque black
  EXPECT_EQ(PixelAt(500, 500, overlay) >> 24, 0u);

  // Into the overlay with source factor one: the colour keeps full strength, alpha is the tint's.
  gPlatform.SetRenderTarget(overlay);
  BeginSprites(true);
  SetSpriteBlend(BLEND_OVERLAY);
  Sprite s = Quarter(10, 10);
  s.Colour = 0x80FFFFFF;
  Draw(s);
  EndSprites();
  EXPECT_TRUE(ColourNear(PixelAt(42, 42, overlay), 0x80FF0000));
  EXPECT_TRUE(ColourNear(PixelAt(80, 42, overlay), 0x00000000));

  // Into the panel: normal blending keeps it opaque.
  gPlatform.SetRenderTarget(panel);
  BeginSprites(true);
  Draw(Quarters(512, 0));
  EndSprites();
  EXPECT_TRUE(ColourNear(PixelAt(512 + 48, 16, panel), GREEN));

  // A region of the panel layer copied onto the screen.
  gPlatform.SetRenderTarget(nullptr);
  BeginSprites(false);
  Sprite copy;
  InitSprite(&copy, TEX_PANEL_LAYER, 512, 0, 576, 64);
  copy.PosX = 700;
  copy.PosY = 600;
  Draw(copy);
  ExpectQuarters(700, 600, RED, GREEN, BLUE, WHITE);
}

TEST_F(Render, OwnCursorHasItsHotspotOnTheMouse) {
  LoadQuarters(TEX_KURZOR);  // stands in for the 16 x 16 cursor picture
  gMouseX = 200;
  gMouseY = 300;
  gbDrawOwnCursor = true;
  DrawOwnCursor();
  EXPECT_TRUE(ColourNear(PixelAt(196, 302), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(198, 302), RED));
  EXPECT_TRUE(ColourNear(PixelAt(198, 299), BLACK));
  gPlatform.Clear(BLACK);
  gbDrawOwnCursor = false;
  DrawOwnCursor();
  EXPECT_TRUE(ColourNear(PixelAt(198, 302), BLACK));
}

TEST(RenderSqueeze, WideScreenBarsAndPicture) {
  StartTestDisplay(1280, 1024, true, true);
  LoadQuarters(PICTURE);
  gPlatform.Clear(BLACK);
  BeginSprites(false);
  Sprite screen = White(0, 0, 1024, 768);  // the whole design screen
  DrawSprite(&screen);
  // The picture covers the middle five sixths: 106.7 .. 1173.3.
  EXPECT_TRUE(ColourNear(PixelAt(104, 500), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(109, 500), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(1171, 500), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(1176, 500), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(640, 1020), WHITE));

  // A layer is never squeezed.
  gTextureSlot[TEX_PANEL_LAYER].Wanted = true;
  CreateRenderTexture(TEX_PANEL_LAYER, LAYER_SIZE, LAYER_SIZE, FORMAT_X8R8G8B8);
  GfxTexture* panel = gTextureSlot[TEX_PANEL_LAYER].Texture;
  gPlatform.SetRenderTarget(panel);
  BeginSprites(true);
  Sprite s = White(0, 0, 64, 64);
  DrawSprite(&s);
  EndSprites();
  EXPECT_TRUE(ColourNear(PixelAt(2, 2, panel), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(62, 62, panel), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(66, 30, panel), BLACK));
  gPlatform.SetRenderTarget(nullptr);
  StopTestDisplay();
}

TEST_F(Render, FadeDarkensTheScreen) {
  LoadQuarters(TEX_WSC);  // the black quad's picture
  Sprite white = White(0, 0, 1024, 768);
  fStepFraction = 1;
  StartFadeIn();
  for (int i = 0; i < 25; i++) UpdateFade();  // 255 - 125 = 130
  Draw(white);
  DrawFade();
  uint32_t grey = 255 - (255 * 130 + 127) / 255;
  EXPECT_TRUE(ColourNear(PixelAt(512, 384), 0xFF000000 | grey << 16 | grey << 8 | grey));
  while (gbFadeActive) UpdateFade();
  Draw(white);
  DrawFade();  // a finished fade draws nothing
  EXPECT_TRUE(ColourNear(PixelAt(512, 384), WHITE));
}

// The frame drawing on a real device (SDL's offscreen driver) with the shipped pictures and
// fonts, checked at chosen pixels: the menu panel, a popup on its way from its origin, the
// in-game menu's and the popup's darkening, the black entry and leave steps, and a disabled
// button under the cursor; the loading bar at its ends and the end screen without a winner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/clock.h"
#include "app/settings.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "frame/frame.h"
#include "fx/splash.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"
#include "screens/core/frame_draw.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/screens.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"
#include "support/shipped_display.h"
#include "support/test_support.h"
#include "world/world.h"

static int gMouse[2] = {-50, -50};
static bool RigCursor(int* x, int* y) {
  *x = gMouse[0];
  *y = gMouse[1];
  return true;
}
static void RigStep() {
  UpdateScreenTweens();
  ScreensLogicStep();
}

static uint32_t Pixel(int x, int y) {
  uint32_t p = 0;
  EXPECT_TRUE(gPlatform.ReadPixels(nullptr, x, y, 1, 1, &p));
  return p;
}
static int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }
static int Brightest(uint32_t p) {
  int r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
  return r > g ? (r > b ? r : b) : (g > b ? g : b);
}

// The shipped data on a display, the scenes at their start; frames drawn one by one.
struct DataRig : ShippedDisplayTest {
  void SetUp() override {
    ShippedDisplayTest::SetUp();
    if (HasFatalFailure()) return;
    InitScreens();
    InitScreenTweens();
    SetCursorSource(RigCursor);
    SetFixedStepMode(true);
    SetLogicStep(RigStep);
    gbAppActive = true;
    gbDeviceLost = false;
  }
  void TearDown() override {
    SetLogicStep(nullptr);
    SetFixedStepMode(false);
    SetCursorSource(nullptr);
    SetInputHandler(nullptr);
    ShippedDisplayTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; i++) RunFrame();
  }
};

// The title screen reached through start-up, splash and loading: reading and starting need no
// pictures on the screen, so steps only, up to the title.
struct Drawing : DataRig {
  void SetUp() override {
    DataRig::SetUp();
    while (!(Scene == SCENE_MAIN_MENU && SubScene == 2)) RigStep();
  }
};

// Escape while the first picture fades in: it fades out at once and the whole sequence ends with
// it, the second picture never shown; a second Escape while it fades out changes nothing.
TEST_F(DataRig, SplashPicturesFadeAndSkip) {
  while (Scene != SCENE_SPLASH) RigStep();
  RigStep();
  ASSERT_EQ(SplashCount(), 2);
  ASSERT_EQ(SubScene, 1);
  RigStep();
  float fadingIn = gFade.Value;
  EXPECT_LT(fadingIn, 255);
  PressKey(KEY_ESCAPE);
  EXPECT_EQ(SubScene, 3);
  RigStep();
  EXPECT_GT(gFade.Value, fadingIn);  // on its way back to black from where it was
  float fadingOut = gFade.Value;
  PressKey(KEY_ESCAPE);
  RigStep();
  EXPECT_GT(gFade.Value, fadingOut);
  int steps = 0;
  while (Scene == SCENE_SPLASH && SubScene != 1 && steps < 100) RigStep(), steps++;
  EXPECT_EQ(Scene, SCENE_LOADING);
}

TEST_F(Drawing, MenuPanelAndPopupGrowingFromItsOrigin) {
  WantSlot(TEX_TITLESCREEN, false);  // on a black title screen
  ReleaseUnwantedTextures();
  Frames(30);
  ASSERT_TRUE(gbMenuPanelShown);
  EXPECT_GT(Brightest(Pixel(MenuButtonCentreX(0), MenuButtonCentreY(0))), 40);  // a button
  EXPECT_EQ(Brightest(Pixel(100, 100)), 0);

  // Without the panel, a popup that grows from (100, 600) towards the screen's centre.
  CloseMenuPanel();
  Frames(30);
  ASSERT_FALSE(gbMenuPanel);
  gPopupPlace[POPUP_QUIT_MENU].OriginX = 100;
  gPopupPlace[POPUP_QUIT_MENU].OriginY = 600;
  OpenPopup(POPUP_QUIT_MENU);
  while (gPopup.Alpha.Value < 127) Frames(1);
  float a = gPopup.Alpha.Value / 255.0f;
  int midX = int(511 + (100 - 511) * (1 - a)), midY = int(383 + (600 - 383) * (1 - a));
  EXPECT_GT(Brightest(Pixel(midX, midY)), 20) << midX << "," << midY;
  EXPECT_EQ(Brightest(Pixel(511, 383)), 0);  // not yet at its place
  Frames(20);
  EXPECT_TRUE(gbPopupShown);
  EXPECT_GT(Brightest(Pixel(511, 383 - 30)), 20);  // there now
}

// A white picture under the in-game menu and then under a popup opened from it.
TEST_F(Drawing, InGameMenuDarkensByHalfItsAlphaAndAPopupFurther) {
  Scene = SCENE_GAME;
  SubScene = 1;
  gbFadeActive = false;
  gbMenuPanel = true;
  gMenuPanelType = MENU_PANEL_GAME;
  gMenuPanel.Alpha.Value = 200;
  gDimTween.Value = 0;
  const struct {
    float Dim;
    int Want;
  } cases[] = {{0, 255 - 100}, {128, (255 - 100) * 127 / 255}};
  for (const auto& c : cases) {
    gDimTween.Value = c.Dim;
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    Sprite white = gSprite[TEX_WSC];
    SetSpriteSize(&white, 1024, 768);
    white.PosX = white.PosY = 0;
    DrawSprite(&white);
    DrawScreenFrame();
    EndSprites();
    // Row 0 of the stripes is nearly clear; the black quads do the darkening.
    EXPECT_NEAR(Channel(Pixel(700, 0), 8), c.Want, 8) << c.Dim;
  }
  gbMenuPanel = false;
}

TEST_F(Drawing, EntryAndLeaveStepsShowOnlyTheCursor) {
  Frames(30);
  ASSERT_TRUE(gbMenuPanelShown);
  gMouse[0] = 300;
  gMouse[1] = 300;
  const int subScenes[] = {0, SUB_LEAVE, 2};
  for (int sub : subScenes) {
    SubScene = sub;
    UpdateMouse();
    ASSERT_TRUE(gbDrawOwnCursor);
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    DrawScreenFrame();
    EndSprites();
    int cursorLight = 0;
    for (int y = 300; y < 316; y++)
      for (int x = 297; x < 313; x++) cursorLight += Brightest(Pixel(x, y)) > 60;
    EXPECT_GT(cursorLight, 10) << sub;
    bool panel = Brightest(Pixel(MenuButtonCentreX(0), MenuButtonCentreY(0))) > 40;
    EXPECT_EQ(panel, sub == 2) << sub;
  }
  SubScene = 2;
}

TEST_F(Drawing, DisabledButtonUnderTheCursorLooksHoveredWithABlackLabel) {
  Button b = {BUTTON_LARGE, 100, 100, 240, 33, TXT_mmbutton_load, 1021, true};
  uint32_t enabled[48][248], disabled[48][248];
  for (int pass = 0; pass < 2; pass++) {
    b.Enabled = pass == 0;
    MouseOver = b.Id;
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    DrawButton(&b);
    EndSprites();
    ASSERT_TRUE(gPlatform.ReadPixels(nullptr, 96, 96, 248, 48, pass == 0 ? &enabled[0][0] : &disabled[0][0]));
  }
  // The disabled picture is the hovered one darkened to a quarter, label included.
  int lit = 0;
  for (int y = 0; y < 48; y++)
    for (int x = 0; x < 248; x++)
      for (int shift = 0; shift <= 16; shift += 8) {
        int want = Channel(enabled[y][x], shift) * 0x40 / 0xFF;
        ASSERT_NEAR(Channel(disabled[y][x], shift), want, 3) << x << "," << y;
        lit += Channel(enabled[y][x], shift) > 100;
      }
  EXPECT_GT(lit, 100);
}

// What fills the overlay layer keeps its colour at full strength whatever its alpha (source
// factor one), so that the copies of the panel layer are not darkened twice.
TEST_F(Drawing, OverlayLayerTakesColoursAtFullStrength) {
  GfxTexture* overlay = gTextureSlot[TEX_OVERLAY_LAYER].Texture;
  ASSERT_NE(overlay, nullptr);
  gPlatform.SetRenderTarget(overlay);
  gPlatform.Clear(0x00000000);
  BeginSprites(true);
  SetSpriteBlend(BLEND_OVERLAY);
  Sprite half = gSprite[TEX_WSC];
  half.PosX = half.PosY = 0;
  half.Colour = 0x80FFFFFF;
  DrawSprite(&half);
  EndSprites();
  gPlatform.SetRenderTarget(nullptr);
  uint32_t p = 0;
  ASSERT_TRUE(gPlatform.ReadPixels(overlay, 4, 4, 1, 1, &p));
  EXPECT_GE(Channel(p, 16), 250);  // not 128, as plain alpha blending would give
  EXPECT_NEAR(Channel(p, 24), 128, 2);
}

// The loading screen's bar: nothing before the first file, half at half the list, all of it
// once every file was asked for.
TEST_F(Drawing, LoadingBarEmptyAtFirstAndFullAtTheEnd) {
  WantSlot(TEX_LOADINGBAR, true);
  WantSlot(TEX_LOADINGSCREEN_PIC, true);
  RefreshTextures();
  const struct {
    int Counter;
    bool Left, Middle, Right;  // the bar at x 140, 700 and 880
  } cases[] = {{0, false, false, false}, {93, true, false, false}, {LOADING_FILES, true, true, true}};
  for (const auto& c : cases) {
    gLoadingCounter = c.Counter;
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    DrawLoadingScreen();
    EndSprites();
    EXPECT_EQ(Brightest(Pixel(140, 584)) > 60, c.Left) << c.Counter;
    EXPECT_EQ(Brightest(Pixel(700, 584)) > 60, c.Middle) << c.Counter;
    EXPECT_EQ(Brightest(Pixel(880, 584)) > 60, c.Right) << c.Counter;
    EXPECT_GT(Brightest(Pixel(512, 400)), 10);  // the loading picture
  }
}

// Without a winner the right of the screen shows only the defeat picture (the heading and the
// figures of the game stand at the left); a winner (here a computer player, so still the defeat
// picture) brings his box and his race at the right.
TEST_F(Drawing, EndScreenWithoutAWinnerIsThePictureAndTheBackButton) {
  WantSlot(TEX_END_SCREEN, true);
  WantSlots(TEX_FULLPIC, 7, true);
  RefreshTextures();
  static uint32_t shown[700][624], picture[700][624];
  auto draw = [](int winner, bool pictureOnly, uint32_t(*out)[624]) {
    gWinnerNr = winner;
    gPlatform.Clear(0xFF000000);
    BeginSprites(false);
    if (pictureOnly)
      DrawPiece(TEX_END_SCREEN, 0, 0, 1024, 768, 0, 0, 1024, 768, TINT_WHITE);
    else
      DrawEndScreen();
    EndSprites();
    ASSERT_TRUE(gPlatform.ReadPixels(nullptr, 400, 0, 624, 700, &out[0][0]));
  };
  gEndTween.Value = 90;
  gPlayer[0].IsHuman = 0;
  draw(-1, true, picture);
  draw(-1, false, shown);
  EXPECT_EQ(memcmp(shown, picture, sizeof shown), 0);
  draw(0, false, shown);
  int changed = 0;
  for (int y = 0; y < 700; y++)
    for (int x = 240; x < 624; x++) changed += shown[y][x] != picture[y][x];
  EXPECT_GT(changed, 384 * 700 / 4);  // the race picture over the right part
  gWinnerNr = -1;
}

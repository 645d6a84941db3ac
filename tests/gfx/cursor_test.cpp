// The fade, the mouse in design space and the choice of cursor, and the geometry helpers.
#include "gfx/cursor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/clock.h"
#include "app/settings.h"
#include "gfx/fade.h"
#include "platform/fake_platform.h"

// Each test sets globals, calls the update function once per step and reads back the globals it
// changed. The mouse tests take the cursor and client area from gFake, so the fake platform must
// be installed before UpdateMouse runs. The geometry tests pass plain arguments and need no
// set-up.
TEST(Fade, InTakesFiftyOneStepsAndOutReversesFromWhereItStands) {
  fStepFraction = 1;
  StartFadeIn();
  EXPECT_EQ(gFade.Value, 255);
  // A step is 5 here, so 50 steps bring 255 down to 5 and the fade is still running. The 51st
  // reaches 0 and is the one that returns true.
  for (int i = 1; i <= 50; i++) ASSERT_FALSE(UpdateFade()) << i;
  EXPECT_TRUE(gbFadeActive);
  EXPECT_TRUE(UpdateFade());
  EXPECT_EQ(gFade.Value, 0);
  EXPECT_FALSE(gbFadeActive);

  StartFadeIn();
  for (int i = 0; i < 10; i++) UpdateFade();  // 205
  // Turning round keeps the value reached: 205 goes to 210, eight more steps make 250, and the
  // tenth ends at 255.
  StartFadeOut();
  EXPECT_TRUE(gbFadeActive);
  UpdateFade();
  EXPECT_EQ(gFade.Value, 210);
  for (int i = 0; i < 8; i++) EXPECT_FALSE(UpdateFade());
  EXPECT_TRUE(UpdateFade());
  EXPECT_EQ(gFade.Value, 255);
}

TEST(ScreenTweens, StandAtTheirStart) {
  fStepFraction = 1;
  InitScreenTweens();
  UpdateScreenTweens();
  EXPECT_EQ(gTooltipTween.Value, -256);
  EXPECT_EQ(gDimTween.Value, 0);
  gDimTween.Speed = 5;
  UpdateScreenTweens();
  EXPECT_EQ(gDimTween.Value, 5);
}

struct Mouse : testing::Test {
  void SetUp() override {
    InstallFakePlatform();
    gSettings = DEFAULT_SETTINGS;
    // These globals outlive a test, and the CursorShowCalls counts depend on the state they start
    // from.
    MouseOver = 0;
    gbSystemCursorShown = true;
    gbCursorRequested = true;
  }
  void TearDown() override { RestorePlatform(); }
};

// In a window the client origin comes off before scaling: (500 - 100) x 1024 / 800 = 512. On the
// title bar (40 - 50) x 768 / 600 = -12.8 is cut towards zero, and positions outside are not
// clamped.
TEST_F(Mouse, MapsTheCursorIntoDesignSpace) {
  const struct {
    bool FullScreen;
    int Width, Height;     // the mode
    int CursorX, CursorY;  // screen pixels
    int WantX, WantY;
    // clang-format off
  } cases[] = {
      {true, 1280, 1024, 640, 512, 512, 384},
      {true, 1024, 768, 1023, 767, 1023, 767},
      {false, 800, 600, 500, 350, 512, 384},   // client 800 x 600 at (100, 50)
      {false, 800, 600, 100, 40, 0, -12},      // on the title bar
      {false, 800, 600, 1000, 700, 1152, 832},  // beyond the bottom right
  };
  // clang-format on
  for (const auto& c : cases) {
    gSettings.FullScreen = c.FullScreen;
    gSettings.Width = c.Width;
    gSettings.Height = c.Height;
    gFake.ClientX = 100;
    gFake.ClientY = 50;
    gFake.ClientWidth = 800;
    gFake.ClientHeight = 600;
    gFake.CursorX = c.CursorX;
    gFake.CursorY = c.CursorY;
    UpdateMouse();
    EXPECT_EQ(gMouseX, c.WantX) << c.CursorX << "," << c.CursorY;
    EXPECT_EQ(gMouseY, c.WantY) << c.CursorX << "," << c.CursorY;
  }
}

TEST_F(Mouse, OwnCursorOverThePictureSystemCursorOutside) {
  gSettings.FullScreen = true;
  gFake.CursorX = 500;
  gFake.CursorY = 300;
  UpdateMouse();
  EXPECT_EQ(MouseOver, 1);
  EXPECT_TRUE(gbDrawOwnCursor);
  EXPECT_FALSE(gFake.SystemCursorShown);
  EXPECT_EQ(gFake.CursorShowCalls, 1);
  UpdateMouse();  // no change: no call
  EXPECT_EQ(gFake.CursorShowCalls, 1);

  // This takes effect at once, without another UpdateMouse.
  SetCursorVisible(false);  // the scene wants none: neither is shown over the picture
  EXPECT_FALSE(gbDrawOwnCursor);
  EXPECT_FALSE(gFake.SystemCursorShown);

  gSettings.FullScreen = false;  // out of the window: the title bar
  gFake.ClientX = 100;
  gFake.ClientY = 50;
  gFake.ClientWidth = 1024;
  gFake.ClientHeight = 768;
  // X is 200 pixels inside the client area and Y is 10 above it, so Y alone puts the mouse
  // outside.
  gFake.CursorX = 300;
  gFake.CursorY = 40;
  UpdateMouse();
  EXPECT_LT(gMouseY, 0);
  EXPECT_EQ(MouseOver, 0);
  EXPECT_FALSE(gbDrawOwnCursor);
  EXPECT_TRUE(gFake.SystemCursorShown);
  EXPECT_EQ(gFake.CursorShowCalls, 2);
}

TEST(Geometry, PointInRectIncludesItsEdges) {
  EXPECT_TRUE(PointInRect(10, 20, 10, 20, 30, 40));
  EXPECT_TRUE(PointInRect(30, 40, 10, 20, 30, 40));
  EXPECT_FALSE(PointInRect(30.5f, 40, 10, 20, 30, 40));
  EXPECT_FALSE(PointInRect(9, 25, 10, 20, 30, 40));
}

// Results run from -PI / 2 up to 3 PI / 2, not over one signed half turn: (1, -1) gives -PI / 4
// but (0, -1) gives 3 PI / 2. A zero vector gives PI / 2.
TEST(Geometry, VectorAngle) {
  const float PI = 3.14159265f;
  const struct {
    float Dx, Dy, Want;
    // clang-format off
  } cases[] = {
      {1, 0, 0}, {-1, 0, PI}, {0, 1, PI / 2}, {0, -1, 4.712389f},
      {0, 0, PI / 2}, {1, 1, PI / 4}, {-1, -1, 5 * PI / 4}, {1, -1, -PI / 4},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.Dx, c.Dy), c.Want, 1e-5) << c.Dx << "," << c.Dy;
}

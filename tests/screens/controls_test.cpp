// The controls' hit rules, the pick mask, the slider arithmetic, the progress bar's fill, the
// text editor, and the geometry of the panel and popup animations.
#include "screens/core/controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "save/savegame.h"
#include "screens/core/editor.h"
#include "screens/core/frame_draw.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/widgets.h"

TEST(PickMask, CornersEdgesAndCentre) {
  const struct {
    int X, Y, Want;
  } cases[] = {
      {0, 0, 1},  {22, 0, 1},  {23, 0, 0},  {25, 0, 0},  {26, 0, 2},  {49, 0, 2},  // row 0: 23 | 3 | 24
      {0, 13, 1}, {1, 13, 0},  {47, 13, 0}, {48, 13, 2},                           // row 13: 1 | 47 | 2
      {0, 14, 0}, {49, 14, 0}, {0, 42, 0},  {49, 42, 0}, {25, 28, 0},              // middle rows
      {0, 43, 3}, {1, 43, 0},  {48, 43, 4}, {47, 43, 0},                           // row 43 mirrors 13
      {0, 56, 3}, {22, 56, 3}, {23, 56, 0}, {26, 56, 4}, {49, 56, 4},              // row 56 mirrors 0
  };
  for (const auto& c : cases) EXPECT_EQ(PickMaskAt(c.X, c.Y), c.Want) << c.X << "," << c.Y;
}

TEST(ButtonHit, AllFourEdgesCountAndPopupsMoveTheArea) {
  Button b = {BUTTON_SMALL, 100, 50, 140, 18, -1, 660, false};
  gPopup.X = 300;
  gPopup.Y = 200;
  const struct {
    int X, Y;
    bool InPopup, Want;
  } cases[] = {
      {100, 50, false, true}, {240, 68, false, true}, {241, 68, false, false}, {240, 69, false, false},
      {99, 50, false, false}, {400, 250, true, true}, {540, 268, true, true},  {100, 50, true, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ButtonHit(&b, c.InPopup, c.X, c.Y), c.Want) << c.X << "," << c.Y;
}

TEST(Slider, SetDragStepAndHitAreas) {
  Slider s = {63, 92, 240, 25, 0, 0, 100, 0, 630, true, false, false};
  SetSliderValue(&s, 50);
  EXPECT_EQ(s.Knob, 119);  // 50 / 100 x 239, truncated
  SetSliderValue(&s, 150);
  EXPECT_EQ(s.Value, 100);
  EXPECT_EQ(s.Knob, 239);
  EXPECT_FALSE(SliderCanStep(&s, 1));
  EXPECT_TRUE(SliderCanStep(&s, -1));
  s.Enabled = false;
  EXPECT_FALSE(SliderCanStep(&s, -1));
  s.Enabled = true;

  // The knob follows the cursor, clamped to the track, and the value is rounded.
  s.Dragging = true;
  gMouseX = 63 + 60;
  SliderDragStep(&s);
  EXPECT_EQ(s.Knob, 60);
  EXPECT_EQ(s.Value, 25);  // 60 / 239 x 100 + 0.5
  gMouseX = 10;
  SliderDragStep(&s);
  EXPECT_EQ(s.Knob, 0);
  EXPECT_EQ(s.Value, 0);

  const struct {
    int X, Y, Want;
  } hits[] = {
      {55, 90, 630},   {310, 118, 630}, {311, 118, 0}, {55, 89, 0},  // knob area x-8..x+w+7, y-2..y+h+1
      {22, 100, 631},  {50, 100, 631},  {51, 100, 0},                // minus x-41..x-13
      {315, 100, 632}, {343, 100, 632}, {344, 100, 0},               // plus x+w+12..x+w+40
  };
  for (const auto& h : hits) EXPECT_EQ(SliderHit(&s, h.X, h.Y), h.Want) << h.X << "," << h.Y;
}

TEST(ProgressBar, FillPercent) {
  const struct {
    int Value, Maximum, Want;
  } cases[] = {{0, 300, 0},    {5, 0, 0},       {1, 300, 0},    {3, 300, 1},
               {150, 300, 50}, {300, 300, 100}, {400, 300, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(ProgressPercent(c.Value, c.Maximum), c.Want) << c.Value << "/" << c.Maximum;
}

// A font whose printable glyphs are 10 pixels wide with no extra advance.
static void MakeTenPixelFont(Font* font) {
  InitFont(font, -1);
  for (int c = 32; c < 256; c++) {
    font->Defined[c] = true;
    font->GlyphW[c] = 10;
    font->GlyphH[c] = 12;
  }
}

struct Editor : testing::Test {
  char Text[SAVE_NAME_SIZE + 1] = "ABCD";
  EditField Field{};
  void SetUp() override {
    MakeTenPixelFont(&gFont[FONT_LARGE]);
    Field = EditField{FONT_LARGE, Text, 100, 50, ALIGN_LEFT, 0xFF00FF00, 200, 63, false};
    gbEditing = false;
  }
  void TearDown() override {
    gbEditing = false;
    InitFont(&gFont[FONT_LARGE], -1);
  }
};

TEST_F(Editor, CaretGoesToTheNearestBoundary) {
  const struct {
    int Align, MouseX, Want;
  } cases[] = {
      {ALIGN_LEFT, 0, 0},    {ALIGN_LEFT, 104, 0},  {ALIGN_LEFT, 105, 1},   {ALIGN_LEFT, 126, 3},
      {ALIGN_LEFT, 500, 4},  {ALIGN_RIGHT, 60, 0},  {ALIGN_RIGHT, 96, 4},    // text from 60 to 100
      {ALIGN_CENTRE, 80, 0}, {ALIGN_CENTRE, 96, 2}, {ALIGN_CENTRE, 116, 4},  // text from 80 to 120
  };
  for (const auto& c : cases) {
    Field.Align = c.Align;
    gMouseX = c.MouseX;
    StartEdit(&Field);
    EXPECT_EQ(gCaret, c.Want) << c.Align << " at " << c.MouseX;
    EndEdit(true);
  }
}

TEST_F(Editor, NameStopsAtTwoHundredPixels) {
  Text[0] = '\0';
  gMouseX = 0;
  StartEdit(&Field);
  for (int i = 0; i < 40; i++) EditorChar('x');
  EXPECT_EQ(strlen(Text), 20u);  // 20 x 10 pixels: the next one would not fit under the width
  EditorChar(0x1F);              // control characters are not typed
  EXPECT_EQ(strlen(Text), 20u);
  EndEdit(true);
  EXPECT_STREQ(Text, "xxxxxxxxxxxxxxxxxxxx");
}

TEST_F(Editor, KeysMoveAndDeleteAndEscapeCancels) {
  gMouseX = 500;
  StartEdit(&Field);
  EditorKey(KEY_LEFT);
  EditorKey(KEY_BACK);  // deletes C
  EXPECT_STREQ(Text, "ABD");
  EditorKey(KEY_HOME);
  EditorKey(KEY_DELETE);
  EXPECT_STREQ(Text, "BD");
  EditorChar('Z');
  EXPECT_STREQ(Text, "ZBD");
  gSaveSlot = 3;
  EditorKey(KEY_ESCAPE);  // cancelled: the old text, and the save row is no longer chosen
  EXPECT_FALSE(gbEditing);
  EXPECT_STREQ(Text, "ABCD");
  EXPECT_EQ(gSaveSlot, -1);

  StartEdit(&Field);
  EditorKey(KEY_END);
  for (int i = 0; i < 4; i++) EditorKey(KEY_BACK);
  EndEdit(true);  // an empty name is not taken
  EXPECT_STREQ(Text, "ABCD");
}

TEST(Composition, PopupGrowsFromItsOriginToItsPlace) {
  gPopup.X = 400;
  gPopup.Y = 300;
  gPopup.Width = 200;
  gPopup.Height = 100;
  gPopup.OriginX = 100;
  gPopup.OriginY = 600;
  float x, y, sx, sy;
  PopupPlacement(255, &x, &y, &sx, &sy);
  EXPECT_NEAR(sx, 1, 1e-4);
  EXPECT_NEAR(sy, 1, 1e-4);
  EXPECT_NEAR(x, 390, 1e-3);  // the framed copy lies 10 pixels out
  EXPECT_NEAR(y, 290, 1e-3);
  PopupPlacement(127.5f, &x, &y, &sx, &sy);
  EXPECT_NEAR(sx, 1.5f, 1e-3);  // wider than full size halfway
  EXPECT_NEAR(sy, 1 - std::sqrt(0.5f), 1e-3);
  float cx = x + 110 * sx, cy = y + 60 * sy;  // the picture's centre
  EXPECT_NEAR(cx, (500 + 200) / 2.0f, 1e-2);  // halfway between the origin's centre and the place's
  EXPECT_NEAR(cy, (350 + 650) / 2.0f, 1e-2);
  PopupPlacement(0, &x, &y, &sx, &sy);
  EXPECT_NEAR(sx, 0, 1e-4);
  EXPECT_NEAR(x + 110 * sx, 200, 1e-3);  // all of it at the origin
}

TEST(Composition, PanelSlidesInFromAboveAndOutBelow) {
  EXPECT_NEAR(PanelSlide(0, true), -1, 1e-5);
  EXPECT_NEAR(PanelSlide(255, true), 0, 1e-5);
  EXPECT_NEAR(PanelSlide(0, false), 1, 1e-5);
  EXPECT_GT(PanelSlide(128, false), 0);
}

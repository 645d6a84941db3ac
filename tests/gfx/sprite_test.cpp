// The design-space transform of sprites, without a device.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/texture.h"

constexpr float PI = 3.14159265f;

static Sprite Frame(int width, int height) {
  Sprite s;
  InitSprite(&s, 0, 0, 0, width, height);
  return s;
}

static void Corners(const Sprite& s, DrawSpace space, float xy[8]) { SpriteCorners(&s, &space, xy); }

TEST(SpriteTransform, SizeAndPosition) {
  const DrawSpace design{1, 1, false, 1024};
  float xy[8];
  Sprite bar = Frame(16, 16);
  SetSpriteSize(&bar, 102.4f, 768);
  Corners(bar, design, xy);
  EXPECT_NEAR(xy[2] - xy[0], 102.4f, 1e-3);
  EXPECT_NEAR(xy[5] - xy[3], 768, 1e-3);

  // Without a turn the pivot changes nothing.
  Sprite a = Frame(20, 10), b = Frame(20, 10);
  a.PosX = b.PosX = 30;
  SetSpriteCentre(&b, 7, 3);
  float xa[8], xb[8];
  Corners(a, design, xa);
  Corners(b, design, xb);
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(xa[i], xb[i]);

  // At 1280 x 1024 the design point (512, 384) is the screen's middle; squeezed, x stays 640.
  Sprite s = Frame(4, 4);
  s.PosX = 512;
  s.PosY = 384;
  Corners(s, DrawSpace{1.25f, 1024.0f / 768, false, 1280}, xy);
  EXPECT_NEAR(xy[0], 640, 1e-3);
  EXPECT_NEAR(xy[1], 512, 1e-3);
  Corners(s, DrawSpace{1.25f, 1024.0f / 768, true, 1280}, xy);
  EXPECT_NEAR(xy[0], 640, 1e-3);
  EXPECT_NEAR(xy[2] - xy[0], 4 * 1.25f * 0.8333333f, 1e-3);
}

TEST(SpriteTransform, SideBarsCoverTheEdgesUnderTheSqueeze) {
  const DrawSpace squeezed{1.25f, 1024.0f / 768, true, 1280};
  Sprite bar = Frame(16, 16);
  SetSpriteSize(&bar, 102.4f, 768);
  float xy[8];
  bar.PosX = -102.4f;
  Corners(bar, squeezed, xy);
  EXPECT_NEAR(xy[0], 0, 1e-2);
  EXPECT_NEAR(xy[2], 1280.0f / 12, 1e-2);
  bar.PosX = 1024;
  Corners(bar, squeezed, xy);
  EXPECT_NEAR(xy[0], 1280.0f * 11 / 12, 1e-2);
  EXPECT_NEAR(xy[2], 1280, 1e-2);
}

TEST(SpriteTransform, PositiveTurnIsAnticlockwise) {
  // A 2 x 1 frame turned a quarter about its left end: the right end goes up.
  Sprite s = Frame(2, 1);
  s.Rotation = PI / 2;
  s.PosX = 100;
  s.PosY = 100;
  float xy[8];
  Corners(s, DrawSpace{1, 1, false, 1024}, xy);
  EXPECT_NEAR(xy[2], 100, 1e-4);  // top-right corner (2, 0) lands at (0, -2)
  EXPECT_NEAR(xy[3], 98, 1e-4);
  EXPECT_NEAR(xy[6], 101, 1e-4);  // bottom-left corner (0, 1) lands at (1, 0)
  EXPECT_NEAR(xy[7], 100, 1e-4);
}

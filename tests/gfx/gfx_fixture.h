// A real device on SDL's offscreen driver behind the fake platform, a small test picture, and
// reading pixels back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/fake_platform.h"

// An 8 x 8 PNG with alpha: red, green, blue and white quarters (top-left, top-right,
// bottom-left, bottom-right).
extern const uint8_t QUARTERS_PNG[];
extern const uint32_t QUARTERS_PNG_SIZE;

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF,
                   BLACK = 0xFF000000;

// Sets up the display for a desktop and mode of the given size (the only mode offered) and
// creates the sprite drawer; the log goes to a scratch folder.
void StartTestDisplay(int width, int height, bool fullScreen, bool wideScreen = false);
void StopTestDisplay();

// Decodes the quarters picture into a slot as its texture (the slot is marked wanted).
void LoadQuarters(int16_t slot);

uint32_t PixelAt(int x, int y, GfxTexture* target = nullptr);
// Each channel within `tolerance` of the expected ARGB colour.
::testing::AssertionResult ColourNear(uint32_t got, uint32_t want, int tolerance = 3);

struct DisplayTest : ::testing::Test {
  void TearDown() override { StopTestDisplay(); }
};

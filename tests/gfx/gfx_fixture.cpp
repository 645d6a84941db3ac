/*
 * Brings up a display of a chosen size for the drawing tests, fills texture slots with a known
 * picture and compares pixels read back with expected colours. State passes through globals such
 * as gFake, gSettings and gTextureSlot, so a test starts the display, loads pictures, draws, reads
 * and then stops.
 */
#include "gfx_fixture.h"

#include <cstdio>

#include "app/log.h"
#include "app/settings.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "support/test_support.h"

// clang-format off
const uint8_t QUARTERS_PNG[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xC4,
    0x0F, 0xBE, 0x8B, 0x00, 0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8,
    0xCF, 0xC0, 0xF0, 0x1F, 0x19, 0x63, 0x81, 0x34, 0x57, 0x80, 0x26, 0x8F, 0x01, 0xE8, 0xA0,
    0x00, 0x00, 0xCC, 0x30, 0x9F, 0x61, 0x2B, 0x85, 0x26, 0x46, 0x00, 0x00, 0x00, 0x00, 0x49,
    0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
const uint32_t QUARTERS_PNG_SIZE = sizeof QUARTERS_PNG;

void StartTestDisplay(int width, int height, bool fullScreen, bool wideScreen) {
  InstallFakePlatform();
  gFake.Desktop = DisplayMode{width, height, 60, FORMAT_X8R8G8B8};
  gFake.Modes[0] = gFake.Desktop;
  gFake.ModeCount = 1;
  // Starting from the defaults keeps one test's settings from leaking into the next.
  gSettings = DEFAULT_SETTINGS;
  gSettings.FullScreen = fullScreen;
  gSettings.WideScreenCorrection = wideScreen;
  gbWscExplicit = true;
  gRequestedMode = DisplayMode{width, height, 0, FORMAT_X8R8G8B8};
  DefineFileTable();
  // A failed ASSERT returns only from this function, so fixtures check HasFatalFailure() before
  // they go on to load or draw.
  ASSERT_TRUE(SetupDisplay());
  RestoreDeviceObjects();
}
// clang-format on

void StopTestDisplay() {
  ShutdownGraphics();
  RestorePlatform();
}

void LoadQuarters(int16_t slot) {
  ImageInfo info;
  GfxImage* image = nullptr;
  ASSERT_EQ(gPlatform.DecodeImage(QUARTERS_PNG, QUARTERS_PNG_SIZE, &info, &image), GFX_OK);
  TextureSlot& t = gTextureSlot[slot];
  ASSERT_EQ(gPlatform.CreateTexture(image, &t.Texture), GFX_OK);
  gPlatform.FreeImage(image);
  t.Wanted = true;
  t.TexWidth = info.Width;
  t.TexHeight = info.Height;
}

uint32_t PixelAt(int x, int y, GfxTexture* target) {
  uint32_t pixel = 0;
  // If the read fails the test is marked failed but carries on, with pixel still 0.
  EXPECT_TRUE(gPlatform.ReadPixels(target, x, y, 1, 1, &pixel));
  return pixel;
}

::testing::AssertionResult ColourNear(uint32_t got, uint32_t want, int tolerance) {
  // Alpha is compared too, as the last shift is 24. With tolerance 3, 0x80 matches 0x7F but not
  // 0x7C.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
    if (a - b > tolerance || b - a > tolerance) {
      char text[64];
      snprintf(text, sizeof text, "got %08X, want %08X", got, want);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

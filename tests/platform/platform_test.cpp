// The rules of the platform layer that need no window: the mode list, the polled timers, the
// user language and typed text.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>

static bool Listed(const DisplayMode* modes, int count, DisplayMode want) {
  for (int i = 0; i < count; i++)
    if (modes[i].Width == want.Width && modes[i].Height == want.Height &&
        modes[i].RefreshRate == want.RefreshRate && modes[i].Format == want.Format)
      return true;
  return false;
}

TEST(ModeList, RealModesThenCommonSizesThatFitTheDesktop) {
  const DisplayMode real[] = {
      {1920, 1080, 60, 22}, {1280, 720, 60, 22}, {1920, 1080, 60, 22}, {1024, 768, 75, 23}};
  const DisplayMode desktop{1920, 1080, 60, 22};
  DisplayMode out[MAX_DISPLAY_MODES];
  int count = BuildModeList(real, 4, &desktop, out, MAX_DISPLAY_MODES);
  EXPECT_EQ(out[0].Width, 1920);
  EXPECT_EQ(out[2].Format, 23);  // the real ones first, repeats left out
  EXPECT_TRUE(Listed(out, count, {1024, 768, 60, 22}));
  EXPECT_TRUE(Listed(out, count, {1680, 1050, 60, 22}));
  EXPECT_FALSE(Listed(out, count, {1920, 1200, 60, 22}));  // taller than the desktop
  EXPECT_FALSE(Listed(out, count, {1600, 1200, 60, 22}));
  EXPECT_EQ(count, 3 + 10);  // 1280x720 and 1920x1080 were real already

  // A 1024 x 768 desktop (Xvfb) offers exactly three sizes.
  const DisplayMode small{1024, 768, 0, 22};
  count = BuildModeList(&small, 1, &small, out, MAX_DISPLAY_MODES);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(Listed(out, count, {640, 480, 0, 22}));
  EXPECT_TRUE(Listed(out, count, {800, 600, 0, 22}));

  count = BuildModeList(real, 4, &desktop, out, 2);  // never beyond the capacity
  EXPECT_EQ(count, 2);

  // A driver's placeholder without a size is no mode.
  const DisplayMode placeholder{0, 0, 0, 0};
  count = BuildModeList(&placeholder, 1, &small, out, MAX_DISPLAY_MODES);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(Listed(out, count, placeholder));
}

TEST(CursorSpace, AWindowPointInScreenPixelsOrInPixelsOfTheStretchedMode) {
  const struct {
    const char* What;
    CursorGeometry Geometry;
    int WindowX, WindowY;
    int WantX, WantY;
  } cases[] = {
      {"window", {false, 100, 50, 1024, 768, 1024, 768}, 10, 20, 110, 70},
      {"window above and left of the screen", {false, -30, -5, 800, 600, 1024, 768}, 0, 0, -30, -5},
      {"point outside the window", {false, 100, 50, 1024, 768, 1024, 768}, -20, 800, 80, 850},
      {"full screen, mode as large as the desktop", {true, 0, 0, 1024, 768, 1024, 768}, 500, 300, 500, 300},
      {"full screen, 640 x 480 stretched", {true, 0, 0, 1280, 960, 640, 480}, 640, 480, 320, 240},
      {"full screen, the far corner", {true, 0, 0, 1920, 1080, 1024, 768}, 1919, 1079, 1023, 767},
      {"full screen without a device yet", {true, 0, 0, 1920, 1080, 0, 0}, 100, 200, 100, 200},
      // A window of another shape shows the picture between bars: a point maps into the picture.
      {"wide window, bar at the left", {false, 0, 0, 1600, 768, 1024, 768}, 288, 100, 0, 100},
      {"wide window, the picture's right edge", {false, 0, 0, 1600, 768, 1024, 768}, 1311, 0, 1598, 0},
      {"tall window, bar at the top", {false, 10, 20, 1024, 1000, 1024, 768}, 0, 116, 10, 20},
      {"tall window, on the bar above", {false, 10, 20, 1024, 1000, 1024, 768}, 0, 0, 10, -131},
  };
  for (const auto& c : cases) {
    int x = 0, y = 0;
    WindowPointToCursorSpace(c.Geometry, c.WindowX, c.WindowY, &x, &y);
    EXPECT_EQ(x, c.WantX) << c.What;
    EXPECT_EQ(y, c.WantY) << c.What;
  }
}

TEST(PolledTimers, ALateTimerFiresOnce) {
  PolledTimer timers[MAX_TIMERS] = {};
  StartPolledTimer(timers, 1, 1000, 0);
  StartPolledTimer(timers, 2, 300, 0);
  EXPECT_EQ(PollTimers(timers, 299), 0);
  EXPECT_EQ(PollTimers(timers, 300), 2);
  EXPECT_EQ(PollTimers(timers, 300), 0);
  EXPECT_EQ(PollTimers(timers, 600), 2);  // on time: the next is one period after the last due

  // 3.5 s without looking: one message each, and the next one period later.
  EXPECT_EQ(PollTimers(timers, 4100), 1);
  EXPECT_EQ(PollTimers(timers, 4100), 2);
  EXPECT_EQ(PollTimers(timers, 4100), 0);
  EXPECT_EQ(PollTimers(timers, 4399), 0);
  EXPECT_EQ(PollTimers(timers, 4400), 2);
  EXPECT_EQ(PollTimers(timers, 4699), 0);
  EXPECT_EQ(PollTimers(timers, 5100), 1);

  StopPolledTimer(timers, 1);
  StopPolledTimer(timers, 2);
  EXPECT_EQ(PollTimers(timers, 99999), 0);
  StartPolledTimer(timers, 2, 300, 0);  // a restart replaces, never doubles
  StartPolledTimer(timers, 2, 300, 0);
  EXPECT_EQ(PollTimers(timers, 300), 2);
  EXPECT_EQ(PollTimers(timers, 300), 0);
}

TEST(UserLanguage, FromTheLocaleName) {
  const struct {
    const char* Locale;
    uint16_t Id;
    // clang-format off
  } cases[] = {
      {"hu_HU.UTF-8", 1038}, {"hu", 1038},         {"en_US.UTF-8", 1033}, {"en_GB.UTF-8", 2057},
      {"ro_RO", 1048},       {"sk_SK.UTF-8", 1051}, {"C", 1033},          {"C.UTF-8", 1033},
      {"POSIX", 1033},       {"", 1033},            {"de_DE.UTF-8", 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(LanguageIdFromLocale(c.Locale), c.Id) << c.Locale;
}

TEST(TypedText, BecomesWindows1250Characters) {
  uint8_t out[8];
  // o with double acute, the euro sign, a Cyrillic letter the code page lacks, a tab.
  int n = TextInputToChars("\xC5\x91\xE2\x82\xAC\xD1\x8B\tA", out, 8);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(out[0], 0xF5);
  EXPECT_EQ(out[1], 0x80);
  EXPECT_EQ(out[2], 'A');
  EXPECT_EQ(TextInputToChars("abcdef", out, 4), 4);
}

TEST(ResultNames, EveryCodeHasOne) {
  EXPECT_STREQ(GfxResultName(GFX_OK), "OK");
  EXPECT_STREQ(GfxResultName(GFX_DEVICELOST), "DEVICELOST");
  EXPECT_STREQ(GfxResultName(-99), "UNKNOWN");
}

// Mode choice, the set-up sequence with its fatal errors, window placement and the switches
// between window and full screen, on the fake platform.
#include "gfx/display.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/settings.h"
#include "frame/fatal.h"
#include "gfx/filetable.h"
#include "gfx_fixture.h"
#include "support/test_support.h"

// The tests load gFake with the modes, desktop and failures a machine might have, run the display
// code, and check the settings, log, error boxes and reset count it leaves. FindDisplayMode is
// tested alone first, then as part of SetupDisplay, which tries a list of candidates. Settings and
// flags are globals, so a case must set the ones it relies on before the call. Cases that set up a
// display in a loop stop it and install the fake platform afresh before the next one.
static void OfferModes(const std::vector<DisplayMode>& modes) {
  gFake.ModeCount = int(modes.size());
  // Only the first ModeCount entries are written, so whatever reads the list must stop at that
  // count.
  for (size_t i = 0; i < modes.size(); i++) gFake.Modes[i] = modes[i];
}

struct ModeCase {
  const char* What;
  std::vector<DisplayMode> Offered;
  int DesktopRate;
  DisplayMode Candidate;
  bool Found;
  DisplayMode Want;
  // The value expected in gbRefreshAuto after the call, not an input.
  bool RefreshAuto;
};

// Modes are written as width, height, rate, format. A rate of 0 asks for an automatic one, format
// 22 is 32 bit and 23 is 16 bit. When nothing matches, the candidate keeps what was asked and the
// rate still counts as automatic.
TEST(FindDisplayMode, MatchesSizeFormatAndRate) {
  // clang-format off
  const ModeCase cases[] = {
      {"rate not offered: the only rate, marked automatic",
       {{1280, 1024, 60, 22}}, 60, {1280, 1024, 75, 22}, true, {1280, 1024, 60, 22}, true},
      {"exact rate kept",
       {{1280, 1024, 60, 22}, {1280, 1024, 75, 22}}, 60, {1280, 1024, 75, 22}, true,
       {1280, 1024, 75, 22}, false},
      {"automatic rate: the desktop's when offered",
       {{1024, 768, 85, 22}, {1024, 768, 60, 22}, {1024, 768, 75, 22}}, 60, {1024, 768, 0, 22},
       true, {1024, 768, 60, 22}, true},
      {"automatic rate: else the highest",
       {{1024, 768, 70, 22}, {1024, 768, 85, 22}}, 60, {1024, 768, 0, 22}, true,
       {1024, 768, 85, 22}, true},
      {"16 bit asked, only 32 bit offered",
       {{800, 600, 60, 22}}, 60, {800, 600, 60, 23}, true, {800, 600, 60, 22}, false},
      {"32 bit asked, only 16 bit offered",
       {{800, 600, 60, 23}}, 60, {800, 600, 60, 22}, true, {800, 600, 60, 23}, false},
      {"16 bit preferred for any other format",
       {{800, 600, 60, 22}, {800, 600, 60, 23}}, 60, {800, 600, 60, 21}, true,
       {800, 600, 60, 23}, false},
      {"other formats are ignored",
       {{800, 600, 60, 24}}, 60, {800, 600, 60, 22}, false, {800, 600, 60, 22}, true},
      {"size not offered", {{1024, 768, 60, 22}}, 60, {1280, 1024, 0, 22}, false,
       {1280, 1024, 0, 22}, true},
      {"no modes at all", {}, 60, {1024, 768, 0, 22}, false, {1024, 768, 0, 22}, true},
  };
  // clang-format on
  InstallFakePlatform();
  for (const ModeCase& c : cases) {
    OfferModes(c.Offered);
    // The desktop is 32 bit in every case, yet an unknown format 21 still ends up as 23, so the
    // format choice does not follow the desktop.
    gDesktopMode = DisplayMode{1920, 1080, c.DesktopRate, 22};
    // Starting from the opposite of the expected value proves that FindDisplayMode writes the
    // flag, even when it finds nothing.
    gbRefreshAuto = !c.RefreshAuto;
    // The search writes its choice through the pointer, so it works on a copy and leaves the table
    // as it is.
    DisplayMode candidate = c.Candidate;
    EXPECT_EQ(FindDisplayMode(&candidate), c.Found) << c.What;
    EXPECT_EQ(candidate.Width, c.Want.Width) << c.What;
    EXPECT_EQ(candidate.Height, c.Want.Height) << c.What;
    EXPECT_EQ(candidate.RefreshRate, c.Want.RefreshRate) << c.What;
    EXPECT_EQ(candidate.Format, c.Want.Format) << c.What;
    EXPECT_EQ(gbRefreshAuto, c.RefreshAuto) << c.What;
  }
  RestorePlatform();
}

struct Setup : DisplayTest {
  CapturedLog* Log = nullptr;
  void SetUp() override {
    Log = new CapturedLog;
    InstallFakePlatform();
    gSettings = DEFAULT_SETTINGS;
    gRequestedMode = DEFAULT_DISPLAY_MODE;
    gbWscExplicit = false;
    // 1033 is the Windows language id for US English; the Hungarian test overrides it.
    gUserLanguageId = 1033;
    DefineFileTable();
  }
  void TearDown() override {
    // The log goes last, so that it still captures anything written while the display is torn
    // down.
    DisplayTest::TearDown();
    delete Log;
  }
};

TEST_F(Setup, FallsBackThroughTheCandidates) {
  const struct {
    std::vector<DisplayMode> Offered;
    DisplayMode Requested;
    DisplayMode Want;
  } cases[] = {
      // the requested size is missing: 1024 x 768 with the requested rate and format
      {{{1024, 768, 75, 23}, {1024, 768, 60, 22}}, {1600, 1200, 75, 23}, {1024, 768, 75, 23}},
      // 1024 x 768 only in 32 bit: that, at the desktop's rate
      {{{1024, 768, 60, 22}}, {1600, 1200, 75, 22}, {1024, 768, 60, 22}},
      // then 640 x 480 in 16 bit
      {{{640, 480, 60, 23}}, {1600, 1200, 75, 22}, {640, 480, 60, 23}},
  };
  for (const auto& c : cases) {
    OfferModes(c.Offered);
    gRequestedMode = c.Requested;
    // SetupDisplay looks for a full-screen mode even when it starts in a window, and stores the
    // mode found in gSettings either way.
    gSettings.FullScreen = false;
    ASSERT_TRUE(SetupDisplay());
    EXPECT_EQ(gSettings.Width, c.Want.Width);
    EXPECT_EQ(gSettings.Height, c.Want.Height);
    EXPECT_EQ(gSettings.RefreshRate, c.Want.RefreshRate);
    EXPECT_EQ(gSettings.Format, c.Want.Format);
    EXPECT_TRUE(gbFullScreenModeFound);
    StopTestDisplay();
    // Install the fake again after the stop, because the next case writes its modes into gFake.
    InstallFakePlatform();
    OfferModes({});
  }
  EXPECT_EQ(gFake.ErrorBoxCount, 0);
}

TEST_F(Setup, ReportsTheAdapterModesAndDesktop) {
  OfferModes({{1024, 768, 60, 22}, {800, 600, 60, 23}});
  ASSERT_TRUE(SetupDisplay());
  std::string log = Log->Text();
  // The literals are broken after some escapes because a hex escape takes in every hex digit that
  // follows: without the break, the "d" after \xF3 would become part of it. Fragments that open
  // with "] " leave the text inside the brackets unchecked.
  for (const char* line : {
           "\n--- Videok\xE1rtya inform\xE1"
           "ci\xF3k\n\n Grafikus adapter: [",
           "\n--- Felbont\xE1sok \xE9s form\xE1tumok\n\n T\xE1mogatott felbont\xE1sok \xE9s form\xE1tumok "
           "sz\xE1ma: 2 db\n\n 1. Felbont\xE1s: 1024x768@60, Form\xE1tum: X8R8G8B8 - 32 bit\n"
           " 2. Felbont\xE1s: 800x600@60, Form\xE1tum: R5G6B5 - 16 bit\n",
           "\n Eredeti felbont\xE1s: 1024x768@60, Form\xE1tum: X8R8G8B8 - 32 bit\n"
           " WideScreenCorrection: nem aj\xE1nlott\n\n--- Folyamat\n\n",
           "] Be\xE1ll\xEDtand\xF3 felbont\xE1s: Felbont\xE1s: 1024x768@60, Form\xE1tum: X8R8G8B8 - 32 "
           "bit, Teljes k\xE9perny\xF5s m\xF3"
           "d, VSync: Ki, WideScreenCorrection: Ki\n",
       })
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n---\n" << log;
}

// 1680 / 1050 = 1.6 turns the correction on, while 1280 / 1024 = 1.25 and 1024 / 768 = 1.33 turn
// it off, even if the setting was on. With gbWscExplicit the setting stands, whatever the
// desktop's shape.
TEST_F(Setup, DetectsWideScreensUnlessTheFileSaysSo) {
  const struct {
    int Width, Height;
    bool Explicit, Setting, Want;
    const char* Line;
  } cases[] = {
      {1680, 1050, false, false, true, " WideScreenCorrection: aj\xE1nlott\n"},
      {1280, 1024, false, true, false, " WideScreenCorrection: nem aj\xE1nlott\n"},
      {1024, 768, false, true, false, " WideScreenCorrection: nem aj\xE1nlott\n"},
      {1680, 1050, true, false, false, " WideScreenCorrection letiltva\n"},
  };
  for (const auto& c : cases) {
    // A log of its own for each case, so that a line from an earlier case cannot satisfy the
    // search.
    CapturedLog log;
    InstallFakePlatform();
    gFake.Desktop = DisplayMode{c.Width, c.Height, 60, 22};
    OfferModes({gFake.Desktop, {1024, 768, 60, 22}});
    gbWscExplicit = c.Explicit;
    gSettings.WideScreenCorrection = c.Setting;
    gSettings.FullScreen = false;
    ASSERT_TRUE(SetupDisplay());
    EXPECT_EQ(gSettings.WideScreenCorrection, c.Want) << c.Width;
    EXPECT_NE(log.Text().find(c.Line), std::string::npos) << c.Width;
    // In a window the correction never applies.
    EXPECT_FALSE(WideScreenCorrectionOn());
    StopTestDisplay();
  }
}

TEST_F(Setup, FailuresShowTheirFatalErrors) {
  const struct {
    const char* What;
    // A lambda without captures converts to a plain function pointer, so each row can carry its
    // own way of breaking the fake.
    void (*Break)();
    int Code;
    bool Result;
    // clang-format off
  } cases[] = {
      {"video", [] { gFake.VideoFails = true; }, 1101, false},
      {"desktop", [] { gFake.DesktopFails = true; }, 1102, false},
      {"window", [] { gFake.WindowFails = true; }, 1002, false},
      {"device", [] { gFake.DeviceResult = GFX_NOTAVAILABLE; }, 1104, false},
      {"no mode, a window is possible", [] { gFake.ModeCount = 0; }, 1103, true},
      {"no mode, nor a window", [] {
         gFake.ModeCount = 0;
         // Format 0 is an unknown desktop format, which rules out the window that would otherwise
         // be the way out.
         gFake.Desktop.Format = 0;
       }, 1103, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    InstallFakePlatform();
    gSettings = DEFAULT_SETTINGS;
    // Break must come after InstallFakePlatform, since it changes the fake that call has just
    // prepared.
    c.Break();
    EXPECT_EQ(SetupDisplay(), c.Result) << c.What;
    EXPECT_EQ(gFake.ErrorBoxCount, 1) << c.What;
    EXPECT_NE(strstr(gFake.ErrorBoxText, std::to_string(c.Code).c_str()), nullptr) << c.What;
    if (c.Code == 1103) {
      EXPECT_FALSE(gbFullScreenModeFound);
      EXPECT_EQ(gSettings.Width, 1024);  // the defaults stay
      if (c.Result) {
        // The defaults ask for full screen, so a false here shows that SetupDisplay itself fell
        // back to a window.
        EXPECT_FALSE(gSettings.FullScreen);
      }
    }
    StopTestDisplay();
  }
}

TEST_F(Setup, HungarianMachineGetsHungarianBoxes) {
  // The language id affects the box; the log is in Hungarian under 1033 too, as the adapter report
  // test shows.
  gUserLanguageId = LANGUAGE_HUNGARIAN;
  gFake.WindowFails = true;
  EXPECT_FALSE(SetupDisplay());
  EXPECT_STREQ(gFake.ErrorBoxTitle, "Hiba!");
  EXPECT_STREQ(gFake.ErrorBoxText,
               "A program fut\xE1sa sor\xE1n v\xE9gzetes hiba t\xF6rt\xE9nt!\nHibak\xF3"
               "d: 1002\nHiba le\xEDr\xE1sa: CreateWindow");
  EXPECT_NE(Log->Text().find("\n*** Kritikus hiba! ***\n["), std::string::npos);
}

TEST_F(Setup, SwitchesBetweenWindowAndFullScreen) {
  ASSERT_TRUE(SetupDisplay());
  RestoreDeviceObjects();
  SwitchToWindowed();
  EXPECT_FALSE(gSettings.FullScreen);
  EXPECT_TRUE(gPresentParams.Windowed);
  EXPECT_EQ(gFake.ResetCount, 1);
  std::string log = Log->Text();
  EXPECT_NE(log.find("] K\xE9perny\xF5m\xF3"
                     "d v\xE1lt\xE1s: FullScreen -> Windowed\n"),
            std::string::npos);
  // In a window the rate is logged as 0. Going back to full screen puts the real rate, 60, into
  // gPresentParams.
  EXPECT_NE(log.find("] ### Be\xE1ll\xEDtott k\xE9perny\xF5m\xF3"
                     "d: Felbont\xE1s: 1024x768@0, Form\xE1tum: X8R8G8B8 - 32 bit, Ablakos m\xF3"
                     "d, VSync: Ki, WideScreenCorrection: Ki\n"),
            std::string::npos)
      << log;
  SwitchToWindowed();  // already in a window: nothing happens
  EXPECT_EQ(gFake.ResetCount, 1);
  SwitchToFullScreen();
  EXPECT_TRUE(gSettings.FullScreen);
  EXPECT_EQ(gPresentParams.FullScreenRefreshRate, 60);
  EXPECT_EQ(gFake.ResetCount, 2);

  // Refused: no full-screen mode was found, or the desktop cannot hold a window.
  gbWindowedPossible = false;
  SwitchToWindowed();
  EXPECT_TRUE(gSettings.FullScreen);
  // Set by hand, so that SwitchToFullScreen is not refused merely for being in full screen
  // already; only the missing mode can stop it.
  gSettings.FullScreen = false;
  gbFullScreenModeFound = false;
  SwitchToFullScreen();
  EXPECT_FALSE(gSettings.FullScreen);
  // Still 2: a refused switch does not reset the device.
  EXPECT_EQ(gFake.ResetCount, 2);
}

// The first two arguments are the screen, and the sizes passed by pointer are the window's and may
// shrink. The step stays a hundredth of the starting size, 10 and 8 here, and shrinking goes on
// until the position is at least 1. Width 1030 would give x = -3, while 1020 gives (1024 - 1020) /
// 2 = 2.
TEST(CentreWindow, ShrinksInStepsOfOneHundredthUntilItFits) {
  int width = 1040, height = 800, x = 0, y = 0;
  CentreWindow(1024, 768, &width, &height, &x, &y);
  EXPECT_EQ(width, 1020);  // 1040 - 2 x 10
  EXPECT_EQ(height, 744);  // 800 - 8 x 7
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
  width = 800, height = 600;
  CentreWindow(1024, 768, &width, &height, &x, &y);
  EXPECT_EQ(x, 112);
  // The window sits 10 above the exact middle: (768 - 600) / 2 - 10 = 74. That is also why the
  // height above had to shrink as far as 744.
  EXPECT_EQ(y, 74);
  width = 300, height = 300;  // a screen too small for a hundredth still ends
  CentreWindow(50, 50, &width, &height, &x, &y);
  EXPECT_GE(x, 1);
  EXPECT_GE(y, 1);
}

// 0 has a word of its own, while another number without a name comes back as its digits.
TEST(FormatName, NamesNumbersAndUnknowns) {
  EXPECT_STREQ(FormatName(22), "X8R8G8B8 - 32 bit");
  EXPECT_STREQ(FormatName(23), "R5G6B5 - 16 bit");
  EXPECT_STREQ(FormatName(36), "A16B16G16R16 - 64 bit");
  EXPECT_STREQ(FormatName(0), "Ismeretlen");
  EXPECT_STREQ(FormatName(99), "99");
}

// The tool's display mode lists and the start-up choice of format, resolution and rate.
#include "config_tool/modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tool/config.h"
#include "platform/fake_platform.h"
#include "tests/config_tool/config_test_support.h"

// Joins the rates in stored order, so one comparison checks their order, their number and that
// none is repeated; the automatic rate shows as 0.
static std::string RatesOf(const ToolResolution& r) {
  std::string s;
  for (int i = 0; i < r.RateCount; i++) s += (i ? "," : "") + std::to_string(r.Rates[i]);
  return s;
}

TEST(ToolModes, SortedPerFormatWithAutomaticRateFirst) {
  // Unsorted input with repeats: 1024 x 768 at 60 comes twice in format 22, and 800 x 600 comes
  // with rate 0 besides 60. Both must collapse, giving "0,60,75,85" and "0,60".
  const std::vector<DisplayMode> modes = {
      {1024, 768, 85, 22}, {800, 600, 60, 22},  {1024, 768, 60, 22}, {1024, 768, 75, 22},
      {1024, 768, 60, 22}, {640, 480, 60, 23},  {1280, 720, 60, 22}, {1024, 600, 60, 22},
      {800, 600, 0, 22},   {1600, 900, 60, 21}, {1024, 768, 60, 23},
  };
  BuildToolModes(modes.data(), int(modes.size()));
  const ToolModeList& m32 = gToolModes[FORMAT_CHOICE_32];
  ASSERT_EQ(m32.Count, 4);  // format 21 is not listed
  // Sizes go by width, then by height, so 1024x600 stands before 1024x768.
  const char* want32[][2] = {
      {"800x600", "0,60"}, {"1024x600", "0,60"}, {"1024x768", "0,60,75,85"}, {"1280x720", "0,60"}};
  for (int i = 0; i < m32.Count; i++) {
    const ToolResolution& r = m32.Entries[i];
    EXPECT_EQ(std::to_string(r.Width) + "x" + std::to_string(r.Height), want32[i][0]);
    EXPECT_EQ(RatesOf(r), want32[i][1]) << want32[i][0];
  }
  // Format 23 modes fill this list apart from the 32-bit one: 1024 x 768 is in both, here with its
  // own entry.
  const ToolModeList& m16 = gToolModes[FORMAT_CHOICE_16];
  ASSERT_EQ(m16.Count, 2);
  EXPECT_EQ(m16.Entries[0].Width, 640);
  EXPECT_EQ(m16.Entries[1].Width, 1024);

  // The dialog shows four refresh entries for 1024 x 768.
  StartTool(modes, "resolution=1024x768\n");
  EXPECT_EQ(RateItems(), " (autodetect)| 60 Hz| 75 Hz| 85 Hz");
  EXPECT_EQ(ResolutionItems(), " 800x600| 1024x600| 1024x768 (default)| 1280x720");
}

TEST(ToolModes, ListsStopAtTheirLimits) {
  std::vector<DisplayMode> modes;
  // Widths fall from 2000, so the five surplus sizes are the narrowest. Had the list been sorted
  // before it was cut, those would have been kept and the widest lost.
  for (int i = 0; i < MAX_TOOL_RESOLUTIONS + 5; i++) modes.push_back({2000 - i, 500, 60, 22});
  // These arrive when the list is full, but 2000 x 500 already has an entry, so its rates still
  // grow. They run from 99 down to 40, and 60 is there already.
  for (int rate = 1; rate <= 60; rate++) modes.push_back({2000, 500, 100 - rate, 22});
  BuildToolModes(modes.data(), int(modes.size()));
  const ToolModeList& list = gToolModes[FORMAT_CHOICE_32];
  ASSERT_EQ(list.Count, MAX_TOOL_RESOLUTIONS);
  // The first thousand sizes are kept, whatever their order; the later ones are left out.
  EXPECT_EQ(list.Entries[0].Width, 2000 - MAX_TOOL_RESOLUTIONS + 1);
  EXPECT_EQ(list.Entries[MAX_TOOL_RESOLUTIONS - 1].Width, 2000);
  const ToolResolution& full = list.Entries[MAX_TOOL_RESOLUTIONS - 1];
  ASSERT_EQ(full.RateCount, MAX_TOOL_RATES);
  EXPECT_EQ(full.Rates[0], 0);
  // Starts at 2 because entry 0 is the automatic rate, checked above; the real rates must rise
  // strictly, without repeats.
  for (int i = 2; i < full.RateCount; i++) EXPECT_LT(full.Rates[i - 1], full.Rates[i]);
}

TEST(ToolModes, ComeFromTheDisplayLayer) {
  InstallFakePlatform();
  gFake.ModeCount = 2;
  gFake.Modes[0] = {1280, 1024, 60, 22};
  gFake.Modes[1] = {800, 600, 72, 23};
  gFake.Desktop = {1920, 1080, 60, 22};
  DisplayMode desktop;
  bool haveDesktop = false;
  ASSERT_TRUE(ReadDisplayModes(&desktop, &haveDesktop));
  EXPECT_TRUE(haveDesktop);
  EXPECT_EQ(desktop.Width, 1920);
  EXPECT_EQ(gToolModes[FORMAT_CHOICE_32].Count, 1);
  // Index 1 is the first real rate, since index 0 holds the automatic one; the 800 x 600 mode
  // lands here by its format 23.
  EXPECT_EQ(gToolModes[FORMAT_CHOICE_16].Entries[0].Rates[1], 72);

  gFake.VideoFails = true;  // no display at all: the tool ends without a window
  EXPECT_FALSE(ReadDisplayModes(&desktop, &haveDesktop));
  RestorePlatform();
}

// A settings file and the values the tool must start with. Rate 0 means automatic, and Format
// holds the display layer's number, 22 or 23, not a FORMAT_CHOICE index.
struct StartCase {
  const char* File;
  int Width, Height, Rate, Format;
  bool WideScreen;
  const char* Why;
};

TEST(ToolStart, InitialValuesFollowTheFileWithFallbacks) {
  // The cases lean on the gaps here: 1280 x 1024 has only 60 Hz and no format 23, and 75 Hz exists
  // only for 1024 x 768 in format 22.
  const std::vector<DisplayMode> modes = {
      {800, 600, 60, 22},   {1024, 768, 60, 22}, {1024, 768, 75, 22},
      {1280, 1024, 60, 22}, {1024, 768, 60, 23}, {800, 600, 60, 23},
  };
  const DisplayMode wide = {1920, 1080, 60, 22};
  // clang-format off
  const StartCase cases[] = {
      {"", 1024, 768, 0, 22, true, "no file: defaults, correction from the wide desktop"},
      {"resolution=1152x864\n", 1024, 768, 0, 22, true, "a size the adapter lacks falls back to 1024 x 768"},
      {"resolution=1280x1024\nrefreshrate=60\n", 1280, 1024, 60, 22, true, "size and rate found"},
      {"resolution=1280x1024\nrefreshrate=75\n", 1280, 1024, 0, 22, true, "a rate the size lacks is automatic"},
      {"refreshrate=75\nrefreshrate=auto\n", 1024, 768, 0, 22, true, "the last occurrence wins"},
      {"resolution=800x600\nformat=16\n", 800, 600, 0, 23, true, "16 bit offered"},
      {"resolution=1280x1024\nformat=16\n", 1024, 768, 0, 23, true, "16 bit without that size"},
      {"widescreencorrection=0\n", 1024, 768, 0, 22, false, "an explicit correction wins"},
      {"widescreencorrection=auto\n", 1024, 768, 0, 22, true, "auto is detected"},
  };
  // clang-format on
  for (const StartCase& c : cases) {
    StartTool(modes, c.File, wide);
    const Settings& s = gToolSettings.Values;
    EXPECT_EQ(s.Width, c.Width) << c.Why;
    EXPECT_EQ(s.Height, c.Height) << c.Why;
    EXPECT_EQ(s.RefreshRate, c.Rate) << c.Why;
    EXPECT_EQ(s.Format, c.Format) << c.Why;
    EXPECT_EQ(s.WideScreenCorrection, c.WideScreen) << c.Why;
  }

  // Neither the size nor 1024 x 768: the first entry.
  StartTool({{1280, 1024, 60, 22}, {1600, 1200, 60, 22}}, "resolution=1152x864\n");
  EXPECT_EQ(gToolSettings.Values.Width, 1280);
  // No 16-bit modes at all: the file's 16 bit cannot be offered, 32 bit it is.
  StartTool({{1024, 768, 60, 22}}, "format=16\n");
  EXPECT_EQ(gToolSettings.Values.Format, 22);
  EXPECT_EQ(FormatItems(), " 32 bit (default)");
  // The desktop decides the correction at 1.34 : 1.
  struct DesktopCase {
    DisplayMode Desktop;
    bool WideScreen;
  };
  // The ratios are 1.25, 1.333, 1.6 and 1.779, so 1024 x 768 falls just under the limit. The file
  // is empty, which leaves the choice to the desktop.
  const DesktopCase desktops[] = {{{1280, 1024, 60, 22}, false},
                                  {{1024, 768, 60, 22}, false},
                                  {{1680, 1050, 60, 22}, true},
                                  {{1366, 768, 60, 22}, true}};
  for (const DesktopCase& d : desktops) {
    StartTool(modes, "", d.Desktop);
    EXPECT_EQ(gToolSettings.Values.WideScreenCorrection, d.WideScreen) << d.Desktop.Width;
  }
}

// The settings dialog's rules: the working copy, the dependent lists and controls, saving in
// the tool's written form, and the launcher's start of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tool/config.h"
#include "config_tool/languages.h"
#include "support/test_support.h"
#include "tests/config_tool/config_test_support.h"

// The last number is the pixel format: 22 makes up the 32-bit lists and 23 the 16-bit ones. Only
// 1024 x 768 is in both. The lists come out sorted and without repeats, so 1280 x 720 is at
// position 2 and 1280 x 1024 at 3, although the table has them the other way round.
static const std::vector<DisplayMode> kModes = {
    {800, 600, 60, 22},   {1024, 768, 60, 22},  {1024, 768, 75, 22}, {1024, 768, 85, 22},
    {1280, 1024, 60, 22}, {1280, 1024, 75, 22}, {1280, 720, 60, 22}, {1024, 768, 60, 23},
    {640, 480, 60, 23},   {640, 480, 72, 23},   {640, 480, 85, 23},
};

TEST(SettingsDialog, ChoosingAResolutionKeepsTheRatePosition) {
  StartTool(kModes, "resolution=1024x768\nrefreshrate=85\n");
  // Position 0 is the automatic rate, followed by 60, 75 and 85 Hz, so the 85 from the file is
  // entry 3.
  EXPECT_EQ(gWorkingCopy.RefreshIndex, 3);
  OnRefreshRate(2);  // 75 Hz
  EXPECT_EQ(gWorkingCopy.Values.RefreshRate, 75);

  // 1280 x 1024 has 60 and 75 Hz too: position 2 reads 75 Hz there.
  EXPECT_EQ(OnResolution(3), VIEW_RATES);
  EXPECT_EQ(gWorkingCopy.Values.Width, 1280);
  EXPECT_EQ(gWorkingCopy.Values.Height, 1024);
  EXPECT_EQ(RateItems(), " (autodetect)| 60 Hz| 75 Hz");
  EXPECT_EQ(gWorkingCopy.RefreshIndex, 2);
  EXPECT_EQ(gWorkingCopy.Values.RefreshRate, 75);

  // 1280 x 720 has no third entry: the rate that is saved is the one shown, automatic.
  OnResolution(2);
  // This size has only the automatic entry and 60 Hz, positions 0 and 1, so the old position 2
  // falls back to 0.
  EXPECT_EQ(gWorkingCopy.RefreshIndex, 0);
  EXPECT_EQ(gWorkingCopy.Values.RefreshRate, 0);

  // Positions outside the lists change nothing.
  for (int bad : {-1, 99}) {
    // The handlers return which parts of the dialog have to be redrawn; 0 means none, as nothing
    // changed.
    EXPECT_EQ(OnResolution(bad), 0);
    EXPECT_EQ(OnRefreshRate(bad), 0);
    EXPECT_EQ(OnFormat(bad), 0);
    OnLanguage(bad);
  }
  EXPECT_EQ(gWorkingCopy.Values.Width, 1280);
  EXPECT_EQ(gWorkingCopy.LanguageIndex, 0);
}

struct FormatCase {
  const char* File;
  int ExpectedWidth, ExpectedHeight;
  const char* Why;
};

TEST(SettingsDialog, SwitchingTheFormatKeepsTheResolutionWhenItCan) {
  const FormatCase cases[] = {
      {"resolution=1024x768\n", 1024, 768, "the 16-bit list has it"},
      {"resolution=1280x1024\n", 1024, 768, "it falls back to 1024 x 768"},
  };
  for (const FormatCase& c : cases) {
    StartTool(kModes, c.File);
    EXPECT_EQ(FormatItems(), " 16 bit| 32 bit (default)");
    // Position 0 is 16 bit. Resolutions and rates are listed per format, so both lists have to be
    // filled again.
    EXPECT_EQ(OnFormat(0), VIEW_RESOLUTIONS | VIEW_RATES) << c.Why;
    EXPECT_EQ(gWorkingCopy.Values.Format, 23) << c.Why;
    EXPECT_EQ(gWorkingCopy.Values.Width, c.ExpectedWidth) << c.Why;
    EXPECT_EQ(gWorkingCopy.Values.Height, c.ExpectedHeight) << c.Why;
    EXPECT_EQ(ResolutionItems(), " 640x480| 1024x768 (default)") << c.Why;
  }
  // Without 1024 x 768 in the 16-bit list, its first entry.
  StartTool({{1280, 1024, 60, 22}, {640, 480, 60, 23}, {800, 600, 60, 23}}, "resolution=1280x1024\n");
  // The 16-bit list holds 640x480 and 800x600 here, so neither the current size nor the 1024 x 768
  // fallback is found.
  OnFormat(0);
  EXPECT_EQ(gWorkingCopy.Values.Width, 640);
  EXPECT_EQ(FormatPosition(), 0);
  OnFormat(1);
  EXPECT_EQ(gWorkingCopy.Values.Format, 22);
  // The way back follows the same rule: the 32-bit list has neither 640 x 480 nor 1024 x 768, so
  // its first and only entry is taken.
  EXPECT_EQ(gWorkingCopy.Values.Width, 1280);
}

TEST(SettingsDialog, FullScreenEnablesItsControls) {
  StartTool(kModes, "fullscreen=0\n");
  EXPECT_FALSE(FullScreenControlsEnabled());
  // Besides enabling controls, the switch has the rates and formats shown anew, while the two
  // check boxes below only change their own value.
  EXPECT_EQ(OnFullScreen(true), VIEW_RATES | VIEW_FORMATS | VIEW_ENABLED);
  EXPECT_TRUE(FullScreenControlsEnabled());
  EXPECT_EQ(OnVSync(true), 0);
  EXPECT_EQ(OnWideScreen(true), 0);
  EXPECT_TRUE(gWorkingCopy.Values.VSync);

  // Sliders are clamped and labelled with a percent sign.
  const int volumes[][2] = {{50, 50}, {0, 0}, {100, 100}, {-3, 0}, {140, 100}};
  for (const auto& v : volumes) {
    OnMusicVolume(v[0]);
    EXPECT_EQ(gWorkingCopy.Values.MusicVolume, v[1]);
  }
  char text[TOOL_TEXT_SIZE];
  VolumeText(50, text, sizeof text);
  EXPECT_STREQ(text, "50%");

  // Cancel: the next opening starts again from the settings.
  OpenSettingsDialog();
  // Full screen was switched on and the volume last set to 100, but only in the working copy;
  // opening the dialog copies the settings over it.
  EXPECT_FALSE(gWorkingCopy.Values.FullScreen);
  EXPECT_EQ(gWorkingCopy.Values.MusicVolume, 50);
}

TEST(SettingsDialog, SaveWritesTheToolsForm) {
  // The file leaves two things to be settled: the automatic correction becomes 1 on this 16:9
  // desktop, and the language xx is in no list.
  StartTool(kModes, "resolution=1280x1024\nrefreshrate=75\nwidescreencorrection=auto\nlang=xx\n",
            {1920, 1080, 60, 22});
  // StartTool leaves only English in the list, so it is built again with two more languages, and
  // the dialog is opened anew to work with it. Magyar is then at position 2 and is saved by its
  // code, hun.
  ClearLanguages();
  AddLanguage("deu", "Deutsch");
  AddLanguage("hun", "Magyar");
  SortLanguages();
  OpenSettingsDialog();
  OnLanguage(2);
  OnSoundVolume(35);
  std::string path = ScratchDir() + "/orbelune.cfg";
  char message[512] = "";
  ASSERT_TRUE(SaveSettingsDialog(path.c_str(), message, sizeof message));
  EXPECT_EQ(ReadFile(path),
            "// Orbelune - Config v1.02 config file\n\n"
            "resolution=1280x1024\n"
            "fullscreen=1\n"
            "vsync=0\t\t\t\t// Wait for Vertical synchronization. (Only in FullScreen mode.)\n"
            "refreshrate=75\t\t\t// RefreshRate in Hz (auto = autodetect). (Only in FullScreen mode.)\n"
            "format=32\t\t\t// 16 or 32 bit. (Only in FullScreen mode.)\n"
            "widescreencorrection=1\t\t// For 16:9 monitors. (auto = autodetect) (Only in FullScreen mode.)\n"
            "\nmusicvolume=50\t\t\t// 0..100\n"
            "soundvolume=35\t\t\t// 0..100\n"
            "\nlang=hun\n");
  // A successful save also takes the working copy over into the tool's settings.
  EXPECT_EQ(gToolSettings.Values.SoundVolume, 35);

  // Automatic rate, 16 bit, no correction.
  OnRefreshRate(0);
  // The 16-bit list has no 1280 x 1024, so this also changes the resolution, which is why 1024x768
  // is expected in the file below.
  OnFormat(0);
  OnWideScreen(false);
  ASSERT_TRUE(SaveSettingsDialog(path.c_str(), message, sizeof message));
  std::string text = ReadFile(path);
  EXPECT_NE(text.find("\nrefreshrate=auto\t\t// RefreshRate"), std::string::npos) << text;
  EXPECT_NE(text.find("\nformat=16\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\nwidescreencorrection=0\t\t//"), std::string::npos) << text;
  EXPECT_NE(text.find("\nresolution=1024x768\n"), std::string::npos) << text;
}

TEST(SettingsDialog, AFileThatCannotBeWrittenIsReported) {
  StartTool(kModes, "");
  OnMusicVolume(10);
  // The scratch folder exists but the one below it does not, so the file cannot be created there.
  std::string path = ScratchDir() + "/missing-folder/orbelune.cfg";
  char message[512] = "";
  EXPECT_FALSE(SaveSettingsDialog(path.c_str(), message, sizeof message));
  EXPECT_NE(std::string(message).find("could not be saved"), std::string::npos) << message;
  EXPECT_NE(std::string(message).find(path), std::string::npos) << message;
  EXPECT_EQ(gToolSettings.Values.MusicVolume, 50);  // nothing was saved
}

TEST(Launcher, AGameThatCannotBeStartedIsReported) {
  // The test program's folder holds no game program.
  char message[2048] = "";
  EXPECT_FALSE(StartGameProgram(message, sizeof message));
  EXPECT_NE(std::string(message).find("could not be started"), std::string::npos) << message;
  // The message gives the path of the program it tried, followed by a colon.
  EXPECT_NE(std::string(message).find("/orbelune:"), std::string::npos) << message;
}

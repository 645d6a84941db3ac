// The settings file: its keys, its written form in both programs' versions, and reading back.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/log.h"
#include "support/test_support.h"

// Everything one program holds of the file.
struct SettingsState {
  Settings Values = DEFAULT_SETTINGS;
  // The reader puts resolution, refresh rate and format here, not into Values, although the writer
  // takes them from Settings.
  DisplayMode Requested = DEFAULT_DISPLAY_MODE;
  bool RefreshAuto = false;
  // Set once the file gives the correction as a number; "auto" leaves it false.
  bool WscExplicit = false;
};

// Reads the text as a file of the tool's form. The start state shows which values a read leaves
// alone and which it changes.
static SettingsState ReadText(const std::string& text, SettingsState start = SettingsState()) {
  std::string path = ScratchDirNamed("read") + "/orbelune.cfg";
  WriteFile(path, text);
  SettingsState s = start;
  // A marker no file here contains: a read without a lang key must still replace it with "eng".
  snprintf(s.Values.Lang, sizeof s.Values.Lang, "before");
  EXPECT_TRUE(ReadSettingsFile(path.c_str(), SETTINGS_FORM_TOOL, &s.Values, &s.Requested, &s.RefreshAuto,
                               &s.WscExplicit));
  return s;
}

TEST(ReadSettings, KeysAndTheirEdges) {
  SettingsState empty = ReadText("");
  EXPECT_EQ(empty.Requested.Width, 1024);
  EXPECT_EQ(empty.Requested.Format, 22);
  EXPECT_TRUE(empty.Values.FullScreen);
  EXPECT_EQ(empty.Values.MusicVolume, 50);
  EXPECT_STREQ(empty.Values.Lang, "eng");

  // Mixes line ends, blanks, comments, upper case and an unknown key, none of which may disturb
  // the keys around them.
  SettingsState s = ReadText(
      "// comment\r\n"
      "  Resolution = 800 x 600  // trailing comment\r\n"
      "musicvolume=150\r\n"
      "soundvolume=-5\r\n"
      "FULLSCREEN=off\r\n"
      "vsync=On\r\n"
      "format=32bit\r\n"
      "lang=hun\r\n"
      "unknown=1\r\n");
  EXPECT_EQ(s.Requested.Width, 800);
  EXPECT_EQ(s.Requested.Height, 600);
  // Volumes are held to 0..100: 150 becomes 100, and -5 below becomes 0.
  EXPECT_EQ(s.Values.MusicVolume, 100);
  EXPECT_EQ(s.Values.SoundVolume, 0);
  EXPECT_FALSE(s.Values.FullScreen);
  EXPECT_TRUE(s.Values.VSync);
  EXPECT_EQ(s.Requested.Format, 22);
  EXPECT_STREQ(s.Values.Lang, "hun");

  // Words that are not accepted leave the value alone; the last occurrence of a key wins.
  SettingsState start;
  start.RefreshAuto = true;
  // format=16 gives 23 and the unaccepted 24 leaves that standing. A resolution without a height
  // changes the width alone, so 768 remains. An empty volume is no value, so 50 remains.
  s = ReadText(
      "format=16\nformat=24\nfullscreen=maybe\nresolution=1280\n"
      "refreshrate=auto\nrefreshrate=75\nwidescreencorrection=auto\nmusicvolume=\n",
      start);
  EXPECT_EQ(s.Requested.Format, 23);
  EXPECT_TRUE(s.Values.FullScreen);
  EXPECT_EQ(s.Requested.Width, 1280);
  EXPECT_EQ(s.Requested.Height, 768);
  EXPECT_EQ(s.Requested.RefreshRate, 75);
  EXPECT_FALSE(s.RefreshAuto);
  EXPECT_FALSE(s.WscExplicit);
  EXPECT_EQ(s.Values.MusicVolume, 50);

  s = ReadText("refreshrate=60\nrefreshrate=AUTO\nwidescreencorrection=1\n", start);
  // 0 is how an automatic rate is held in the mode.
  EXPECT_EQ(s.Requested.RefreshRate, 0);
  EXPECT_FALSE(s.RefreshAuto);  // a number cleared it; "auto" does not set it back
  EXPECT_TRUE(s.WscExplicit);
  EXPECT_TRUE(s.Values.WideScreenCorrection);

  std::string longLang(300, 'x');
  s = ReadText("lang=" + longLang + "\n");
  // 300 letters are cut to what fits in front of the terminator.
  EXPECT_EQ(strlen(s.Values.Lang), 259u);
}

TEST(ReadSettings, MissingFileKeepsTheDefaultsAndSaysSo) {
  std::string dir = ScratchDir();
  // An empty folder becomes the working directory, so no settings file can be found there.
  ChangeDir cd(dir);
  CapturedLog log;
  gSettings = DEFAULT_SETTINGS;
  // Differs from the default, so "eng" below proves that ReadSettings resets the language even
  // when the file is missing.
  snprintf(gSettings.Lang, sizeof gSettings.Lang, "hun");
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  ReadSettings();
  EXPECT_STREQ(gSettings.Lang, "eng");
  EXPECT_EQ(gRequestedMode.Width, 1024);
  EXPECT_NE(log.Text().find("\n# config f\xE1jl megnyit\xE1sa sikertelen.\n"), std::string::npos)
      << log.Text();
}

// Returns the bytes as written, so that tabs and line ends count in the comparisons.
static std::string Written(int form, const Settings& s, bool refreshAuto, bool wscExplicit) {
  std::string path = ScratchDirNamed("write") + "/orbelune.cfg";
  EXPECT_TRUE(WriteSettingsFile(path.c_str(), form, &s, refreshAuto, wscExplicit));
  return ReadFile(path);
}

TEST(WriteSettings, TheGamesForm) {
  Settings s = DEFAULT_SETTINGS;
  s.FullScreen = false;  // the player switched to a window
  // Must not reach the file: with refreshAuto passed as true, the game writes "auto" in place of
  // 60.
  s.RefreshRate = 60;
  EXPECT_EQ(
      Written(SETTINGS_FORM_GAME, s, true, false),
      "// Orbelune v1.03 config file\n\n"
      "resolution=1024x768\n"
      "fullscreen=0\n"
      "vsync=0\t\t\t\t// Wait for Vertical synchronization. (Only in FullScreen mode.)\n"
      "refreshrate=auto\t\t// RefreshRate in Hz (auto = autodetect). (Only in FullScreen mode.)\n"
      "format=32\t\t\t// 16 or 32 bit. (Only in FullScreen mode.)\n"
      "widescreencorrection=auto\t// For 16:9 monitors. (auto = autodetect) (Only in FullScreen mode.)\n"
      "\nmusicvolume=50\t\t\t// 0..100\n"
      "soundvolume=50\t\t\t// 0..100\n"
      "\nlang=eng\n");
}

TEST(WriteSettings, TheToolsForm) {
  Settings s = DEFAULT_SETTINGS;
  s.Width = 1280;
  s.Height = 1024;
  s.RefreshRate = 75;
  s.Format = 23;
  // The same two flags as in the game's test, but this form ignores them: it writes the rate 75
  // and the correction as 0, where the game writes "auto" for both. Format 23 is written as 16,
  // and 22 as 32.
  EXPECT_EQ(Written(SETTINGS_FORM_TOOL, s, true, false),
            "// Orbelune - Config v1.02 config file\n\n"
            "resolution=1280x1024\n"
            "fullscreen=1\n"
            "vsync=0\t\t\t\t// Wait for Vertical synchronization. (Only in FullScreen mode.)\n"
            "refreshrate=75\t\t\t// RefreshRate in Hz (auto = autodetect). (Only in FullScreen mode.)\n"
            "format=16\t\t\t// 16 or 32 bit. (Only in FullScreen mode.)\n"
            "widescreencorrection=0\t\t// For 16:9 monitors. (auto = autodetect) (Only in FullScreen mode.)\n"
            "\nmusicvolume=50\t\t\t// 0..100\n"
            "soundvolume=50\t\t\t// 0..100\n"
            "\nlang=eng\n");
}

TEST(WriteSettings, ReadBackGivesTheSameValues) {
  Settings s = DEFAULT_SETTINGS;
  s.Width = 1680;
  s.Height = 1050;
  s.RefreshRate = 60;
  s.Format = 23;
  s.FullScreen = false;
  s.VSync = true;
  s.WideScreenCorrection = true;
  // The two volumes differ from each other and from the default 50, so swapped or lost keys would
  // show.
  s.MusicVolume = 7;
  s.SoundVolume = 93;
  snprintf(s.Lang, sizeof s.Lang, "hun");
  for (int form : {SETTINGS_FORM_GAME, SETTINGS_FORM_TOOL}) {
    // refreshAuto is false and wscExplicit true, because otherwise the game's form would write
    // "auto" and the numbers could not come back.
    SettingsState back = ReadText(Written(form, s, false, true));
    EXPECT_EQ(back.Requested.Width, s.Width);
    EXPECT_EQ(back.Requested.Height, s.Height);
    EXPECT_EQ(back.Requested.RefreshRate, s.RefreshRate);
    EXPECT_EQ(back.Requested.Format, s.Format);
    EXPECT_EQ(back.Values.FullScreen, s.FullScreen);
    EXPECT_EQ(back.Values.VSync, s.VSync);
    EXPECT_EQ(back.Values.WideScreenCorrection, s.WideScreenCorrection);
    EXPECT_TRUE(back.WscExplicit);
    EXPECT_EQ(back.Values.MusicVolume, s.MusicVolume);
    EXPECT_EQ(back.Values.SoundVolume, s.SoundVolume);
    EXPECT_STREQ(back.Values.Lang, s.Lang);
  }
  // An automatic correction stays automatic through the game, not through the tool.
  SettingsState autoWsc = ReadText(Written(SETTINGS_FORM_GAME, s, false, false));
  EXPECT_FALSE(autoWsc.WscExplicit);
  autoWsc = ReadText(Written(SETTINGS_FORM_TOOL, s, false, false));
  EXPECT_TRUE(autoWsc.WscExplicit);
}

TEST(WriteSettings, AnUncreatableFileIsNotAnError) {
  Settings s = DEFAULT_SETTINGS;
  // Opening a file for writing does not make the folders above it, so this fails on any system.
  // The caller learns of it only through the false returned.
  std::string path = ScratchDir() + "/no/such/folder/orbelune.cfg";
  EXPECT_FALSE(WriteSettingsFile(path.c_str(), SETTINGS_FORM_GAME, &s, false, false));
}

// --windowed and --fullscreen hold for one run: the file keeps its value, unless the player
// switches the mode while playing, which is written as always.
TEST(WriteSettings, TheCommandLinesModeHoldsForOneRun) {
  const struct {
    const char* What;
    const char* File;
    // 0 for a window, 1 for full screen, or FULLSCREEN_FROM_FILE when the command line says
    // nothing.
    int ThisRun;
    bool Switched;  // the player switched the mode once while playing
    // RunsFull is the mode right after reading; WritesFull is what the file holds at the end. In
    // the first row the file says 1 and the option 0: the game runs in a window, yet 1 is written
    // back.
    bool RunsFull, WritesFull;
  } cases[] = {
      {"--windowed over full screen", "fullscreen=1\n", 0, false, false, true},
      {"--fullscreen over a window", "fullscreen=0\n", 1, false, true, false},
      {"--windowed, then switched to full screen", "fullscreen=0\n", 0, true, false, true},
      {"--fullscreen, then switched to a window", "fullscreen=1\n", 1, true, true, false},
      {"--fullscreen and no file", nullptr, 1, false, true, true},
      {"no option, switched", "fullscreen=1\n", FULLSCREEN_FROM_FILE, true, true, false},
  };
  const std::string dir = ScratchDir();
  // ReadSettings and WriteSettings find the file through the working directory, as the config
  // folder is empty in the tests.
  ChangeDir cd(dir);
  for (const auto& c : cases) {
    // Without this, the row that has no file would read the one written by the row before.
    remove("orbelune.cfg");
    if (c.File) WriteFile(dir + "/orbelune.cfg", c.File);
    gSettings = DEFAULT_SETTINGS;
    // Has to come before ReadSettings, which applies it over the file's value.
    SetFullScreenForThisRun(c.ThisRun);
    ReadSettings();
    EXPECT_EQ(gSettings.FullScreen, c.RunsFull) << c.What;
    // Stands for the player's switch. WriteSettings has to notice that the mode no longer equals
    // the one forced for this run, and then writes the new mode.
    if (c.Switched) gSettings.FullScreen = !gSettings.FullScreen;
    WriteSettings();
    // Read into a fresh state and through a copy in another folder, so neither gSettings nor the
    // file under test is touched.
    SettingsState back = ReadText(ReadFile(dir + "/orbelune.cfg"));
    EXPECT_EQ(back.Values.FullScreen, c.WritesFull) << c.What;
  }
  // Both are global: a mode left forced would override the file in later tests that call
  // ReadSettings.
  SetFullScreenForThisRun(FULLSCREEN_FROM_FILE);
  gSettings = DEFAULT_SETTINGS;
}

/*
 * Checks how the new-game choices travel between the globals and the 12-byte profile.dat. The
 * tests write chosen bytes and compare the globals after LoadProfile, or set the globals and
 * compare the file after SaveProfile. SetPresets has to run before a load, since preset map sizes
 * are taken from gParam. A ProfileFolder has to be alive during loading and saving, because it
 * points gUserFolder at the scratch folder.
 */
#include "save/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/log.h"
#include "data/parameters.h"
#include "newgame/newgame.h"
#include "support/test_support.h"
#include "world/world.h"

namespace fs = std::filesystem;

// Presets as a parameter file would give them; the built-in ones are all 0.
static void SetPresets() {
  // Runs first, because it would otherwise overwrite the sizes copied in below.
  SetDefaultParameters();
  const int16_t sizes[3][2] = {{12, 10}, {16, 14}, {24, 20}};
  memcpy(gParam.mapsize, sizes, sizeof sizes);
}

// The profile's 12 bytes from its seven values, little-endian.
static std::string ProfileBytes(int16_t size, int16_t width, int16_t height, int16_t density, int16_t percent,
                                uint8_t randomOrder, uint8_t tips) {
  std::string b;
  for (int16_t v : {size, width, height, density, percent}) {
    // Low byte first: 281 (0x0119) becomes 19 01 and -1 becomes FF FF. Five such values and the
    // two option bytes make 12.
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
  }
  b += char(randomOrder);
  b += char(tips);
  return b;
}

// Redirects the global user folder for its own lifetime, so it must be declared before the profile
// is loaded or saved. The destructor empties the setting for the next test.
struct ProfileFolder {
  ProfileFolder() {
    std::string dir = ScratchDir() + "/";
    snprintf(gUserFolder, sizeof gUserFolder, "%s", dir.c_str());
    Path = dir + "profile.dat";
  }
  ~ProfileFolder() { gUserFolder[0] = '\0'; }
  std::string Path;
};

TEST(Profile, StoredChoicesAreClampedOrReplacedByTheirPresets) {
  SetPresets();
  struct Case {
    const char* What;
    std::string File;
    // The expected values. Size choices 0 to 2 take width and height from the presets; others
    // become 3 and keep the stored numbers within 8 to 32, so 50 by 3 turns into 32 by 8. Density
    // choices 0 to 2 give 25, 50 and 75 percent; others become 3 and keep the stored percentage
    // within 10 to 90.
    int16_t Size, Width, Height, Density, Percent;
  } cases[] = {
      {"small preset ignores a stored width", ProfileBytes(0, 20, 20, 1, 5, 0, 1), 0, 12, 10, 1, 50},
      {"custom width 50 and height 3", ProfileBytes(3, 50, 3, 3, 40, 0, 1), 3, 32, 8, 3, 40},
      {"custom density below pdpmin", ProfileBytes(2, 9, 9, 3, 2, 0, 1), 2, 24, 20, 3, 10},
      {"custom density above pdpmax", ProfileBytes(3, 20, 21, 3, 300, 0, 1), 3, 20, 21, 3, 90},
      {"map size choice 9 is custom", ProfileBytes(9, 17, 30, 0, 0, 0, 1), 3, 17, 30, 0, 25},
      {"negative choices are custom", ProfileBytes(-1, 8, 32, -4, 75, 0, 1), 3, 8, 32, 3, 75},
      {"dense preset", ProfileBytes(1, 0, 0, 2, 0, 0, 1), 1, 16, 14, 2, 75},
  };
  for (const Case& c : cases) {
    ProfileFolder folder;
    WriteFile(folder.Path, c.File);
    LoadProfile();
    EXPECT_EQ(gMapSize, c.Size) << c.What;
    EXPECT_EQ(gMapWidth, c.Width) << c.What;
    EXPECT_EQ(gMapHeight, c.Height) << c.What;
    EXPECT_EQ(gDensity, c.Density) << c.What;
    EXPECT_EQ(gDensityPercent, c.Percent) << c.What;
  }
}

TEST(Profile, MissingOrShortFilesKeepTheDefaults) {
  SetPresets();
  ProfileFolder folder;
  // These three differ from the defaults, so the checks show that loading resets them even when
  // there is no file.
  gRandomOrder = 1;
  gShowTipOfTheDay = 0;
  gMapSize = 2;
  LoadProfile();  // no file
  EXPECT_EQ(gMapSize, 1);
  EXPECT_EQ(gMapWidth, 16);
  EXPECT_EQ(gMapHeight, 14);
  EXPECT_EQ(gDensity, 1);
  EXPECT_EQ(gDensityPercent, 50);
  EXPECT_EQ(gRandomOrder, 0);
  EXPECT_EQ(gShowTipOfTheDay, 1);

  // Seven bytes: the map size choice and its width and height, then half of the density choice.
  std::string full = ProfileBytes(3, 30, 9, 0, 0, 1, 0);
  WriteFile(folder.Path, full.substr(0, 7));
  LoadProfile();
  EXPECT_EQ(gMapSize, 3);
  EXPECT_EQ(gMapWidth, 30);
  EXPECT_EQ(gMapHeight, 9);
  // The half that was read is 0, which differs from the default 1, so a half-read value taken over
  // would be noticed.
  EXPECT_EQ(gDensity, 1);
  EXPECT_EQ(gDensityPercent, 50);
  EXPECT_EQ(gRandomOrder, 0);
  EXPECT_EQ(gShowTipOfTheDay, 1);

  // Eleven bytes: everything but the tip option. The option bytes are taken as they stand.
  full[10] = char(7);
  WriteFile(folder.Path, full.substr(0, 11));
  LoadProfile();
  EXPECT_EQ(gDensity, 0);
  EXPECT_EQ(gDensityPercent, 25);
  EXPECT_EQ(gRandomOrder, 7);
  EXPECT_EQ(gShowTipOfTheDay, 1);

  WriteFile(folder.Path, "");
  LoadProfile();
  // The previous load left size 3 and random order 7, so both have to be put back by this one.
  EXPECT_EQ(gMapSize, 1);
  EXPECT_EQ(gRandomOrder, 0);
}

TEST(Profile, SavedProfileIsTwelveBytesAndReadsBack) {
  SetPresets();
  ProfileFolder folder;
  gMapSize = 3;
  gMapWidth = 0x0119;  // 281: written as it stands, clamped only when read
  gMapHeight = 11;
  gDensity = 3;
  gDensityPercent = 33;
  gRandomOrder = 1;
  gShowTipOfTheDay = 0;
  SaveProfile();
  EXPECT_EQ(ReadFile(folder.Path), ProfileBytes(3, 0x0119, 11, 3, 33, 1, 0));
  // The temporary name must be gone once the profile is saved.
  EXPECT_FALSE(fs::exists(folder.Path + ".tmp"));

  // Changed in between, so that the values checked below can only come from the file.
  gMapWidth = 16;
  gRandomOrder = 0;
  LoadProfile();
  EXPECT_EQ(gMapWidth, 32);
  EXPECT_EQ(gMapHeight, 11);
  EXPECT_EQ(gDensityPercent, 33);
  EXPECT_EQ(gRandomOrder, 1);
  EXPECT_EQ(gShowTipOfTheDay, 0);
}

TEST(Profile, AProfileThatCannotBeWrittenLeavesTheOldOne) {
  SetPresets();
  CapturedLog log;  // first: it takes the user folder for its own file
  // Declared after the log, so it is also destroyed before it.
  ProfileFolder folder;
  WriteFile(folder.Path, ProfileBytes(0, 0, 0, 0, 0, 0, 1));
  // A folder with something inside occupies the temporary name, so no file can be created there.
  fs::create_directories(folder.Path + ".tmp/inside");
  // Differs from the stored choice 0, so a profile written in spite of the obstacle would change
  // the file.
  gMapSize = 2;
  SaveProfile();
  EXPECT_EQ(ReadFile(folder.Path), ProfileBytes(0, 0, 0, 0, 0, 0, 1));
  EXPECT_NE(log.Text().find("* "), std::string::npos);
}

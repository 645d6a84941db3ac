// Where the game's files lie: a game beside its archive keeps to the working directory; an
// installed one reads PREFIX/share/orbelune and writes into the XDG folders.
#include "app/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "app/log.h"
#include "app/settings.h"
#include "data/filestream.h"
#include "support/test_support.h"

// The rows drive ChooseFolders with made-up facts, so neither the real environment nor the disk
// decides the outcome. Each row gives the program's own folder, whether the archive lies beside
// it, the home folder, then the XDG config and data folders.
TEST(ChooseFolders, FromTheProgramsPlaceAndTheEnvironment) {
  // 306 characters with "/home/", too long for a prefix: the last row expects empty strings, not a
  // path cut short. It is declared outside the table because that row keeps its c_str() pointer.
  const std::string longHome = "/home/" + std::string(300, 'a');
  const struct {
    const char* What;
    FolderFacts Facts;
    bool Installed;
    // Expected prefixes. They end in a slash so that a file name can be appended directly; an
    // empty one means the working directory.
    const char *Data, *Config, *User;
  } cases[] = {
      {"beside its archive",
       {"/home/ann/orbelune", true, "/home/ann", "/x/cfg", "/x/data"},
       false,
       "",
       "",
       ""},
      {"own file unknown", {nullptr, false, "/home/ann", nullptr, nullptr}, false, "", "", ""},
      {"installed, XDG unset",
       {"/opt/orbelune/bin", false, "/home/ann", nullptr, nullptr},
       true,
       "/opt/orbelune/share/orbelune/",
       "/home/ann/.config/orbelune/",
       "/home/ann/.local/share/orbelune/"},
      {"installed, XDG set",
       {"/usr/games", false, "/home/ann", "/srv/ann/cfg", "/srv/ann/data"},
       true,
       "/usr/share/orbelune/",
       "/srv/ann/cfg/orbelune/",
       "/srv/ann/data/orbelune/"},
      {"relative or empty XDG folders do not count",
       {"/usr/bin", false, "/home/ann", "cfg", ""},
       true,
       "/usr/share/orbelune/",
       "/home/ann/.config/orbelune/",
       "/home/ann/.local/share/orbelune/"},
      {"no home folder",
       {"/usr/bin", false, "", nullptr, "/srv/data"},
       true,
       "/usr/share/orbelune/",
       "",
       "/srv/data/orbelune/"},
      {"a program in the root folder",
       {"/", false, "/root", nullptr, nullptr},
       true,
       "/share/orbelune/",
       "/root/.config/orbelune/",
       "/root/.local/share/orbelune/"},
      {"a home folder too long for a prefix",
       {"/usr/bin", false, longHome.c_str(), nullptr, nullptr},
       true,
       "/usr/share/orbelune/",
       "",
       ""},
  };
  for (const auto& c : cases) {
    GameFolders f;
    ChooseFolders(&c.Facts, &f);
    EXPECT_EQ(f.Installed, c.Installed) << c.What;
    EXPECT_STREQ(f.Data, c.Data) << c.What;
    EXPECT_STREQ(f.Config, c.Config) << c.What;
    EXPECT_STREQ(f.User, c.User) << c.What;
  }
}

// Puts the folders and the environment back as the other tests expect them.
struct UserFolders : testing::Test {
  // The index in this list is also the index into Saved and Was.
  const char* const Variables[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  std::string Saved[3];
  // Tells an unset variable from one set to an empty string, since both leave "" in Saved and
  // TearDown has to treat them differently.
  bool Was[3] = {};
  void SetUp() override {
    for (int i = 0; i < 3; i++) {
      const char* v = getenv(Variables[i]);
      Was[i] = v != nullptr;
      // Copied, because a later setenv may overwrite or move the text getenv points to.
      Saved[i] = v ? v : "";
    }
  }
  void TearDown() override {
    // Empty prefixes stand for the working directory. Both calls are needed, in this order: the
    // first hands over the choice, the second settles the user's folders from it.
    GameFolders none{};
    UseGameFolders(&none);
    PrepareUserFolders();
    for (int i = 0; i < 3; i++) {
      if (Was[i])
        setenv(Variables[i], Saved[i].c_str(), 1);
      else
        unsetenv(Variables[i]);
    }
  }
};

static bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST_F(UserFolders, MissingFoldersAreMadeAndOneThatCannotBeLeavesTheWorkingDirectory) {
  const std::string dir = ScratchDir();
  // A path through a plain file cannot become a folder whatever rights the test runs with, so this
  // also fails for root.
  WriteFile(dir + "/blocked", "a file where a folder should be");
  GameFolders chosen{true, "/opt/orbelune/share/orbelune/", "", ""};
  // Three levels are missing here (home, .config, orbelune), so making only the last one would not
  // do.
  snprintf(chosen.Config, sizeof chosen.Config, "%s/home/.config/orbelune/", dir.c_str());
  snprintf(chosen.User, sizeof chosen.User, "%s/blocked/orbelune/", dir.c_str());
  UseGameFolders(&chosen);
  PrepareUserFolders();
  EXPECT_STREQ(gDataFolder, "/opt/orbelune/share/orbelune/");
  EXPECT_STREQ(gConfigFolder, chosen.Config);
  EXPECT_TRUE(IsFolder(dir + "/home/.config/orbelune"));
  struct stat st;
  ASSERT_EQ(stat((dir + "/home").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0700u);  // made for the user alone
  EXPECT_STREQ(gUserFolder, "");

  GameFolders none{};
  UseGameFolders(&none);
  PrepareUserFolders();  // the tests' state: everything in the working directory
  EXPECT_STREQ(gDataFolder, "");
  EXPECT_STREQ(gConfigFolder, "");
  EXPECT_STREQ(gUserFolder, "");
}

// The test program lies beside no archive, so it counts as installed: with HOME and the XDG
// folders in the scratch folder, the folders come from there.
TEST_F(UserFolders, TheProgramsOwnPlaceAndEnvironment) {
  const std::string dir = ScratchDir();
  setenv("HOME", (dir + "/ann").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  // Left unset so that the config folder has to come from HOME, while the data folder comes from
  // its own variable.
  unsetenv("XDG_CONFIG_HOME");
  // Reads the environment, so it has to follow the changes above.
  ChooseGameFolders();
  PrepareUserFolders();
  EXPECT_EQ(std::string(gConfigFolder), dir + "/ann/.config/orbelune/");
  EXPECT_EQ(std::string(gUserFolder), dir + "/data/orbelune/");
  std::string data = gDataFolder;
  // Stops the test here if the text is too short; otherwise the unsigned subtraction below would
  // wrap around. What precedes the ending depends on where the test program was built, so only the
  // ending is compared.
  ASSERT_GT(data.size(), strlen("/share/orbelune/"));
  EXPECT_EQ(data.substr(data.size() - strlen("/share/orbelune/")), "/share/orbelune/");
  // 16 more than the longest folder: "orbelune.cfg" takes 12 characters and its terminator one.
  char path[USER_FOLDER_SIZE + 16];
  SettingsFilePath(path, sizeof path);
  EXPECT_EQ(std::string(path), dir + "/ann/.config/orbelune/orbelune.cfg");
}

#include "gfx/screenshot.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "support/test_support.h"

// Pictures taken one after the other, within a second or not, get names of their own: a name
// already taken gets the next number before its extension, so no older picture is overwritten.
TEST(Screenshot, NamesByDateAndTimeAndNeverReuseAName) {
  const std::string folder = ScratchDir() + "/";
  const std::regex pattern(R"(screenshot_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(_[2-5])?\.png)");
  std::set<std::string> taken;
  for (int i = 0; i < 5; i++) {
    char path[512];
    ASSERT_TRUE(NewScreenshotPath(folder.c_str(), path, sizeof path));
    std::string name = std::string(path).substr(folder.size());
    EXPECT_TRUE(std::regex_match(name, pattern)) << name;
    EXPECT_TRUE(taken.insert(name).second) << name << " again";
    WriteFile(path, "picture " + std::to_string(i));
  }
  int i = 0;
  for (const std::string& name : taken) EXPECT_EQ(ReadFile(folder + name).substr(0, 8), "picture ") << i++;
}

TEST(Screenshot, APathTooLongForItsBufferIsRefused) {
  char small[16];
  EXPECT_FALSE(NewScreenshotPath("/tmp/", small, sizeof small));
}

#include "gfx/screenshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "support/test_support.h"

// A new picture never takes the name of an older one: pictures of the same second are numbered.
TEST(Screenshot, NamesByDateAndTimeAndNeverReuseAName) {
  std::string folder = ScratchDir() + "/";
  char first[512], second[512], third[512];
  ASSERT_TRUE(NewScreenshotPath(folder.c_str(), first, sizeof first));
  std::string name = std::string(first).substr(folder.size());
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(screenshot_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
      << name;

  WriteFile(first, "older picture");
  ASSERT_TRUE(NewScreenshotPath(folder.c_str(), second, sizeof second));
  std::string stem(first, strlen(first) - 4);
  if (std::string(second) != first && std::string(second).find(stem) == 0) {
    EXPECT_EQ(std::string(second), stem + "_2.png");
    WriteFile(second, "older picture");
    ASSERT_TRUE(NewScreenshotPath(folder.c_str(), third, sizeof third));
    if (std::string(third).find(stem) == 0) EXPECT_EQ(std::string(third), stem + "_3.png");
  }
  EXPECT_NE(std::string(second), std::string(first));  // a new second gives a new name anyway
  EXPECT_EQ(ReadFile(first), "older picture");
}

TEST(Screenshot, APathTooLongForItsBufferIsRefused) {
  char small[16];
  EXPECT_FALSE(NewScreenshotPath("/tmp/", small, sizeof small));
}

// The game's display on SDL's offscreen driver with the game folder's data, started as the
// program starts it: a scratch folder with the archive linked in as the working directory,
// the fake platform over the real drawing, the rule parameters and the English texts, the
// file table and the fonts' sprites, the display mode and the device objects.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

struct ShippedDisplayTest : testing::Test {
  void SetUp() override;
  void TearDown() override;  // the display, the images and the archive index go again

  std::string Dir;  // the working folder
  ChangeDir* Cwd = nullptr;
  CapturedLog* Log = nullptr;
};

// The game's shipped data in tests: single text files read from their UTF-8 sources and
// converted as the build converts them, and a fixture that loads the whole data set of the
// game folder through the headless driver and puts the defaults back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "data/filestream.h"

void ReadShippedText(const char* name, void (*read)(FileStream*));  // assets/text/<name>

class ShippedGameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

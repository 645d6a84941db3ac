/*
 * Loads the shipped texts and game data for tests, one text at a time through a reader callback or
 * as a whole set through the headless fixture.
 */
#include "support/shipped_data.h"

#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/language.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "support/test_support.h"

void ReadShippedText(const char* name, void (*read)(FileStream*)) {
  std::string utf8 = ReadFile(std::string(ORBELUNE_SOURCE_DIR) + "/assets/text/" + name);
  ASSERT_FALSE(utf8.empty()) << name;
  std::vector<char> bytes(utf8.size() + 1);
  ConvertResult r = Utf8ToCp1250(utf8.c_str(), bytes.data(), bytes.size());
  // The stream below only points into this string, so it must stay alive until read returns.
  const std::string text(bytes.data(), size_t(r.Length));
  FileStream fs = StreamOver(text, name);
  read(&fs);
}

void ShippedGameTest::SetUp() {
  ChangeDir data(ORBELUNE_GAME_DIR);
  LoadHeadlessData();
}

void ShippedGameTest::TearDown() {
  DetachHeadless();
  ResetLanguage();
  SetDefaultParameters();
}

/*
 * Captures what the log writes and checks its exact bytes, the error count and its behaviour once
 * closed. CapturedLog holds the output while the test writes, and the text is then compared whole
 * or searched.
 */
#include "app/log.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/test_support.h"

// Compares text with a pattern in which every '#' stands for one digit.
static bool MatchesWithDigits(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); i++) {
    // The cast matters: Windows-1250 letters are negative where char is signed, and isdigit must
    // not be given those.
    bool ok = pattern[i] == '#' ? isdigit(uint8_t(text[i])) != 0 : text[i] == pattern[i];
    if (!ok) return false;
  }
  return true;
}

TEST(Log, HeaderAndFooterAreTheExactBytes) {
  std::string text;
  {
    CapturedLog log;
    WriteLog("100% sure: %s %d\n", false);
    WriteLog("stamped\n", true);
    // Writes the footer, so the text is taken only afterwards.
    CloseLog();
    text = log.Text();
  }
  // The Hungarian texts are Windows-1250 bytes.
  const std::string want =
      "<-- Napl\xF3z\xE1s kezdete: [####.##.##. ##:##:##] -->\n\n"
      " Program neve: [Orbelune v1.03]\n"
      " Program verzi\xF3sz\xE1ma: 1.03\n"
      " VORNEX verzi\xF3sz\xE1ma: 1.00\n"
      "100% sure: %s %d\n[##:##:##] stamped\n"
      "\n<-- Napl\xF3z\xE1s v\xE9ge: [####.##.##. ##:##:##] -->";
  EXPECT_TRUE(MatchesWithDigits(text, want)) << text;
}

TEST(Log, ErrorLinesAreCounted) {
  CapturedLog log;
  WriteLog("*** Error: Update_Move() #1: x\n", true);
  WriteLog("* Warning: y\n", true);
  // Counted like the line from WriteLog; the warning between them is not, which makes two.
  WriteLogF(true, "*** Error: %s() #%d\n", "Other", 2);
  EXPECT_EQ(gLogErrorCount, 2);
}

TEST(Log, WritesAfterCloseAreDropped) {
  CapturedLog log;
  CloseLog();
  WriteLog("late\n", false);
  EXPECT_EQ(log.Text().find("late"), std::string::npos);
  EXPECT_FALSE(IsLogOpen());
}

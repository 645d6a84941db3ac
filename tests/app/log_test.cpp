#include <gtest/gtest.h>

#include <regex>

#include "app/log.h"
#include "support/test_support.h"

TEST(Log, HeaderAndFooterAreTheExactBytes) {
  std::string text;
  {
    CapturedLog log;
    WriteLog("100% sure: %s %d\n", false);
    WriteLog("stamped\n", true);
    CloseLog();
    text = log.Text();
  }
  // The Hungarian texts are Windows-1250 bytes.
  const std::string header =
      "<-- Napl\xF3z\xE1s kezdete: \\[\\d{4}\\.\\d{2}\\.\\d{2}\\. \\d{2}:\\d{2}:\\d{2}\\] -->\n\n"
      " Program neve: \\[Orbelune v1\\.03\\]\n"
      " Program verzi\xF3sz\xE1ma: 1\\.03\n"
      " VORNEX verzi\xF3sz\xE1ma: 1\\.00\n";
  const std::string body = "100% sure: %s %d\n\\[\\d{2}:\\d{2}:\\d{2}\\] stamped\n";
  const std::string footer =
      "\n<-- Napl\xF3z\xE1s v\xE9ge: \\[\\d{4}\\.\\d{2}\\.\\d{2}\\. \\d{2}:\\d{2}:\\d{2}\\] -->";
  EXPECT_TRUE(std::regex_match(text, std::regex(header + body + footer))) << text;
}

TEST(Log, ErrorLinesAreCounted) {
  CapturedLog log;
  WriteLog("*** Error: Update_Move() #1: x\n", true);
  WriteLog("* Warning: y\n", true);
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

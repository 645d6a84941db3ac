#include "rules/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

static std::vector<std::string> Lines(const TextLog& log) {
  std::vector<std::string> out;
  for (int i = 0; i < log.NrLines; i++) out.push_back(MessageLine(&log, i));
  return out;
}

// One pixel per character keeps the expected wrap easy to read.
static int OnePixel(const char*, int length) { return length; }

TEST(AddMessage, WrapsAtSpacesAndBars) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    int width;
    V want;
  } cases[] = {
      {"aaa bbb ccc |", 7, V{"aaa bbb", "ccc ", ""}},
      {"aaa bbb ccc", 7, V{"aaa bbb ccc"}},  // the last word is not measured: it may run over
      {"one|two", 20, V{"one", "two"}},
      {"ends with bar |", 40, V{"ends with bar ", ""}},
      {"x longlongword y", 5, V{"x", "longlongword", "y"}},  // a long word gets its own line
  };
  SetMessageWidthFunction(OnePixel);
  static TextLog log;
  for (const Case& c : cases) {
    ResetMessageLog(&log, 3, c.width);
    AddMessage(&log, c.text);
    EXPECT_EQ(Lines(log), c.want) << c.text;
  }
  SetMessageWidthFunction(nullptr);
}

TEST(AddMessage, FollowsTheLastLinesAndNeverOverflows) {
  static TextLog log;
  ResetMessageLog(&log, 2, 1000);
  AddMessage(&log, "a|b|c");
  EXPECT_EQ(log.NrLines, 3);
  EXPECT_EQ(log.TargetFirst, 1);

  // Long texts fill the byte buffer; many short lines fill the line table. Either way the log
  // starts over and keeps working.
  std::string big(4000, 'x');
  for (int i = 0; i < 200; i++) AddMessage(&log, big.c_str());
  EXPECT_LT(log.LineStart[log.NrLines], MESSAGE_TEXT_SIZE);
  std::string bars(4000, '|');
  for (int i = 0; i < 5; i++) AddMessage(&log, bars.c_str());
  EXPECT_LE(log.NrLines, MESSAGE_LINES);
  EXPECT_EQ(log.WrapWidth, PLAYER_LOG_WIDTH);
  EXPECT_EQ(log.VisibleLines, PLAYER_LOG_VISIBLE_LINES);
}

// A turn's events stand under one header; the next turn's first event gets a new one.
TEST(AddPlayerMessage, OneHeaderForTheEventsOfATurn) {
  TextLog& log = gPlayer[0].MessageLog;
  ResetMessageLog(&log, PLAYER_LOG_VISIBLE_LINES, 1000);
  gTurnNr = 4;
  AddPlayerMessage(0, "first |");
  AddPlayerMessage(0, "second |");
  gTurnNr = 5;
  AddPlayerMessage(0, "third |");
  const std::string header5 = MessageLine(&log, 0), header6 = MessageLine(&log, 5);
  EXPECT_EQ(Lines(log),
            (std::vector<std::string>{header5, "first ", "", "second ", "", header6, "third ", ""}));
  EXPECT_NE(header5, header6);
  EXPECT_EQ(header5.substr(0, 2), "$2");
  gTurnNr = 0;
  ResetMessageLog(&log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
}

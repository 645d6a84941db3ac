// What the game screen's picture counts and how its message log moves: the free-slot signs, the
// research bars, a long word in the log, and the log's smooth scroll to its newest lines.
#include <gtest/gtest.h>

#include <string>

#include "data/parameters.h"
#include "rules/messages.h"
#include "screens/game/game_screen.h"
#include "support/world_fixture.h"
#include "world/world.h"

namespace {

// The log window's position in pixels from its top line.
int LogPosition(const TextLog& log) { return log.FirstShown * MESSAGE_LINE_PIXELS + log.ScrollOffset; }

TEST(GameScreenDraw, FreeSlotSignsCountTheEmptyUsableSlots) {
  struct Case {
    const char* what;
    int size;       // large planets have four slots, small ones two
    int owner;      // player 0 is in turn
    int buildings;  // slots filled from the first
    int want;
  };
  const Case cases[] = {
      {"two slots, one building", SIZE_SMALL, 0, 1, 1}, {"two slots, both built", SIZE_SMALL, 0, 2, 0},
      {"four slots, none built", SIZE_LARGE, 0, 0, 4},  {"another player's planet", SIZE_SMALL, 1, 0, 0},
      {"an unoccupied planet", SIZE_SMALL, -1, 0, 0},
  };
  for (const Case& c : cases) {
    MakeTestMap(8, 8);
    SetupTestPlayers(2);
    int16_t cell = CellAt(3, 3);
    int16_t planet = PutPlanet(cell, PLANET_DESERT, c.size, c.owner, 300);
    ASSERT_GE(planet, 0) << c.what;
    for (int k = 0; k < c.buildings; k++) gPlanet[planet].Building[k] = BUILDING_FACTORY;
    EXPECT_EQ(FreeSlotSigns(cell), c.want) << c.what;
  }
}

TEST(GameScreenDraw, AStationWithoutModuleHasOneSign) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t bare = CellAt(2, 2), built = CellAt(2, 4), foreign = CellAt(4, 2);
  ASSERT_GE(PutStation(bare, 0), 0);
  ASSERT_GE(PutStation(built, 0, MODULE_LOGISTICS, true), 0);
  ASSERT_GE(PutStation(foreign, 1), 0);
  EXPECT_EQ(FreeSlotSigns(bare), 1);
  EXPECT_EQ(FreeSlotSigns(built), 0);
  EXPECT_EQ(FreeSlotSigns(foreign), 0);
  EXPECT_EQ(FreeSlotSigns(CellAt(5, 5)), 0);  // nothing there
}

TEST(GameScreenDraw, ResearchBarIsFullAtTheTopLevel) {
  MakeTestMap(8, 8);
  SetupTestPlayers(1);
  const int field = RES_WARFARE;
  const int32_t* at = gParam.reslvl[field];
  struct Case {
    int level;
    int32_t points;
    int want;
  };
  const Case cases[] = {
      {3, at[3], 0},
      {3, at[3] + (at[4] - at[3]) / 2, 50},
      {9, at[10] - 1, (at[10] - 1 - at[9]) * 100 / (at[10] - at[9])},
      {10, at[10], 100},
      {10, at[10] + 5000, 100},  // points beyond the last threshold
  };
  for (const Case& c : cases) {
    gPlayer[0].ResLevel[field] = uint8_t(c.level);
    gPlayer[0].ResPoints[field] = c.points;
    EXPECT_EQ(ResearchBarPercent(0, field), c.want) << "level " << c.level << ", points " << c.points;
  }
}

TEST(GameScreenDraw, ALogLineWithoutSpacesIsNeverBroken) {
  static TextLog log;
  ResetMessageLog(&log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  std::string word(40, 'W');  // 240 pixels at the stand-in width of 6 per character
  AddMessage(&log, word.c_str());
  ASSERT_EQ(log.NrLines, 1);
  EXPECT_EQ(MessageLine(&log, 0), word);
  AddMessage(&log, ("a " + word + " b").c_str());
  EXPECT_EQ(log.NrLines, 4);
  EXPECT_EQ(MessageLine(&log, 2), word);
}

// From the top of the log the window moves one pixel a step until the newest line is the last
// one on show, and then stands still; a line added on the way makes it go on from where it is.
TEST(GameScreenDraw, LogScrollsAPixelAStepToTheNewestLinesAndStops) {
  MakeTestMap(8, 8);
  SetupTestPlayers(1);
  TextLog& log = gPlayer[0].MessageLog;
  ResetMessageLog(&log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  for (int i = 0; i < 35; i++) AddMessage(&log, "line");
  ASSERT_EQ(log.TargetFirst, 35 - PLAYER_LOG_VISIBLE_LINES);
  int position = LogPosition(log);
  ASSERT_EQ(position, 0);
  for (int step = 0; step < 20; step++) {
    AdvanceMessageLog(0);
    ASSERT_EQ(LogPosition(log), ++position) << "step " << step;
  }
  AddMessage(&log, "one more");
  int target = log.TargetFirst * MESSAGE_LINE_PIXELS;
  ASSERT_EQ(target, 5 * MESSAGE_LINE_PIXELS);
  while (position < target) {
    AdvanceMessageLog(0);
    ASSERT_EQ(LogPosition(log), ++position);
  }
  EXPECT_EQ(log.FirstShown, log.TargetFirst);
  EXPECT_EQ(log.ScrollOffset, 0);
  for (int step = 0; step < 30; step++) AdvanceMessageLog(0);
  EXPECT_EQ(LogPosition(log), target);
}

}  // namespace

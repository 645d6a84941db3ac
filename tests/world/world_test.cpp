#include "world/world.h"

#include <gtest/gtest.h>

#include <vector>

TEST(World, InitWorldLeavesEveryListEmptyWithItsCapacity) {
  InitWorld();
  struct Case {
    const IndexList& list;
    int capacity;
    // clang-format off
  } cases[] = {
      {gListMap, MAP_CELLS},          {gListPlanet, MAX_PLANETS},   {gListFleet, MAX_FLEETS},
      {gListAnomaly, MAX_ANOMALIES},  {gListStation, MAX_STATIONS},
      {gFleet[MAX_FLEETS - 1].ListDirection, PATH_STEPS},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.MaxElem, c.capacity);
    EXPECT_EQ(c.list.NrElem, 0);
    EXPECT_TRUE(ValidateIndexList(c.list, c.capacity));
  }
}

TEST(World, ResearchTraitGroupsCoverEveryTraitOnce) {
  std::vector<int> seen(RTRAITS, 0);
  for (int g = 0; g < RTRAIT_GROUPS; g++) {
    EXPECT_GE(RTRAIT_GROUP_SIZE[g], 1);
    EXPECT_LE(RTRAIT_GROUP_SIZE[g], 3);
    for (int i = 0; i < RTRAIT_GROUP_SIZE[g]; i++) {
      int r = RTRAIT_GROUP_FIRST[g] + i;
      seen[r]++;
      EXPECT_EQ(RTraitGroupOf(r), g);
    }
  }
  EXPECT_EQ(seen, std::vector<int>(RTRAITS, 1));
  EXPECT_EQ(RTraitGroupOf(RTRAIT_TRANSPORT_BOOSTERS), 6);
  EXPECT_EQ(RTraitGroupOf(RTRAIT_ANDROID_WORKERS_3), 10);
  EXPECT_EQ(RTraitGroupOf(RTRAITS), -1);
  EXPECT_EQ(RTraitGroupOf(-1), -1);
}

TEST(World, FleetIsEmptyWithoutAnyShip) {
  struct Case {
    int16_t ships[SHIP_TYPES];
    bool empty;
    // clang-format off
  } cases[] = {
      {{0, 0, 0}, true},
      {{-3, 0, -1}, true},  // counts below 1 hold nothing
      {{1, 0, 0}, false},
      {{0, 0, 1}, false},
      {{0, 250, 0}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int t = 0; t < SHIP_TYPES; t++) gFleet[3].NrShips[t] = c.ships[t];
    EXPECT_EQ(isFleetEmpty(3), c.empty) << c.ships[0] << " " << c.ships[1] << " " << c.ships[2];
  }
  EXPECT_TRUE(isFleetEmpty(-1));
  EXPECT_TRUE(isFleetEmpty(MAX_FLEETS));
}

TEST(World, CentreViewOnCell) {
  // Scroll limits of a 32 × 32 map: x -19..774, y -22..736.
  gScrollMinX = -19;
  gScrollMaxX = 774;
  gScrollMinY = -22;
  gScrollMaxY = 736;
  struct Case {
    int16_t width, height, cellX, cellY;
    int32_t wantX, wantY;
    // clang-format off
  } cases[] = {
      {32, 32, 800, 600, 402, 290},   // X − 428 + 30, Y − 340 + 30
      {32, 32, 25, 0, -19, -22},      // clamped at the low limits
      {32, 32, 1575, 1333, 774, 736}, // clamped at the high limits
      {16, 32, 800, 600, 377, 290},   // narrow map: middle of the x limits
      {32, 14, 800, 600, 402, 357},   // low map: middle of the y limits
      {17, 15, 800, 600, 402, 290},   // one column and one row more: the cell rule again
  };
  // clang-format on
  for (const Case& c : cases) {
    gMapWidth = c.width;
    gMapHeight = c.height;
    gMap[40].X = c.cellX;
    gMap[40].Y = c.cellY;
    int32_t x = 0, y = 0;
    CentreViewOnCell(40, &x, &y);
    EXPECT_EQ(x, c.wantX) << c.width << "x" << c.height << " at " << c.cellX;
    EXPECT_EQ(y, c.wantY) << c.width << "x" << c.height << " at " << c.cellY;
  }
  // Limits with a negative sum halve toward zero.
  gMapWidth = 8;
  gScrollMinX = -19;
  gScrollMaxX = -19 + 4;  // -15
  int32_t x = 0, y = 0;
  CentreViewOnCell(40, &x, &y);
  EXPECT_EQ(x, -17);
  gMapWidth = MAP_DEFAULT_WIDTH;
  gMapHeight = MAP_DEFAULT_HEIGHT;
}

/*
 * Checks the hexagonal cell map: how many cells a size gives, where each lies in pixels and which
 * cells border it. Tests build a map with MakeTestMap or SetupMapCells, then read the shared
 * globals gMap and gListMap, so each build replaces the map before it. The last test places
 * players, fleets, planets, stations and anomalies, then breaks one link at a time to prove that
 * CheckWorldInvariants, on which the other tests rely, notices.
 */
#include "world/map_cells.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

// Even rows hold w - 1 cells and odd rows w, so the count is w * h less one for each even row: 9x7
// has four even rows, giving 63 - 4 = 59.
TEST(MapCells, RowsAlternateShortAndLong) {
  struct Case {
    int w, h, cells;
  } cases[] = {{16, 14, 217}, {8, 8, 60}, {9, 7, 59}, {32, 32, 1008}};
  for (const Case& c : cases) {
    MakeTestMap(c.w, c.h);
    EXPECT_EQ(gListMap.NrElem, c.cells) << c.w << "x" << c.h;
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
}

TEST(MapCells, PositionsRowsAndColumns) {
  MakeTestMap(16, 14);
  // Columns are 50 pixels apart and rows 43, with even rows shifted right by 25: cell 14 is column
  // 14 of row 0, so X is 14 * 50 + 25 = 725.
  struct Case {
    int16_t cell, x, y, col, row;
    // clang-format off
  } cases[] = {
      {0, 25, 0, 0, 0},      // short even row, shifted half a cell
      {14, 725, 0, 14, 0},   // last of row 0
      {15, 0, 43, 0, 1},     // first of the long row 1
      {30, 750, 43, 15, 1},  // last of row 1
      {31, 25, 86, 0, 2},
      {216, 750, 559, 15, 13},
  };
  // clang-format on
  for (const Case& c : cases) {
    const MapCell& m = gMap[c.cell];
    EXPECT_EQ(m.X, c.x) << c.cell;
    EXPECT_EQ(m.Y, c.y) << c.cell;
    EXPECT_EQ(m.Col, c.col) << c.cell;
    EXPECT_EQ(m.Row, c.row) << c.cell;
    EXPECT_EQ(m.PlanetNr, -1);
    EXPECT_EQ(m.FleetNr, -1);
    EXPECT_EQ(m.StationNr, -1);
    EXPECT_EQ(m.AnomalyNr, -1);
  }
}

TEST(MapCells, NeighboursAtTheEdgesAndInside) {
  MakeTestMap(16, 14);
  struct Case {
    int16_t cell;
    int16_t nb[DIRECTIONS];  // north-west, north-east, west, east, south-west, south-east
    // clang-format off
  } cases[] = {
      {0, {-1, -1, -1, 1, 15, 16}},
      {14, {-1, -1, 13, -1, 29, 30}},
      {15, {-1, 0, -1, 16, -1, 31}},
      {30, {14, -1, 29, -1, 45, -1}},
      {20, {4, 5, 19, 21, 35, 36}},     // odd row inside
      {36, {20, 21, 35, 37, 51, 52}},   // even row inside
      {216, {200, -1, 215, -1, -1, -1}},  // last cell, odd bottom row
      {201, {-1, 186, -1, 202, -1, -1}},  // first cell of the bottom row
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int d = 0; d < DIRECTIONS; d++) {
      EXPECT_EQ(gMap[c.cell].Neighbour[d], c.nb[d]) << "cell " << c.cell << " direction " << d;
    }
  }
}

TEST(MapCells, NeighboursAreMutualAndOneCellApartInPixels) {
  for (int w : {8, 9, 16, 32}) {
    for (int h : {8, 11, 14, 32}) {
      MakeTestMap(w, h);
      ASSERT_EQ(CheckWorldInvariants(), "") << w << "x" << h;
      for (int16_t c = 0; c < gListMap.NrElem; c++) {
        for (int d = 0; d < DIRECTIONS; d++) {
          int16_t n = gMap[c].Neighbour[d];
          if (n == -1) continue;
          int dx = gMap[n].X - gMap[c].X;
          int dy = gMap[n].Y - gMap[c].Y;
          // Offsets in the order of the Neighbour array. Reaching the same pixel offset from both
          // sides also shows that the half-cell shift is applied alike in short and long rows.
          const int wantDx[DIRECTIONS] = {-25, 25, -50, 50, -25, 25};
          const int wantDy[DIRECTIONS] = {-43, -43, 0, 0, 43, 43};
          EXPECT_EQ(dx, wantDx[d]) << c << " " << d;
          EXPECT_EQ(dy, wantDy[d]) << c << " " << d;
        }
      }
    }
  }
}

TEST(MapCells, CountsNeighboursMissingOnlyAtTheEdge) {
  MakeTestMap(10, 9);
  int inner = 0;
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    const MapCell& m = gMap[c];
    int missing = 0;
    for (int16_t n : m.Neighbour) missing += n == -1;
    // The last column depends on the row's parity: 9 in the odd rows of ten cells, 8 in the even
    // rows of nine.
    bool edge = m.Row == 0 || m.Row == 8 || m.Col == 0 || m.Col == (m.Row % 2 ? 9 : 8);
    if (!edge) {
      EXPECT_EQ(missing, 0) << c;
      inner++;
    } else {
      EXPECT_GT(missing, 0) << c;
    }
  }
  EXPECT_GT(inner, 0);
}

TEST(MapCells, TooLargeMapKeepsWholeRowsOnly) {
  int cells = SetupMapCells(64, 100);  // 63.5 cells a row on average: 64 whole rows fit 4096
  EXPECT_LE(cells, MAP_CELLS);
  // A short and a long row together hold 63 + 64 = 127 cells; 32 such pairs make 4064, and one
  // more short row would pass 4096.
  EXPECT_EQ(cells % 127, 0);
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    // No link may lead into the rows that were dropped; -1 for no neighbour passes as well.
    for (int16_t n : gMap[c].Neighbour) EXPECT_LT(n, gListMap.NrElem);
  }
}

TEST(WorldFixture, InvariantsCatchBrokenReferences) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t f = PutFleet(10, 0, 1, 5, 0);
  int16_t p = PutPlanet(20, PLANET_WATER, SIZE_LARGE, 1, 500);
  PutStation(30, 0);
  PutAnomaly(40, ANOMALY_SMALL_CLOUD);
  ASSERT_EQ(CheckWorldInvariants(), "");

  // The player's total must match the ships in his fleets. Each break below is undone before the
  // next one, so a message can come only from the fault just made.
  gPlayer[0].NrShips[SHIP_FIGHTER] = 4;
  EXPECT_NE(CheckWorldInvariants().find("NrShips[1]"), std::string::npos);
  gPlayer[0].NrShips[SHIP_FIGHTER] = 5;

  gMap[10].FleetNr = -1;
  EXPECT_NE(CheckWorldInvariants().find("fleet 0 stands on cell 10"), std::string::npos);
  gMap[10].FleetNr = f;

  // Six marked fighters in a fleet of five: a mark count may not exceed the ships present.
  gFleet[f].NrMarked[SHIP_FIGHTER] = 6;
  EXPECT_NE(CheckWorldInvariants().find("marked"), std::string::npos);
  gFleet[f].NrMarked[SHIP_FIGHTER] = 0;

  // Cell 20 still names the planet, so the two directions of the link now disagree.
  gPlanet[p].MapNr = 21;
  EXPECT_NE(CheckWorldInvariants(), "");
  gPlanet[p].MapNr = 20;

  gPlayer[1].NrPlanets = 0;
  EXPECT_NE(CheckWorldInvariants().find("NrPlanets"), std::string::npos);
  gPlayer[1].NrPlanets = 1;
  EXPECT_EQ(CheckWorldInvariants(), "");
}

#include "rules/paths.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/world_fixture.h"

namespace {

// Step counts from `from` over the neighbour links, through the cells `passable` allows.
template <typename Passable>
std::vector<int> StepsFrom(int16_t from, Passable passable) {
  std::vector<int> steps(gListMap.NrElem, -1);
  std::vector<int16_t> queue{from};
  steps[from] = 0;
  for (size_t i = 0; i < queue.size(); i++) {
    int16_t c = queue[i];
    for (int16_t n : gMap[c].Neighbour) {
      if (n == -1 || steps[n] != -1 || !passable(n)) continue;
      steps[n] = steps[c] + 1;
      queue.push_back(n);
    }
  }
  return steps;
}

// The cells a fleet's planned path passes, after its own cell.
std::vector<int16_t> PathCells(int16_t fleet) {
  std::vector<int16_t> cells;
  int16_t cell = gFleet[fleet].MapNr;
  const IndexList& path = gFleet[fleet].ListDirection;
  for (int16_t s = path.NrElem ? path.FirstElem : -1; s != -1; s = path.Slot[s].Next) {
    cell = gMap[cell].Neighbour[gFleet[fleet].Direction[s]];
    cells.push_back(cell);
    if (cell == -1) break;
  }
  return cells;
}

std::vector<int16_t> PathDirections(int16_t fleet) {
  std::vector<int16_t> dirs;
  const IndexList& path = gFleet[fleet].ListDirection;
  for (int16_t s = path.NrElem ? path.FirstElem : -1; s != -1; s = path.Slot[s].Next) {
    dirs.push_back(gFleet[fleet].Direction[s]);
  }
  return dirs;
}

// Selects the fleet on `from`, aims it at `to` and plans.
int Plan(int16_t from, int16_t to) {
  gSelectedMapNr = from;
  gFleet[gMap[from].FleetNr].TargetMapNr = to;
  return PlanPath();
}

}  // namespace

TEST(HexDistance, BothRowParities) {
  struct Case {
    int w, h;
    int16_t a, b;
    int want;
    // clang-format off
  } cases[] = {
      {16, 14, 0, 14, 14},  // both ends of the short row 0
      {16, 14, 15, 30, 15}, // both ends of the long row 1
      {16, 14, 0, 15, 1},   // south-west neighbour of cell 0 (short row)
      {16, 14, 0, 16, 1},   // its south-east neighbour
      {16, 14, 16, 31, 1},  // south-west neighbour of cell 16 (long row)
      {16, 14, 15, 31, 1},  // south-east neighbour of cell 15 (long row)
      {16, 14, 15, 46, 2},  // two rows straight down from a long row
      {16, 14, 0, 31, 2},   // two rows straight down from a short row
      {16, 14, 0, 216, 21}, // corner to corner
      {16, 14, 14, 201, 21}, // the other two corners
      {8, 8, 7, 7, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    MakeTestMap(c.w, c.h);
    EXPECT_EQ(HexDistance(c.a, c.b), c.want) << c.a << "->" << c.b;
    EXPECT_EQ(HexDistance(c.b, c.a), c.want) << c.b << "->" << c.a;
  }
}

TEST(HexDistance, EqualsTheStepsOverNeighbours) {
  for (auto size : {std::pair<int, int>{8, 8}, {9, 7}, {12, 11}}) {
    MakeTestMap(size.first, size.second);
    for (int16_t a = 0; a < gListMap.NrElem; a++) {
      std::vector<int> steps = StepsFrom(a, [](int16_t) { return true; });
      for (int16_t b = 0; b < gListMap.NrElem; b++) {
        ASSERT_EQ(HexDistance(a, b), steps[b]) << size.first << "x" << size.second << " " << a << "->" << b;
      }
    }
  }
}

TEST(DistanceSweep, FillsEveryCell) {
  MakeTestMap(10, 9);
  DistanceSweep(37);
  for (int16_t c = 0; c < gListMap.NrElem; c++) EXPECT_EQ(gMap[c].Distance, HexDistance(37, c));
  EXPECT_EQ(gMap[37].Distance, 0);
}

TEST(PlanPath, NeedsAFleetAndATarget) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  gSelectedMapNr = -1;
  EXPECT_EQ(PlanPath(), -1);
  gSelectedMapNr = 10;  // no fleet there
  EXPECT_EQ(PlanPath(), -1);

  int16_t f = PutFleet(10, 0, 0, 3, 0);
  ASSERT_EQ(Plan(10, 13), 3);
  gFleet[f].TargetMapNr = -1;  // a fleet without a target loses its old path
  EXPECT_EQ(PlanPath(), -1);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 0);
  EXPECT_EQ(Plan(10, 10), 0);  // its own cell: nowhere to go
  EXPECT_EQ(CheckWorldInvariants(), "");
}

TEST(PlanPath, StraightAlongARow) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t from = CellAt(3, 1);
  int16_t f = PutFleet(from, 0, 0, 3, 0);
  EXPECT_EQ(Plan(from, CellAt(3, 5)), 4);
  EXPECT_EQ(PathDirections(f), (std::vector<int16_t>{DIR_EAST, DIR_EAST, DIR_EAST, DIR_EAST}));
  EXPECT_EQ(Plan(from, CellAt(3, 0)), 1);
  EXPECT_EQ(PathDirections(f), std::vector<int16_t>{DIR_WEST});
  EXPECT_EQ(CheckWorldInvariants(), "");
}

// Among equally short ways the trace back takes, at each step, the neighbour nearest to the
// target in pixels, and on equal pixels the last in direction order.
TEST(PlanPath, TieRuleByPixelsThenLastDirection) {
  struct Case {
    int fromRow, fromCol, toRow, toCol;
    std::vector<int16_t> want;
  } cases[] = {
      // Straight down two rows: north-west and north-east of the target are equally near in
      // pixels, so the trace takes north-east (the later direction).
      {1, 3, 3, 3, {DIR_SOUTH_EAST, DIR_SOUTH_WEST}},
      {2, 3, 4, 3, {DIR_SOUTH_EAST, DIR_SOUTH_WEST}},
      // Nearest in pixels wins over direction order: from the target the north-east neighbour
      // (2474 px²) beats the east one (2500 px²), then the east one beats north-east.
      {0, 3, 2, 1, {DIR_SOUTH_WEST, DIR_WEST, DIR_SOUTH_WEST}},
      // Mirror image upwards.
      {2, 1, 0, 3, {DIR_NORTH_EAST, DIR_EAST, DIR_NORTH_EAST}},
  };
  for (const Case& c : cases) {
    MakeTestMap(8, 8);
    SetupTestPlayers(2);
    int16_t from = CellAt(c.fromRow, c.fromCol);
    int16_t to = CellAt(c.toRow, c.toCol);
    int16_t f = PutFleet(from, 0, 0, 3, 0);
    EXPECT_EQ(Plan(from, to), static_cast<int>(c.want.size()));
    EXPECT_EQ(PathDirections(f), c.want)
        << c.fromRow << "," << c.fromCol << " -> " << c.toRow << "," << c.toCol;
    EXPECT_EQ(PathCells(f).back(), to);
  }
}

// On a map with obstacles the path is as short as the way over passable cells, never enters a
// blocking cell before its end, and ends on the target.
TEST(PlanPath, GoesAroundForeignFleetsAndPlanetsAndMayEndOnOne) {
  MakeTestMap(10, 9);
  SetupTestPlayers(3);
  int16_t from = CellAt(4, 1);
  int16_t f = PutFleet(from, 0, 0, 5, 0);
  // A wall across column 4 of rows 2 to 6: enemy fleets, an enemy planet and a monster.
  PutFleet(CellAt(2, 4), 1, 0, 4, 0);
  PutFleet(CellAt(3, 4), 2, 0, 4, 0);
  PutPlanet(CellAt(4, 4), PLANET_LAVA, SIZE_SMALL, 1, 300);
  PutFleet(CellAt(5, 4), MONSTER_PLAYER, 0, 10, 0);
  PutFleet(CellAt(6, 4), 1, 0, 1, 0);
  // Things that do not block: own fleets and planets, unoccupied planets, stations, anomalies.
  PutFleet(CellAt(4, 2), 0, 1, 0, 0);
  PutPlanet(CellAt(4, 6), PLANET_DESERT, SIZE_LARGE, -1);
  PutStation(CellAt(3, 3), 1);
  PutAnomaly(CellAt(5, 3), ANOMALY_BIG_CLOUD);
  PutPlanet(CellAt(3, 2), PLANET_WATER, SIZE_MEDIUM, 0, 200);
  ASSERT_EQ(CheckWorldInvariants(), "");

  auto blocks = [](int16_t c) {
    const MapCell& m = gMap[c];
    return (m.FleetNr != -1 && gFleet[m.FleetNr].Owner != 0) ||
           (m.PlanetNr != -1 && gPlanet[m.PlanetNr].Owner != -1 && gPlanet[m.PlanetNr].Owner != 0);
  };
  const int16_t targets[] = {CellAt(4, 7), CellAt(4, 4), CellAt(5, 4), CellAt(2, 6),
                             CellAt(4, 6), CellAt(8, 0), CellAt(0, 8)};
  for (int16_t to : targets) {
    std::vector<int> steps = StepsFrom(from, [&](int16_t c) { return c == to || !blocks(c); });
    EXPECT_EQ(Plan(from, to), steps[to]) << "target " << to;
    std::vector<int16_t> cells = PathCells(f);
    ASSERT_EQ(static_cast<int>(cells.size()), steps[to]);
    EXPECT_EQ(cells.back(), to);
    for (size_t i = 0; i + 1 < cells.size(); i++) EXPECT_FALSE(blocks(cells[i])) << cells[i];
    EXPECT_EQ(CheckWorldInvariants(), "");
  }
  // The wall costs a detour: straight through would be 6 steps.
  EXPECT_GT(Plan(from, CellAt(4, 7)), 6);
}

TEST(PlanPath, NeverUsesCellsOutOfSight) {
  MakeTestMap(8, 8);
  SetupTestPlayers(2);
  int16_t from = CellAt(3, 0);
  int16_t f = PutFleet(from, 0, 0, 3, 0);
  // Column 3 is out of sight except at the bottom row.
  for (int r = 0; r < 7; r++) gMap[CellAt(r, 3)].Visible = 0;
  int16_t to = CellAt(3, 6);
  std::vector<int> steps = StepsFrom(from, [](int16_t c) { return gMap[c].Visible != 0; });
  EXPECT_EQ(Plan(from, to), steps[to]);
  for (int16_t c : PathCells(f)) EXPECT_TRUE(gMap[c].Visible) << c;
  EXPECT_EQ(PathCells(f).back(), to);

  // A target out of sight gets no path, even next to a cell the flood reached.
  EXPECT_EQ(Plan(from, CellAt(3, 3)), 0);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 0);
  // Nor does a target walled off completely.
  gMap[CellAt(7, 3)].Visible = 0;
  EXPECT_EQ(Plan(from, to), 0);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

// Only a serpentine corridor is in sight; a target 100 steps along it gets the full path, one
// 101 steps along it none (the path list holds 100 steps).
TEST(PlanPath, HundredStepsAtMost) {
  MakeTestMap(32, 32);
  SetupTestPlayers(2);
  SetAllVisible(false);
  for (int r = 1; r < 12; r += 2) {
    for (int c = 0; c < 32; c++) gMap[CellAt(r, c)].Visible = 1;
    // Joins to the next odd row alternate between the right and the left end.
    gMap[CellAt(r + 1, ((r / 2) % 2 == 0) ? 30 : 0)].Visible = 1;
  }
  int16_t from = CellAt(1, 0);
  int16_t f = PutFleet(from, 0, 0, 3, 0);
  std::vector<int> steps = StepsFrom(from, [](int16_t c) { return gMap[c].Visible != 0; });
  int16_t at100 = -1;
  int16_t at101 = -1;
  for (int16_t c = 0; c < gListMap.NrElem; c++) {
    if (steps[c] == 100 && at100 == -1) at100 = c;
    if (steps[c] == 101 && at101 == -1) at101 = c;
  }
  ASSERT_NE(at100, -1);
  ASSERT_NE(at101, -1);
  EXPECT_EQ(Plan(from, at100), 100);
  EXPECT_EQ(PathCells(f).back(), at100);
  EXPECT_EQ(Plan(from, at101), 0);
  EXPECT_EQ(gFleet[f].ListDirection.NrElem, 0);
  EXPECT_EQ(CheckWorldInvariants(), "");
}

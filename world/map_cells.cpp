#include "world/map_cells.h"

#include "world/world.h"

// Neighbours of cell n at row r, column c on a map `width` columns wide with `height` rows;
// `last` is the last column of the row. The rows above and below always have the other length,
// which makes the north-west and south-west cells n − width and n + width − 1 on either parity.
static void SetNeighbours(MapCell& cell, int n, int r, int c, int last, int width, int height) {
  bool oddRow = (r % 2) == 1;
  bool top = r == 0;
  bool bottom = r == height - 1;
  cell.Neighbour[DIR_NORTH_WEST] = (top || (c == 0 && oddRow)) ? -1 : n - width;
  cell.Neighbour[DIR_NORTH_EAST] = (top || c == width - 1) ? -1 : n - width + 1;
  cell.Neighbour[DIR_WEST] = c == 0 ? -1 : n - 1;
  cell.Neighbour[DIR_EAST] = c == last ? -1 : n + 1;
  cell.Neighbour[DIR_SOUTH_WEST] = (bottom || (c == 0 && oddRow)) ? -1 : n + width - 1;
  cell.Neighbour[DIR_SOUTH_EAST] = (bottom || c == width - 1) ? -1 : n + width;
}

static void ClearCell(MapCell& cell) {
  cell.PlanetNr = -1;
  cell.Blocked = 0;
  cell.Visible = 0;
  cell.Shown = 0;
  cell.FleetNr = -1;
  cell.StationNr = -1;
  cell.AnomalyNr = -1;
  cell.Reachable = 0;
  cell.Distance = 0;
  cell.Unused = 0;
}

// One row of cells at the back of the map list; false when the list ran full.
static bool AddRow(int r, int width, int height) {
  int shift = (r % 2) == 0 ? 1 : 0;  // even rows are short and shifted right
  int last = width - 1 - shift;
  for (int c = 0; c <= last; c++) {
    if (!AddElem(gListMap, ADD_BACK)) return false;
    int16_t n = GetNextElem(gListMap);
    MapCell& cell = gMap[n];
    cell.X = static_cast<int16_t>(c * CELL_SPACING_X + shift * (CELL_SPACING_X / 2));
    cell.Y = static_cast<int16_t>(r * CELL_SPACING_Y);
    cell.Col = static_cast<int16_t>(c);
    cell.Row = static_cast<int16_t>(r);
    ClearCell(cell);
    SetNeighbours(cell, n, r, c, last, width, height);
  }
  return true;
}

int SetupMapCells(int width, int height) {
  InitList(gListMap, MAP_CELLS);
  if (width < 1 || height < 1) return 0;
  // Only whole rows go in, so that no neighbour ever names a cell that is missing.
  int rows = 0;
  int cells = 0;
  while (rows < height) {
    int rowCells = width - ((rows % 2) == 0 ? 1 : 0);
    if (cells + rowCells > MAP_CELLS) break;
    cells += rowCells;
    rows++;
  }
  for (int r = 0; r < rows; r++) AddRow(r, width, rows);
  return gListMap.NrElem;
}

// The hex map's cells: positions, rows and columns and the six neighbours of every cell, laid
// out row by row. New games and the tests build their maps with it.
#pragma once
#include <cstdint>

// Empties gListMap and fills it with a map of `width` columns and `height` rows: odd rows hold
// `width` cells, even rows one fewer and sit half a cell to the right. Cell slots run 0, 1, 2 ...
// row by row; every cell gets its pixel position, row, column and neighbours and is otherwise
// empty (no planet, fleet, station or anomaly, not visible). Rows that would pass the table's
// capacity are left out. Returns the number of cells.
int SetupMapCells(int width, int height);

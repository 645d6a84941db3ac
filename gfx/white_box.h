// The white box: the rounded box of gfx\whitebox.png cut into corners, edges and middle and
// stretched around an inner area, tinted. Labels, rows, swatches and hover marks lie on it.
#pragma once
#include <cstdint>

// The box with its outer corner at (x, y) around an inner innerW x innerH (a size below 0 is
// taken as 0): 16 wider and 16 higher than the inner area.
void DrawWhiteBox(float x, float y, float innerW, float innerH, uint32_t tint);

// A display mode as the settings file names it and the display device takes it: a plain record
// that the settings (in the simulation's ground) and the platform share. No SDL type here.
#pragma once
#include <cstdint>

// A display mode with a Direct3D format number (22 X8R8G8B8, 23 R5G6B5; 0 unknown).
struct DisplayMode {
  int32_t Width;
  int32_t Height;
  int32_t RefreshRate;  // Hz, 0 = the adapter's default
  int32_t Format;
};

constexpr int FORMAT_R8G8B8 = 20;
constexpr int FORMAT_A8R8G8B8 = 21;
constexpr int FORMAT_X8R8G8B8 = 22;
constexpr int FORMAT_R5G6B5 = 23;
constexpr int FORMAT_X1R5G5B5 = 24;

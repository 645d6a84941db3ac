// Seeded, deterministic randomness for the data generator: integer hashes, a small generator
// for placements, and smooth noise (gradient, fractal, ridged, cellular), optionally periodic
// so that textures tile without a seam.
#pragma once
#include <cstdint>

uint32_t HashU(int x, int y, uint32_t seed);
float Hash01(int x, int y, uint32_t seed);  // 0..1

// Small PCG-style generator: the same seed always gives the same sequence.
struct Rng {
  uint64_t State;
};
Rng NewRng(uint32_t seed);
uint32_t NextU(Rng& r);
float Next01(Rng& r);                       // 0..1
float NextRange(Rng& r, float a, float b);  // a..b
float NextGauss(Rng& r);                    // standard normal

// Gradient noise in about -1..1. With period > 0 the lattice repeats every `period` units,
// so noise(x + period, y) == noise(x, y).
float Noise(float x, float y, uint32_t seed, int period = 0);
// Fractal sum of `octaves` layers (frequency doubling, amplitude times gain), about -1..1.
// With period > 0 every layer is periodic (period doubles with the frequency).
float Fbm(float x, float y, int octaves, uint32_t seed, int period = 0, float gain = 0.5f);
// Ridged fractal (sharp crests, 0..1), for filaments and cracks.
float Ridged(float x, float y, int octaves, uint32_t seed, int period = 0, float gain = 0.5f);
// Distance to the nearest of one random point per lattice cell (0..~1.2), and the id of that
// cell's point in *cellId when given.
float Cellular(float x, float y, uint32_t seed, int period = 0, uint32_t* cellId = nullptr);
// The nearest such point itself: its distance, the offset from it to (x, y) and its cell's id
// (craters, scales, cells of any pattern that needs to know which way its centre lies).
struct CellPoint {
  float Distance;
  float DX, DY;  // (x, y) minus the point
  uint32_t Id;
};
CellPoint NearestCellPoint(float x, float y, uint32_t seed, int period = 0);
// How far (x, y) lies from the border between its cell and the next one (second nearest point
// distance minus the nearest, 0 on the border): plates, cracks, scales and facets.
float CellBorder(float x, float y, uint32_t seed, int period = 0);

#include "tools/datagen/art/noise.h"

#include <cmath>

uint32_t HashU(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u;
  h ^= uint32_t(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float Hash01(int x, int y, uint32_t seed) { return float(HashU(x, y, seed) >> 8) / float(1u << 24); }

Rng NewRng(uint32_t seed) {
  Rng r{uint64_t(seed) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull};
  NextU(r);
  return r;
}

uint32_t NextU(Rng& r) {
  uint64_t old = r.State;
  r.State = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = uint32_t(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Next01(Rng& r) { return float(NextU(r) >> 8) / float(1u << 24); }

float NextRange(Rng& r, float a, float b) { return a + (b - a) * Next01(r); }

float NextGauss(Rng& r) {
  float u = Next01(r) * 0.9999f + 0.00005f, v = Next01(r);
  return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

static int Wrap(int v, int period) {
  if (period <= 0) return v;
  v %= period;
  return v < 0 ? v + period : v;
}

// 256 unit gradients around the circle, picked by the lattice point's hash.
struct GradientTable {
  float X[256], Y[256];
  GradientTable() {
    for (int i = 0; i < 256; i++) {
      X[i] = std::cos(float(i) * 6.2831853f / 256.0f);
      Y[i] = std::sin(float(i) * 6.2831853f / 256.0f);
    }
  }
};
const GradientTable kGradients;

static float Grad(int ix, int iy, float dx, float dy, uint32_t seed) {
  uint32_t i = HashU(ix, iy, seed) >> 24;
  return kGradients.X[i] * dx + kGradients.Y[i] * dy;
}

static float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Noise(float x, float y, uint32_t seed, int period) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  float dx = x - fx, dy = y - fy;
  int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period), y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
  float n00 = Grad(x0, y0, dx, dy, seed), n10 = Grad(x1, y0, dx - 1, dy, seed);
  float n01 = Grad(x0, y1, dx, dy - 1, seed), n11 = Grad(x1, y1, dx - 1, dy - 1, seed);
  float u = Fade(dx), v = Fade(dy);
  float a = n00 + (n10 - n00) * u, b = n01 + (n11 - n01) * u;
  return (a + (b - a) * v) * 1.41421356f;
}

// Sums `octaves` layers of layer(i, x, y, period), doubling the frequency (and a non-zero
// period) and multiplying the amplitude by gain from one layer to the next; normalised so that
// the amplitudes add up to 1.
template <class Layer>
static float SumOctaves(float x, float y, int octaves, int period, float gain, Layer layer) {
  float sum = 0.0f, amp = 1.0f, norm = 0.0f;
  for (int i = 0; i < octaves; i++) {
    sum += layer(i, x, y, period) * amp;
    norm += amp;
    amp *= gain;
    x *= 2.0f;
    y *= 2.0f;
    if (period > 0) period *= 2;
  }
  return sum / norm;
}

float Fbm(float x, float y, int octaves, uint32_t seed, int period, float gain) {
  return SumOctaves(x, y, octaves, period, gain, [seed](int i, float lx, float ly, int lp) {
    return Noise(lx, ly, seed + uint32_t(i) * 1013u, lp);
  });
}

float Ridged(float x, float y, int octaves, uint32_t seed, int period, float gain) {
  // Each layer is weighted by the one before it, so that detail gathers along the crests.
  float weight = 1.0f;
  return SumOctaves(x, y, octaves, period, gain, [seed, &weight](int i, float lx, float ly, int lp) {
    float n = 1.0f - std::fabs(Noise(lx, ly, seed + uint32_t(i) * 7919u, lp));
    n *= n * weight;
    weight = n < 1.0f ? n : 1.0f;
    return n;
  });
}

// Calls visit(px, py, wx, wy) for the random point of the cell holding (x, y) and of its eight
// neighbours (wx, wy: the cell's lattice position, wrapped by the period).
template <class Visit>
static void ForNearbyPoints(float x, float y, uint32_t seed, int period, Visit visit) {
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  for (int j = -1; j <= 1; j++) {
    for (int i = -1; i <= 1; i++) {
      int cx = ix + i, cy = iy + j;
      int wx = Wrap(cx, period), wy = Wrap(cy, period);
      visit(cx + Hash01(wx, wy, seed), cy + Hash01(wx, wy, seed ^ 0x5bd1e995u), wx, wy);
    }
  }
}

CellPoint NearestCellPoint(float x, float y, uint32_t seed, int period) {
  CellPoint best = {1e9f, 0.0f, 0.0f, 0};
  ForNearbyPoints(x, y, seed, period, [&](float px, float py, int wx, int wy) {
    float d = std::hypot(px - x, py - y);
    if (d < best.Distance) best = {d, x - px, y - py, HashU(wx, wy, seed + 17u)};
  });
  return best;
}

float CellBorder(float x, float y, uint32_t seed, int period) {
  float d1 = 1e9f, d2 = 1e9f;
  ForNearbyPoints(x, y, seed, period, [&](float px, float py, int, int) {
    float d = std::hypot(px - x, py - y);
    if (d < d1) {
      d2 = d1;
      d1 = d;
    } else if (d < d2) {
      d2 = d;
    }
  });
  return d2 - d1;
}

float Cellular(float x, float y, uint32_t seed, int period, uint32_t* cellId) {
  CellPoint p = NearestCellPoint(x, y, seed, period);
  if (cellId) *cellId = p.Id;
  return p.Distance;
}

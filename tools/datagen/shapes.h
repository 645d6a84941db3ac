// Signed distance functions for the data generator's shapes (negative inside, in design
// units) and the operators that combine them; used with FillSdf of canvas.h.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen/canvas.h"

struct Vec2 {
  float X, Y;
};

constexpr float PI = 3.14159265358979f;

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }
inline float Smoothstep(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Rounded rectangle over the box, corner radius r.
inline float SdRoundBox(float x, float y, Box b, float r) {
  float cx = (b.X0 + b.X1) * 0.5f, cy = (b.Y0 + b.Y1) * 0.5f;
  float hx = (b.X1 - b.X0) * 0.5f - r, hy = (b.Y1 - b.Y0) * 0.5f - r;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Rectangle with its corners cut at 45 degrees by `cut` units (the "machined" panel look).
inline float SdChamferBox(float x, float y, Box b, float cut) {
  float cx = (b.X0 + b.X1) * 0.5f, cy = (b.Y0 + b.Y1) * 0.5f;
  float hx = (b.X1 - b.X0) * 0.5f, hy = (b.Y1 - b.Y0) * 0.5f;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float box = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
  float diag = (qx + qy + cut) * 0.70710678f;
  return std::max(box, diag);
}

// Unsigned distance to the segment a-b.
inline float SdSegment(float x, float y, Vec2 a, Vec2 b) {
  float px = x - a.X, py = y - a.Y, dx = b.X - a.X, dy = b.Y - a.Y;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0.0f ? Clamp01((px * dx + py * dy) / len2) : 0.0f;
  return std::hypot(px - dx * t, py - dy * t);
}

// Closed polygon (any winding; even-odd inside test).
inline float SdPolygon(float x, float y, const Vec2* v, int n) {
  float d = 1e9f;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    d = std::min(d, SdSegment(x, y, v[j], v[i]));
    if (((v[i].Y > y) != (v[j].Y > y)) && (x < (v[j].X - v[i].X) * (y - v[i].Y) / (v[j].Y - v[i].Y) + v[i].X)) inside = !inside;
  }
  return inside ? -d : d;
}
inline float SdPolygon(float x, float y, const std::vector<Vec2>& v) { return SdPolygon(x, y, v.data(), int(v.size())); }

// Pointy-top regular hexagon centred at (cx, cy) with half-width hw (flat sides vertical).
inline float SdHexPointy(float x, float y, float cx, float cy, float hw) {
  float px = std::fabs(x - cx), py = std::fabs(y - cy);
  // Distance to the vertical side and to the slanted side (normal (1/2, sqrt3/2)).
  float side = px - hw;
  float slant = px * 0.5f + py * 0.8660254f - hw;
  return std::max(side, slant);
}

inline float SdUnion(float a, float b) { return std::min(a, b); }
inline float SdIntersect(float a, float b) { return std::max(a, b); }
inline float SdSubtract(float a, float b) { return std::max(a, -b); }
inline float SdSmoothUnion(float a, float b, float k) {
  float h = Clamp01(0.5f + 0.5f * (b - a) / k);
  return Lerp(b, a, h) - k * h * (1.0f - h);
}
inline float SdStroke(float d, float width) { return std::fabs(d) - width * 0.5f; }

// Numerical gradient of an SDF (unit length where defined): points away from the inside.
template <class Sdf>
Vec2 SdfNormal(Sdf sdf, float x, float y, float h = 0.25f) {
  float gx = sdf(x + h, y) - sdf(x - h, y);
  float gy = sdf(x, y + h) - sdf(x, y - h);
  float len = std::hypot(gx, gy);
  if (len < 1e-6f) return {0.0f, 0.0f};
  return {gx / len, gy / len};
}

// Rotation of a point about a centre (angle in radians, counter-clockwise on screen).
inline Vec2 Rotate(Vec2 p, Vec2 centre, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  float dx = p.X - centre.X, dy = p.Y - centre.Y;
  return {centre.X + dx * c + dy * s, centre.Y - dx * s + dy * c};
}

inline Box Inset(Box b, float d) { return {b.X0 + d, b.Y0 + d, b.X1 - d, b.Y1 - d}; }
inline Box BoxAt(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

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

inline float SdCircle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}

// Ellipse centred at (cx, cy) with half-axes rx, ry (a close approximation of the distance,
// exact on the outline).
inline float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  float px = (x - cx) / rx, py = (y - cy) / ry;
  float k0 = std::hypot(px, py);
  float k1 = std::hypot(px / rx, py / ry);
  if (k1 < 1e-6f) return -std::min(rx, ry);
  return k0 * (k0 - 1.0f) / k1;
}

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

// A capsule whose round ends differ: radius ra at a, rb at b (limbs, tentacles, hull tapers).
inline float SdTaperedCapsule(float x, float y, Vec2 a, Vec2 b, float ra, float rb) {
  float bx = b.X - a.X, by = b.Y - a.Y;
  float len = std::hypot(bx, by);
  if (len < 1e-5f) return std::hypot(x - a.X, y - a.Y) - std::max(ra, rb);
  float ux = bx / len, uy = by / len;
  // Local frame: u along the axis, v across it (only its size matters).
  float px = x - a.X, py = y - a.Y;
  float u = px * ux + py * uy, v = std::fabs(-px * uy + py * ux);
  float s = (ra - rb) / len;  // slope of the sides
  if (std::fabs(s) >= 1.0f) return ra > rb ? std::hypot(px, py) - ra : std::hypot(x - b.X, y - b.Y) - rb;
  float c = std::sqrt(1.0f - s * s);
  float k = u * c - v * s;
  if (k < 0.0f) return std::hypot(u, v) - ra;
  if (k > c * len) return std::hypot(u - len, v) - rb;
  return v * c + u * s - ra;
}

// A limb along a polyline whose radius changes from point to point (tentacles, tails, arms).
inline float SdChain(float x, float y, const Vec2* points, const float* radii, int n) {
  float d = 1e9f;
  for (int i = 0; i + 1 < n; i++)
    d = std::min(d, SdTaperedCapsule(x, y, points[i], points[i + 1], radii[i], radii[i + 1]));
  return d;
}

// A curling limb: `count` points from `start`, heading `angle` (radians, 0 = +x, positive
// turning towards -y), each step `length` / (count - 1) long, turning by `curl` per step plus a
// wave of `wave` radians; the radius thins from r0 to r1.
struct Limb {
  std::vector<Vec2> Points;
  std::vector<float> Radii;
};
inline Limb CurlLimb(Vec2 start, float angle, float length, int count, float curl, float wave, float phase,
                     float r0, float r1) {
  Limb limb;
  Vec2 p = start;
  float step = length / float(count - 1);
  for (int i = 0; i < count; i++) {
    float t = float(i) / float(count - 1);
    limb.Points.push_back(p);
    limb.Radii.push_back(r0 + (r1 - r0) * t);
    float a = angle + curl * float(i) + wave * std::sin(phase + float(i) * 0.9f);
    p = {p.X + std::cos(a) * step, p.Y - std::sin(a) * step};
  }
  return limb;
}
inline float SdLimb(float x, float y, const Limb& limb) {
  return SdChain(x, y, limb.Points.data(), limb.Radii.data(), int(limb.Points.size()));
}
inline Box LimbBox(const Limb& limb) {
  Box b = {1e9f, 1e9f, -1e9f, -1e9f};
  for (size_t i = 0; i < limb.Points.size(); i++) {
    const Vec2& p = limb.Points[i];
    float r = limb.Radii[i] + 1.0f;
    b = {std::min(b.X0, p.X - r), std::min(b.Y0, p.Y - r), std::max(b.X1, p.X + r), std::max(b.Y1, p.Y + r)};
  }
  return b;
}

// Closed polygon (any winding; even-odd inside test).
inline float SdPolygon(float x, float y, const Vec2* v, int n) {
  float d = 1e9f;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    d = std::min(d, SdSegment(x, y, v[j], v[i]));
    if (((v[i].Y > y) != (v[j].Y > y)) && (x < (v[j].X - v[i].X) * (y - v[i].Y) / (v[j].Y - v[i].Y) + v[i].X))
      inside = !inside;
  }
  return inside ? -d : d;
}
inline float SdPolygon(float x, float y, const std::vector<Vec2>& v) {
  return SdPolygon(x, y, v.data(), int(v.size()));
}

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

// Three-component vectors for lighting (z points out of the picture towards the viewer).
struct Vec3 {
  float X, Y, Z;
};
inline Vec3 Normalize(Vec3 v) {
  float l = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  return l > 1e-9f ? Vec3{v.X / l, v.Y / l, v.Z / l} : Vec3{0.0f, 0.0f, 1.0f};
}
inline float Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// Where a drawing made in its own coordinates lands on the canvas: scaled by Scale, turned by
// Angle (radians, counter-clockwise on screen) about its origin, which lands on Origin.
struct Placement {
  Vec2 Origin = {0.0f, 0.0f};
  float Scale = 1.0f;
  float Angle = 0.0f;
};
inline Placement Place(Vec2 origin, float scale, float angle = 0.0f) { return {origin, scale, angle}; }
inline Vec2 ToCanvas(const Placement& p, Vec2 local) {
  Vec2 r = Rotate({local.X * p.Scale, local.Y * p.Scale}, {0.0f, 0.0f}, p.Angle);
  return {p.Origin.X + r.X, p.Origin.Y + r.Y};
}
inline Vec2 ToLocal(const Placement& p, Vec2 canvas) {
  Vec2 r = Rotate({canvas.X - p.Origin.X, canvas.Y - p.Origin.Y}, {0.0f, 0.0f}, -p.Angle);
  return {r.X / p.Scale, r.Y / p.Scale};
}
// The canvas box that holds a local box wherever the placement turns it.
inline Box CanvasBox(const Placement& p, Box local) {
  Box b = {1e9f, 1e9f, -1e9f, -1e9f};
  const Vec2 corners[4] = {
      {local.X0, local.Y0}, {local.X1, local.Y0}, {local.X0, local.Y1}, {local.X1, local.Y1}};
  for (const Vec2& c : corners) {
    Vec2 q = ToCanvas(p, c);
    b = {std::min(b.X0, q.X), std::min(b.Y0, q.Y), std::max(b.X1, q.X), std::max(b.Y1, q.Y)};
  }
  return b;
}

inline Box Inset(Box b, float d) { return {b.X0 + d, b.Y0 + d, b.X1 - d, b.Y1 - d}; }
inline Box BoxAt(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

// The data generator's picture buffer: float RGBA canvases with anti-aliased shape filling
// through signed distance functions, blend modes, blurs, resampling and composition.
//
// Coordinates are "design units": a canvas made with supersampling factor S has S × S pixels
// per unit, and `Downsample` brings it back to one pixel per unit (draw at 4x, filter down).
// Colours passed in are straight (not premultiplied) RGBA in 0..1; pixels are stored
// premultiplied so that blending and filtering are exact.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct Rgba {
  float R, G, B, A;
};

constexpr Rgba RGBA(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
// 0xRRGGBB with an alpha in 0..1.
constexpr Rgba Hex(uint32_t rgb, float a = 1.0f) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
          a};
}
Rgba Mix(Rgba a, Rgba b, float t);  // straight colours, t = 0 gives a
Rgba WithAlpha(Rgba c, float a);    // c with its alpha multiplied by a
inline Rgba SetAlpha(Rgba c, float a) { return {c.R, c.G, c.B, a}; }
Rgba Scaled(Rgba c, float k);  // r, g, b times k (alpha kept)

enum Blend {
  BLEND_OVER,      // normal "source over"
  BLEND_ADD,       // additive light (alpha grows as with "over")
  BLEND_MULTIPLY,  // darkens the destination by the source colour, weighted by its alpha
  BLEND_SCREEN,    // lightens
  BLEND_ATOP,      // like "over" but only where the destination is already covered
  BLEND_ERASE,     // removes destination coverage by the source alpha
  BLEND_UNDER,     // the source goes behind what is already there
};

struct Canvas {
  int Width = 0, Height = 0;  // pixels
  int Scale = 1;              // pixels per design unit
  std::vector<float> Px;      // premultiplied R, G, B, A per pixel
};

struct Box {
  float X0, Y0, X1, Y1;  // design units, right and bottom exclusive
};

Canvas NewCanvas(int width, int height, int supersample = 1);  // width, height in design units
inline float* PixelAt(Canvas& c, int x, int y) { return &c.Px[(size_t(y) * c.Width + x) * 4]; }
inline const float* PixelAt(const Canvas& c, int x, int y) { return &c.Px[(size_t(y) * c.Width + x) * 4]; }
Rgba GetPixel(const Canvas& c, int x, int y);  // straight colour
void BlendPixel(Canvas& c, int x, int y, Rgba colour, float coverage, Blend mode);
void Fill(Canvas& c, Rgba colour);
int DesignWidth(const Canvas& c);
int DesignHeight(const Canvas& c);

// Anti-aliased filling: `sdf(x, y)` is the signed distance in design units (negative inside),
// `paint(x, y)` the straight colour there; only pixels whose centres lie in `area` are visited.
// Coverage is the distance turned into a one-pixel ramp, so edges are smooth at any scale.
template <class Sdf, class Paint>
void FillSdf(Canvas& c, Box area, Sdf sdf, Paint paint, Blend mode = BLEND_OVER) {
  const float s = float(c.Scale);
  int x0 = std::max(0, int(std::floor(area.X0 * s)));
  int y0 = std::max(0, int(std::floor(area.Y0 * s)));
  int x1 = std::min(c.Width, int(std::ceil(area.X1 * s)));
  int y1 = std::min(c.Height, int(std::ceil(area.Y1 * s)));
  for (int py = y0; py < y1; py++) {
    float y = (py + 0.5f) / s;
    for (int px = x0; px < x1; px++) {
      float x = (px + 0.5f) / s;
      float d = sdf(x, y);
      float cover = 0.5f - d * s;
      if (cover <= 0.0f) continue;
      BlendPixel(c, px, py, paint(x, y), cover > 1.0f ? 1.0f : cover, mode);
    }
  }
}

// Per-pixel painting without a shape: `paint(x, y)` gives the colour for every pixel of area.
template <class Paint>
void PaintArea(Canvas& c, Box area, Paint paint, Blend mode = BLEND_OVER) {
  FillSdf(
      c, area, [](float, float) { return -1e9f; }, paint, mode);
}

// Whole-canvas operations.
void Composite(Canvas& dst, const Canvas& src, int x, int y, Blend mode = BLEND_OVER, float opacity = 1.0f);
Canvas Downsample(const Canvas& c);                             // to one pixel per design unit (box filter)
Canvas Crop(const Canvas& c, int x, int y, int w, int h);       // pixels
void CopyInto(Canvas& dst, const Canvas& src, int x, int y);    // replaces pixels (no blending)
Canvas Resize(const Canvas& c, int width, int height);          // bilinear, pixels
void GaussianBlur(Canvas& c, float radius, bool wrap = false);  // radius in pixels (three box passes)
void MultiplyAlpha(Canvas& c, float k);
void Tint(Canvas& c, Rgba colour);  // multiplies every pixel's colour (premultiplied-safe)
Canvas FlipHorizontal(const Canvas& c);

// One-channel masks (coverage or height fields) for effects such as glows and bevels.
struct Mask {
  int Width = 0, Height = 0;
  std::vector<float> V;
};
Mask NewMask(int width, int height);
Mask AlphaOf(const Canvas& c);
void BlurMask(Mask& m, float radius, bool wrap = false);
inline float& MaskAt(Mask& m, int x, int y) { return m.V[size_t(y) * m.Width + x]; }
inline float MaskAt(const Mask& m, int x, int y) { return m.V[size_t(y) * m.Width + x]; }
float SampleMask(const Mask& m, float x, float y);  // bilinear in pixels, clamped at the edges
// Paints `colour` with each pixel's coverage taken from the mask (times opacity); the mask's
// top-left pixel lands on canvas pixel (x, y).
void PaintMask(Canvas& c, const Mask& m, Rgba colour, Blend mode = BLEND_OVER, float opacity = 1.0f,
               int x = 0, int y = 0);

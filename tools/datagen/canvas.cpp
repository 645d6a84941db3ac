/*
 * Builds and edits float pictures whose pixels are held premultiplied, so blending, averaging and
 * blurring need no division by alpha. Straight colours enter through BlendPixel, Fill and Tint,
 * which multiply by alpha on the way in, and GetPixel divides it out again. Operations that place
 * one picture on another share ForPlacedPixels for clipping, and both picture and mask blurs run
 * through BlurPlanes. Nothing here clamps colour channels to 1, so additive light may exceed it.
 */
#include "tools/datagen/canvas.h"

#include <cstring>

// t is not clamped: a value outside 0..1 extrapolates beyond a or b.
Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Rgba WithAlpha(Rgba c, float a) { return {c.R, c.G, c.B, c.A * a}; }

Rgba Scaled(Rgba c, float k) { return {c.R * k, c.G * k, c.B * k, c.A}; }

Canvas NewCanvas(int width, int height, int supersample) {
  Canvas c;
  // A factor below 1 becomes 1, so the divisions by Scale elsewhere never meet zero.
  c.Scale = supersample < 1 ? 1 : supersample;
  c.Width = width * c.Scale;
  c.Height = height * c.Scale;
  c.Px.assign(size_t(c.Width) * c.Height * 4, 0.0f);
  return c;
}

int DesignWidth(const Canvas& c) { return c.Width / c.Scale; }
int DesignHeight(const Canvas& c) { return c.Height / c.Scale; }

Rgba GetPixel(const Canvas& c, int x, int y) {
  const float* p = PixelAt(c, x, y);
  // Nearly uncovered pixels return transparent black, since dividing by such a small alpha would
  // blow up the colour.
  if (p[3] <= 1e-6f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Both d and s are premultiplied. MULTIPLY and ATOP leave the destination alpha alone, so they
// recolour a shape without growing it.
static void BlendPremultiplied(float* d, const float* s, Blend mode) {
  float sa = s[3];
  switch (mode) {
    case BLEND_OVER:
      for (int i = 0; i < 4; i++) d[i] = s[i] + d[i] * (1.0f - sa);
      break;
    case BLEND_ADD:
      for (int i = 0; i < 3; i++) d[i] += s[i];
      d[3] = d[3] + sa * (1.0f - d[3]);
      break;
    case BLEND_MULTIPLY:
      // s[i] / sa is the straight source colour; weight it by the source alpha.
      for (int i = 0; i < 3; i++) d[i] *= 1.0f - sa + s[i];
      break;
    case BLEND_SCREEN:
      for (int i = 0; i < 3; i++) d[i] = d[i] + s[i] - d[i] * s[i];
      d[3] = sa + d[3] * (1.0f - sa);
      break;
    case BLEND_ATOP:
      for (int i = 0; i < 3; i++) d[i] = s[i] * d[3] + d[i] * (1.0f - sa);
      break;
    case BLEND_ERASE:
      for (int i = 0; i < 4; i++) d[i] *= 1.0f - sa;
      break;
    case BLEND_UNDER: {
      // Only the share not yet covered can show the source: over a destination alpha of 0.75 it
      // adds a quarter of itself.
      float k = 1.0f - d[3];
      for (int i = 0; i < 4; i++) d[i] += s[i] * k;
      break;
    }
  }
}

// Coverage scales the colour's alpha before premultiplying, so a half-covered edge pixel acts like
// a half-transparent one. PixelAt checks no bounds, so callers must clip x and y first.
void BlendPixel(Canvas& c, int x, int y, Rgba colour, float coverage, Blend mode) {
  float a = colour.A * coverage;
  if (a <= 0.0f) return;
  float s[4] = {colour.R * a, colour.G * a, colour.B * a, a};
  BlendPremultiplied(PixelAt(c, x, y), s, mode);
}

void Fill(Canvas& c, Rgba colour) {
  for (size_t i = 0; i < c.Px.size(); i += 4) {
    c.Px[i] = colour.R * colour.A;
    c.Px[i + 1] = colour.G * colour.A;
    c.Px[i + 2] = colour.B * colour.A;
    c.Px[i + 3] = colour.A;
  }
}

// Calls visit(dx, dy, sx, sy) for every pixel (sx, sy) of a width x height source placed with
// its top-left pixel on (x, y) of a dstWidth x dstHeight destination, where it lands on the
// destination (at (dx, dy)).
template <class Visit>
static void ForPlacedPixels(int dstWidth, int dstHeight, int width, int height, int x, int y, Visit visit) {
  // Clips in source coordinates: 10 pixels placed at x = -3 on a destination 5 wide give sx 3..7,
  // landing on dx 0..4. Without overlap the range is empty and visit is not called.
  const int sx0 = std::max(0, -x), sx1 = std::min(width, dstWidth - x);
  const int sy0 = std::max(0, -y), sy1 = std::min(height, dstHeight - y);
  for (int sy = sy0; sy < sy1; sy++) {
    for (int sx = sx0; sx < sx1; sx++) visit(x + sx, y + sy, sx, sy);
  }
}

void Composite(Canvas& dst, const Canvas& src, int x, int y, Blend mode, float opacity) {
  ForPlacedPixels(dst.Width, dst.Height, src.Width, src.Height, x, y, [&](int dx, int dy, int sx, int sy) {
    const float* s = PixelAt(src, sx, sy);
    // ADD is let through because a pixel with zero alpha may still carry light to add.
    if (s[3] <= 0.0f && mode != BLEND_ADD) return;
    float sp[4] = {s[0] * opacity, s[1] * opacity, s[2] * opacity, s[3] * opacity};
    BlendPremultiplied(PixelAt(dst, dx, dy), sp, mode);
  });
}

// Averages each Scale x Scale block. As the values are premultiplied, transparent pixels lower the
// alpha of an edge without darkening its colour.
Canvas Downsample(const Canvas& c) {
  const int s = c.Scale;
  Canvas out = NewCanvas(c.Width / s, c.Height / s, 1);
  const float k = 1.0f / float(s * s);
  for (int y = 0; y < out.Height; y++) {
    for (int x = 0; x < out.Width; x++) {
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < s; j++) {
        for (int i = 0; i < s; i++) {
          const float* p = PixelAt(c, x * s + i, y * s + j);
          for (int ch = 0; ch < 4; ch++) acc[ch] += p[ch];
        }
      }
      float* o = PixelAt(out, x, y);
      for (int ch = 0; ch < 4; ch++) o[ch] = acc[ch] * k;
    }
  }
  return out;
}

// The source is placed at (-x, -y) so that its pixel (x, y) lands on (0, 0). Parts of the
// rectangle outside the source stay transparent, and the result has Scale 1.
Canvas Crop(const Canvas& c, int x, int y, int w, int h) {
  Canvas out = NewCanvas(w, h);
  CopyInto(out, c, -x, -y);
  return out;
}

void CopyInto(Canvas& dst, const Canvas& src, int x, int y) {
  ForPlacedPixels(dst.Width, dst.Height, src.Width, src.Height, x, y, [&](int dx, int dy, int sx, int sy) {
    memcpy(PixelAt(dst, dx, dy), PixelAt(src, sx, sy), 4 * sizeof(float));
  });
}

Canvas Resize(const Canvas& c, int width, int height) {
  Canvas out = NewCanvas(width, height);
  const float fx = float(c.Width) / width, fy = float(c.Height) / height;
  for (int y = 0; y < height; y++) {
    // Maps pixel centres, not corners: shrinking 4 rows to 2 gives fy = 2, and output row 0
    // samples at 0.5, midway between source rows 0 and 1.
    float sy = (y + 0.5f) * fy - 0.5f;
    int y0 = std::clamp(int(std::floor(sy)), 0, c.Height - 1), y1 = std::min(y0 + 1, c.Height - 1);
    // When enlarging, sy can be negative at the first row (-0.25 at twice the size); clamping the
    // weight repeats the edge instead of extrapolating.
    float ty = std::clamp(sy - float(y0), 0.0f, 1.0f);
    for (int x = 0; x < width; x++) {
      float sx = (x + 0.5f) * fx - 0.5f;
      int x0 = std::clamp(int(std::floor(sx)), 0, c.Width - 1), x1 = std::min(x0 + 1, c.Width - 1);
      float tx = std::clamp(sx - float(x0), 0.0f, 1.0f);
      const float *a = PixelAt(c, x0, y0), *b = PixelAt(c, x1, y0), *d = PixelAt(c, x0, y1),
                  *e = PixelAt(c, x1, y1);
      float* o = PixelAt(out, x, y);
      for (int ch = 0; ch < 4; ch++) {
        float top = a[ch] + (b[ch] - a[ch]) * tx, bottom = d[ch] + (e[ch] - d[ch]) * tx;
        o[ch] = top + (bottom - top) * ty;
      }
    }
  }
  return out;
}

// One box-blur pass of radius r along a line of n samples with the given stride and channel
// count; `wrap` treats the line as periodic, otherwise the end samples are repeated.
static void BoxLine(float* data, int n, int stride, int channels, int r, bool wrap, std::vector<float>& tmp) {
  tmp.resize(size_t(n) * channels);
  const float k = 1.0f / float(2 * r + 1);
  for (int ch = 0; ch < channels; ch++) {
    auto at = [&](int i) {
      if (wrap) {
        i %= n;
        // The remainder of a negative index is negative in C++: -1 in a line of 8 stays -1 and
        // becomes 7 here.
        if (i < 0) i += n;
      } else {
        i = std::clamp(i, 0, n - 1);
      }
      return data[size_t(i) * stride + ch];
    };
    float acc = 0.0f;
    for (int i = -r; i <= r; i++) acc += at(i);
    for (int i = 0; i < n; i++) {
      tmp[size_t(i) * channels + ch] = acc * k;
      // Slides the window by one sample, so the cost does not depend on r. With r = 1, going from
      // i = 0 to 1 adds sample 2 and drops sample -1.
      acc += at(i + r + 1) - at(i - r);
    }
  }
  for (int i = 0; i < n; i++) {
    for (int ch = 0; ch < channels; ch++) data[size_t(i) * stride + ch] = tmp[size_t(i) * channels + ch];
  }
}

// Three box passes per axis approximate a Gaussian of standard deviation sigma.
static void BlurPlanes(float* data, int width, int height, int channels, float sigma, bool wrap) {
  if (sigma <= 0.0f) return;
  // Picks two neighbouring odd box widths, wl and wu, and uses wl for the first m passes to come
  // near the wanted variance. For sigma 2, ideal is 4.12, wl 3, wu 5 and m 2, so the passes have
  // radii 1, 1 and 2.
  float ideal = std::sqrt(12.0f * sigma * sigma / 3.0f + 1.0f);
  int wl = int(std::floor(ideal));
  if (wl % 2 == 0) wl--;
  int wu = wl + 2;
  float mIdeal = (12.0f * sigma * sigma - 3.0f * wl * wl - 12.0f * wl - 9.0f) / (-4.0f * wl - 4.0f);
  int m = int(std::lround(mIdeal));
  std::vector<float> tmp;
  for (int pass = 0; pass < 3; pass++) {
    int r = ((pass < m ? wl : wu) - 1) / 2;
    // A small sigma gives width 1, which would blur nothing; every pass uses at least radius 1.
    if (r < 1) r = 1;
    for (int y = 0; y < height; y++)
      BoxLine(data + size_t(y) * width * channels, width, channels, channels, r, wrap, tmp);
    // Columns use the same routine with a whole row as the stride.
    for (int x = 0; x < width; x++)
      BoxLine(data + size_t(x) * channels, height, width * channels, channels, r, wrap, tmp);
  }
}

// The radius serves as the standard deviation, so the blur reaches farther than its value: radius
// 2 spreads over 4 pixels each way.
void GaussianBlur(Canvas& c, float radius, bool wrap) {
  BlurPlanes(c.Px.data(), c.Width, c.Height, 4, radius, wrap);
}

// Scales all four channels, since premultiplied colour must shrink along with its alpha.
void MultiplyAlpha(Canvas& c, float k) {
  for (float& v : c.Px) v *= k;
}

void Tint(Canvas& c, Rgba colour) {
  for (size_t i = 0; i < c.Px.size(); i += 4) {
    c.Px[i] *= colour.R * colour.A;
    c.Px[i + 1] *= colour.G * colour.A;
    c.Px[i + 2] *= colour.B * colour.A;
    c.Px[i + 3] *= colour.A;
  }
}

Canvas FlipHorizontal(const Canvas& c) {
  Canvas out = c;
  for (int y = 0; y < c.Height; y++) {
    for (int x = 0; x < c.Width; x++)
      memcpy(PixelAt(out, c.Width - 1 - x, y), PixelAt(c, x, y), 4 * sizeof(float));
  }
  return out;
}

Mask NewMask(int width, int height) {
  Mask m;
  m.Width = width;
  m.Height = height;
  m.V.assign(size_t(width) * height, 0.0f);
  return m;
}

Mask AlphaOf(const Canvas& c) {
  Mask m = NewMask(c.Width, c.Height);
  for (size_t i = 0; i < m.V.size(); i++) m.V[i] = c.Px[i * 4 + 3];
  return m;
}

void BlurMask(Mask& m, float radius, bool wrap) {
  BlurPlanes(m.V.data(), m.Width, m.Height, 1, radius, wrap);
}

// Whole coordinates hit a mask pixel's value exactly, with no half-pixel shift as in Resize.
float SampleMask(const Mask& m, float x, float y) {
  x = std::clamp(x, 0.0f, float(m.Width - 1));
  y = std::clamp(y, 0.0f, float(m.Height - 1));
  // Truncation equals rounding down here because the clamp above has removed negative values.
  int x0 = int(x), y0 = int(y);
  int x1 = std::min(x0 + 1, m.Width - 1), y1 = std::min(y0 + 1, m.Height - 1);
  float tx = x - x0, ty = y - y0;
  float top = MaskAt(m, x0, y0) + (MaskAt(m, x1, y0) - MaskAt(m, x0, y0)) * tx;
  float bottom = MaskAt(m, x0, y1) + (MaskAt(m, x1, y1) - MaskAt(m, x0, y1)) * tx;
  return top + (bottom - top) * ty;
}

void PaintMask(Canvas& c, const Mask& m, Rgba colour, Blend mode, float opacity, int x, int y) {
  ForPlacedPixels(c.Width, c.Height, m.Width, m.Height, x, y, [&](int cx, int cy, int mx, int my) {
    // Masks may hold values above 1, such as heights; coverage is capped so the blend weight never
    // exceeds the colour's own alpha.
    float v = MaskAt(m, mx, my) * opacity;
    if (v > 0.0f) BlendPixel(c, cx, cy, colour, std::min(v, 1.0f), mode);
  });
}

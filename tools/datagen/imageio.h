// 8-bit images and their PNG and baseline JPEG encoding and decoding in memory (libpng,
// libjpeg), shared by the data generator and its tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Canvas;

struct Image8 {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Rgba;  // straight RGBA, row after row
};

// Quantises a one-pixel-per-unit canvas; `dither` adds a fixed, position-seeded sub-step
// noise to the colour (never to alpha) so that soft gradients show no bands.
Image8 ToImage8(const Canvas& c, bool dither);
Canvas ToCanvas(const Image8& image);

bool EncodePng(const Image8& image, bool withAlpha, std::vector<uint8_t>* out);
bool EncodeJpeg(const Image8& image, int quality, std::vector<uint8_t>* out);
// PNG or JPEG, told apart by the signature; JPEGs decode with alpha 255. `alpha` (optional)
// reports whether the file carries an alpha channel.
bool DecodeImage(const uint8_t* data, size_t size, Image8* out, bool* alpha, std::string* error);

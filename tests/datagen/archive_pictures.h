// Reading the pictures of the data archive the build made (orbelune.pak), and the checks the
// archive tests make on their regions.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/artlayout.h"
#include "tools/datagen/imageio.h"

// Every file of the archive by name (empty when there is no archive).
std::map<std::string, std::vector<uint8_t>>& Archive();

struct Picture {
  Image8 Image;
  bool Alpha = false;
  bool Ok = false;
};
// The decoded picture of an archived file (Ok false when missing or undecodable).
const Picture& Load(const std::string& name);

inline const uint8_t* Px(const Image8& img, int x, int y) {
  return &img.Rgba[(size_t(y) * img.Width + x) * 4];
}

struct Stats {
  int Visible = 0;  // pixels with alpha > 0
  int Opaque = 0;   // alpha 255
  int Total = 0;
  int MaxGreyDeviation = 0;  // largest max(R,G,B) - min(R,G,B) among visible pixels
  double LumaSpread = 0;     // standard deviation of the visible pixels' brightness
};
Stats Measure(const Image8& img, ArtRect r);

// A region holds a picture: something visible, not one flat colour.
void ExpectPicture(const char* name, ArtRect r, const char* what);
void ExpectVisible(const char* name, ArtRect r, const char* what);
void ExpectOpaque(const char* name, ArtRect r, const char* what);
void ExpectTransparent(const char* name, ArtRect r, const char* what);
// Pictures the game tints must be white or grey, so that the tint gives the colour.
void ExpectGrey(const char* name, int tolerance);

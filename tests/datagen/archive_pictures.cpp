/*
 * Unpacks the data archive into memory once, decodes pictures from it on demand and checks
 * rectangular regions of them. Each expectation goes through Load, which takes the bytes from
 * Archive, and hands the decoded pixels to Measure, whose counts it compares. Both caches are
 * function-local statics shared by the whole test program, so a file is decoded once however many
 * checks name it.
 */
#include "tests/datagen/archive_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/pak.h"

std::map<std::string, std::vector<uint8_t>>& Archive() {
  static std::map<std::string, std::vector<uint8_t>> files;
  static bool loaded = false;
  if (loaded) return files;
  // Set before reading, so a missing archive is tried once and later calls get the same empty map.
  loaded = true;
  PakEntry* entries = nullptr;
  int count = ReadPakFile(ORBELUNE_PAK_FILE, 0, &entries);
  if (count <= 0) return files;
  FILE* f = fopen(ORBELUNE_PAK_FILE, "rb");
  for (int i = 0; f && i < count; i++) {
    std::vector<uint8_t> bytes(entries[i].Size);
    fseek(f, long(entries[i].Offset), SEEK_SET);
    ReadPakBytes(bytes.data(), entries[i].Size, f, &entries[i]);
    files[entries[i].Name] = std::move(bytes);
  }
  if (f) fclose(f);
  delete[] entries;
  return files;
}

const Picture& Load(const std::string& name) {
  static std::map<std::string, Picture> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  // The entry is made before decoding, so a failure is remembered too, with Ok still false.
  // References into a std::map survive later insertions, so callers may keep theirs.
  Picture& p = cache[name];
  auto file = Archive().find(name);
  if (file == Archive().end()) return p;
  std::string error;
  p.Ok = DecodeImage(file->second.data(), file->second.size(), &p.Image, &p.Alpha, &error);
  return p;
}

Stats Measure(const Image8& img, ArtRect r) {
  Stats s;
  double sum = 0, sum2 = 0;
  for (int y = r.Top; y < r.Bottom; y++) {
    for (int x = r.Left; x < r.Right; x++) {
      const uint8_t* p = Px(img, x, y);
      s.Total++;
      // Fully transparent pixels count only in Total; their hidden colour must not affect grey or
      // brightness figures.
      if (p[3] == 0) continue;
      s.Visible++;
      if (p[3] == 255) s.Opaque++;
      int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
      s.MaxGreyDeviation = std::max(s.MaxGreyDeviation, hi - lo);
      double l = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
      sum += l;
      sum2 += l * l;
    }
  }
  if (s.Visible > 0) {
    double mean = sum / s.Visible;
    // Variance is the mean square less the squared mean: lumas 0 and 100 give 5000 - 2500, a
    // spread of 50. Rounding can leave a flat region just below zero, hence the clamp before the
    // root.
    s.LumaSpread = std::sqrt(std::max(0.0, sum2 / s.Visible - mean * mean));
  }
  return s;
}

void ExpectPicture(const char* name, ArtRect r, const char* what) {
  const Picture& p = Load(name);
  ASSERT_TRUE(p.Ok) << name;
  Stats s = Measure(p.Image, r);
  // More than a twentieth must show: of 100 pixels, at least 6.
  EXPECT_GT(s.Visible, s.Total / 20) << name << " " << what << ": almost nothing visible";
  EXPECT_GT(s.LumaSpread, 1.0) << name << " " << what << ": one flat colour";
}

void ExpectVisible(const char* name, ArtRect r, const char* what) {
  const Picture& p = Load(name);
  ASSERT_TRUE(p.Ok) << name;
  EXPECT_GT(Measure(p.Image, r).Visible, 0) << name << " " << what << " is empty";
}

void ExpectOpaque(const char* name, ArtRect r, const char* what) {
  const Picture& p = Load(name);
  ASSERT_TRUE(p.Ok) << name;
  Stats s = Measure(p.Image, r);
  EXPECT_EQ(s.Opaque, s.Total) << name << " " << what << " is not opaque";
}

void ExpectTransparent(const char* name, ArtRect r, const char* what) {
  const Picture& p = Load(name);
  ASSERT_TRUE(p.Ok) << name;
  EXPECT_EQ(Measure(p.Image, r).Visible, 0) << name << " " << what << " is not transparent";
}

void ExpectGrey(const char* name, int tolerance) {
  const Picture& p = Load(name);
  ASSERT_TRUE(p.Ok) << name;
  Stats s = Measure(p.Image, {0, 0, p.Image.Width, p.Image.Height});
  EXPECT_LE(s.MaxGreyDeviation, tolerance) << name << " is coloured";
  // Without visible pixels the deviation stays 0 and would pass as grey.
  EXPECT_GT(s.Visible, 0) << name;
}

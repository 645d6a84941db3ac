// The generated game art as the game finds it in orbelune.pak: every file of the file table
// (sounds, music and particle descriptions aside) is there and decodes with its size, alpha and
// a pivot inside the picture; pictures turned about their pivot keep within reach of it; the
// station's parts share their centre; colour variants carry their colour; frames of the
// particle sheets are filled and stay in their cells; the splash list names its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/filetable.h"
#include "support/test_support.h"
#include "tests/datagen/archive_pictures.h"

namespace {

const char* const kColours[9] = {"white", "cyan", "yellow",    "purple", "red",
                                 "green", "blue", "darkgreen", "orange"};
const uint32_t kPalette[9] = {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFF0000,
                              0x00FF00, 0x0000FF, 0x008000, 0xFF8000};
const char* const kRaces[7] = {
    "human", "amazon", "insectoid", "tentacle", "siliconitis", "mechanized_menace", "spacemonster"};

bool IsJpeg(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
}

// Pictures whose images are larger than their initial frame: screens cut regions beyond it.
bool LargerThanFrame(const std::string& name) {
  return name == "gfx\\ui.png" || name == "gfx\\titlescreen.png";
}

TEST(ArchiveArt, EveryFileOfTheTableIsThere) {
  ASSERT_FALSE(Archive().empty()) << "no archive at " << ORBELUNE_PAK_FILE;
  int expected = 0;
  for (int i = 0; i < FILE_COUNT; i++) {
    const FileRecord& r = gFileTable[i];
    // Sounds, music and the particle descriptions are made by steps of their own.
    if (r.Use == USE_SOUND || r.Use == USE_MUSIC || r.Use == USE_PARTICLE) continue;
    expected++;
    EXPECT_TRUE(Archive().count(r.Name)) << r.Name << " is missing";
  }
  EXPECT_GE(expected, 164);  // at least the 160 pictures and 4 font descriptions
}

TEST(ArchiveArt, EveryPictureDecodesWithItsFrameAndPivot) {
  for (int i = 0; i < FILE_COUNT; i++) {
    const FileRecord& r = gFileTable[i];
    if (r.Use != USE_IMAGE) continue;
    const Picture& p = Load(r.Name);
    ASSERT_TRUE(p.Ok) << r.Name << " missing or undecodable";
    if (LargerThanFrame(r.Name)) {
      EXPECT_GE(p.Image.Width, r.FrameWidth) << r.Name;
      EXPECT_GE(p.Image.Height, r.FrameHeight) << r.Name;
    } else {
      EXPECT_EQ(p.Image.Width, r.FrameWidth) << r.Name;
      EXPECT_EQ(p.Image.Height, r.FrameHeight) << r.Name;
    }
    // JPEGs have no alpha; every PNG but the black quad has (its pictures are drawn over others).
    EXPECT_EQ(p.Alpha, !IsJpeg(r.Name) && std::string(r.Name) != "gfx\\wsc.png") << r.Name;
    EXPECT_GE(r.PivotX, 0.0f) << r.Name;
    EXPECT_GE(r.PivotY, 0.0f) << r.Name;
    EXPECT_LE(r.PivotX, float(p.Image.Width)) << r.Name;
    EXPECT_LE(r.PivotY, float(p.Image.Height)) << r.Name;
    EXPECT_GT(Measure(p.Image, {0, 0, p.Image.Width, p.Image.Height}).Visible, 0) << r.Name << " is empty";
  }
}

// The alpha-weighted centre of a region, counting only pixels at least `minAlpha` opaque.
struct Centroid {
  double X = 0, Y = 0, Mass = 0;
};
Centroid AlphaCentroid(const Image8& img, ArtRect r, int minAlpha = 1) {
  Centroid c;
  for (int y = r.Top; y < r.Bottom; y++) {
    for (int x = r.Left; x < r.Right; x++) {
      double a = Px(img, x, y)[3] >= minAlpha ? Px(img, x, y)[3] : 0;
      c.X += a * (x + 0.5);
      c.Y += a * (y + 0.5);
      c.Mass += a;
    }
  }
  if (c.Mass > 0) {
    c.X /= c.Mass;
    c.Y /= c.Mass;
  }
  return c;
}

// The farthest visible pixel (alpha above `threshold`) from a point.
double Reach(const Image8& img, double cx, double cy, int threshold) {
  double far = 0;
  for (int y = 0; y < img.Height; y++) {
    for (int x = 0; x < img.Width; x++) {
      if (Px(img, x, y)[3] > threshold) far = std::max(far, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
    }
  }
  return far;
}

TEST(ArchiveArt, PlanetsSitOnTheirPivots) {
  std::vector<std::string> planets;
  for (const char* type : {"dead", "lava", "water"}) {
    planets.push_back(std::string("gfx\\planets\\planet_") + type + ".png");
    for (int v = 2; v <= 5; v++)
      planets.push_back(std::string("gfx\\planets\\planet_") + type + "_v" + std::to_string(v) + ".png");
  }
  for (const std::string& name : planets) {
    const Image8& img = Load(name).Image;
    ASSERT_EQ(img.Width, 64) << name;
    // The opaque disc is centred on the pivot (34, 34) and the corners are clear (the glow of
    // the atmosphere is brighter on the day side, so only the disc counts).
    Centroid c = AlphaCentroid(img, {0, 0, 64, 64}, 255);
    EXPECT_NEAR(c.X, 34.0, 1.0) << name;
    EXPECT_NEAR(c.Y, 34.0, 1.0) << name;
    EXPECT_EQ(Px(img, 34, 34)[3], 255) << name;
    EXPECT_EQ(Px(img, 0, 0)[3], 0) << name;
    EXPECT_GT(Measure(img, {24, 24, 44, 44}).LumaSpread, 4.0) << name << ": no surface";
  }
  const Image8& mystic = Load("gfx\\planets\\mystic_planet.png").Image;
  Centroid m = AlphaCentroid(mystic, {0, 0, 64, 64});
  EXPECT_NEAR(m.X, 33.5, 1.5);
  EXPECT_NEAR(m.Y, 33.5, 1.5);
  // The battle backdrops turn about their pivot (128, 128): the globe is centred there.
  for (const char* type : {"desert", "lava", "water"}) {
    std::string name = std::string("gfx\\planets\\background_planet_") + type + ".png";
    const Image8& img = Load(name).Image;
    Centroid c = AlphaCentroid(img, {0, 0, 256, 256}, 255);
    EXPECT_NEAR(c.X, 128.0, 1.0) << name;
    EXPECT_NEAR(c.Y, 128.0, 1.0) << name;
    EXPECT_LE(Reach(img, 128, 128, 0), 128.0) << name << " is cut by the picture's edge";
  }
}

TEST(ArchiveArt, TurningPicturesStayInsideTheirCircle) {
  // Anomalies and station parts turn about their pivot (64, 64): whatever shows lies within
  // the circle that stays inside the picture at every angle.
  std::vector<std::string> names;
  for (const char* a :
       {"bigasteroids", "bigcloud", "bigwreck", "smallasteroids", "smallcloud", "smallwreck"}) {
    names.push_back(std::string("gfx\\anomaly_") + a + ".png");
  }
  for (const char* s : {"sstation_large_base", "sstation_large_basecolor", "sstation_large_solarpanel",
                        "spacebase_storage", "spacebase_gun", "spacebase_radar", "spacebase_reactor"}) {
    names.push_back(std::string("gfx\\units\\") + s + ".png");
  }
  for (const std::string& name : names) {
    const Image8& img = Load(name).Image;
    ASSERT_EQ(img.Width, 128) << name;
    EXPECT_LE(Reach(img, 64, 64, 2), 64.0) << name;
    ExpectPicture(name.c_str(), {0, 0, 128, 128}, "picture");
  }
}

TEST(ArchiveArt, StationPartsShareTheirCentre) {
  for (const char* s : {"sstation_large_base", "sstation_large_basecolor", "sstation_large_solarpanel",
                        "spacebase_storage", "spacebase_gun", "spacebase_radar", "spacebase_reactor"}) {
    std::string name = std::string("gfx\\units\\") + s + ".png";
    Centroid c = AlphaCentroid(Load(name).Image, {0, 0, 128, 128});
    EXPECT_NEAR(c.X, 64.0, 0.75) << name;
    EXPECT_NEAR(c.Y, 64.0, 0.75) << name;
  }
  // The owner's colour part is white (the game tints it) and lies on the base.
  ExpectGrey("gfx\\units\\sstation_large_basecolor.png", 6);
  const Image8& base = Load("gfx\\units\\sstation_large_base.png").Image;
  const Image8& colour = Load("gfx\\units\\sstation_large_basecolor.png").Image;
  int outside = 0, marked = 0;
  for (int y = 0; y < 128; y++) {
    for (int x = 0; x < 128; x++) {
      if (Px(colour, x, y)[3] > 32) {
        marked++;
        if (Px(base, x, y)[3] < 128) outside++;
      }
    }
  }
  EXPECT_GT(marked, 300);
  EXPECT_EQ(outside, 0);
}

// Hue in degrees and saturation of a pixel.
void HueSat(const uint8_t* p, double* hue, double* sat) {
  double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
  double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  *sat = hi > 0 ? d / hi : 0;
  if (d <= 1e-9) {
    *hue = 0;
    return;
  }
  double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  *hue = h * 60.0 < 0 ? h * 60.0 + 360.0 : h * 60.0;
}

TEST(ArchiveArt, ShipsCarryTheirPlayersColour) {
  for (const char* kind :
       {"units\\coloniser_", "units\\fighter_", "units\\bomber_", "fight_units\\fight_unit_nor_left_"}) {
    std::vector<const Image8*> variants;
    for (int i = 0; i < 9; i++) {
      std::string name = std::string("gfx\\") + kind + kColours[i] + ".png";
      const Picture& p = Load(name);
      ASSERT_TRUE(p.Ok) << name;
      variants.push_back(&p.Image);
      Stats s = Measure(p.Image, {0, 0, 64, 64});
      EXPECT_GT(s.Visible, 64 * 64 / 6) << name << ": too small to read";
      if (i == 0) continue;  // white trim has no hue
      // A good part of the ship shows the player's hue.
      uint8_t pal[3] = {uint8_t(kPalette[i] >> 16), uint8_t(kPalette[i] >> 8), uint8_t(kPalette[i])};
      double wantHue, wantSat;
      HueSat(pal, &wantHue, &wantSat);
      int matching = 0;
      for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
          const uint8_t* px = Px(p.Image, x, y);
          if (px[3] < 200) continue;
          double hue, sat;
          HueSat(px, &hue, &sat);
          double dh = std::fabs(hue - wantHue);
          if (sat > 0.45 && std::min(dh, 360.0 - dh) < 25.0) matching++;
        }
      }
      EXPECT_GT(matching, 40) << name << ": the player's colour hardly shows";
    }
    // The variants differ only in their colour: same shape.
    for (int i = 1; i < 9; i++) {
      int differ = 0;
      for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
          differ += std::abs(Px(*variants[0], x, y)[3] - Px(*variants[i], x, y)[3]) > 40;
      EXPECT_LT(differ, 64) << kind << kColours[i] << ": the outline differs from the white ship's";
    }
  }
  for (const char* name : {"gfx\\units\\spacemonster.png", "gfx\\fight_units\\spacemonster_nor_left.png"}) {
    ExpectPicture(name, {0, 0, 64, 64}, "space monster");
  }
  // Battle ships are placed by their centre (32, 32).
  for (int i = 0; i < 9; i++) {
    std::string name = std::string("gfx\\fight_units\\fight_unit_nor_left_") + kColours[i] + ".png";
    Centroid c = AlphaCentroid(Load(name).Image, {0, 0, 64, 64});
    EXPECT_NEAR(c.X, 32.0, 6.0) << name;
    EXPECT_NEAR(c.Y, 32.0, 6.0) << name;
  }
}

TEST(ArchiveArt, IconsAreBadgesWithAGlyph) {
  for (int i = 0; i < FILE_COUNT; i++) {
    std::string name = gFileTable[i].Name;
    bool modifier = name.rfind("gfx\\modicon_", 0) == 0;
    bool trait = name.rfind("gfx\\planeticons\\", 0) == 0;
    if (!modifier && !trait) continue;
    const Image8& img = Load(name).Image;
    ASSERT_EQ(img.Width, 32) << name;
    ExpectOpaque(name.c_str(), {3, 3, 29, 29}, "badge");
    ExpectPicture(name.c_str(), {4, 2, 28, 19}, "glyph");
    if (!modifier) continue;
    // The battle window writes the value over the lower part: it is a calm, dark plate.
    auto luma = [&](ArtRect r) {
      double sum = 0;
      int n = 0;
      for (int y = r.Top; y < r.Bottom; y++)
        for (int x = r.Left; x < r.Right; x++, n++)
          sum += 0.3 * Px(img, x, y)[0] + 0.59 * Px(img, x, y)[1] + 0.11 * Px(img, x, y)[2];
      return sum / n;
    };
    EXPECT_LT(luma({4, 22, 28, 29}), 45.0) << name;
    EXPECT_LT(Measure(img, {4, 22, 28, 29}).LumaSpread, 12.0) << name;
  }
}

TEST(ArchiveArt, ParticleFramesAreFilledAndStayInTheirCells) {
  struct Sheet {
    const char* Name;
    int Cell, PerRow, Frames;
  };
  const Sheet sheets[] = {{"gfx\\particles\\debris_small.png", 16, 4, 16},
                          {"gfx\\particles\\flame.png", 128, 2, 4},
                          {"gfx\\particles\\flash.png", 128, 2, 4},
                          {"gfx\\particles\\smoke.png", 128, 1, 1},
                          {"gfx\\particles\\shockwave.png", 128, 1, 1}};
  for (const Sheet& s : sheets) {
    ExpectGrey(s.Name, 6);  // coloured by the particle systems
    const Image8& img = Load(s.Name).Image;
    for (int f = 0; f < s.Frames; f++) {
      int x0 = (f % s.PerRow) * s.Cell, y0 = (f / s.PerRow) * s.Cell;
      Stats inside = Measure(img, {x0, y0, x0 + s.Cell, y0 + s.Cell});
      EXPECT_GT(inside.Visible, s.Cell * s.Cell / 10) << s.Name << " frame " << f;
      // Nothing touches the cell's border, so that no frame shows a piece of its neighbour.
      int border = 0;
      for (int k = 0; k < s.Cell; k++) {
        border += Px(img, x0 + k, y0)[3] > 8;
        border += Px(img, x0 + k, y0 + s.Cell - 1)[3] > 8;
        border += Px(img, x0, y0 + k)[3] > 8;
        border += Px(img, x0 + s.Cell - 1, y0 + k)[3] > 8;
      }
      EXPECT_EQ(border, 0) << s.Name << " frame " << f;
    }
  }
}

TEST(ArchiveArt, RacePictures) {
  for (int r = 0; r < 7; r++) {
    std::string full = std::string("gfx\\races\\fullpic_") + kRaces[r] + ".png";
    const Image8& img = Load(full).Image;
    ASSERT_EQ(img.Height, 1024) << full;
    // A figure standing on a transparent background, not cut by the picture's sides.
    Stats s = Measure(img, {0, 0, 512, 1024});
    EXPECT_GT(s.Visible, 512 * 1024 / 8) << full;
    EXPECT_LT(s.Visible, 512 * 1024 * 3 / 4) << full;
    for (const ArtRect& corner :
         {ArtRect{0, 0, 16, 16}, ArtRect{496, 0, 512, 16}, ArtRect{0, 1008, 16, 1024}}) {
      ExpectTransparent(full.c_str(), corner, "corner");
    }
    std::string square = std::string("gfx\\races\\smallsquare_") + kRaces[r] + ".png";
    ExpectPicture(square.c_str(), {64, 64, 192, 192}, "portrait");
    EXPECT_LT(Measure(Load(square).Image, {0, 0, 256, 256}).Opaque, 256 * 256)
        << square << ": hides its background";
    // The battle window's square of the race.
    ArtRect cell = {(r % 4) * 128 + 1, (r / 4) * 256 + 1, (r % 4) * 128 + 127, (r / 4) * 256 + 255};
    ExpectPicture("gfx\\races\\races_small.png", cell, kRaces[r]);
    ExpectOpaque("gfx\\races\\races_small.png", cell, kRaces[r]);
  }
  for (const char* type : {"desert", "lava", "water"}) {
    std::string name = std::string("gfx\\races\\smallportraitbackground_") + type + ".jpg";
    ExpectPicture(name.c_str(), {0, 0, 256, 256}, "landscape");
  }
}

TEST(ArchiveArt, SplashListNamesItsPictures) {
  ASSERT_TRUE(Archive().count("splash\\splash.cfg"));
  const std::vector<uint8_t>& bytes = Archive()["splash\\splash.cfg"];
  std::string text(bytes.begin(), bytes.end());
  int sections = 0, images = 0;
  for (const std::string& line : SplitLines(text, "\r\n")) {
    if (line == "[splash]") sections++;
    if (line.rfind("image=", 0) == 0) {
      images++;
      std::string name = "splash\\" + line.substr(6);
      const Picture& p = Load(name);
      ASSERT_TRUE(p.Ok) << name;
      EXPECT_EQ(p.Image.Width, 1024) << name;
      EXPECT_EQ(p.Image.Height, 768) << name;
      ExpectPicture(name.c_str(), {0, 0, 1024, 768}, "splash picture");
    }
    if (line.rfind("showtime=", 0) == 0) {
      EXPECT_GT(std::stod(line.substr(9)), 0.0);
    }
  }
  EXPECT_EQ(sections, 2);
  EXPECT_EQ(images, 2);
  for (unsigned char ch : text) {
    EXPECT_LT(ch, 0x80);  // plain ASCII, the same in every code page
  }
}

}  // namespace

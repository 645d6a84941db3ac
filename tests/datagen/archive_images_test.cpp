// The generated interface pictures and fonts as the game finds them in orbelune.pak: every
// file is there, decodes, has its size and alpha, and every region the screens draw from holds
// a picture; the pieces that are stretched are uniform along the stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/artlayout.h"
#include "data/codepage.h"
#include "support/test_support.h"
#include "tests/datagen/archive_pictures.h"

namespace {

// Inside r, every column (or every row) equals the first one: a piece the game stretches
// sideways (or downwards) shows no seam however far it is stretched.
bool Uniform(const Image8& img, ArtRect r, bool columns, int tolerance = 2) {
  for (int y = r.Top; y < r.Bottom; y++) {
    for (int x = r.Left; x < r.Right; x++) {
      const uint8_t* first = columns ? Px(img, r.Left, y) : Px(img, x, r.Top);
      for (int ch = 0; ch < 4; ch++) {
        if (std::abs(int(Px(img, x, y)[ch]) - int(first[ch])) > tolerance) return false;
      }
    }
  }
  return true;
}
bool ColumnsUniform(const Image8& img, int x0, int x1, int top, int bottom, int tolerance = 2) {
  return Uniform(img, {x0, top, x1, bottom}, true, tolerance);
}
bool RowsUniform(const Image8& img, int y0, int y1, int left, int right, int tolerance = 2) {
  return Uniform(img, {left, y0, right, y1}, false, tolerance);
}

struct ImageSpec {
  const char* Name;
  int Width, Height;
  bool Alpha;  // PNG with an alpha channel
};

const ImageSpec kImages[] = {
    {"gfx\\kurzor.png", 16, 16, true},
    {"gfx\\wsc.png", 16, 16, false},
    {"gfx\\tooltip.png", 32, 32, true},
    {"gfx\\whitebox.png", 32, 32, true},
    {"gfx\\border.png", 16, 16, true},
    {"gfx\\popup.png", 16, 16, true},
    {"gfx\\stripe.png", 16, 16, true},
    {"gfx\\loadingbar.png", 32, 32, true},
    {"gfx\\loadingscreen_pic.jpg", 512, 512, false},
    {"gfx\\launcher.png", 283, 76, false},
    {"gfx\\titlescreen.png", 1024, 1024, true},
    {"gfx\\titlescreen_ui.png", 512, 512, true},
    {"gfx\\race_creation_background.jpg", 1024, 768, false},
    {"gfx\\racecreationbox.png", 64, 64, true},
    {"gfx\\slide.png", 128, 128, true},
    {"gfx\\check.png", 32, 32, true},
    {"gfx\\uncheck.png", 32, 32, true},
    {"gfx\\background01.jpg", 1024, 1024, false},
    {"gfx\\background02.jpg", 1024, 1024, false},
    {"gfx\\background03.jpg", 1024, 1024, false},
    {"gfx\\ui.png", 1024, 1024, true},
    {"gfx\\minipics.jpg", 512, 512, false},
    {"gfx\\minipics_anomalies.jpg", 512, 512, false},
    {"gfx\\science_minipic_01.jpg", 256, 256, false},
    {"gfx\\science_minipic_02.jpg", 256, 256, false},
    {"gfx\\hexa.png", 64, 64, true},
    {"gfx\\fog_of_war.png", 64, 64, true},
    {"gfx\\arrow.png", 64, 64, true},
    {"gfx\\marker.png", 64, 64, true},
    {"gfx\\sign.png", 16, 16, true},
    {"gfx\\shine.png", 128, 128, true},
    {"gfx\\sstation_aura.png", 256, 256, true},
    {"gfx\\fight_unit_sil.png", 64, 64, true},
    {"gfx\\laser.png", 32, 32, true},
    {"gfx\\end_screen.jpg", 1024, 768, false},
    {"gfx\\win_screen.jpg", 1024, 768, false},
    {"gfx\\credits_eng.png", 512, 512, true},
    {"gfx\\credits_hun.png", 512, 512, true},
    {"fonts\\debug.png", 256, 256, true},
    {"fonts\\promethean12.png", 256, 256, true},
    {"fonts\\promethean12bs.png", 256, 256, true},
    {"fonts\\promethean24.png", 512, 512, true},
};

TEST(ArchiveImages, EveryImageDecodesWithItsSizeAndAlpha) {
  ASSERT_FALSE(Archive().empty()) << "no archive at " << ORBELUNE_PAK_FILE;
  for (const ImageSpec& want : kImages) {
    const Picture& p = Load(want.Name);
    ASSERT_TRUE(p.Ok) << want.Name << " missing or undecodable";
    EXPECT_EQ(p.Image.Width, want.Width) << want.Name;
    EXPECT_EQ(p.Image.Height, want.Height) << want.Name;
    EXPECT_EQ(p.Alpha, want.Alpha) << want.Name;
    bool isJpeg = std::string(want.Name).find(".jpg") != std::string::npos;
    const std::vector<uint8_t>& bytes = Archive()[want.Name];
    EXPECT_EQ(isJpeg, bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) << want.Name;
  }
}

TEST(ArchiveImages, TintedPicturesAreWhiteOrGrey) {
  for (const char* name : {"gfx\\marker.png", "gfx\\sign.png", "gfx\\shine.png", "gfx\\fog_of_war.png",
                           "gfx\\laser.png", "gfx\\whitebox.png", "gfx\\border.png", "gfx\\stripe.png"}) {
    ExpectGrey(name, 8);
  }
  // The tooltip frame and the fighter silhouette carry a faint steel tone.
  ExpectGrey("gfx\\tooltip.png", 40);
  ExpectGrey("gfx\\fight_unit_sil.png", 40);
  for (const char* font : {"fonts\\debug.png", "fonts\\promethean12.png", "fonts\\promethean12bs.png",
                           "fonts\\promethean24.png"}) {
    ExpectGrey(font, 0);
  }
}

TEST(ArchiveImages, FramesHaveAllNinePiecesAndUniformMiddles) {
  for (const char* name : {"gfx\\tooltip.png", "gfx\\whitebox.png"}) {
    const ArtRect pieces[] = {{1, 1, 9, 9},   {9, 1, 12, 9},   {12, 1, 20, 9},
                              {1, 9, 9, 12},  {9, 9, 12, 12},  {12, 9, 20, 12},
                              {1, 12, 9, 20}, {9, 12, 12, 20}, {12, 12, 20, 20}};
    for (const ArtRect& r : pieces) ExpectVisible(name, r, "nine-slice piece");
    const Image8& img = Load(name).Image;
    EXPECT_TRUE(ColumnsUniform(img, 9, 12, 1, 20)) << name;
    EXPECT_TRUE(RowsUniform(img, 9, 12, 1, 20)) << name;
  }
  for (const ArtRect& r :
       {ArtRect{1, 1, 8, 8}, ArtRect{8, 1, 15, 8}, ArtRect{1, 8, 8, 15}, ArtRect{8, 8, 15, 15}}) {
    ExpectVisible("gfx\\border.png", r, "corner");
  }
  // The popup frame is drawn into the opaque panel layer: no hole anywhere.
  ExpectOpaque("gfx\\popup.png", {0, 0, 16, 16}, "popup frame");
  EXPECT_TRUE(ColumnsUniform(Load("gfx\\popup.png").Image, 7, 9, 7, 9));
  // The titled box: left 12, right 17, title row 36, bottom 17.
  const int xs[4] = {0, 12, 47, 64}, ys[4] = {0, 36, 47, 64};
  for (int j = 0; j < 3; j++) {
    for (int i = 0; i < 3; i++)
      ExpectVisible("gfx\\racecreationbox.png", {xs[i], ys[j], xs[i + 1], ys[j + 1]}, "piece");
  }
  EXPECT_TRUE(ColumnsUniform(Load("gfx\\racecreationbox.png").Image, 12, 47, 0, 64));
  EXPECT_TRUE(RowsUniform(Load("gfx\\racecreationbox.png").Image, 36, 47, 0, 64));
  ExpectVisible("gfx\\stripe.png", {1, 0, 2, 15}, "stripe column");
  ExpectVisible("gfx\\loadingbar.png", {1, 0, 2, 16}, "loading bar column");
  ExpectOpaque("gfx\\wsc.png", {0, 0, 16, 16}, "black quad");
}

TEST(ArchiveImages, CursorTipIsTheHotspot) {
  const Image8& img = Load("gfx\\kurzor.png").Image;
  ASSERT_EQ(img.Width, 16);
  EXPECT_GT(Px(img, 3, 1)[3], 128);  // the tip starts at the hotspot (3, 0)
  EXPECT_EQ(Px(img, 1, 1)[3], 0);
  EXPECT_EQ(Px(img, 0, 0)[3], 0);
}

TEST(ArchiveImages, TitleScreenRegions) {
  const char* name = "gfx\\titlescreen.png";
  ExpectOpaque(name, {0, 0, 1024, 768}, "backdrop");
  ExpectPicture(name, {0, 0, 1024, 768}, "backdrop");
  ExpectPicture(name, {0, 769, 1024, 852}, "logo");
  ExpectPicture(name, {0, 854, 1024, 937}, "logo rim");
  ExpectVisible(name, {0, 940, 128, 1022}, "shine");
  // The rim masks the shine outside the letters: opaque around them, open on their faces.
  Stats rim = Measure(Load(name).Image, {0, 854, 1024, 937});
  EXPECT_GT(rim.Opaque, rim.Total / 2);
  EXPECT_LT(rim.Visible, rim.Total);
  // Logo and rim line up: where the rim is open, the logo is solid.
  const Image8& img = Load(name).Image;
  for (int y = 0; y < 83; y++) {
    for (int x = 0; x < 1024; x++) {
      if (Px(img, x, 854 + y)[3] == 0) {
        ASSERT_GT(Px(img, x, 769 + y)[3], 200) << x << "," << y;
      }
    }
  }
}

TEST(ArchiveImages, TitleUiPanelAndLargeButtons) {
  const char* name = "gfx\\titlescreen_ui.png";
  ExpectOpaque(name, {16, 12, 245, 450}, "menu panel frame");
  ExpectPicture(name, {16, 12, 245, 450}, "menu panel frame");
  ExpectPicture(name, {268, 14, 464, 54}, "large button");
  ExpectPicture(name, {266, 68, 465, 111}, "hovered large button");
  ExpectPicture(name, {268, 122, 463, 161}, "pressed large button");
  const Image8& img = Load(name).Image;
  // The middle piece (column 282) stretches without a seam up to the right caps.
  EXPECT_TRUE(ColumnsUniform(img, 282, LARGE_BUTTON_RIGHT_CAP_X[0] - 4, 14, 54, 6));
  EXPECT_TRUE(ColumnsUniform(img, 282, LARGE_BUTTON_RIGHT_CAP_X[1] - 4, 68, 111, 6));
  EXPECT_TRUE(ColumnsUniform(img, 282, LARGE_BUTTON_RIGHT_CAP_X[2] - 4, 122, 161, 6));
}

TEST(ArchiveImages, GameFrameAndItsPieces) {
  const char* name = "gfx\\ui.png";
  ExpectOpaque(name, {857, 0, 1024, 682}, "right column");
  ExpectOpaque(name, {0, 682, 1024, 768}, "bottom strip");
  ExpectPicture(name, {857, 0, 1024, 682}, "right column");
  struct Region {
    ArtRect R;
    const char* What;
  };
  const Region regions[] = {
      {{555, 839, 720, 896}, "menu button hovered"},
      {{554, 898, 719, 956}, "menu button pressed"},
      {{722, 839, 888, 915}, "end turn hovered"},
      {{721, 917, 891, 993}, "end turn pressed"},
      {{168, DELETE_BUTTON_TOP, 184, DELETE_BUTTON_BOTTOM}, "delete button"},
      {{196, DELETE_BUTTON_TOP, 212, DELETE_BUTTON_BOTTOM}, "delete button hovered"},
      {{223, DELETE_BUTTON_TOP, 239, DELETE_BUTTON_BOTTOM}, "delete button pressed"},
      {{170, 970, 270, 982}, "bar track"},
      {{166, 944, 170, 964}, "bar left cap"},
      {{170, 944, 270, 964}, "bar fill"},
      {{270, 944, 274, 964}, "bar right cap"},
      {{5, 12, 13, 20}, "window frame corner"},
      {{526, 12, 534, 20}, "window frame corner"},
      {{5, 607, 13, 615}, "window frame corner"},
      {{526, 607, 534, 615}, "window frame corner"},
      {{13, 12, 526, 20}, "window frame edge"},
      {{5, 20, 13, 607}, "window frame edge"},
  };
  for (const Region& r : regions) ExpectPicture(name, r.R, r.What);
  ExpectVisible(name, {700, 2, 846, 28}, "research selection mark");  // white, tinted by the game
  // Small buttons: caps, middles and rows of the three looks.
  const int cols[3][2] = {{424, 430}, {431, 432}, {534, 540}};
  const int rows[2][3][2] = {{{845, 851}, {852, 853}, {855, 861}}, {{869, 875}, {876, 877}, {879, 885}}};
  for (int s = 0; s < 2; s++) {
    for (int j = 0; j < 3; j++) {
      for (int i = 0; i < 3; i++) {
        ExpectVisible(name, {cols[i][0], rows[s][j][0], cols[i][1], rows[s][j][1]}, "small button piece");
      }
    }
  }
  const int pcols[3][2] = {{422, 430}, {431, 432}, {534, 542}};
  const int prows[3][2] = {{890, 898}, {899, 900}, {902, 910}};
  for (int j = 0; j < 3; j++) {
    for (int i = 0; i < 3; i++) {
      ExpectVisible(name, {pcols[i][0], prows[j][0], pcols[i][1], prows[j][1]}, "pressed small button piece");
    }
  }
  const Image8& img = Load(name).Image;
  EXPECT_TRUE(ColumnsUniform(img, 430, 534, 845, 861, 6)) << "small button middle";
  EXPECT_TRUE(ColumnsUniform(img, 170, 270, 944, 964)) << "bar fill is cut at any length";
  // The window frame only frames: its inner area stays empty.
  ExpectTransparent(name, {13, 20, 526, 607}, "window frame inner area");
}

TEST(ArchiveImages, SliderParts) {
  const char* name = "gfx\\slide.png";
  ExpectPicture(name, {1, 1, 13, 10}, "track");
  ExpectPicture(name, {14, 1, 29, 28}, "knob");
  ExpectPicture(name, {30, 1, 51, 34}, "hovered knob");
  for (int plus = 0; plus < 2; plus++) {
    for (int state = 0; state < 3; state++) ExpectPicture(name, SlideArrowRect(plus, state), "arrow");
  }
  EXPECT_TRUE(ColumnsUniform(Load(name).Image, 6, 7, 1, 10));
  ExpectPicture("gfx\\check.png", {0, 0, 32, 32}, "check mark");
  ExpectPicture("gfx\\uncheck.png", {0, 0, 32, 32}, "empty well");
}

TEST(ArchiveImages, Minipictures) {
  for (int type = 0; type < 3; type++) {
    for (int d = 0; d < 6; d++) ExpectPicture("gfx\\minipics.jpg", MinipicRect(type, d), "planet view");
  }
  ExpectPicture("gfx\\minipics_anomalies.jpg", MINIPIC_STATION, "station");
  for (int kind = 0; kind < 6; kind++)
    ExpectPicture("gfx\\minipics_anomalies.jpg", AnomalyMinipicRect(kind), "anomaly");
  for (const char* name : {"gfx\\science_minipic_01.jpg", "gfx\\science_minipic_02.jpg"}) {
    for (int top : {2, 77, 152}) ExpectPicture(name, {2, top, 157, top + 72}, "research picture");
  }
  ExpectPicture("gfx\\loadingscreen_pic.jpg", {0, 0, 512, 256}, "loading picture");
  ExpectPicture("gfx\\launcher.png", {0, 0, 283, 76}, "configuration tool's banner");
  for (const char* name :
       {"gfx\\race_creation_background.jpg", "gfx\\end_screen.jpg", "gfx\\win_screen.jpg"}) {
    ExpectPicture(name, {0, 0, 1024, 768}, "screen");
  }
}

TEST(ArchiveImages, BackgroundsTileWithoutSeam) {
  for (const char* name : {"gfx\\background01.jpg", "gfx\\background02.jpg", "gfx\\background03.jpg"}) {
    const Image8& img = Load(name).Image;
    ASSERT_EQ(img.Width, 1024) << name;
    ExpectPicture(name, {0, 0, 1024, 1024}, "background");
    // Across the wrap the picture changes no more than between neighbouring columns inside.
    double wrapX = 0, insideX = 0, wrapY = 0, insideY = 0;
    for (int i = 0; i < 1024; i++) {
      for (int ch = 0; ch < 3; ch++) {
        wrapX += std::abs(Px(img, 1023, i)[ch] - Px(img, 0, i)[ch]);
        insideX += std::abs(Px(img, 511, i)[ch] - Px(img, 512, i)[ch]);
        wrapY += std::abs(Px(img, i, 1023)[ch] - Px(img, i, 0)[ch]);
        insideY += std::abs(Px(img, i, 511)[ch] - Px(img, i, 512)[ch]);
      }
    }
    EXPECT_LT(wrapX, insideX * 2.0 + 3000) << name;
    EXPECT_LT(wrapY, insideY * 2.0 + 3000) << name;
  }
}

TEST(ArchiveImages, MapMarksFitTheirUse) {
  // The hex outline follows the picking shape: on its straight sides, clear in the middle.
  const Image8& hex = Load("gfx\\hexa.png").Image;
  EXPECT_GT(Px(hex, 5, 30)[3], 40);
  EXPECT_GT(Px(hex, 54, 30)[3], 40);
  EXPECT_LT(Px(hex, 30, 31)[3], 40);
  EXPECT_EQ(Px(hex, 1, 1)[3], 0);
  // The fog fills the cell and nothing outside it.
  const Image8& fog = Load("gfx\\fog_of_war.png").Image;
  EXPECT_GT(Px(fog, 30, 31)[3], 200);
  EXPECT_GT(Px(fog, 6, 31)[3], 200);
  EXPECT_EQ(Px(fog, 1, 1)[3], 0);
  EXPECT_EQ(Px(fog, 62, 62)[3], 0);
  // The path arrow points up at rotation 0: most of it lies above its pivot.
  const Image8& arrow = Load("gfx\\arrow.png").Image;
  long above = 0, below = 0;
  for (int y = 0; y < 64; y++) {
    for (int x = 0; x < 64; x++) (y < 32 ? above : below) += Px(arrow, x, y)[3];
  }
  EXPECT_GT(above, below);
  // The laser's bolt runs along row 15 towards its pivot at the right edge.
  const Image8& laser = Load("gfx\\laser.png").Image;
  EXPECT_GT(Px(laser, 26, 15)[3], 200);
  EXPECT_LT(Px(laser, 26, 4)[3], 20);
  EXPECT_GT(Px(laser, 26, 15)[3], Px(laser, 4, 15)[3]);
  for (const char* name : {"gfx\\marker.png", "gfx\\sign.png", "gfx\\shine.png", "gfx\\sstation_aura.png",
                           "gfx\\fight_unit_sil.png"}) {
    const Picture& p = Load(name);
    ExpectVisible(name, {0, 0, p.Image.Width, p.Image.Height}, "picture");
  }
}

TEST(ArchiveImages, CreditsHaveSixPagesOfTwoPieces) {
  for (const char* name : {"gfx\\credits_eng.png", "gfx\\credits_hun.png"}) {
    for (int n = 0; n < 6; n++) {
      ExpectVisible(name, {0, 84 * n, 512, 84 * n + 37}, "first piece");
      ExpectVisible(name, {0, 84 * n + 37, 512, 84 * n + 84}, "second piece");
    }
  }
}

// The .fnt reader's rules: "Char=" + two hex digits + six comma separated numbers.
struct Glyph {
  bool Defined = false;
  int X = 0, Y = 0, W = 0, H = 0, OffsetX = 0, AdvanceX = 0;
};

std::vector<Glyph> ParseFnt(const std::string& text) {
  std::vector<Glyph> glyphs(256);
  for (const std::string& line : SplitLines(text)) {
    size_t eq = line.find('=');
    std::string key = line.substr(0, eq == std::string::npos ? 0 : eq);
    for (char& ch : key) ch = char(std::tolower(uint8_t(ch)));
    if (key != "char") continue;
    std::string rest = line.substr(eq + 1);
    int code = int(strtol(rest.substr(0, 2).c_str(), nullptr, 16));
    Glyph& g = glyphs[code & 255];
    g.Defined = true;
    int* fields[6] = {&g.X, &g.Y, &g.W, &g.H, &g.OffsetX, &g.AdvanceX};
    const char* p = rest.c_str() + 3;
    for (int i = 0; i < 6 && *p; i++) {
      *fields[i] = int(strtol(p, const_cast<char**>(&p), 10));
      if (*p == ',') p++;
    }
  }
  return glyphs;
}

TEST(ArchiveFonts, GlyphsLieInTheAtlasAndShareOneCell) {
  struct FontCase {
    const char* Name;
    int Atlas;
    int MinCell, MaxCell;
  };
  const FontCase fonts[] = {{"debug", 256, 10, 14},
                            {"promethean12", 256, 10, 13},
                            {"promethean12bs", 256, 10, 13},
                            {"promethean24", 512, 16, 22}};
  for (const FontCase& f : fonts) {
    std::string fntName = std::string("fonts\\") + f.Name + ".fnt";
    ASSERT_TRUE(Archive().count(fntName)) << fntName;
    const std::vector<uint8_t>& bytes = Archive()[fntName];
    std::vector<Glyph> glyphs = ParseFnt(std::string(bytes.begin(), bytes.end()));
    const Picture& atlas = Load(std::string("fonts\\") + f.Name + ".png");
    ASSERT_TRUE(atlas.Ok) << f.Name;
    ASSERT_TRUE(glyphs[' '].Defined) << f.Name;
    const int cell = glyphs[' '].H;
    EXPECT_GE(cell, f.MinCell) << f.Name;
    EXPECT_LE(cell, f.MaxCell) << f.Name;
    EXPECT_GT(glyphs[' '].OffsetX + glyphs[' '].W + glyphs[' '].AdvanceX, 0)
        << f.Name << ": space has no advance";
    // Every character of the code page (the undefined bytes aside) has a glyph.
    for (int b = 32; b < 256; b++) {
      if (b == 0x7F || kCp1250ToUnicode[b] == 0) continue;
      const Glyph& g = glyphs[b];
      ASSERT_TRUE(g.Defined) << f.Name << " byte " << b;
      EXPECT_EQ(g.H, cell) << f.Name << " byte " << b;
      EXPECT_GE(g.X, 0);
      EXPECT_GE(g.Y, 0);
      EXPECT_LE(g.X + g.W, f.Atlas) << f.Name << " byte " << b;
      EXPECT_LE(g.Y + g.H, f.Atlas) << f.Name << " byte " << b;
      EXPECT_GT(g.OffsetX + g.W + g.AdvanceX, 0) << f.Name << " byte " << b;
      bool blank = b == ' ' || b == 0xA0;
      if (!blank && b != 0xAD) {
        ArtRect r = {g.X, g.Y, g.X + g.W, g.Y + g.H};
        EXPECT_GT(Measure(atlas.Image, r).Visible, 0) << f.Name << " byte " << b << " draws nothing";
      }
    }
    for (int b = 0; b < 32; b++) EXPECT_FALSE(glyphs[b].Defined) << f.Name;
  }
}

TEST(ArchiveFonts, HungarianLettersKeepTheirAccents) {
  // Capitals with double acute accents reach the top of the cell, descenders its bottom: the
  // accent rows of "Ő" and the tail of "g" are inside their rectangles.
  for (const char* font : {"promethean12", "promethean12bs", "promethean24"}) {
    const std::vector<uint8_t>& bytes = Archive()[std::string("fonts\\") + font + ".fnt"];
    std::vector<Glyph> glyphs = ParseFnt(std::string(bytes.begin(), bytes.end()));
    const Image8& atlas = Load(std::string("fonts\\") + font + ".png").Image;
    const Glyph& o = glyphs[0xD5];  // Ő
    const Glyph& g = glyphs['g'];
    ArtRect top = {o.X, o.Y, o.X + o.W, o.Y + 3};
    ArtRect bottom = {g.X, g.Y + g.H - 3, g.X + g.W, g.Y + g.H};
    EXPECT_GT(Measure(atlas, top).Visible, 0) << font;
    EXPECT_GT(Measure(atlas, bottom).Visible, 0) << font;
  }
}

// The alpha of a glyph at a pen-relative column and a row of the cell; 0 outside its rectangle.
int GlyphAlpha(const Image8& atlas, const Glyph& g, int penX, int row) {
  int c = penX - g.OffsetX;
  if (c < 0 || c >= g.W || row < 0 || row >= g.H) return 0;
  return Px(atlas, g.X + c, g.Y + row)[3];
}

// How many pixels of the cell rows [from, to) differ between two glyphs placed at the same pen:
// any difference of alpha, or when strong, only pixels that are solid (half alpha or more) in one
// and not in the other, so that a faint grey difference does not count as a distinct shape.
int Differences(const Image8& atlas, const Glyph& a, const Glyph& b, int from, int to, bool strong) {
  int n = 0;
  for (int row = from; row < to; row++) {
    for (int x = -8; x < 24; x++) {
      int pa = GlyphAlpha(atlas, a, x, row), pb = GlyphAlpha(atlas, b, x, row);
      n += strong ? (pa >= 128) != (pb >= 128) : pa != pb;
    }
  }
  return n;
}

TEST(ArchiveFonts, SmallCapitalsHaveDistinctAccentsOverThePlainLetter) {
  struct AccentGroup {
    char Base;
    std::vector<int> Bytes;  // capitals whose accents must all differ
  };
  const AccentGroup groups[] = {
      {'O', {0xD3, 0xD6, 0xD5}},  // Ó Ö Ő
      {'U', {0xDA, 0xDC, 0xDB}},  // Ú Ü Ű
      {'E', {0xC9, 0xCC}},        // É Ě
  };
  for (const char* font : {"debug", "promethean12", "promethean12bs"}) {
    const std::vector<uint8_t>& bytes = Archive()[std::string("fonts\\") + font + ".fnt"];
    std::vector<Glyph> glyphs = ParseFnt(std::string(bytes.begin(), bytes.end()));
    const Picture& atlas = Load(std::string("fonts\\") + font + ".png");
    ASSERT_TRUE(atlas.Ok) << font;
    for (const AccentGroup& group : groups) {
      const Glyph& base = glyphs[uint8_t(group.Base)];
      // The capital's top row in the cell: the accents live in the rows above it.
      int top = 0;
      while (top < base.H &&
             Measure(atlas.Image, {base.X, base.Y + top, base.X + base.W, base.Y + top + 1}).Visible == 0) {
        top++;
      }
      ASSERT_GE(top, 2) << font << " " << group.Base;
      ASSERT_LT(top, base.H) << font << " " << group.Base;
      for (size_t i = 0; i < group.Bytes.size(); i++) {
        const Glyph& g = glyphs[group.Bytes[i]];
        SCOPED_TRACE(std::string(font) + " byte " + std::to_string(group.Bytes[i]));
        EXPECT_EQ(Differences(atlas.Image, g, base, top, g.H, false), 0)
            << "the letter differs from " << group.Base;
        EXPECT_EQ(g.OffsetX + g.W + g.AdvanceX, base.OffsetX + base.W + base.AdvanceX) << "advance";
        EXPECT_GE(Differences(atlas.Image, g, base, 0, top, true), 2) << "no accent";
        for (size_t j = 0; j < i; j++) {
          EXPECT_GE(Differences(atlas.Image, g, glyphs[group.Bytes[j]], 0, top, true), 2)
              << "same accent as byte " << group.Bytes[j];
        }
      }
    }
  }
}

}  // namespace

// Bitmap fonts and marked-up text: reading .fnt descriptions (hand-made ones, broken ones and
// the four generated fonts of the game's archive), measuring, colour codes, line breaks and
// labels, checked both on the recorded sprite draws and on pixels read back.
#include "gfx/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/log.h"
#include "data/codepage.h"
#include "data/pak.h"
#include "gfx/filetable.h"
#include "gfx/text.h"
#include "gfx_fixture.h"
#include "rules/messages.h"
#include "support/test_support.h"
#include "world/world.h"

namespace {

// A font on the small font's glyph picture, read from the given description.
void ReadFont(Font* font, const std::string& description) {
  InitFont(font, TEX_FONT + 1);
  FileStream fs = StreamOver(description, "fonts\\test.fnt");
  ASSERT_TRUE(ReadFontFile(font, &fs));
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

std::string Cp1250(const char* utf8) {
  char out[256];
  Utf8ToCp1250(utf8, out, sizeof out);
  return out;
}

// A made-up font whose glyphs lie inside the 8 x 8 quarters picture: "A" is the red quarter
// (pen + 5), "B" the green one drawn 1 to the right (pen + 7), the space 2 wide and 6 high.
const char* const TOY_FONT =
    "Char=41,0,0,4,4,0,1\n"
    "Char=42,4,0,4,4,1,2\n"
    "Char=20,0,0,2,6,0,0\n";

}  // namespace

// ---- Reading descriptions -------------------------------------------------------------------

struct FontFile : testing::Test {
  void SetUp() override { DefineFileTable(); }
};

TEST_F(FontFile, BothLineSyntaxes) {
  Font font;
  ReadFont(&font,
           "// comment lines, unknown keys and empty lines are passed over\r\n"
           "info face=\"x\"\r\n"
           "\r\n"
           "Char=41,0,0,8,12,0,1\r\n"
           "cHaR = \"$\",10,0,5,12,1,0\r\n"
           "Char=e1,20,0,6,12,0,0\r\n"
           "Char=4a,30,0,3,12,-1,1\r\n"
           "<Image Name=\"66\" x=\"1\" y=\"2\" w=\"3\" h=\"4\" a=\"7\" />\r\n"
           "<image name=\"323\" x=\"5\" y=\"6\" w=\"7\" h=\"8\" a=\"1\"\r\n");
  struct Want {
    int Code, X, Y, W, H, Offset, Advance;
  };
  const Want want[] = {
      {'A', 0, 0, 8, 12, 0, 1},    // advances the pen by 9
      {'$', 10, 0, 5, 12, 1, 0},   // the quoted form takes any byte
      {0xE1, 20, 0, 6, 12, 0, 0},  // a lower-case first hex digit
      {'J', 30, 0, 3, 12, -1, 1},  // and a lower-case second one
      {'B', 1, 2, 3, 4, 0, 6},     // the fifth quoted value less 1 is the extra advance
      {'C', 5, 6, 7, 8, 0, 0},     // 323 modulo 256
  };
  int defined = 0;
  for (int c = 0; c < FONT_CHARS; c++) defined += font.Defined[c];
  EXPECT_EQ(defined, 6);
  for (const Want& w : want) {
    SCOPED_TRACE(w.Code);
    EXPECT_TRUE(font.Defined[w.Code]);
    EXPECT_EQ(font.GlyphX[w.Code], w.X);
    EXPECT_EQ(font.GlyphY[w.Code], w.Y);
    EXPECT_EQ(font.GlyphW[w.Code], w.W);
    EXPECT_EQ(font.GlyphH[w.Code], w.H);
    EXPECT_EQ(font.OffsetX[w.Code], w.Offset);
    EXPECT_EQ(font.AdvanceX[w.Code], w.Advance);
  }
  EXPECT_EQ(TextWidth(&font, "A"), 9);
  EXPECT_EQ(font.Spacing, 0);
}

TEST_F(FontFile, BrokenLinesAreLoggedAndLeaveTheGlyphsReadSoFar) {
  CapturedLog log;
  ChangeDir cd(std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures");
  FileStream fs;
  InitFileStream(&fs, "fonts\\broken.fnt");
  ASSERT_TRUE(LoadFileNow(&fs));
  Font font;
  InitFont(&font, TEX_FONT + 1);  // a 256 x 256 picture
  EXPECT_TRUE(ReadFontFile(&font, &fs));
  FreeFileStream(&fs);

  // "A" keeps its first rectangle when a later line would put it outside the picture.
  EXPECT_TRUE(font.Defined['A']);
  EXPECT_EQ(font.GlyphX['A'], 0);
  EXPECT_FALSE(font.Defined['B']);  // negative corner
  EXPECT_FALSE(font.Defined['C']);  // absurd advance
  EXPECT_FALSE(font.Defined['H']);  // corner and width that would overflow
  // The over-long line is read up to its cut, and the line after it normally.
  EXPECT_TRUE(font.Defined['D']);
  EXPECT_EQ(font.GlyphW['D'], 4);
  EXPECT_TRUE(font.Defined['E']);
  EXPECT_EQ(font.OffsetX['E'], 1);
  // Lines cut short keep the fields they have.
  EXPECT_TRUE(font.Defined['F']);
  EXPECT_EQ(font.GlyphX['F'], 20);
  EXPECT_EQ(font.GlyphW['F'], 0);
  EXPECT_TRUE(font.Defined['G']);
  EXPECT_EQ(font.GlyphW['G'], 4);
  EXPECT_EQ(TextWidth(&font, "ABCDEFGH"), 9 + 4 + 6 + 0 + 4);

  std::string text = log.Text();
  const char* missingCode =
      "sor: hi\xE1nyz\xF3 karakterk\xF3"
      "d, a sor kimarad.\n";
  EXPECT_EQ(Count(text, missingCode), 4) << text;
  EXPECT_EQ(Count(text, "kil\xF3g a 256x256 m\xE9ret\xFB k\xE9pb\xF5l, a karakter kimarad.\n"), 4);
  EXPECT_EQ(Count(text, "] * 'fonts\\broken.fnt' 5. sor: a(z) 65. karakter t\xE9glalapja (250,0 8x12)"), 1);
  EXPECT_EQ(Count(text, "] * 'fonts\\broken.fnt' 8. sor: t\xFAl hossz\xFA, a v\xE9ge elveszhetett.\n"), 1);
  EXPECT_EQ(Count(text, "hi\xE1nyos karakterle\xEDr\xE1s (1 adat a 6-b\xF3l).\n"), 1);
  EXPECT_EQ(Count(text, "] * 'fonts\\broken.fnt' 11. sor: hi\xE1nyos karakterle\xEDr\xE1s (3 adat"), 1);
}

TEST_F(FontFile, MissingOrEmptyDescriptionGivesAnInvisibleFont) {
  CapturedLog log;
  ChangeDir cd(ScratchDir());  // neither loose files nor an archive
  ASSERT_NO_FATAL_FAILURE(ReadFont(&gFont[FONT_SMALL], TOY_FONT));
  LoadFonts();
  for (int i = 0; i < FONTS; i++) {
    EXPECT_EQ(std::count(gFont[i].Defined, gFont[i].Defined + FONT_CHARS, true), 0);
    EXPECT_EQ(gFont[i].GlyphSprite, TEX_FONT + i);
  }
  EXPECT_EQ(TextWidth(&gFont[FONT_SMALL], "AB"), 0);
  EXPECT_EQ(SmallTextWidth("AB", 2), 0);
  std::string text = log.Text();
  EXPECT_EQ(Count(text, "] * 'fonts\\promethean24.fnt' bet\xFBk\xE9szletet nem lehet beolvasni!\n"), 1)
      << text;

  Font font;
  std::string empty = ReadFile(std::string(ORBELUNE_SOURCE_DIR) + "/tests/fixtures/fonts/empty.fnt");
  InitFont(&font, TEX_FONT);
  FileStream fs = StreamOver(empty, "fonts\\empty.fnt");
  EXPECT_TRUE(ReadFontFile(&font, &fs));
  EXPECT_NE(log.Text().find("] * 'fonts\\empty.fnt': egyetlen karakter sincs benne!\n"), std::string::npos);
  EXPECT_EQ(LineHeight(&font), 2);
}

// ---- Measuring ------------------------------------------------------------------------------

TEST_F(FontFile, WidthCountsNeitherCodesNorUndefinedCharacters) {
  Font font;
  ReadFont(&font, TOY_FONT);
  const struct {
    const char* Text;
    int Width;
  } cases[] = {
      {"", 0},          {"AB", 12}, {"A B", 14}, {"$rA$$B", 12},  // codes have no width
      {"$qA", 5},                                                 // an unknown code still takes its character
      {"$AB", 7},                                                 // "$A" is a code, not the letter
      {"A$", 5},                                                  // a "$" at the end ends the text
      {"A\x01Z|B", 12},                                           // characters without a glyph add nothing
  };
  for (const auto& c : cases) EXPECT_EQ(TextWidth(&font, c.Text), c.Width) << c.Text;
  EXPECT_EQ(TextWidthOf(&font, "AB", 1), 5);
  EXPECT_EQ(TextWidthOf(&font, "A$rB", 2), 5);  // the cut falls on the code
  EXPECT_EQ(TextWidthOf(&font, "A$rB", 3), 5);
  EXPECT_EQ(TextWidth(&font, nullptr), 0);
}

TEST(TextLines, CountLines) {
  const struct {
    const char* Text;
    int Lines;
  } cases[] = {{"", 0}, {"a", 1}, {"a|b", 2}, {"a||b", 3}, {"a|", 2}, {"|", 2}};
  for (const auto& c : cases) EXPECT_EQ(CountLines(c.Text), c.Lines) << c.Text;
}

TEST(ColourCodes, TableAndPlayerColours) {
  gPlayer[0].Colour = COLOUR_CYAN;
  gPlayer[2].Colour = COLOUR_ORANGE;
  gPlayer[8].Colour = COLOUR_GREY;
  gPlayer[3].Colour = 77;  // no such colour
  gAktPlayerNr = 2;
  const struct {
    char Code;
    uint32_t Want;
  } cases[] = {
      {'$', 0x80FFFFFF}, {'w', 0x80FFFFFF}, {'0', 0x80000000}, {'1', 0x8086A2A4}, {'2', 0x80FF8608},
      {'r', 0x80FF0000}, {'g', 0x8000FF00}, {'b', 0x800000FF}, {'y', 0x80FFFF00}, {':', 0x80FF8000},
      {'A', 0x8000FFFF}, {'C', 0x80FF8000}, {'I', 0x80A0A0A0}, {'D', 0x80123456}, {'J', 0x80123456},
      {'W', 0x80123456}, {'x', 0x80123456}, {'|', 0x80123456},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyColourCode(c.Code, 0x80123456), c.Want) << c.Code;
  gAktPlayerNr = -1;  // nobody in turn: ":" changes nothing
  EXPECT_EQ(ApplyColourCode(':', 0xFF123456), 0xFF123456u);
  EXPECT_EQ(PlayerColourRgb(0), 0x00FFFFu);
  EXPECT_EQ(PlayerColourRgb(9), 0xFFFFFFu);
}

// Every player's text colour must read on the map's darkest background (WCAG's 4.5:1 for
// normal text), and the formula must give WCAG's own figures for black and white.
TEST(ColourCodes, TextColoursReadOnTheDarkMap) {
  EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x0000FF, 0x000000), 2.44, 0.01);  // why blue needs a light variant
  EXPECT_NEAR(ContrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
  for (int c = 0; c < PALETTE_COLOURS; c++)
    EXPECT_GE(ContrastRatio(PLAYER_TEXT_PALETTE[c], MAP_DARKEST_RGB), 4.5) << "colour " << c;
  // No two players' text colours are the same.
  for (int c = 0; c < PALETTE_COLOURS - 1; c++)
    for (int o = c + 1; o < PALETTE_COLOURS; o++)
      EXPECT_NE(PLAYER_TEXT_PALETTE[c], PLAYER_TEXT_PALETTE[o]) << c << " and " << o;
}

// ---- Drawing, recorded ----------------------------------------------------------------------

namespace {

struct Quad {
  float Left, Top, Right, Bottom;  // screen pixels
  int SrcLeft, SrcTop, SrcRight, SrcBottom;
  uint32_t Colour;
  GfxTexture* Texture;
};
std::vector<Quad> gQuads;

void RecordQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int) {
  gQuads.push_back(
      Quad{xy[0], xy[1], xy[4], xy[5], int(src[0]), int(src[1]), int(src[2]), int(src[3]), argb, texture});
}

}  // namespace

struct TextDraws : DisplayTest {
  Font Toy;
  void SetUp() override {
    StartTestDisplay(1024, 768, false);
    if (HasFatalFailure()) return;
    LoadQuarters(TEX_FONT + 1);
    LoadQuarters(TEX_WHITEBOX);
    ReadFont(&Toy, TOY_FONT);
    gQuads.clear();
    gPlatform.DrawQuad = RecordQuad;
    BeginSprites(false);
  }
  void TearDown() override {
    EndSprites();
    DisplayTest::TearDown();
  }
  std::vector<Quad> Glyphs() const {
    std::vector<Quad> glyphs;
    for (const Quad& q : gQuads)
      if (q.Texture == gTextureSlot[TEX_FONT + 1].Texture) glyphs.push_back(q);
    return glyphs;
  }
};

TEST_F(TextDraws, PlacesEachGlyphAtThePen) {
  EXPECT_EQ(DrawText(&Toy, "A\001B", 100, 50, ALIGN_LEFT, WHITE), WHITE);  // \001 has no glyph
  ASSERT_EQ(gQuads.size(), 2u);
  EXPECT_EQ(gQuads[0].Left, 100);
  EXPECT_EQ(gQuads[0].Top, 50);
  EXPECT_EQ(gQuads[0].Right, 104);
  EXPECT_EQ(gQuads[0].Bottom, 54);
  EXPECT_EQ(gQuads[0].SrcRight, 4);
  EXPECT_EQ(gQuads[1].Left, 106);  // pen 105, offset 1
  EXPECT_EQ(gQuads[1].SrcLeft, 4);
}

TEST_F(TextDraws, Alignment) {
  // 2 x "A" and 13 x "B" are 101 wide: centred on 500 the text starts at 450.
  const std::string wide = "AA" + std::string(13, 'B');
  ASSERT_EQ(TextWidth(&Toy, wide.c_str()), 101);
  const struct {
    const char* Text;
    int Align;
    float X, Left;
  } cases[] = {
      {"AB", ALIGN_LEFT, 300, 300},          {"AB", ALIGN_RIGHT, 300, 288},
      {"AB", ALIGN_CENTRE, 300, 294},        {wide.c_str(), ALIGN_CENTRE, 500, 450},
      {wide.c_str(), ALIGN_RIGHT, 300, 199}, {"AB", 7, 300, 300},  // any other value draws from x
  };
  for (const auto& c : cases) {
    gQuads.clear();
    DrawText(&Toy, c.Text, c.X, 10, c.Align, WHITE);
    ASSERT_FALSE(gQuads.empty());
    EXPECT_EQ(gQuads[0].Left, c.Left) << c.Text << " align " << c.Align;
  }
}

TEST_F(TextDraws, ColourCodesChangeTheColourMidText) {
  gPlayer[5].Colour = COLOUR_PURPLE;
  const struct {
    const char* Text;
    uint32_t Colour;
    std::vector<uint32_t> Glyphs;
    uint32_t After;
  } cases[] = {
      {"$rAB$$AB", 0x80FFFFFF, {0x80FF0000, 0x80FF0000, 0x80FFFFFF, 0x80FFFFFF}, 0x80FFFFFF},
      {"$qA", 0xFF00FF00, {0xFF00FF00}, 0xFF00FF00},  // not a code: nothing changes
      {"A$F$gB", 0x40FFFFFF, {0x40FFFFFF, 0x4000FF00}, 0x4000FF00},
      {"$1A$2", 0xFFFFFFFF, {0xFF86A2A4}, 0xFFFF8608},  // the last code still counts
      {"$yA$", 0xFFFFFFFF, {0xFFFFFF00}, 0xFFFFFF00},
  };
  for (const auto& c : cases) {
    gQuads.clear();
    EXPECT_EQ(DrawText(&Toy, c.Text, 0, 0, ALIGN_LEFT, c.Colour), c.After) << c.Text;
    ASSERT_EQ(gQuads.size(), c.Glyphs.size()) << c.Text;
    for (size_t i = 0; i < c.Glyphs.size(); i++) EXPECT_EQ(gQuads[i].Colour, c.Glyphs[i]) << c.Text;
  }
}

TEST_F(TextDraws, LinesBreakAtBarsAndStartInTheGivenColour) {
  // Line height: the space's 6 + 2. Blanks around a line go; "||" leaves an empty line; the
  // trailing bar adds none.
  DrawTextLines(&Toy, "  $rA  || B|", 10, 100, ALIGN_LEFT, WHITE);
  ASSERT_EQ(gQuads.size(), 2u);
  EXPECT_EQ(gQuads[0].Left, 10);
  EXPECT_EQ(gQuads[0].Top, 100);
  EXPECT_EQ(gQuads[0].Colour, 0xFFFF0000);
  EXPECT_EQ(gQuads[1].Left, 11);
  EXPECT_EQ(gQuads[1].Top, 116);
  EXPECT_EQ(gQuads[1].Colour, WHITE);

  // Each line is aligned on its own.
  gQuads.clear();
  DrawTextLines(&Toy, "AB|A", 100, 0, ALIGN_RIGHT, WHITE);
  ASSERT_EQ(gQuads.size(), 3u);
  EXPECT_EQ(gQuads[0].Left, 88);
  EXPECT_EQ(gQuads[2].Left, 95);
  EXPECT_EQ(gQuads[2].Top, 8);

  // A line keeps its first 515 characters; the next line still follows.
  for (size_t length : {515u, 516u, 600u}) {
    gQuads.clear();
    std::string wide = std::string(length, 'A') + "|B";
    DrawTextLines(&Toy, wide.c_str(), 0, 0, ALIGN_LEFT, WHITE);
    ASSERT_EQ(gQuads.size(), 516u) << length;
    EXPECT_EQ(gQuads.back().SrcLeft, 4) << length;  // the B
  }

  // Only the first 4091 characters are drawn.
  gQuads.clear();
  std::string many = std::string(4090, 'A') + "|B";
  DrawTextLines(&Toy, many.c_str(), 0, 0, ALIGN_LEFT, WHITE);
  EXPECT_TRUE(std::none_of(gQuads.begin(), gQuads.end(), [](const Quad& q) { return q.SrcLeft == 4; }));
}

TEST_F(TextDraws, LabelBoxAroundTheAlignedText) {
  const struct {
    const char* Text;
    int Align;
    float BoxLeft, BoxRight;
  } cases[] = {
      {"AB", ALIGN_LEFT, 95, 116},  // 12 wide: from 5 left of the text, 9 wider
      {"AB", ALIGN_RIGHT, 83, 104}, {"AB", ALIGN_CENTRE, 89, 110},
      {"A", ALIGN_LEFT, 95, 111},  // narrower than the corners: just the corners
      {"", ALIGN_LEFT, 95, 111},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    gQuads.clear();
    DrawLabel(&Toy, c.Text, 100, 50, c.Align, 0xFFFFFF00);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    size_t box = 0;
    for (const Quad& q : gQuads) {
      if (q.Texture != gTextureSlot[TEX_WHITEBOX].Texture) continue;
      ASSERT_EQ(box, size_t(&q - gQuads.data())) << "the box comes before the text";
      box++;
      EXPECT_EQ(q.Colour, LABEL_BOX_TINT);
      EXPECT_LT(q.Left, q.Right);  // never mirrored
      left = std::min(left, q.Left);
      right = std::max(right, q.Right);
      top = std::min(top, q.Top);
      bottom = std::max(bottom, q.Bottom);
    }
    EXPECT_EQ(left, c.BoxLeft);
    EXPECT_EQ(right, c.BoxRight);
    EXPECT_EQ(top, 47);
    EXPECT_EQ(bottom, 63);
    EXPECT_EQ(Glyphs().size(), strlen(c.Text));
    for (const Quad& q : Glyphs()) EXPECT_EQ(q.Colour, 0xFFFFFF00);
  }
}

// ---- The game's generated fonts -------------------------------------------------------------

// The four fonts read from the archive the build made, as the start-up reads them, drawn on
// the real renderer.
struct GameFonts : DisplayTest {
  ChangeDir* Cwd = nullptr;
  CapturedLog* Log = nullptr;
  void SetUp() override {
    Cwd = new ChangeDir(ORBELUNE_GAME_DIR);
    Log = new CapturedLog;
    StartTestDisplay(1024, 768, false);
    if (HasFatalFailure()) return;
    ReadPakIndex();
    ASSERT_NE(FindPakEntry("fonts\\promethean12.fnt"), nullptr)
        << "no fonts in " ORBELUNE_GAME_DIR "/orbelune.pak: build the game data first";
    gTextureSlot[TEX_WHITEBOX].Wanted = true;
    for (int i = 0; i < FONTS; i++) gTextureSlot[TEX_FONT + i].Wanted = true;
    CreateWantedTextures();
    LoadFonts();
    gPlatform.Clear(BLACK);
    BeginSprites(false);
  }
  void TearDown() override {
    EndSprites();
    DisplayTest::TearDown();
    FreePakIndex();
    delete Log;
    delete Cwd;
  }
  // The pixels of a rectangle of the back buffer.
  std::vector<uint32_t> Pixels(int x, int y, int w, int h) {
    std::vector<uint32_t> p(size_t(w) * h);
    EXPECT_TRUE(gPlatform.ReadPixels(nullptr, x, y, w, h, p.data()));
    return p;
  }
};

static int Red(uint32_t c) { return int((c >> 16) & 0xFF); }
static int Green(uint32_t c) { return int((c >> 8) & 0xFF); }
static int Blue(uint32_t c) { return int(c & 0xFF); }

TEST_F(GameFonts, ReadWithoutFaults) {
  const int lineHeight[FONTS] = {14, 14, 14, 22};
  for (int i = 0; i < FONTS; i++) {
    SCOPED_TRACE(i);
    const Font& f = gFont[i];
    EXPECT_EQ(std::count(f.Defined, f.Defined + FONT_CHARS, true), 218);
    EXPECT_EQ(LineHeight(&f), lineHeight[i]);
    EXPECT_NE(gTextureSlot[TEX_FONT + i].Texture, nullptr);
  }
  // Reading them logged no fault: every glyph lies inside its picture.
  EXPECT_EQ(Log->Text().find("] * "), std::string::npos) << Log->Text();
}

TEST_F(GameFonts, WidthsOfKnownTexts) {
  const Font* small = &gFont[FONT_SMALL];
  // Accents leave the advance of the letter as it is.
  const char* pairs[][2] = {{u8"ő", "o"}, {u8"ű", "u"}, {u8"Á", "A"}, {u8"é", "e"},
                            {u8"Ő", "O"}, {u8"č", "c"}, {u8"ł", "l"}, {u8"ş", "s"}};
  for (const auto& p : pairs) {
    std::string accented = Cp1250(p[0]);
    ASSERT_EQ(accented.size(), 1u) << p[0];
    EXPECT_TRUE(small->Defined[uint8_t(accented[0])]) << p[0];
    EXPECT_EQ(TextWidth(small, accented.c_str()), TextWidth(small, p[1])) << p[0];
  }
  std::string hungarian = Cp1250(u8"Árvíztűrő tükörfúrógép");
  int sum = 0;
  for (char c : hungarian) sum += TextWidth(small, std::string(1, c).c_str());
  EXPECT_EQ(TextWidth(small, hungarian.c_str()), sum);
  EXPECT_EQ(TextWidth(small, hungarian.c_str()), TextWidth(small, "Arvizturo tukorfurogep"));
  // Codes have no width; the digits share one width, so that numbers line up.
  EXPECT_EQ(TextWidth(small, "$2Fordul\xF3 3:$$ $Aflotta"), TextWidth(small, "Fordul\xF3 3: flotta"));
  EXPECT_EQ(TextWidth(small, "0123456789"), 10 * TextWidth(small, "0"));
  // Bold is wider than regular, the large font wider than both.
  EXPECT_GT(TextWidth(&gFont[FONT_SMALL_BOLD], "Orbelune"), TextWidth(small, "Orbelune"));
  EXPECT_GT(TextWidth(&gFont[FONT_LARGE], "Orbelune"), TextWidth(&gFont[FONT_SMALL_BOLD], "Orbelune"));
  // Widths summed from the generated descriptions by hand (a change of the fonts shows here).
  const struct {
    int Font;
    const char* Utf8;
    int Width;
  } known[] = {
      {FONT_SMALL, "Orbelune", 45},     {FONT_SMALL, u8"Árvíztűrő tükörfúrógép", 112},
      {FONT_SMALL_BOLD, " v1.03 ", 38}, {FONT_SMALL_BOLD, u8"Árvíztűrő tükörfúrógép", 131},
      {FONT_LARGE, "Orbelune", 74},     {FONT_LARGE, u8"Árvíztűrő tükörfúrógép", 186},
      {FONT_DEBUG, "$1Orbelune$$", 48},
  };
  for (const auto& k : known) EXPECT_EQ(TextWidth(&gFont[k.Font], Cp1250(k.Utf8).c_str()), k.Width) << k.Utf8;
}

// Bounds of the lit pixels (any channel above a threshold) of a rectangle, and their colours.
struct Ink {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  int Lit = 0;
  int MaxLevel = 0;      // the brightest channel seen
  bool AllOfHue = true;  // every lit pixel matched the hue asked for
};

enum Hue { HUE_GREY, HUE_RED, HUE_ORANGE_OR_RED };

static Ink InkOf(const std::vector<uint32_t>& px, int w, int x0, int y0, Hue hue, int threshold = 40) {
  Ink ink;
  for (size_t i = 0; i < px.size(); i++) {
    uint32_t c = px[i];
    int level = std::max({Red(c), Green(c), Blue(c)});
    if (level < threshold) continue;
    int x = x0 + int(i % size_t(w)), y = y0 + int(i / size_t(w));
    ink.Lit++;
    ink.Left = std::min(ink.Left, x);
    ink.Right = std::max(ink.Right, x);
    ink.Top = std::min(ink.Top, y);
    ink.Bottom = std::max(ink.Bottom, y);
    ink.MaxLevel = std::max(ink.MaxLevel, level);
    bool grey = std::abs(Red(c) - Green(c)) <= 2 && std::abs(Green(c) - Blue(c)) <= 2;
    bool red = Green(c) <= 2 && Blue(c) <= 2;
    if (hue == HUE_GREY && !grey) ink.AllOfHue = false;
    if (hue == HUE_RED && !red) ink.AllOfHue = false;
  }
  return ink;
}

TEST_F(GameFonts, ColourCodesOnScreen) {
  const Font* small = &gFont[FONT_SMALL];
  const char* text = "$rHHH$$HHH";
  int split = 100 + TextWidth(small, "$rHHH");
  int end = 100 + TextWidth(small, text);
  EXPECT_EQ(DrawText(small, text, 100, 100, ALIGN_LEFT, 0xFFFFFFFF), 0xFFFFFFFFu);
  DrawText(small, text, 100, 200, ALIGN_LEFT, 0x80FFFFFF);  // half strength
  EndSprites();

  std::vector<uint32_t> px = Pixels(90, 96, end - 90 + 10, 20);
  int w = end - 90 + 10;
  Ink red = InkOf(Pixels(100, 100, split - 100, 12), split - 100, 100, 100, HUE_RED);
  Ink white = InkOf(Pixels(split, 100, end - split, 12), end - split, split, 100, HUE_GREY);
  EXPECT_TRUE(red.AllOfHue);
  EXPECT_GE(red.MaxLevel, 250);
  EXPECT_TRUE(white.AllOfHue);
  EXPECT_GE(white.MaxLevel, 250);
  // Nothing outside the text's cell.
  Ink all = InkOf(px, w, 90, 96, HUE_GREY);
  EXPECT_GE(all.Left, 100);
  EXPECT_LT(all.Right, end);
  EXPECT_GE(all.Top, 100);
  EXPECT_LT(all.Bottom, 112);
  // The alpha of the drawing's colour stays through the codes.
  Ink halfRed = InkOf(Pixels(100, 200, split - 100, 12), split - 100, 100, 200, HUE_RED);
  Ink halfWhite = InkOf(Pixels(split, 200, end - split, 12), end - split, split, 200, HUE_GREY);
  EXPECT_TRUE(halfRed.AllOfHue);
  EXPECT_NEAR(halfRed.MaxLevel, 128, 3);
  EXPECT_TRUE(halfWhite.AllOfHue);
  EXPECT_NEAR(halfWhite.MaxLevel, 128, 3);
}

TEST_F(GameFonts, LineBreaksOnScreen) {
  const Font* large = &gFont[FONT_LARGE];
  DrawTextLines(large, "HHH||HHH", 100, 100, ALIGN_LEFT, WHITE);
  EndSprites();
  const int h = LineHeight(large);  // 22
  std::vector<uint32_t> px = Pixels(90, 90, 100, 100);
  Ink first = InkOf(std::vector<uint32_t>(px.begin(), px.begin() + 100 * (10 + h)), 100, 90, 90, HUE_GREY);
  Ink second =
      InkOf(std::vector<uint32_t>(px.begin() + 100 * (10 + h), px.end()), 100, 90, 90 + 10 + h, HUE_GREY);
  ASSERT_GT(first.Lit, 0);
  ASSERT_GT(second.Lit, 0);
  // The third line sits two line heights below the first: the same letters, moved down.
  EXPECT_EQ(second.Top - first.Top, 2 * h);
  EXPECT_EQ(second.Bottom - first.Bottom, 2 * h);
  EXPECT_EQ(second.Left, first.Left);
  EXPECT_GE(first.Top, 100);  // inside the first line's cell
  EXPECT_LT(first.Bottom, 100 + h - 2);
}

TEST_F(GameFonts, LabelsOnScreen) {
  gPlatform.Clear(WHITE);
  const Font* bold = &gFont[FONT_SMALL_BOLD];
  const char* text = " v1.03 ";
  int w = TextWidth(bold, text);
  const struct {
    int Align;
    int X, Y;
    int Left;  // the text's left end
  } cases[] = {
      {ALIGN_RIGHT, 1008, 744, 1008 - w},  // the version label of the title screen
      {ALIGN_LEFT, 100, 100, 100},
      {ALIGN_CENTRE, 500, 300, 500 - w / 2},
  };
  for (const auto& c : cases) DrawLabel(bold, text, float(c.X), float(c.Y), c.Align, 0xFF808080);
  EndSprites();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Align);
    // The box: from 5 left of the text to 4 right of it, from 3 above to 13 below y; the
    // white around it is untouched, the box darkens what it covers (the text drawn over it is
    // grey, never lighter than the white).
    const int left = c.Left - 5, right = c.Left + w + 3, top = c.Y - 3, bottom = c.Y + 12;
    EXPECT_TRUE(ColourNear(PixelAt(left - 1, c.Y + 4), WHITE));
    EXPECT_TRUE(ColourNear(PixelAt(right + 1, c.Y + 4), WHITE));
    EXPECT_TRUE(ColourNear(PixelAt(c.Left + w / 2, top - 1), WHITE));
    EXPECT_TRUE(ColourNear(PixelAt(c.Left + w / 2, bottom + 1), WHITE));
    for (int x : {left, left + 3, c.Left + w / 2, right - 3, right})
      EXPECT_LT(Red(PixelAt(x, c.Y + 4)), 200) << x;
    for (int y : {top, top + 3, bottom - 3, bottom}) EXPECT_LT(Red(PixelAt(c.Left + 1, y)), 200) << y;
    // Half-transparent black over white: about half the light in the box's plain middle.
    EXPECT_NEAR(Red(PixelAt(c.Left - 2, c.Y + 4)), 153, 30);
  }
}

TEST_F(GameFonts, MessageLogsWrapByTheSmallFont) {
  SetMessageWidthFunction(SmallTextWidth);
  static TextLog log;
  ResetMessageLog(&log, PLAYER_LOG_VISIBLE_LINES, PLAYER_LOG_WIDTH);
  AddMessage(&log,
             "$2Fordul\xF3 12:$$ A flotta meg\xE9rkezett az \xC1rv\xEDz bolyg\xF3hoz, "
             "\xE9s a helyi er\xF5k megadt\xE1k magukat egy r\xF6vid ostrom ut\xE1n.");
  SetMessageWidthFunction(nullptr);
  ASSERT_GT(log.NrLines, 2);
  for (int i = 0; i < log.NrLines; i++) {
    const char* line = MessageLine(&log, i);
    // Every line but the last fits the log's width in the small font, and no line could
    // have taken the next word as well.
    if (i + 1 < log.NrLines) {
      EXPECT_LE(SmallTextWidth(line, int(strlen(line))), PLAYER_LOG_WIDTH) << line;
      std::string longer = std::string(line) + " " + MessageLine(&log, i + 1);
      size_t space = longer.find(' ', strlen(line) + 1);
      std::string withWord = longer.substr(0, space);
      EXPECT_GT(SmallTextWidth(withWord.c_str(), int(withWord.size())), PLAYER_LOG_WIDTH) << line;
    }
  }
}

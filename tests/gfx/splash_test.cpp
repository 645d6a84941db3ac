// The splash list read from its file, its pictures loaded with their textures, drawn centred or
// stretched by the real renderer on SDL's offscreen driver, a missing one black, and freed.
#include "fx/splash.h"

#include <string>

#include "gfx/filetable.h"
#include "gfx/texture.h"
#include "gfx_fixture.h"
#include "support/test_support.h"

namespace {

constexpr uint32_t GREY = 0xFF404040;

struct SplashFolder : DisplayTest {
  void SetUp() override {
    Dir = ScratchDir();
    StartTestDisplay(1024, 768, false);
    if (HasFatalFailure()) return;
    // The length is passed because the PNG contains zero bytes, where a plain C string would end.
    WriteFile(Dir + "/splash/quarters.png",
              std::string(reinterpret_cast<const char*>(QUARTERS_PNG), QUARTERS_PNG_SIZE));
    LoadQuarters(TEX_WSC);  // the black quad's picture: any opaque one, tinted black
  }
  void TearDown() override {
    // The pictures go first, while the display and platform they were loaded through are still up.
    FreeSplash();
    DisplayTest::TearDown();
  }
  // Writes the text as the splash list and reads it with Dir as the working folder, because the
  // reader looks for its files relative to that. Returns the number of pictures read.
  int Read(const std::string& cfg) {
    WriteFile(Dir + "/splash/splash.cfg", cfg);
    ChangeDir here(Dir);
    return ReadSplashConfig();
  }
  void Draw(int position) {
    // Grey rather than black, so that a black pixel afterwards proves DrawSplash painted it.
    gPlatform.Clear(GREY);
    BeginSprites(false);
    DrawSplash(position);
    EndSprites();
  }
  std::string Dir;
};

TEST_F(SplashFolder, NoFileOrNoSectionMeansNoPictures) {
  {
    ChangeDir here(Dir);
    EXPECT_EQ(ReadSplashConfig(), 0);
  }
  EXPECT_EQ(Read("// keys before a section count for nothing\nimage=quarters.png\nshowtime=2\n"), 0);
  EXPECT_EQ(SplashCount(), 0);
  EXPECT_FLOAT_EQ(SplashShowTime(0), 0);
  // An index that names no picture still blackens the screen instead of leaving the grey.
  Draw(-1);
  EXPECT_TRUE(ColourNear(PixelAt(512, 384), BLACK));
}

TEST_F(SplashFolder, CentredStretchedAndMissing) {
  // Section and key names match in either case, and CRLF line ends are accepted. A picture that
  // can't be loaded still counts, hence 3, and "stretch=yes" leaves Stretch at 0.
  const int n = Read(
      "[splash]\r\n"
      "image=quarters.png\r\n"
      "[Splash]\r\n"
      "IMAGE=quarters.png\r\n"
      "showtime=2.5\r\n"
      "stretch=1\r\n"
      "[splash]\r\n"
      "image=missing.png\r\n"
      "stretch=yes\r\n"
      "showtime=soon\r\n");
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(SplashShowTime(0), 5.0f);
  EXPECT_FLOAT_EQ(SplashShowTime(1), 2.5f);
  EXPECT_FLOAT_EQ(SplashShowTime(2), 5.0f);  // the broken time keeps the default
  EXPECT_EQ(gSplash[2].Stretch, 0);
  EXPECT_NE(gTextureSlot[TEX_SPLASH].Texture, nullptr);
  EXPECT_EQ(gTextureSlot[TEX_SPLASH + 2].Texture, nullptr);

  Draw(0);  // 8 x 8 in the middle, black around it
  // Centred on 1024 x 768, the picture spans 508 to 516 across and 380 to 388 down, so each 4 x 4
  // quarter is sampled inside its edges and x = 507 falls just outside.
  EXPECT_TRUE(ColourNear(PixelAt(509, 381), RED));
  EXPECT_TRUE(ColourNear(PixelAt(514, 381), GREEN));
  EXPECT_TRUE(ColourNear(PixelAt(509, 386), BLUE));
  EXPECT_TRUE(ColourNear(PixelAt(514, 386), WHITE));
  EXPECT_TRUE(ColourNear(PixelAt(100, 100), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(507, 384), BLACK));

  Draw(1);  // over the whole screen
  // Stretched, each quarter is 512 x 384, and these points are their centres.
  EXPECT_TRUE(ColourNear(PixelAt(256, 192), RED));
  EXPECT_TRUE(ColourNear(PixelAt(768, 192), GREEN));
  EXPECT_TRUE(ColourNear(PixelAt(256, 576), BLUE));
  EXPECT_TRUE(ColourNear(PixelAt(768, 576), WHITE));

  Draw(2);  // the missing picture is a black screen
  EXPECT_TRUE(ColourNear(PixelAt(512, 384), BLACK));
  EXPECT_TRUE(ColourNear(PixelAt(1, 1), BLACK));

  // TearDown calls FreeSplash again, so it has to bear being run twice.
  FreeSplash();
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(gTextureSlot[TEX_SPLASH + i].Texture, nullptr);
    EXPECT_EQ(gSplashStream[i].Data, nullptr);
  }
}

TEST_F(SplashFolder, EleventhSectionChangesTheTenth) {
  std::string cfg;
  // Each section's show time is its own number, which tells which one ended up in an entry: index
  // 8 keeps 9, index 9 has its 10 replaced by 11, and index 10 is past the end and gives 0.
  for (int i = 1; i <= 11; i++) cfg += "[splash]\nimage=quarters.png\nshowtime=" + std::to_string(i) + "\n";
  EXPECT_EQ(Read(cfg), SPLASH_PICTURES);
  EXPECT_FLOAT_EQ(SplashShowTime(8), 9);
  EXPECT_FLOAT_EQ(SplashShowTime(9), 11);
  EXPECT_FLOAT_EQ(SplashShowTime(10), 0);
}

TEST_F(SplashFolder, NamesOutsideTheFolderAreRefused) {
  // A valid picture really exists here, one level above the splash folder, so its empty slot can't
  // be put down to a missing file.
  WriteFile(Dir + "/secret.png", std::string(reinterpret_cast<const char*>(QUARTERS_PNG), QUARTERS_PNG_SIZE));
  CapturedLog log;
  // Refused names still count as sections, so the result is 3 though no texture is made.
  EXPECT_EQ(Read("[splash]\nimage=../secret.png\n[splash]\nimage=/etc/passwd\n[splash]\nimage=C:\\x.png\n"),
            3);
  for (int i = 0; i < 3; i++) EXPECT_EQ(gTextureSlot[TEX_SPLASH + i].Texture, nullptr) << i;
  EXPECT_NE(log.Text().find("nem a splash mapp\xE1"), std::string::npos);
}

}  // namespace

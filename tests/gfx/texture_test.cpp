// The file table, the residency of textures and their creation from image bytes in memory.
#include <cstring>
#include <set>
#include <string>

#include "app/clock.h"
#include "app/settings.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx_fixture.h"
#include "support/test_support.h"

// Returns how often part occurs in text, 0 when it is absent. The search resumes one character
// after each hit, so overlapping occurrences count as well.
static int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// Walks the table once in order and keeps the slot the next image must have. A name that fails to
// insert into the set is a duplicate, and a record that is not an image must hold slot -1.
TEST(FileTable, EveryFileOnceAndEverySlotInOrder) {
  std::set<std::string> names;
  // One counter for each use. The totals checked below add up to the whole table: 160 + 4 + 29 + 5
  // + 5 = 203.
  int images = 0, uses[5] = {};
  int16_t expectedSlot = 0;
  for (int i = 0; i < FILE_COUNT; i++) {
    const FileRecord& r = gFileTable[i];
    EXPECT_TRUE(names.insert(r.Name).second) << r.Name;
    uses[r.Use]++;
    if (r.Use != USE_IMAGE) {
      EXPECT_EQ(r.Slot, -1) << r.Name;
      continue;
    }
    images++;
    // Image slots follow the table; the two credits pictures share one.
    if (r.Variant == VARIANT_NOT_HUNGARIAN) expectedSlot--;
    EXPECT_EQ(r.Slot, expectedSlot) << r.Name;
    expectedSlot++;
    EXPECT_GT(r.FrameWidth, 0) << r.Name;
  }
  // The shared slot makes 160 images fill 159 slots, so the first layer follows directly after the
  // last image. Adding an image file moves this constant and the totals below.
  EXPECT_EQ(expectedSlot, TEX_PANEL_LAYER);
  EXPECT_EQ(images, 160);
  EXPECT_EQ(uses[USE_FONT], 4);
  EXPECT_EQ(uses[USE_SOUND], 29);
  EXPECT_EQ(uses[USE_MUSIC], 5);
  EXPECT_EQ(uses[USE_PARTICLE], 5);
  EXPECT_EQ(FILE_COUNT, 203);
  EXPECT_STREQ(gFileTable[0].Name, "gfx\\kurzor.png");
}

// The language is taken from gSettings when DefineFileTable runs, so each change of it needs
// another call before the slot's file name follows.
TEST(FileTable, InitialSpritesAndLanguageVariants) {
  snprintf(gSettings.Lang, sizeof gSettings.Lang, "HUN");
  DefineFileTable();
  EXPECT_STREQ(gFileStream[gSlotFile[TEX_CREDITS]].Name, "gfx\\credits_hun.png");
  snprintf(gSettings.Lang, sizeof gSettings.Lang, "eng");
  DefineFileTable();
  EXPECT_STREQ(gFileStream[gSlotFile[TEX_CREDITS]].Name, "gfx\\credits_eng.png");

  const Sprite& cursor = gSprite[TEX_KURZOR];
  EXPECT_EQ(cursor.SrcRight, 16);
  EXPECT_EQ(cursor.CentreX, 3);
  EXPECT_EQ(cursor.Colour, TINT_WHITE);
  const Sprite& bar = gSprite[TEX_WSC];
  // A scale is the design size over the frame size: 102.4 / 16 = 6.4 across and 768 / 16 = 48
  // down.
  EXPECT_NEAR(bar.ScaleX * 16, 102.4f, 1e-4);
  EXPECT_NEAR(bar.ScaleY * 16, 768, 1e-4);
  const Sprite& race = gSprite[TEX_FULLPIC + 2];
  EXPECT_EQ(race.SrcBottom, 1024);
  // A picture 1024 high is brought to the design height of 768 by 0.75.
  EXPECT_NEAR(race.ScaleX, 0.75f, 1e-6);
  EXPECT_STREQ(gFileStream[gSlotFile[TEX_FIGHTER + 7]].Name, "gfx\\units\\fighter_darkgreen.png");
  EXPECT_STREQ(gFileStream[gSlotFile[TEX_PLANET + 6]].Name, "gfx\\planets\\planet_lava_v2.png");
  EXPECT_EQ(gSprite[TEX_PLANET + 6].CentreX, 34);
  EXPECT_EQ(gSprite[TEX_OVERLAY_LAYER].SrcRight, 1024);
  EXPECT_EQ(FindFileRecord("music\\03_Quillmar_-_Terrible_End.ogg") >= 0, true);
  EXPECT_EQ(FindFileRecord("gfx\\nothing.png"), -1);
}

// Runs the display in a scratch directory that holds one good picture and one broken one; every
// other file of the table is absent there.
struct Residency : DisplayTest {
  std::string Dir;
  void SetUp() override {
    Dir = ScratchDir();
    // The explicit length matters: a PNG contains zero bytes, at which a plain C string would end.
    WriteFile(Dir + "/gfx/kurzor.png",
              std::string(reinterpret_cast<const char*>(QUARTERS_PNG), QUARTERS_PNG_SIZE));
    WriteFile(Dir + "/gfx/wsc.png", "this is not a picture");
    // The table's names are relative, so the scratch directory must be current before textures are
    // loaded.
    Cwd = new ChangeDir(Dir);
    StartTestDisplay(1024, 768, false);
  }
  void TearDown() override {
    // The display is taken down while the scratch directory is still current; only then is Cwd
    // deleted.
    DisplayTest::TearDown();
    delete Cwd;
  }
  ChangeDir* Cwd = nullptr;
};

TEST_F(Residency, CreatesWantedTexturesOnceAndLogsFailures) {
  CapturedLog log;
  gTextureSlot[TEX_KURZOR].Wanted = true;
  gTextureSlot[TEX_WSC].Wanted = true;      // undecodable bytes
  gTextureSlot[TEX_TOOLTIP].Wanted = true;  // no such file
  // Cleared first, so that finding it true afterwards shows that creating textures set it.
  gbSkipNextLogic = false;
  CreateWantedTextures();
  // The second call separates the outcomes: a slot that has its texture is skipped and logs once,
  // while a failed slot is tried again and logs twice.
  CreateWantedTextures();
  EXPECT_TRUE(gbSkipNextLogic);
  std::string text = log.Text();
  EXPECT_EQ(
      Count(text,
            "] 'gfx\\kurzor.png' text\xFAra l\xE9trehoz\xE1sa. (8x8, Form\xE1tum:A8R8G8B8 - 32 bit) OK\n"),
      1)
      << text;
  EXPECT_EQ(Count(text, "] 'gfx\\kurzor.png' f\xE1jl beolvas\xE1sa."), 1);
  EXPECT_EQ(Count(text, "] * D3DXGetImageInfoFromFile: Hiba! (INVALIDDATA)\n"), 2);
  EXPECT_EQ(Count(text, "] * 'gfx\\tooltip.png' text\xFAr\xE1t nem lehet l\xE9trehozni!\n"), 2);
  EXPECT_EQ(Count(text, "'gfx\\border.png'"), 0);  // not wanted: not even loaded
  EXPECT_EQ(gTextureSlot[TEX_KURZOR].TexWidth, 8);
  EXPECT_NE(gTextureSlot[TEX_KURZOR].Texture, nullptr);
  EXPECT_EQ(gTextureSlot[TEX_WSC].Texture, nullptr);

  // The layers come with the images when wanted.
  gTextureSlot[TEX_OVERLAY_LAYER].Wanted = true;
  CreateWantedTextures();
  EXPECT_NE(gTextureSlot[TEX_OVERLAY_LAYER].Texture, nullptr);
  EXPECT_NE(log.Text().find("] Rendertext\xFAra l\xE9trehoz\xE1sa (1024x1024). OK\n"), std::string::npos);

  // Unwanted slots lose their textures; the bytes stay for the next creation.
  gTextureSlot[TEX_KURZOR].Wanted = false;
  ReleaseUnwantedTextures();
  EXPECT_EQ(gTextureSlot[TEX_KURZOR].Texture, nullptr);
  EXPECT_NE(gTextureSlot[TEX_OVERLAY_LAYER].Texture, nullptr);
  gTextureSlot[TEX_KURZOR].Wanted = true;
  CreateWantedTextures();
  EXPECT_NE(gTextureSlot[TEX_KURZOR].Texture, nullptr);
  EXPECT_EQ(Count(log.Text(), "'gfx\\kurzor.png' f\xE1jl beolvas\xE1sa."), 1);

  // Both slots are still wanted here, so this release goes by no Wanted flag.
  ReleaseAllTextures();
  EXPECT_EQ(gTextureSlot[TEX_KURZOR].Texture, nullptr);
  EXPECT_EQ(gTextureSlot[TEX_OVERLAY_LAYER].Texture, nullptr);
}

TEST_F(Residency, ResetReleasesAndRecreatesEverything) {
  gTextureSlot[TEX_KURZOR].Wanted = true;
  CreateWantedTextures();
  // Capturing starts after the first creation, so the creation line found below can only come from
  // the reset.
  CapturedLog log;
  ResetDevice();
  std::string text = log.Text();
  size_t invalidate = text.find("] InvalidateDeviceObjects...\n");
  size_t restore = text.find("] RestoreDeviceObjects..\n");
  size_t create = text.find("'gfx\\kurzor.png' text\xFAra l\xE9trehoz\xE1sa.");
  ASSERT_NE(invalidate, std::string::npos);
  ASSERT_NE(create, std::string::npos);
  // A missing restore line needs no assertion of its own: npos is the largest size_t, so the next
  // comparison would fail.
  EXPECT_LT(invalidate, restore);
  EXPECT_LT(restore, create);
  EXPECT_NE(gTextureSlot[TEX_KURZOR].Texture, nullptr);
  EXPECT_TRUE(gbSpriteDrawer);

  // Makes the fake device refuse the next reset, which must be logged with the result's name.
  gFake.ResetResult = GFX_DEVICELOST;
  ResetDevice();
  EXPECT_NE(log.Text().find("] *** Reset: Hiba! (DEVICELOST)\n"), std::string::npos);
}

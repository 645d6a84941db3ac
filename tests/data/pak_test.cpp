/*
 * Checks the game's archive: writing it, indexing it, reading entries through file streams, and
 * which copy of a file wins when there are several. The fixture gives each test a working folder.
 * Archive tests write an archive there or in a data folder, call ReadPakIndex to fill the global
 * index, and then load files by name. Broken archives are put together byte by byte.
 */
#include "data/pak.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/filestream.h"
#include "data/keyvalue.h"
#include "support/test_support.h"

static std::string U32(uint32_t v) {
  // Lowest byte first: 0x10001 becomes the bytes 01 00 01 00.
  std::string s;
  for (int i = 0; i < 4; i++) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

// Builds the bytes of a one-entry archive with plain names and plain data.
static std::string OneEntryPak(uint32_t version, const std::string& name, const std::string& data) {
  std::string header = "QZRA" + U32(version) + U32(1) + char(0);
  // The data starts after the 13-byte header, the length byte, the name and 14 bytes of fields
  // (offset, size, two single bytes, one 32-bit value). For a.txt that is 13 + 1 + 5 + 14 = 33. A
  // change to the fields must change the 14 too.
  uint32_t offset = uint32_t(header.size() + 1 + name.size() + 14);
  return header + char(name.size()) + name + U32(offset) + U32(uint32_t(data.size())) + char(0) + char(0) +
         U32(0) + data;
}

static std::string LoadToString(const char* name, std::string* log = nullptr) {
  FileStream fs;
  InitFileStream(&fs, name);
  bool ok = LoadFileNow(&fs);
  // Copied before the stream is freed. A failed load gets a text of its own, because an empty file
  // loads well and gives an empty string.
  std::string out = ok ? std::string(reinterpret_cast<char*>(fs.Data), fs.Size) : "<failed>";
  FreeFileStream(&fs);
  (void)log;
  return out;
}

struct PakFixture : testing::Test {
  void SetUp() override {
    Dir = ScratchDir();
    Cd = new ChangeDir(Dir);
  }
  void TearDown() override {
    // The index and the data folder are globals; left set, they would steer the lookups of the
    // next test.
    FreePakIndex();
    gDataFolder[0] = '\0';
    delete Cd;
  }
  std::string Dir;
  ChangeDir* Cd = nullptr;
};

TEST_F(PakFixture, WrittenArchiveReadsBack) {
  // A size of 70000 does not fit in 16 bits, so a size field cut short would show.
  std::string big(70000, '\0');
  for (size_t i = 0; i < big.size(); i++) big[i] = char(i * 7);
  PakSource files[] = {
      {"gfx\\kurzor.png", reinterpret_cast<const uint8_t*>("CURSOR"), 6},
      {"text\\big.bin", reinterpret_cast<const uint8_t*>(big.data()), uint32_t(big.size())},
      {"empty.txt", nullptr, 0},
  };
  ASSERT_TRUE(WritePakFile("orbelune.pak", files, 3));
  ReadPakIndex();
  CapturedLog log;
  EXPECT_EQ(LoadToString("gfx\\kurzor.png"), "CURSOR");
  EXPECT_EQ(LoadToString("text\\big.bin"), big);
  EXPECT_EQ(LoadToString("empty.txt"), "");
  EXPECT_EQ(LoadToString("Gfx\\kurzor.png"), "<failed>");  // archive names match byte for byte
  EXPECT_EQ(LoadToString("gfx/kurzor.png"), "<failed>");
  std::string text = log.Text();
  // The mark ending the log line tells the source: [#] for the archive, [.] for a loose file, none
  // when the file is not found. Accented letters are single bytes.
  EXPECT_NE(text.find("'gfx\\kurzor.png' f\xE1jl beolvas\xE1sa. [#]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("'Gfx\\kurzor.png' f\xE1jl beolvas\xE1sa. \n["), std::string::npos);
  EXPECT_NE(text.find("* Hiba! A f\xE1jlt nem siker\xFClt megnyitni!\n"), std::string::npos);
}

TEST_F(PakFixture, LooseFileOverridesTheArchive) {
  PakSource files[] = {{"gfx\\kurzor.png", reinterpret_cast<const uint8_t*>("PACKED"), 6}};
  ASSERT_TRUE(WritePakFile("orbelune.pak", files, 1));
  ReadPakIndex();
  // Written after the index was read, so loose files must be looked for at load time.
  WriteFile(Dir + "/gfx/kurzor.png", "LOOSE");
  WriteFile(Dir + "/Fonts/Debug.FNT", "any case");
  CapturedLog log;
  EXPECT_EQ(LoadToString("gfx\\kurzor.png"), "LOOSE");
  EXPECT_EQ(LoadToString("fonts\\debug.fnt"), "any case");
  EXPECT_NE(log.Text().find("beolvas\xE1sa. [.]\n"), std::string::npos);
}

// An installed game reads from its data folder whatever the working directory holds: the
// archive there, loose files there overriding it (names matched without regard to case below
// the folder), and nothing of the working directory's own files.
TEST_F(PakFixture, AnotherDataFolderHoldsTheArchiveAndTheLooseFiles) {
  const std::string data = ScratchDirNamed("Share Data") + "/";
  PakSource files[] = {{"gfx\\kurzor.png", reinterpret_cast<const uint8_t*>("PACKED"), 6},
                       {"text\\names.txt", reinterpret_cast<const uint8_t*>("NAMES"), 5}};
  ASSERT_TRUE(WritePakFile((data + "orbelune.pak").c_str(), files, 2));
  WriteFile(data + "Lang/Lang_Eng.txt", "LOOSE IN DATA");
  WriteFile(Dir + "/orbelune.pak", OneEntryPak(1, "text\\names.txt", "WORKING"));
  WriteFile(Dir + "/gfx/kurzor.png", "LOOSE IN WORKING");
  // Has to be set before ReadPakIndex, which takes the archive from this folder. The path ends
  // with a slash.
  snprintf(gDataFolder, sizeof gDataFolder, "%s", data.c_str());
  ReadPakIndex();
  const struct {
    const char* Name;
    const char* Want;
  } cases[] = {
      {"gfx\\kurzor.png", "PACKED"},
      {"text\\names.txt", "NAMES"},
      {"lang\\lang_eng.txt", "LOOSE IN DATA"},
      {"lang\\missing.txt", "<failed>"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadToString(c.Name), c.Want) << c.Name;
  WriteFile(Dir + "/settings.cfg", "ABSOLUTE");
  EXPECT_EQ(LoadToString((Dir + "/settings.cfg").c_str()), "ABSOLUTE");  // a full path is itself
}

TEST_F(PakFixture, BrokenArchivesAreSkipped) {
  // Each row breaks one thing. The last row cuts an archive of 33 + 3 = 36 bytes to 35, so its
  // data ends one byte too late. Version 0x10001 is refused here, while 0x10000 is accepted after
  // the loop.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong magic", "QZRB" + OneEntryPak(1, "a.txt", "x").substr(4)},
      {"too high version", OneEntryPak(0x10001, "a.txt", "x")},
      {"zero length", ""},
      {"header only", "QZRA"},
      {"count larger than the file", "QZRA" + U32(1) + U32(0x7FFFFFFF) + char(0)},
      {"name past the end", "QZRA" + U32(1) + U32(1) + char(0) + char(200) + "abc"},
      {"data past the end", OneEntryPak(1, "a.txt", "xyz").substr(0, 35)},
  };
  for (const Case& c : cases) {
    WriteFile(Dir + "/orbelune.pak", c.bytes);
    ReadPakIndex();
    EXPECT_EQ(gPakIndex, nullptr) << c.what;
    PakEntry* entries = nullptr;
    EXPECT_LT(ReadPakFile("orbelune.pak", 0, &entries), 0) << c.what;
    EXPECT_EQ(entries, nullptr);
  }
  WriteFile(Dir + "/orbelune.pak", OneEntryPak(0x10000, "a.txt", "xyz"));
  ReadPakIndex();
  ASSERT_NE(gPakIndex, nullptr);
  EXPECT_EQ(LoadToString("a.txt"), "xyz");
}

TEST_F(PakFixture, StreamStatesAndSlices) {
  WriteFile(Dir + "/chunk.bin", std::string(32768, 'c'));
  CapturedLog log;
  FileStream fs;
  InitFileStream(&fs, "chunk.bin");
  // LoadStep returns true while more steps are needed. False means loaded or failed, and State
  // tells which. The count of 4 includes the step on the stream already loaded.
  gLoadStepCounter = 0;
  EXPECT_TRUE(LoadStep(&fs));
  EXPECT_EQ(fs.State, FS_READING);
  EXPECT_TRUE(LoadStep(&fs));
  EXPECT_EQ(fs.State, FS_READ_DONE);
  EXPECT_FALSE(LoadStep(&fs));
  EXPECT_EQ(fs.State, FS_LOADED);
  EXPECT_FALSE(LoadStep(&fs));  // a loaded stream is never read again
  EXPECT_EQ(gLoadStepCounter, 4u);
  EXPECT_NE(log.Text().find("'chunk.bin' f\xE1jl beolvas\xE1sa. [.]\n"), std::string::npos);
  FreeFileStream(&fs);

  InitFileStream(&fs, "missing.bin");
  EXPECT_FALSE(LoadStep(&fs));
  EXPECT_EQ(fs.State, FS_FAILED);
  EXPECT_FALSE(LoadStep(&fs));
}

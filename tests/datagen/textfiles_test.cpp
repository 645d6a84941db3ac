// Conversion of the UTF-8 text sources into the game's Windows-1250 files.
#include "tools/datagen/textfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares whole byte strings, length included, so an added or lost byte fails as well as a wrong
// one. The first row also pins that CR LF passes through unchanged.
TEST(TextFiles, ConvertsToWindows1250) {
  struct Case {
    const char* Utf8;
    const char* Want;  // Windows-1250 bytes
  };
  const Case cases[] = {
      {"key=value\r\n", "key=value\r\n"},
      {"\xEF\xBB\xBFname=x\n", "name=x\n"},  // the byte order mark is dropped
      {u8"hun=Árvíztűrő tükörfúrógép\n", "hun=\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\n"},
      {u8"cz=Příliš žluťoučký kůň\n", "cz=P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\n"},
      {u8"pl=Zażółć gęślą jaźń\n", "pl=Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\n"},
      {u8"sym=– „€” …\n", "sym=\x96 \x84\x80\x94 \x85\n"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(ConvertTextFile("t.txt", c.Utf8, &out, &error)) << error;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.Want) << c.Utf8;
  }
}

TEST(TextFiles, RefusesWhatTheCodePageCannotHoldNamingFileAndLine) {
  struct Case {
    // A std::string, unlike the table above, because the last row holds a NUL: its explicit length
    // of 8 keeps the bytes after it, where a plain literal would end at the b.
    std::string Utf8;
    const char* Message;
  };
  const Case cases[] = {
      {u8"a=1\nb=2\nc=日本\n", "lang_x.txt:3: character U+65E5"},
      {u8"a=ø\n", "lang_x.txt:1: character U+00F8"},  // Scandinavian, not in the code page
      {"a=1\r\nb=\xC3\n", "lang_x.txt:2: invalid UTF-8"},
      {std::string("a=1\nb\0c\n", 8), "lang_x.txt:2: NUL byte"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(ConvertTextFile("lang_x.txt", c.Utf8, &out, &error));
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace

/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions.
 */
#include "data/codepage.h"

#include <gtest/gtest.h>

TEST(CodePage, ConvertsBothWays) {
  char out[64];
  ConvertResult r = Utf8ToCp1250(u8"ő€ы", out, sizeof out);
  EXPECT_STREQ(out, "\xF5\x80");
  // The Cyrillic letter has no place in the code page: it is counted and leaves no byte.
  EXPECT_EQ(r.Unmapped, 1);
  r = Utf8ToCp1250(u8"Árvíztűrő", out, sizeof out);
  EXPECT_STREQ(out, "\xC1rv\xEDzt\xFBr\xF5");
  char back[64];
  Cp1250ToUtf8(out, back, sizeof back);
  EXPECT_STREQ(back, u8"Árvíztűrő");
  for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(kCp1250ToUnicode[b], 0) << b;
  Utf8ToCp1250("abcdef", out, 4);  // cut to fit, still terminated
  EXPECT_STREQ(out, "abc");
}

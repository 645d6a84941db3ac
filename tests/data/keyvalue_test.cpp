/*
 * Feeds short strings to the readers of line-based text files and checks each stage from raw bytes
 * to a value. ReadLine cuts the bytes into lines, StripComment drops the comment, SplitToken or
 * SplitField takes the key and the fields, and StripQuotes and the Read functions deal with what
 * is left. The splitters consume the buffer they are given, so each call starts where the last one
 * stopped.
 */
#include "data/keyvalue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/test_support.h"

// A stream over bytes held by the test, as the loader leaves it after loading.
struct MemStream {
  // Text must be declared before Fs: members are built in that order, and Fs is opened over the
  // member Text.
  explicit MemStream(const std::string& text) : Text(text), Fs(StreamOver(Text, "mem")) {}
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    char line[LINE_BUFFER_SIZE];
    while (ReadLine(&Fs, line)) out.push_back(line);
    return out;
  }
  std::string Text;
  FileStream Fs;
};

TEST(ReadLine, LineBreaksOfEveryKind) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V want;
    // clang-format off
  } cases[] = {
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\nb\n", V{"a", "b"}},
      {"a\rb", V{"a", "b"}},
      {"a\n\rb", V{"a", "b"}},
      {"a\n\nb", V{"a", "b"}},            // single breaks: two in a row count as one
      {"a\r\n\r\nb", V{"a", "", "b"}},    // CR LF: the empty line is read
      {"last", V{"last"}},
      {"", V{}},
  };
  // clang-format on
  for (const Case& c : cases) {
    MemStream m(c.text);
    EXPECT_EQ(m.Lines(), c.want) << c.text;
  }
}

TEST(ReadLine, LongLineKeeps511Characters) {
  std::string longLine(600, 'x');
  // Index 510 holds the 511th character, the last one kept, so 'z' is the first to go. The rest of
  // the line is dropped, not returned as a second line.
  longLine[510] = 'y';
  longLine[511] = 'z';
  MemStream m(longLine + "\nnext\n");
  std::vector<std::string> lines = m.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 511u);
  EXPECT_EQ(lines[0].back(), 'y');
  EXPECT_EQ(lines[1], "next");
}

TEST(SplitToken, KeyValueLines) {
  char line[LINE_BUFFER_SIZE];
  char key[LINE_BUFFER_SIZE];
  char field[LINE_BUFFER_SIZE];

  strcpy(line, "  resolution = 800 x 600 // window size");
  StripComment(line);
  ASSERT_TRUE(SplitToken(line, key, "="));
  EXPECT_STREQ(key, "resolution");
  EXPECT_TRUE(KeyIs(key, "RESOLUTION"));
  char copy[LINE_BUFFER_SIZE];
  strcpy(copy, line);
  ASSERT_TRUE(SplitField(line, field, ",xX -"));
  EXPECT_STREQ(field, "800");
  // SplitField passes over the whole run " x " as one separator, so the second field is 600; the
  // third call finds nothing and empties the field.
  ASSERT_TRUE(SplitField(line, field, ",xX -"));
  EXPECT_STREQ(field, "600");
  EXPECT_FALSE(SplitField(line, field, ",xX -"));
  EXPECT_STREQ(field, "");
  // The plain splitter sees the empty field between the blank and the "x".
  ASSERT_TRUE(SplitToken(copy, field, ",xX -"));
  ASSERT_TRUE(SplitToken(copy, field, ",xX -"));
  EXPECT_STREQ(field, "");

  strcpy(line, "volume=");
  ASSERT_TRUE(SplitToken(line, key, "="));
  EXPECT_FALSE(SplitToken(line, field, ""));  // missing value

  strcpy(line, "=5");
  ASSERT_TRUE(SplitToken(line, key, "="));
  EXPECT_STREQ(key, "");

  strcpy(line, "url=http://example");
  StripComment(line);
  ASSERT_TRUE(SplitToken(line, key, "="));
  ASSERT_TRUE(SplitToken(line, field, ""));
  EXPECT_STREQ(field, "http:");

  strcpy(line, "[splash]");
  ASSERT_TRUE(SplitToken(line, key, "="));
  EXPECT_STREQ(key, "[splash]");
  EXPECT_STREQ(line, "");
}

TEST(StripQuotes, RemovesOneQuoteAtEachEnd) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {{"\"word\"", "word"}, {"\"", ""},   {"", ""},
               {"a\"", "a"},         {"\"a", "a"}, {"\"\"x\"\"", "\"x\""}};
  for (const Case& c : cases) {
    char text[32];
    strcpy(text, c.in);
    StripQuotes(text);
    EXPECT_STREQ(text, c.want) << c.in;
  }
}

TEST(Values, NumbersAndWords) {
  EXPECT_EQ(ReadInt("  42abc"), 42);
  EXPECT_EQ(ReadInt("abc"), 0);
  EXPECT_EQ(ReadInt("-7"), -7);
  // Too large a number stops at the highest int.
  EXPECT_EQ(ReadInt("99999999999999"), 2147483647);
  EXPECT_FLOAT_EQ(ReadFloat("0.75x"), 0.75f);
  bool b = false;
  ReadBool("ON", &b);
  EXPECT_TRUE(b);
  ReadBool("maybe", &b);
  // An unknown word leaves the variable alone, so it keeps the true set by "ON".
  EXPECT_TRUE(b);
  ReadBool("0", &b);
  EXPECT_FALSE(b);
}

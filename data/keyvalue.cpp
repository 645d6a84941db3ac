/*
 * Turns a loaded file into lines and cuts those lines into keys, values and fields without
 * allocating. A reader calls ReadLine until it returns false, strips the comment, then splits
 * repeatedly. Each split shortens the caller's remaining text, so the buffer itself holds the
 * parsing position.
 */
#include "data/keyvalue.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
static bool IsBreak(uint8_t c) { return c == '\r' || c == '\n'; }

bool ReadLine(FileStream* fs, char* line) {
  int used = 0;
  line[0] = '\0';
  if (!fs->Data || fs->Pos >= fs->Size) return false;
  while (fs->Pos < fs->Size) {
    uint8_t c = fs->Data[fs->Pos++];
    if (IsBreak(c)) {
      // Two adjacent break bytes count as one line end, so "\r\n" does not produce an extra empty
      // line.
      if (fs->Pos < fs->Size && IsBreak(fs->Data[fs->Pos])) fs->Pos++;
      break;
    }
    // Excess characters are still consumed, so the tail of a long line does not come back as the
    // next line.
    if (used < LINE_BUFFER_SIZE - 1) line[used++] = char(c);
  }
  line[used] = '\0';
  return true;
}

void StripComment(char* text) {
  if (char* p = strstr(text, "//")) *p = '\0';
}

void TrimBlanks(char* text) {
  size_t start = 0;
  while (IsBlank(text[start])) start++;
  size_t end = strlen(text);
  while (end > start && IsBlank(text[end - 1])) end--;
  memmove(text, text + start, end - start);
  text[end - start] = '\0';
}

void StripQuotes(char* text) {
  // Moving strlen(text) bytes from text + 1 includes the terminator.
  if (text[0] == '"') memmove(text, text + 1, strlen(text));
  size_t n = strlen(text);
  if (n > 0 && text[n - 1] == '"') text[n - 1] = '\0';
}

bool SplitToken(char* rest, char* token, const char* delims) {
  return SplitTokenTo(rest, token, LINE_BUFFER_SIZE, delims);
}

bool SplitTokenTo(char* rest, char* token, int tokenSize, const char* delims) {
  TrimBlanks(rest);
  if (!rest[0]) {
    token[0] = '\0';
    return false;
  }
  size_t cut = delims[0] ? strcspn(rest, delims) : strlen(rest);
  const size_t room = size_t(tokenSize - 1);
  size_t tokenLength = cut < room ? cut : room;
  memcpy(token, rest, tokenLength);
  token[tokenLength] = '\0';
  // The removal uses cut, not tokenLength, so a shortened token leaves no remainder behind. One
  // delimiter goes per call: "x 600" split at " x" gives an empty token and leaves "600".
  if (rest[cut]) {
    memmove(rest, rest + cut + 1, strlen(rest + cut + 1) + 1);
  } else {
    rest[0] = '\0';
  }
  TrimBlanks(rest);
  TrimBlanks(token);
  return true;
}

bool SplitField(char* rest, char* token, const char* delims) {
  while (SplitToken(rest, token, delims)) {
    if (token[0]) return true;
  }
  return false;
}

int CompareKeys(const char* a, const char* b) {
  for (;; a++, b++) {
    // Bytes outside A-Z compare as unsigned, so the order does not depend on char's signedness;
    // FindTextId sorts and searches by it.
    const int ca = *a >= 'A' && *a <= 'Z' ? *a - 'A' + 'a' : static_cast<unsigned char>(*a);
    const int cb = *b >= 'A' && *b <= 'Z' ? *b - 'A' + 'a' : static_cast<unsigned char>(*b);
    if (ca != cb || ca == 0) return ca - cb;
  }
}

bool KeyIs(const char* key, const char* name) { return CompareKeys(key, name) == 0; }

void ReadBool(const char* text, bool* value) {
  if (KeyIs(text, "true") || KeyIs(text, "1") || KeyIs(text, "on")) *value = true;
  if (KeyIs(text, "false") || KeyIs(text, "0") || KeyIs(text, "off")) *value = false;
}

int ReadInt(const char* text) {
  long v = strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return int(v);
}
float ReadFloat(const char* text) { return strtof(text, nullptr); }

bool ReadNumber(const char* text, float* value) {
  char* end = nullptr;
  float v = strtof(text, &end);
  // The finite check rejects "inf", "nan" and overflow such as "1e99".
  if (end == text || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// Windows-1250, the single-byte code page of every text of the game, and its conversion to
// and from UTF-8 at the edges (text input, message boxes, the data generator).
#pragma once
#include <cstddef>
#include <cstdint>

// The Unicode code point of each byte; 0 for the five bytes the code page leaves undefined.
extern const uint16_t kCp1250ToUnicode[256];

// The byte for a code point, or -1 when the code page has none.
int UnicodeToCp1250(uint32_t codePoint);

// Decodes one UTF-8 sequence at *p (advancing it); returns the code point or 0xFFFD when broken.
uint32_t NextUtf8(const char** p);

// Whole texts; the output always ends with a NUL and is cut to fit. Characters the target
// cannot hold are counted in the result's `Unmapped` and dropped.
struct ConvertResult {
  size_t Length;
  int Unmapped;
};
ConvertResult Utf8ToCp1250(const char* utf8, char* out, size_t outSize);
ConvertResult Cp1250ToUtf8(const char* cp1250, char* out, size_t outSize);

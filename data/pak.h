// The pak archive "orbelune.pak": its index in memory, lookups by exact name, and the
// reading and writing of whole archives shared by the game and the archive tool.
//
// Layout (little-endian): "QZRA", version, entry count, names-scrambled byte, then per entry
// name length (1 byte), name, data offset, data size, data-scrambled flag, reserved flag,
// reserved value. Scrambled bytes are combined by exclusive or with PAK_SCRAMBLE.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr uint8_t PAK_SCRAMBLE = 0xA7;
constexpr uint32_t PAK_VERSION = 0x10000;  // newest version the reader accepts
constexpr int PAK_NAME_SIZE = 256;

struct PakEntry {
  char Name[PAK_NAME_SIZE];
  int PakNr;
  uint32_t Offset;
  uint32_t Size;
  uint8_t Scrambled;
  uint8_t ReservedFlag;
  uint32_t ReservedValue;
  PakEntry* Next;
};

// The archives read by ReadPakIndex, in order, ending with an empty name.
extern const char* gPakFiles[];
extern PakEntry* gPakIndex;

void ReadPakIndex();
void FreePakIndex();
const PakEntry* FindPakEntry(const char* path);                // byte-exact name compare
FILE* OpenPakEntry(const char* path, const PakEntry** entry);  // positioned at the data
uint32_t ReadPakBytes(uint8_t* dest, uint32_t count, FILE* file, const PakEntry* entry);

// Reading one archive file. Returns the number of entries (>= 0) and fills a freshly allocated
// array in *entries (linked in order, caller frees with delete[]); or one of the PAK_* codes.
enum PakResult : int {
  PAK_UNREADABLE = -1,  // cannot be opened
  PAK_BAD_MAGIC = -2,
  PAK_BAD_VERSION = -3,
  PAK_MALFORMED = -4,  // truncated, or names or data past the end of the file
};
int ReadPakFile(const char* path, int pakNr, PakEntry** entries);
const char* PakResultText(int result);

// Writing an archive: names scrambled, every file's data scrambled.
struct PakSource {
  const char* Name;  // game name with backslashes
  const uint8_t* Data;
  uint32_t Size;
};
bool WritePakFile(const char* path, const PakSource* files, int count);

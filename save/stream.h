// Little-endian byte streams over a memory buffer, with one procedure per field type that writes
// or reads depending on the stream's direction, and the whole-file reads and crash-safe writes
// shared by the save games and the profile.
#pragma once
#include <cstdint>

struct ByteStream {
  const uint8_t* In;  // reading: the bytes
  uint8_t* Out;       // writing: the buffer
  int32_t Length;     // bytes to read, or the capacity of the buffer
  int32_t Pos;
  bool Writing;
  bool Failed;  // a read ran past the end or a write past the capacity; later calls do nothing
};

ByteStream ReadingStream(const uint8_t* data, int32_t length);
ByteStream WritingStream(uint8_t* buffer, int32_t capacity);

// Each writes the value, or reads it into the variable. A read that does not fit in what is
// left fails the stream and leaves the variable as it was.
void StreamU8(ByteStream& s, uint8_t& v);
void StreamU16(ByteStream& s, uint16_t& v);
void StreamI16(ByteStream& s, int16_t& v);
void StreamI32(ByteStream& s, int32_t& v);
void StreamF32(ByteStream& s, float& v);  // IEEE single precision, as its 32 bits
void StreamU8s(ByteStream& s, uint8_t* v, int count);
void StreamI16s(ByteStream& s, int16_t* v, int count);
void StreamI32s(ByteStream& s, int32_t* v, int count);
void StreamChars(ByteStream& s, char* v, int count);  // every byte as it stands
void StreamFiller(ByteStream& s, int count);          // zeros when writing, skipped when reading

// Reads up to `capacity` bytes of a file; returns how many, or -1 when it cannot be read.
int32_t ReadFileBytes(const char* path, uint8_t* buffer, int32_t capacity);
// Writes the bytes to "<path>.tmp" in the same folder, forces them to the disk and renames the
// temporary file over `path`. On failure the old file is left untouched, the temporary file is
// removed and *reason says what went wrong.
bool WriteFileSafely(const char* path, const uint8_t* data, int32_t length, const char** reason);

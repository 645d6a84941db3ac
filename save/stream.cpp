#include "save/stream.h"

#include <cstdio>
#include <cstring>

#include "platform/sys.h"

ByteStream ReadingStream(const uint8_t* data, int32_t length) {
  return ByteStream{data, nullptr, length, 0, false, false};
}

ByteStream WritingStream(uint8_t* buffer, int32_t capacity) {
  return ByteStream{nullptr, buffer, capacity, 0, true, false};
}

// Claims `count` bytes at the current position; false (and the stream failed) when they do not fit.
static bool Claim(ByteStream& s, int32_t count) {
  if (s.Failed || count > s.Length - s.Pos) {
    s.Failed = true;
    return false;
  }
  return true;
}

// Moves `count` bytes between the stream and `bytes`, least significant first on both sides.
static void Transfer(ByteStream& s, void* bytes, int32_t count) {
  if (!Claim(s, count)) return;
  if (s.Writing) {
    memcpy(s.Out + s.Pos, bytes, size_t(count));
  } else {
    memcpy(bytes, s.In + s.Pos, size_t(count));
  }
  s.Pos += count;
}

static void TransferUnsigned(ByteStream& s, uint32_t& v, int bytes) {
  uint8_t b[4];
  for (int i = 0; i < bytes; i++) b[i] = uint8_t(v >> (8 * i));
  Transfer(s, b, bytes);
  if (s.Writing || s.Failed) return;
  v = 0;
  for (int i = 0; i < bytes; i++) v |= uint32_t(b[i]) << (8 * i);
}

void StreamU8(ByteStream& s, uint8_t& v) { Transfer(s, &v, 1); }

void StreamU16(ByteStream& s, uint16_t& v) {
  uint32_t u = v;
  TransferUnsigned(s, u, 2);
  v = uint16_t(u);
}

void StreamI16(ByteStream& s, int16_t& v) {
  uint32_t u = uint16_t(v);
  TransferUnsigned(s, u, 2);
  v = int16_t(uint16_t(u));
}

void StreamI32(ByteStream& s, int32_t& v) {
  uint32_t u = uint32_t(v);
  TransferUnsigned(s, u, 4);
  v = int32_t(u);
}

void StreamF32(ByteStream& s, float& v) {
  static_assert(sizeof(float) == 4, "single precision");
  uint32_t u;
  memcpy(&u, &v, 4);
  TransferUnsigned(s, u, 4);
  memcpy(&v, &u, 4);
}

void StreamU8s(ByteStream& s, uint8_t* v, int count) { Transfer(s, v, count); }

void StreamI16s(ByteStream& s, int16_t* v, int count) {
  for (int i = 0; i < count; i++) StreamI16(s, v[i]);
}

void StreamI32s(ByteStream& s, int32_t* v, int count) {
  for (int i = 0; i < count; i++) StreamI32(s, v[i]);
}

void StreamChars(ByteStream& s, char* v, int count) { Transfer(s, v, count); }

void StreamFiller(ByteStream& s, int count) {
  if (!Claim(s, count)) return;
  if (s.Writing) memset(s.Out + s.Pos, 0, size_t(count));
  s.Pos += count;
}

int32_t ReadFileBytes(const char* path, uint8_t* buffer, int32_t capacity) {
  FILE* f = fopen(path, "rb");
  if (!f) return -1;
  size_t got = fread(buffer, 1, size_t(capacity), f);
  bool failed = ferror(f) != 0;
  fclose(f);
  return failed ? -1 : int32_t(got);
}

// Writes the whole file and forces it to the disk. A file that was made but not finished is
// removed again; a path that could not be opened is left alone (it may be someone else's).
static const char* WriteAndSync(const char* path, const uint8_t* data, int32_t length) {
  FILE* f = fopen(path, "wb");
  if (!f) return "az ideiglenes fájl nem hozható létre";
  bool ok = fwrite(data, 1, size_t(length), f) == size_t(length) && SysSyncFile(f);
  ok = fclose(f) == 0 && ok;
  if (ok) return nullptr;
  remove(path);
  return "az ideiglenes fájl írása sikertelen";
}

bool WriteFileSafely(const char* path, const uint8_t* data, int32_t length, const char** reason) {
  char temporary[1024];
  if (snprintf(temporary, sizeof temporary, "%s.tmp", path) >= int(sizeof temporary)) {
    *reason = "túl hosszú fájlnév";
    return false;
  }
  *reason = WriteAndSync(temporary, data, length);
  if (*reason) return false;
  if (!SysReplaceFile(temporary, path)) {
    remove(temporary);
    *reason = "az ideiglenes fájl átnevezése sikertelen";
    return false;
  }
  return true;
}

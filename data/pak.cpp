/*
 * Keeps a linked index of the files packed in the archives of gPakFiles, finds them by name and
 * reads or writes their bytes. ReadPakIndex has ReadPakFile parse one archive at a time into an
 * array of entries and chains these arrays behind gPakIndex, while gPakBlocks remembers them for
 * freeing. OpenPakEntry looks a name up and opens its archive at the data, from which ReadPakBytes
 * reads and unscrambles. The index has to be read first, since a lookup in an empty list finds
 * nothing. WritePakFile works without the index.
 */
#include "data/pak.h"

#include <cstring>

#include "data/filestream.h"

const char* gPakFiles[] = {"orbelune.pak", ""};
PakEntry* gPakIndex = nullptr;

// The smallest entry: length byte, no name, offset, size, two flags, reserved value.
constexpr uint32_t MIN_ENTRY_BYTES = 1 + 4 + 4 + 1 + 1 + 4;
// Magic 4, version 4, count 4 and the names-scrambled byte 1.
constexpr uint32_t HEADER_BYTES = 13;

// Every archive's entries, kept as one block per archive so that freeing is simple.
constexpr int MAX_ARCHIVES = 8;
static PakEntry* gPakBlocks[MAX_ARCHIVES];

// Ok only goes from true to false and failed reads give 0, so a caller can read several values and
// test once at the end.
struct ByteReader {
  FILE* File;
  bool Ok;
};

static uint8_t GetU8(ByteReader* r) {
  int c = fgetc(r->File);
  if (c == EOF) {
    r->Ok = false;
    return 0;
  }
  return uint8_t(c);
}

static uint32_t GetU32(ByteReader* r) {
  uint32_t v = 0;
  for (int i = 0; i < 4; i++) v |= uint32_t(GetU8(r)) << (8 * i);
  return v;
}

static long FileLength(FILE* f) {
  if (fseek(f, 0, SEEK_END) != 0) return -1;
  long n = ftell(f);
  if (fseek(f, 0, SEEK_SET) != 0) return -1;
  return n;
}

// A length byte of at most 255 leaves room for the terminator in Name. The end of the data is
// summed in 64 bits: in 32 bits 0xFFFFFFFF + 2 would wrap to 1 and pass the check.
static bool ReadEntry(ByteReader* r, bool namesScrambled, int pakNr, long fileLength, PakEntry* e) {
  uint8_t nameLength = GetU8(r);
  for (int i = 0; i < nameLength; i++) {
    uint8_t c = GetU8(r);
    e->Name[i] = char(namesScrambled ? c ^ PAK_SCRAMBLE : c);
  }
  e->Name[nameLength] = '\0';
  e->PakNr = pakNr;
  e->Offset = GetU32(r);
  e->Size = GetU32(r);
  e->Scrambled = GetU8(r);
  e->ReservedFlag = GetU8(r);
  e->ReservedValue = GetU32(r);
  e->Next = nullptr;
  return r->Ok && uint64_t(e->Offset) + e->Size <= uint64_t(fileLength);
}

int ReadPakFile(const char* path, int pakNr, PakEntry** entries) {
  *entries = nullptr;
  FILE* f = fopen(path, "rb");
  if (!f) return PAK_UNREADABLE;
  long length = FileLength(f);
  ByteReader r{f, length >= 0};
  char magic[4] = {};
  for (char& c : magic) c = char(GetU8(&r));
  int result = 0;
  if (!r.Ok) {
    result = PAK_MALFORMED;
  } else if (memcmp(magic, "QZRA", 4) != 0) {
    result = PAK_BAD_MAGIC;
  } else if (GetU32(&r) > PAK_VERSION) {
    result = PAK_BAD_VERSION;
  } else {
    // If Ok still holds after these two reads, 13 bytes were there, so the subtraction below
    // cannot drop under zero.
    uint32_t count = GetU32(&r);
    bool namesScrambled = GetU8(&r) == 1;
    // Each entry takes at least MIN_ENTRY_BYTES, which bounds a count that lies.
    if (!r.Ok || uint64_t(count) * MIN_ENTRY_BYTES > uint64_t(length) - HEADER_BYTES) {
      result = PAK_MALFORMED;
    } else {
      PakEntry* block = new PakEntry[count ? count : 1];
      for (uint32_t i = 0; i < count && result == 0; i++) {
        if (!ReadEntry(&r, namesScrambled, pakNr, length, &block[i])) result = PAK_MALFORMED;
        if (i > 0) block[i - 1].Next = &block[i];
      }
      if (result == 0) {
        *entries = block;
        result = int(count);
      } else {
        delete[] block;
      }
    }
  }
  fclose(f);
  return result;
}

const char* PakResultText(int result) {
  switch (result) {
    case PAK_UNREADABLE: return "cannot be opened";
    case PAK_BAD_MAGIC: return "not a pak archive (wrong magic)";
    case PAK_BAD_VERSION: return "unsupported archive version";
    case PAK_MALFORMED: return "truncated or malformed archive";
    default: return "ok";
  }
}

// An archive of the list as a path below the data folder.
static void ArchivePath(int nr, char* out, size_t size) {
  snprintf(out, size, "%s%s", gDataFolder, gPakFiles[nr]);
}

static PakEntry* LastEntry(PakEntry* e) {
  while (e && e->Next) e = e->Next;
  return e;
}

void ReadPakIndex() {
  FreePakIndex();
  PakEntry* tail = nullptr;
  for (int nr = 0; nr < MAX_ARCHIVES && gPakFiles[nr][0]; nr++) {
    PakEntry* block = nullptr;
    char path[DATA_FOLDER_SIZE + PAK_NAME_SIZE];
    ArchivePath(nr, path, sizeof path);
    int count = ReadPakFile(path, nr, &block);
    if (count <= 0) {
      // An archive with 0 entries still comes with an allocated array; after an error block is
      // null.
      delete[] block;
      continue;
    }
    gPakBlocks[nr] = block;
    // Archives are joined in list order, so a name present in two of them is found in the earlier
    // one.
    if (tail) {
      tail->Next = block;
    } else {
      gPakIndex = block;
    }
    tail = LastEntry(block);
  }
}

// Entries handed out by FindPakEntry die with their blocks. The nulled slots make a second call
// harmless.
void FreePakIndex() {
  for (PakEntry*& block : gPakBlocks) {
    delete[] block;
    block = nullptr;
  }
  gPakIndex = nullptr;
}

const PakEntry* FindPakEntry(const char* path) {
  for (const PakEntry* e = gPakIndex; e; e = e->Next) {
    if (strcmp(e->Name, path) == 0) return e;
  }
  return nullptr;
}

// The caller closes the returned file; the entry stays owned by the index.
FILE* OpenPakEntry(const char* path, const PakEntry** entry) {
  const PakEntry* e = FindPakEntry(path);
  *entry = e;
  if (!e) return nullptr;
  char archive[DATA_FOLDER_SIZE + PAK_NAME_SIZE];
  ArchivePath(e->PakNr, archive, sizeof archive);
  FILE* f = fopen(archive, "rb");
  if (!f) return nullptr;
  if (fseek(f, long(e->Offset), SEEK_SET) != 0) {
    fclose(f);
    return nullptr;
  }
  return f;
}

uint32_t ReadPakBytes(uint8_t* dest, uint32_t count, FILE* file, const PakEntry* entry) {
  size_t got = fread(dest, 1, count, file);
  if (got < count) memset(dest + got, 0, count - got);  // read errors are not reported
  // Only bytes really read are unscrambled, or the zero fill would turn into 0xA7.
  if (entry->Scrambled == 1) {
    for (size_t i = 0; i < got; i++) dest[i] ^= PAK_SCRAMBLE;
  }
  return count;
}

static void PutU8(FILE* f, uint8_t v) { fputc(v, f); }
static void PutU32(FILE* f, uint32_t v) {
  for (int i = 0; i < 4; i++) fputc(int((v >> (8 * i)) & 0xFF), f);
}

bool WritePakFile(const char* path, const PakSource* files, int count) {
  uint64_t offset = HEADER_BYTES;
  for (int i = 0; i < count; i++) {
    size_t nameLength = strlen(files[i].Name);
    if (nameLength == 0 || nameLength >= PAK_NAME_SIZE) return false;
    // Data starts after the whole index: one file with a 9-letter name puts it at 13 + 15 + 9 =
    // 37.
    offset += MIN_ENTRY_BYTES + nameLength;
  }
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  fwrite("QZRA", 1, 4, f);
  PutU32(f, PAK_VERSION);
  PutU32(f, uint32_t(count));
  PutU8(f, 1);
  for (int i = 0; i < count; i++) {
    size_t nameLength = strlen(files[i].Name);
    PutU8(f, uint8_t(nameLength));
    for (size_t k = 0; k < nameLength; k++) PutU8(f, uint8_t(files[i].Name[k]) ^ PAK_SCRAMBLE);
    PutU32(f, uint32_t(offset));
    PutU32(f, files[i].Size);
    PutU8(f, 1);
    PutU8(f, 0);
    PutU32(f, 0);
    offset += files[i].Size;
  }
  // The sum is kept in 64 bits so that a total too large for the 32-bit offsets is noticed here.
  bool ok = offset <= 0xFFFFFFFFull;
  uint8_t chunk[65536];
  for (int i = 0; i < count && ok; i++) {
    for (uint32_t done = 0; done < files[i].Size && ok;) {
      uint32_t n = files[i].Size - done < sizeof chunk ? files[i].Size - done : uint32_t(sizeof chunk);
      for (uint32_t k = 0; k < n; k++) chunk[k] = files[i].Data[done + k] ^ PAK_SCRAMBLE;
      ok = fwrite(chunk, 1, n, f) == n;
      done += n;
    }
  }
  // The results of fputc were not looked at above; the stream's error flag brings such failures to
  // light.
  ok = ok && fflush(f) == 0 && !ferror(f);
  // fclose stands first so that the file is closed even when ok is already false.
  ok = (fclose(f) == 0) && ok;
  return ok;
}

/*
 * Loads a file into memory through a state machine that LoadStep advances by one state or one time
 * slice per call: open and allocate, read, close. The caller prepares a stream with
 * InitFileStream, repeats LoadStep while it returns true, checks State for FS_LOADED and ends with
 * FreeFileStream. A loose file wins over an archive entry of the same name, and progress goes to
 * the log.
 */
#include "data/filestream.h"

#include <cstdlib>
#include <cstring>

#include "app/clock.h"
#include "app/log.h"
#include "data/pak.h"
#include "platform/sys.h"

uint32_t gLoadStepCounter = 0;
char gDataFolder[DATA_FOLDER_SIZE] = "";

// Overwrites Data and File without releasing them, so a stream already in use must go through
// FreeFileStream first.
void InitFileStream(FileStream* fs, const char* path) {
  snprintf(fs->Name, sizeof fs->Name, "%s", path);
  fs->State = FS_IDLE;
  fs->Source = 0;
  fs->Data = nullptr;
  fs->File = nullptr;
  fs->Size = 0;
  fs->Pos = 0;
  fs->Entry = nullptr;
}

static long LooseFileLength(FILE* f) {
  if (fseek(f, 0, SEEK_END) != 0) return -1;
  long n = ftell(f);
  if (fseek(f, 0, SEEK_SET) != 0) return -1;
  return n;
}

static void CloseStreamFile(FileStream* fs) {
  if (fs->File) fclose(fs->File);
  fs->File = nullptr;
}

static bool StartLoading(FileStream* fs) {
  WriteLogF(true, "'%s' fájl beolvasása. ", fs->Name);
  fs->File = SysOpenDataFile(gDataFolder, fs->Name);
  long length = fs->File ? LooseFileLength(fs->File) : -1;
  // A length that could not be read, or that does not fit the 32-bit Size, sends the load to the
  // archive instead.
  if (fs->File && length >= 0 && uint64_t(length) <= 0xFFFFFFFFull) {
    fs->Source = FS_SOURCE_LOOSE;
    fs->Size = uint32_t(length);
  } else {
    CloseStreamFile(fs);
    fs->File = OpenPakEntry(fs->Name, &fs->Entry);
    if (!fs->File) {
      WriteLog("\n", false);
      WriteLog("* Hiba! A fájlt nem sikerült megnyitni!\n", true);
      fs->State = FS_FAILED;
      return false;
    }
    fs->Source = FS_SOURCE_PAK;
    fs->Size = fs->Entry->Size;
  }
  fs->State = FS_READING;
  // An empty file still asks for one byte, so a null result means that the allocation failed.
  fs->Data = static_cast<uint8_t*>(malloc(fs->Size ? fs->Size : 1));
  if (!fs->Data) {
    WriteLog("\n", false);
    WriteLogF(true, "* Hiba! Memóriafoglalási hiba! (%d byte)\n", int(fs->Size));
    CloseStreamFile(fs);
    fs->State = FS_IDLE;
    return false;
  }
  fs->Pos = 0;
  WriteLog("[", false);
  return true;
}

static void ReadSlice(FileStream* fs) {
  double t0 = GetTime();
  while (fs->Pos < fs->Size) {
    uint32_t chunk = fs->Size - fs->Pos < LOAD_CHUNK_SIZE ? fs->Size - fs->Pos : LOAD_CHUNK_SIZE;
    if (fs->Source == FS_SOURCE_LOOSE) {
      // A short read is not detected: the bytes are counted as read, as with any read error.
      size_t got = fread(fs->Data + fs->Pos, 1, chunk, fs->File);
      if (got < chunk) memset(fs->Data + fs->Pos + got, 0, chunk - got);
      WriteLog(".", false);
    } else {
      ReadPakBytes(fs->Data + fs->Pos, chunk, fs->File, fs->Entry);
      WriteLog("#", false);
    }
    fs->Pos += chunk;
    // The clock is checked after a chunk, so a slice makes progress however slow the read is. A
    // file of 70000 bytes is read as 32768, 32768 and 4464.
    if (GetTime() - t0 >= LOAD_SLICE_SECONDS) break;
  }
}

bool LoadStep(FileStream* fs) {
  gLoadStepCounter++;
  switch (fs->State) {
    case FS_IDLE: return StartLoading(fs);
    case FS_READING:
      ReadSlice(fs);
      if (fs->Pos == fs->Size) {
        fs->State = FS_READ_DONE;
      } else {
        WriteLog("|", false);
      }
      return true;
    case FS_READ_DONE:
      CloseStreamFile(fs);
      fs->State = FS_LOADED;
      WriteLog("]\n", false);
      return false;
    default: return false;
  }
}

bool LoadFileNow(FileStream* fs) {
  while (LoadStep(fs)) {
  }
  return fs->State == FS_LOADED;
}

void FreeFileStream(FileStream* fs) {
  CloseStreamFile(fs);
  free(fs->Data);
  // State keeps its value, so after a finished load the stream needs InitFileStream before it can
  // load again.
  fs->Data = nullptr;
}

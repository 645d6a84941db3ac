// Data files loaded whole into memory, from a loose file or else from the pak archive, in
// time slices of about 5 ms so that loading screens keep drawing.
#pragma once
#include <cstdint>
#include <cstdio>

struct PakEntry;

constexpr int FS_IDLE = 0;
constexpr int FS_READING = 1;
constexpr int FS_READ_DONE = 2;
constexpr int FS_LOADED = 3;
constexpr int FS_FAILED = -1;

constexpr int FS_SOURCE_LOOSE = 1;
constexpr int FS_SOURCE_PAK = 2;

constexpr int FILE_NAME_SIZE = 260;
constexpr uint32_t LOAD_CHUNK_SIZE = 32768;
constexpr double LOAD_SLICE_SECONDS = 0.005;

struct FileStream {
  char Name[FILE_NAME_SIZE];  // game path with backslashes
  int32_t State;
  int32_t Source;
  uint8_t* Data;
  FILE* File;
  uint32_t Size;
  uint32_t Pos;
  const PakEntry* Entry;  // the archive entry found, for descrambling
};

extern uint32_t gLoadStepCounter;

// The folder that holds the archive and the loose data files, as a prefix ending in "/"; empty
// for the working directory (a game run from its own folder).
constexpr int DATA_FOLDER_SIZE = 1024;
extern char gDataFolder[DATA_FOLDER_SIZE];

void InitFileStream(FileStream* fs, const char* path);
bool LoadStep(FileStream* fs);        // true while more work remains
bool LoadFileNow(FileStream* fs);     // runs LoadStep to the end; true when FS_LOADED
void FreeFileStream(FileStream* fs);  // frees Data and closes an open file

// Operating-system services of the game that need no window: clocks, local time, sleeping,
// the single-instance lock, loose-file lookup without regard to case, and the quit request
// raised by termination signals. Nothing outside platform/ includes OS headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// The high-resolution counter (nanoseconds) and its frequency; the millisecond clock.
uint64_t SysCounter();
uint64_t SysCounterFrequency();
uint32_t SysMilliseconds();

// Local wall-clock time, with the day of the week counted from Sunday = 0.
struct SysLocalTime {
  int Year, Month, DayOfWeek, Day, Hour, Minute, Second, Milliseconds;
};
void SysGetLocalTime(SysLocalTime* out);

void SysSleepMs(int ms);

// Single-instance lock named after a mutex name; the lock file lives in the runtime folder and
// holds the process number of the copy that has it. Returns a handle >= 0, or -1 when another
// copy holds it or the lock cannot be made.
int SysAcquireInstance(const char* name);
void SysReleaseInstance(int handle);
// Asks the copy that holds the lock to bring its window to the front (a signal that only raises
// a flag there, SysTakeRaiseRequest). False when no such copy could be told.
bool SysAskInstanceToRaise(const char* name);

// Opens a data file by its game name ("gfx\kurzor.png") below the folder `root` (a prefix
// ending in "/", or "" for the working directory; an absolute game name ignores it):
// backslashes become slashes, the exact path is tried first, then every component of the game
// name is matched without regard to case. Returns nullptr when no file matches.
FILE* SysOpenDataFile(const char* root, const char* gameName);
// Calls `visit` with the name of every regular file in a data folder ("lang") below `root`,
// the folder found the same way. Returns the number of files, or -1 when there is no such folder.
int SysListDataFolder(const char* root, const char* gameFolder,
                      void (*visit)(const char* fileName, void* context), void* context);

// The folder of the running program's file, without a trailing slash.
bool SysProgramFolder(char* out, size_t size);
bool SysIsFile(const char* path);               // a regular file (or a link to one) is there
bool SysWorkingFolder(char* out, size_t size);  // the working directory, without a trailing slash
// The user's home folder: $HOME when it is an absolute path, else the account's entry.
bool SysHomeFolder(char* out, size_t size);
// Makes a folder and the folders above it that are missing, each readable by the user only.
// True when the whole path is a folder afterwards.
bool SysMakeFolders(const char* path);
// Starts a program by its path, without arguments and without a shell, in a session of its
// own, and does not wait for it. Returns 0, or the error number when it could not be started.
int SysStartProgram(const char* path);

// The machine's description from sysfs, procfs, uname and os-release: manufacturer, model,
// processor, processor count, memory and the operating system. Missing values stay empty or 0;
// the graphics and language fields are left alone.
struct SystemInfo;
void SysGetMachineInfo(SystemInfo* info);

// Termination signals (SIGINT, SIGTERM) only raise a flag that the main loop reads; so does the
// request of a second copy to raise the window (SIGUSR1).
void SysInstallQuitHandler();
bool SysQuitRequested();
void SysClearQuitRequest();
bool SysTakeRaiseRequest();  // true once for each request that came

// Files that must never be left half-written: the folder is made when it is missing; a finished
// file is forced to the disk, then takes the place of the old one in one step (rename), so a
// reader sees either the old or the new file whole.
bool SysMakeFolder(const char* path);                           // true when it exists afterwards
bool SysSyncFile(FILE* file);                                   // flush and wait for the disk
bool SysReplaceFile(const char* fromPath, const char* toPath);  // false leaves both as they were

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/platform.h"
#include "platform/sys.h"

uint64_t SysCounter() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

uint64_t SysCounterFrequency() { return 1000000000ull; }

uint32_t SysMilliseconds() { return uint32_t(SysCounter() / 1000000ull); }

void SysGetLocalTime(SysLocalTime* out) {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t secs = ts.tv_sec;
  tm local;
  localtime_r(&secs, &local);
  out->Year = local.tm_year + 1900;
  out->Month = local.tm_mon + 1;
  out->DayOfWeek = local.tm_wday;
  out->Day = local.tm_mday;
  out->Hour = local.tm_hour;
  out->Minute = local.tm_min;
  out->Second = local.tm_sec;
  out->Milliseconds = int(ts.tv_nsec / 1000000);
}

void SysSleepMs(int ms) {
  timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
  nanosleep(&ts, nullptr);
}

static void InstanceLockPath(const char* name, char* path, size_t size) {
  const char* folder = getenv("XDG_RUNTIME_DIR");
  if (!folder || !*folder) folder = getenv("TMPDIR");
  if (!folder || !*folder) folder = "/tmp";
  snprintf(path, size, "%s/%s.lock", folder, name);
}

int SysAcquireInstance(const char* name) {
  char path[512];
  InstanceLockPath(name, path, sizeof path);
  int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  char pid[24];
  int length = snprintf(pid, sizeof pid, "%ld\n", long(getpid()));
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid, size_t(length), 0) != length) {
    // The lock holds without its number: a second copy cannot ask this one to raise its window.
  }
  return fd;
}

bool SysAskInstanceToRaise(const char* name) {
  char path[512];
  InstanceLockPath(name, path, sizeof path);
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[24] = {};
  ssize_t length = pread(fd, text, sizeof text - 1, 0);
  close(fd);
  long pid = length > 0 ? strtol(text, nullptr, 10) : 0;
  return pid > 0 && kill(pid_t(pid), SIGUSR1) == 0;
}

bool SysWorkingFolder(char* out, size_t size) { return getcwd(out, size) != nullptr; }

// The file is left in place: removing it would race with a second starter.
void SysReleaseInstance(int handle) {
  if (handle >= 0) close(handle);
}

// Finds the entry of folder `dir` whose name equals `part` without regard to case.
static bool FindEntryIgnoringCase(const char* dir, const char* part, char* found, size_t size) {
  DIR* d = opendir(dir[0] ? dir : ".");
  if (!d) return false;
  bool ok = false;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, part) == 0 && strlen(e->d_name) < size) {
      strcpy(found, e->d_name);
      ok = true;
      break;
    }
  }
  closedir(d);
  return ok;
}

static FILE* OpenRegularFile(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  return fopen(path, "rb");
}

// A game name with slashes for backslashes; false when it is empty or too long.
static bool DiskName(const char* gameName, char* path, size_t size) {
  size_t n = strlen(gameName);
  if (n == 0 || n >= size) return false;
  for (size_t i = 0; i <= n; i++) path[i] = gameName[i] == '\\' ? '/' : gameName[i];
  return true;
}

// Walks the components of `path` one by one below the folder `base` ("" for the working
// directory), taking whatever case the folders hold. `path` is cut apart on the way.
static bool ResolveIgnoringCase(const char* base, char* path, char* resolved, size_t size) {
  if (snprintf(resolved, size, "%s", path[0] == '/' ? "" : base) >= int(size)) return false;
  size_t baseLength = strlen(resolved);
  if (baseLength > 1 && resolved[baseLength - 1] == '/') resolved[baseLength - 1] = '\0';
  char* rest = path;
  while (*rest) {
    char* slash = strchr(rest, '/');
    if (slash) *slash = '\0';
    if (*rest) {
      char entry[256];
      if (!FindEntryIgnoringCase(resolved, rest, entry, sizeof entry)) return false;
      size_t used = strlen(resolved);
      if (used + strlen(entry) + 2 >= size) return false;
      if (used && resolved[used - 1] != '/') strcat(resolved, "/");
      strcat(resolved, entry);
    } else if (rest == path) {
      strcpy(resolved, "/");  // an absolute path keeps its root
    }
    if (!slash) break;
    rest = slash + 1;
  }
  return true;
}

// The game name below the root as a disk path, and the game name alone with slashes.
static bool DataPaths(const char* root, const char* gameName, char* name, char* path, size_t size) {
  if (!DiskName(gameName, name, size)) return false;
  const char* prefix = name[0] == '/' ? "" : root;
  return snprintf(path, size, "%s%s", prefix, name) < int(size);
}

FILE* SysOpenDataFile(const char* root, const char* gameName) {
  char name[1024];
  char path[1024];
  if (!DataPaths(root, gameName, name, path, sizeof path)) return nullptr;
  if (FILE* f = OpenRegularFile(path)) return f;
  char resolved[1024];
  if (!ResolveIgnoringCase(root, name, resolved, sizeof resolved)) return nullptr;
  return OpenRegularFile(resolved);
}

int SysListDataFolder(const char* root, const char* gameFolder,
                      void (*visit)(const char* fileName, void* context), void* context) {
  char name[1024];
  char path[1024];
  char resolved[1024];
  if (!DataPaths(root, gameFolder, name, path, sizeof path)) return -1;
  DIR* d = opendir(path);
  if (!d && ResolveIgnoringCase(root, name, resolved, sizeof resolved)) d = opendir(resolved);
  if (!d) return -1;
  int count = 0;
  while (dirent* e = readdir(d)) {
    struct stat st;
    if (fstatat(dirfd(d), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    visit(e->d_name, context);
    count++;
  }
  closedir(d);
  return count;
}

bool SysProgramFolder(char* out, size_t size) {
  char self[1024];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return false;
  self[n] = '\0';
  char* slash = strrchr(self, '/');
  if (!slash) return false;
  *slash = '\0';
  return snprintf(out, size, "%s", self[0] ? self : "/") < int(size);
}

bool SysIsFile(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool SysHomeFolder(char* out, size_t size) {
  const char* home = getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* account = getpwuid(getuid());
    home = account ? account->pw_dir : nullptr;
  }
  return home && home[0] == '/' && snprintf(out, size, "%s", home) < int(size);
}

bool SysMakeFolders(const char* path) {
  char partial[1024];
  if (!path[0] || snprintf(partial, sizeof partial, "%s", path) >= int(sizeof partial)) return false;
  for (char* p = partial + 1; *p; p++) {
    if (*p != '/') continue;
    *p = '\0';
    mkdir(partial, 0700);  // an existing folder is fine; the last step checks the whole path
    *p = '/';
  }
  if (mkdir(partial, 0700) == 0) return true;
  struct stat st;
  return stat(partial, &st) == 0 && S_ISDIR(st.st_mode);
}

int SysStartProgram(const char* path) {
  // A session of its own, so that the program outlives the one that started it and its
  // terminal; the starter does not wait for it.
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return ENOMEM;
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char* const argv[] = {const_cast<char*>(path), nullptr};
  pid_t pid;
  int result = posix_spawn(&pid, path, nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  return result;
}

// Copies the first line of a small text file, without its line break; empty when unreadable.
static void ReadFirstLine(const char* path, char* out, size_t size) {
  out[0] = '\0';
  FILE* f = fopen(path, "r");
  if (!f) return;
  if (fgets(out, int(size), f)) out[strcspn(out, "\r\n")] = '\0';
  fclose(f);
}

// Finds the first line "key<blanks>separator value" of a text file and copies the value, trimmed
// and without surrounding double quotes.
static void ReadKeyedLine(const char* path, const char* key, char separator, char* out, size_t size) {
  out[0] = '\0';
  FILE* f = fopen(path, "r");
  if (!f) return;
  char line[1024];
  size_t keyLength = strlen(key);
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, key, keyLength) != 0) continue;
    char* p = line + keyLength;
    while (*p == ' ' || *p == '\t') p++;
    if (*p != separator) continue;
    p++;
    while (*p == ' ' || *p == '\t' || *p == '"') p++;
    p[strcspn(p, "\r\n")] = '\0';
    size_t n = strlen(p);
    while (n > 0 && (p[n - 1] == '"' || p[n - 1] == ' ')) p[--n] = '\0';
    snprintf(out, size, "%s", p);
    break;
  }
  fclose(f);
}

void SysGetMachineInfo(SystemInfo* info) {
  ReadFirstLine("/sys/class/dmi/id/sys_vendor", info->Manufacturer, sizeof info->Manufacturer);
  ReadFirstLine("/sys/class/dmi/id/product_name", info->Model, sizeof info->Model);
  ReadKeyedLine("/proc/cpuinfo", "model name", ':', info->Processor, sizeof info->Processor);
  long processors = sysconf(_SC_NPROCESSORS_ONLN);
  info->ProcessorCount = processors > 0 ? int32_t(processors) : 0;
  struct sysinfo memory;
  info->TotalMemoryBytes = sysinfo(&memory) == 0 ? uint64_t(memory.totalram) * memory.mem_unit : 0;

  utsname names;
  info->OsName[0] = '\0';
  info->OsMajor = info->OsMinor = 0;
  if (uname(&names) == 0) {
    snprintf(info->OsName, sizeof info->OsName, "Linux %s", names.release);
    sscanf(names.release, "%d.%d", &info->OsMajor, &info->OsMinor);
  }
  ReadKeyedLine("/etc/os-release", "PRETTY_NAME", '=', info->OsExtra, sizeof info->OsExtra);
}

static volatile sig_atomic_t gQuitSignal = 0;
static volatile sig_atomic_t gRaiseSignal = 0;

static void OnQuitSignal(int) { gQuitSignal = 1; }
static void OnRaiseSignal(int) { gRaiseSignal = 1; }

void SysInstallQuitHandler() {
  signal(SIGINT, OnQuitSignal);
  signal(SIGTERM, OnQuitSignal);
  signal(SIGUSR1, OnRaiseSignal);
}

bool SysTakeRaiseRequest() {
  if (!gRaiseSignal) return false;
  gRaiseSignal = 0;
  return true;
}

bool SysQuitRequested() { return gQuitSignal != 0; }
void SysClearQuitRequest() { gQuitSignal = 0; }

bool SysMakeFolder(const char* path) {
  if (mkdir(path, 0777) == 0) return true;
  struct stat st;
  return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool SysSyncFile(FILE* file) { return fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool SysReplaceFile(const char* fromPath, const char* toPath) {
  if (rename(fromPath, toPath) != 0) return false;
  // The new name itself is durable only once the folder's entry has reached the disk.
  char folder[1024];
  snprintf(folder, sizeof folder, "%s", toPath);
  char* slash = strrchr(folder, '/');
  if (slash) {
    *slash = '\0';
  } else {
    snprintf(folder, sizeof folder, ".");
  }
  int fd = open(folder[0] ? folder : "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return true;
}

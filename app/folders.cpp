#include "app/folders.h"

#include <cstdlib>
#include <cstring>

#include "app/settings.h"
#include "platform/sys.h"

constexpr const char* GAME_FOLDER_NAME = "orbelune";
constexpr const char* SHARED_DATA_BELOW_PREFIX = "share/orbelune/";
constexpr const char* DEFAULT_CONFIG_HOME = ".config";
constexpr const char* DEFAULT_DATA_HOME = ".local/share";

static GameFolders gChoice;  // all empty until ChooseGameFolders: the working directory

static bool Absolute(const char* path) { return path && path[0] == '/'; }

// "BASE/orbelune/" with BASE the variable's folder when it is absolute (a relative one does not
// count), else HOME/fallback. Empty when neither gives an absolute folder or the name is too long.
static void UserFolder(const char* variable, const char* home, const char* fallback, char* out, int size) {
  int length = 0;
  if (Absolute(variable))
    length = snprintf(out, size_t(size), "%s/%s/", variable, GAME_FOLDER_NAME);
  else if (Absolute(home))
    length = snprintf(out, size_t(size), "%s/%s/%s/", home, fallback, GAME_FOLDER_NAME);
  if (length <= 0 || length >= size) out[0] = '\0';
}

// PREFIX/share/orbelune/ for a program in PREFIX/bin (whatever the last folder is called).
static void SharedDataFolder(const char* programFolder, char* out, int size) {
  out[0] = '\0';
  if (!Absolute(programFolder)) return;
  const char* slash = strrchr(programFolder, '/');
  int prefixLength = int(slash - programFolder);
  int length = snprintf(out, size_t(size), "%.*s/%s", prefixLength, programFolder, SHARED_DATA_BELOW_PREFIX);
  if (length <= 0 || length >= size) out[0] = '\0';
}

void ChooseFolders(const FolderFacts* facts, GameFolders* out) {
  *out = GameFolders{};
  if (facts->ArchiveBesideProgram || !Absolute(facts->ProgramFolder)) return;
  out->Installed = true;
  SharedDataFolder(facts->ProgramFolder, out->Data, sizeof out->Data);
  UserFolder(facts->ConfigHome, facts->Home, DEFAULT_CONFIG_HOME, out->Config, sizeof out->Config);
  UserFolder(facts->DataHome, facts->Home, DEFAULT_DATA_HOME, out->User, sizeof out->User);
}

void ChooseGameFolders() {
  char program[DATA_FOLDER_SIZE] = "";
  char archive[DATA_FOLDER_SIZE + 16] = "";
  char home[DATA_FOLDER_SIZE] = "";
  bool known = SysProgramFolder(program, sizeof program);
  snprintf(archive, sizeof archive, "%s/%s", program, ARCHIVE_FILE_NAME);
  if (!SysHomeFolder(home, sizeof home)) home[0] = '\0';
  FolderFacts facts{known ? program : nullptr, known && SysIsFile(archive), home, getenv("XDG_CONFIG_HOME"),
                    getenv("XDG_DATA_HOME")};
  GameFolders chosen;
  ChooseFolders(&facts, &chosen);
  UseGameFolders(&chosen);
}

void UseGameFolders(const GameFolders* folders) {
  gChoice = *folders;
  snprintf(gDataFolder, sizeof gDataFolder, "%s", gChoice.Data);
}

// The prefix when its folder exists or could be made, else empty.
static void MadeFolder(const char* chosen, char* prefix, int size) {
  prefix[0] = '\0';
  if (chosen[0] && SysMakeFolders(chosen)) snprintf(prefix, size_t(size), "%s", chosen);
}

void PrepareUserFolders() {
  MadeFolder(gChoice.Config, gConfigFolder, sizeof gConfigFolder);
  MadeFolder(gChoice.User, gUserFolder, sizeof gUserFolder);
}

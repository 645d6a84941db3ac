// Where the game's files lie. A game run from its own folder (the folder of the program holds
// orbelune.pak, as in the build's game folder) keeps everything in the working directory. Any
// other program is an installed one: it reads the archive and the loose data files from
// PREFIX/share/orbelune beside its PREFIX/bin (found from its own file, so a moved prefix
// works) and writes its settings into $XDG_CONFIG_HOME/orbelune and its log, profile and saves
// into $XDG_DATA_HOME/orbelune (~/.config and ~/.local/share when unset). The configuration
// tool follows the same rule, so both programs share the settings file.
#pragma once

#include "app/log.h"
#include "data/filestream.h"

constexpr const char* ARCHIVE_FILE_NAME = "orbelune.pak";

// What the rule looks at; strings may be null or empty when unknown.
struct FolderFacts {
  const char* ProgramFolder;  // the folder of the running program's file, no trailing "/"
  bool ArchiveBesideProgram;  // that folder holds orbelune.pak
  const char* Home;
  const char* ConfigHome;  // $XDG_CONFIG_HOME
  const char* DataHome;    // $XDG_DATA_HOME
};

// The folders chosen, each a prefix ending in "/" or empty for the working directory. A user
// folder that cannot be named (no home folder) stays empty.
struct GameFolders {
  bool Installed;
  char Data[DATA_FOLDER_SIZE];
  char Config[USER_FOLDER_SIZE];
  char User[USER_FOLDER_SIZE];
};

void ChooseFolders(const FolderFacts* facts, GameFolders* out);

// The program's start: chooses the folders from the program's file and the environment and
// uses them (nothing is created yet).
void ChooseGameFolders();
// Makes a choice the one in force: its data folder becomes the one the file streams read.
void UseGameFolders(const GameFolders* folders);
// The per-user folders of the choice become gConfigFolder and gUserFolder; missing folders are
// made, and one that cannot be made leaves its prefix empty. Without a choice (the tests) both
// prefixes are empty.
void PrepareUserFolders();

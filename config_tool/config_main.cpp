// orbelune_config: the configuration and launcher tool. Runs once at a time (beside the game,
// whose lock has another name); reads the settings file the game reads (the working
// directory's, or the per-user one of an installed game), lists the display modes and the
// languages of the game's data, and shows the launcher until it closes.
//   orbelune_config [--help | --version]
#include "app/folders.h"
#include "config_tool/config.h"
#include "config_tool/languages.h"
#include "data/filestream.h"
#include "data/pak.h"
#include "platform/gtk/config_windows.h"
#include "platform/sys.h"

int main(int argc, char** argv) {
  ToolCommandLine command;
  ParseToolCommandLine(argc, argv, &command);
  int exitCode = 0;
  if (AnswerCommandLine(&TOOL_PROGRAM_INFO, command.Action, command.Error, &exitCode)) return exitCode;
  int instance = SysAcquireInstance(TOOL_TITLE);
  if (instance < 0) return 0;
  ChooseGameFolders();
  PrepareUserFolders();
  char settingsPath[USER_FOLDER_SIZE + 16];
  SettingsFilePath(settingsPath, sizeof settingsPath);
  ReadToolSettings(settingsPath);
  DisplayMode desktop;
  bool haveDesktop = false;
  if (ReadDisplayModes(&desktop, &haveDesktop)) {
    ReadPakIndex();
    BuildLanguageList();
    ChooseInitialValues(haveDesktop ? &desktop : nullptr);
    FileStream picture;
    InitFileStream(&picture, LAUNCHER_PICTURE);
    bool havePicture = LoadFileNow(&picture);
    RunConfigWindows(havePicture ? picture.Data : nullptr, havePicture ? picture.Size : 0);
    FreeFileStream(&picture);
    FreePakIndex();
  }
  SysReleaseInstance(instance);
  return 0;
}

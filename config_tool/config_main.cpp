// orbelune_config: the configuration and launcher tool. Runs once at a time (beside the game,
// whose lock has another name); reads orbelune.cfg from the working directory, lists the
// display modes and languages, and shows the launcher until it closes.
#include "config_tool/config.h"
#include "config_tool/languages.h"
#include "data/filestream.h"
#include "data/pak.h"
#include "platform/gtk/config_windows.h"
#include "platform/sys.h"

int main() {
  int instance = SysAcquireInstance(TOOL_TITLE);
  if (instance < 0) return 0;
  ReadToolSettings(TOOL_SETTINGS_FILE);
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

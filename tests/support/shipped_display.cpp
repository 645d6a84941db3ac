/*
 * Brings the display up over the fake platform in a scratch working folder for each test and takes
 * it down again afterwards.
 */
#include "support/shipped_display.h"

#include <unistd.h>

#include <cstdlib>

#include "app/settings.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"

void ShippedDisplayTest::SetUp() {
  Log = new CapturedLog;
  Dir = ScratchDir();
  setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
  ASSERT_EQ(symlink(ORBELUNE_GAME_DIR "/orbelune.pak", (Dir + "/orbelune.pak").c_str()), 0);
  Cwd = new ChangeDir(Dir);
  InstallFakePlatform();
  gSettings = DEFAULT_SETTINGS;
  gSettings.FullScreen = false;
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  ReadPakIndex();
  LoadParameters();
  ResetLanguage();
  LoadLanguage("eng");
  DefineFileTable();
  InitFonts();
  ASSERT_TRUE(SetupDisplay());
  RestoreDeviceObjects();
}

void ShippedDisplayTest::TearDown() {
  ShutdownGraphics();
  FreeImageBytes();
  FreePakIndex();
  RestorePlatform();
  // Deleting the guard returns to the previous working folder. TearDown also runs after a failed
  // assertion in SetUp, when Cwd may still be null, which delete accepts.
  delete Cwd;
  delete Log;
  Cwd = nullptr;
  Log = nullptr;
}

#include "app/frame.h"

#include "app/clock.h"
#include "app/log.h"
#include "app/random.h"
#include "app/version.h"
#include "data/pak.h"
#include "platform/sys.h"

static bool gbHasDisplay = false;

void RunFrame() {
  if (!gbHasDisplay) {
    // Without a display there is nothing to draw; the logic clock still runs.
    UpdateLogic();
    SysSleepMs(1);
    return;
  }
  UpdateLogic();
}

static void MainLoop() {
  while (!SysQuitRequested()) {
    RunFrame();
    gFrameCounter++;
    UpdateFps();
  }
}

int GameMain() {
  int instance = SysAcquireInstance(INSTANCE_MUTEX_NAME);
  if (instance < 0) return 0;
  SysInstallQuitHandler();
  gUserFolder[0] = '\0';  // the per-user folder switch is off: files lie in the working folder
  OpenLog();
  ReadPakIndex();
  InitTimer();
  StartLogicClock();
  SRand(SysMilliseconds());
  MainLoop();
  FreePakIndex();
  WriteRunSummary();
  CloseLog();
  SysReleaseInstance(instance);
  return 0;
}

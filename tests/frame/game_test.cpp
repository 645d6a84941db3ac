// The whole start-up and shutdown on the fake platform (a real offscreen window and device),
// the window messages, and the lost-device path of a frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/clock.h"
#include "app/log.h"
#include "app/settings.h"
#include "app/version.h"
#include "frame/frame.h"
#include "frame/sysreport.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "platform/fake_platform.h"
#include "platform/sys.h"
#include "screens/core/input.h"
#include "support/test_support.h"

static std::string LogOf(const std::string& dir) { return ReadFile(dir + "/orbelune.log"); }

static bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct Game : testing::Test {
  std::string Dir;
  ChangeDir* Cwd = nullptr;
  void SetUp() override {
    Dir = ScratchDir();
    setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    Cwd = new ChangeDir(Dir);
    InstallFakePlatform();
    gSettings = DEFAULT_SETTINGS;
    // Loose data in place of the archive: the start goes on (the file is never read here).
    std::filesystem::create_directories(Dir + "/gfx");
    WriteFile(Dir + "/gfx/kurzor.png", "");
  }
  void TearDown() override {
    RestorePlatform();
    delete Cwd;
  }
};

// Custom 20 x 18 map, custom density 40 %, random order on, tips off.
static const std::string CUSTOM_PROFILE("\x03\x00\x14\x00\x12\x00\x03\x00\x28\x00\x01\x00", 12);

TEST_F(Game, RunsFromStartToCloseAndWritesItsFiles) {
  WriteFile(Dir + "/orbelune.cfg", "fullscreen=0\nlang=hun\nmusicvolume=20\n");
  WriteFile(Dir + "/profile.dat", CUSTOM_PROFILE);
  FakePostMessage(MSG_CLOSE, 0, 0);  // the close box, taken before the first frame
  EXPECT_EQ(GameMain(), 0);
  std::string log = LogOf(Dir);
  EXPECT_EQ(log.rfind("<-- Napl\xF3z\xE1s kezdete: [", 0), 0u);
  // clang-format off
  const char* order[] = {
      "\n--- Rendszerinfom\xE1", " DirectX verzi\xF3: 8.1\n", "'orbelune.cfg' f\xE1jl beolvas\xE1sa.",
      "\n--- Videok\xE1rtya inform\xE1", "\n--- Folyamat\n", "Ablakos m\xF3",
      "] RestoreDeviceObjects..\n", "] InvalidateDeviceObjects...\n", "\n--- Kil\xE9p\xE9s\n\n",
      " \xC1tlag FPS: ", "\n<-- Napl\xF3z\xE1s v\xE9ge: ["};
  size_t at = 0;
  for (const char* part : order) {
    size_t found = log.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n---\n" << log;
    at = found;
  }
  // clang-format on
  EXPECT_EQ(log.back(), '>');
  std::string cfg = ReadFile(Dir + "/orbelune.cfg");
  EXPECT_TRUE(Has(cfg, "fullscreen=0\n"));
  EXPECT_TRUE(Has(cfg, "musicvolume=20\t"));
  EXPECT_TRUE(Has(cfg, "\nlang=hun\n"));
  EXPECT_EQ(ReadFile(Dir + "/profile.dat"), CUSTOM_PROFILE);  // read at the start, written at the end
  EXPECT_EQ(gFake.ErrorBoxCount, 0);
}

TEST_F(Game, OldDirectXEndsTheStart) {
  gFake.Machine.DirectXMajor = 7;
  gFake.Machine.DirectXMinor = 0;
  gFake.Machine.LanguageId = 1038;
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(gFake.ErrorBoxCount, 1);
  EXPECT_STREQ(gFake.ErrorBoxTitle, "Hiba!");
  std::string log = LogOf(Dir);
  EXPECT_TRUE(Has(log, " DirectX verzi\xF3: 7.0\n"));
  EXPECT_TRUE(Has(log, "\n*** Kritikus hiba! ***\n"));
  EXPECT_TRUE(Has(log,
                  "Hibak\xF3"
                  "d: 101\n"));
  EXPECT_FALSE(Has(log, "Videok\xE1rtya"));  // no display was set up
  EXPECT_TRUE(Has(log, "\n--- Kil\xE9p\xE9s\n"));
  EXPECT_FALSE(std::filesystem::exists(Dir + "/orbelune.cfg"));
  EXPECT_FALSE(std::filesystem::exists(Dir + "/profile.dat"));
}

// Neither the archive nor loose data: the error names the archive, in the user's language, and
// the start ends with exit code 3 before the settings are read or written.
TEST_F(Game, NoGameDataEndsTheStart) {
  std::filesystem::remove_all(Dir + "/gfx");
  gFake.Machine.LanguageId = 1038;
  EXPECT_EQ(GameMain(), 3);
  EXPECT_EQ(gFake.ErrorBoxCount, 1);
  std::string log = LogOf(Dir);
  EXPECT_TRUE(Has(log,
                  "Hibak\xF3"
                  "d: 1003\n"));
  EXPECT_TRUE(Has(log, Dir + "/orbelune.pak\n")) << log;
  EXPECT_TRUE(Has(log, "\n--- Kil\xE9p\xE9s\n"));
  EXPECT_FALSE(std::filesystem::exists(Dir + "/orbelune.cfg"));
}

TEST_F(Game, NoGraphicsLayerMeansNoDirectX) {
  gFake.Machine.DirectXMajor = 0;
  gFake.Machine.DirectXMinor = 0;
  EXPECT_EQ(GameMain(), 0);
  std::string log = LogOf(Dir);
  EXPECT_TRUE(Has(log, "*** Nincs DirectX install\xE1lva!\n"));
  EXPECT_TRUE(Has(log, "Error Code: 101\n"));
}

TEST_F(Game, FailedDisplayStillWritesTheSettings) {
  gFake.DeviceResult = GFX_NOTAVAILABLE;
  EXPECT_EQ(GameMain(), 0);
  EXPECT_TRUE(Has(LogOf(Dir), "Error Code: 1104\n"));
  EXPECT_TRUE(Has(ReadFile(Dir + "/orbelune.cfg"), "resolution=1024x768\n"));
  EXPECT_EQ(ReadFile(Dir + "/profile.dat").size(), 12u);
}

// Without any display mode the game runs in a window, but only this time: the settings file
// keeps full screen (and, as always after a failed search, the default mode).
TEST_F(Game, AWindowAfterAFailedModeSearchIsForThisRunOnly) {
  WriteFile(Dir + "/orbelune.cfg", "fullscreen=1\nresolution=1280x1024\n");
  gFake.ModeCount = 0;
  FakePostMessage(MSG_CLOSE, 0, 0);
  EXPECT_EQ(GameMain(), 0);
  std::string log = LogOf(Dir);
  EXPECT_TRUE(Has(log, "Error Code: 1103\n"));
  EXPECT_TRUE(Has(log,
                  "Felbont\xE1s: 1024x768@0, Form\xE1tum: X8R8G8B8 - 32 bit, Ablakos m\xF3"
                  "d\n"))
      << log;
  std::string cfg = ReadFile(Dir + "/orbelune.cfg");
  EXPECT_TRUE(Has(cfg, "fullscreen=1\n")) << cfg;
  EXPECT_TRUE(Has(cfg, "resolution=1024x768\n")) << cfg;
}

// A start that stops before the clock runs has run no time and drawn no frame.
TEST_F(Game, AnEarlyStopSummarisesARunOfNoTime) {
  const struct {
    const char* What;
    void (*Break)();
    const char* Code;
  } cases[] = {
      {"old DirectX", [] { gFake.Machine.DirectXMajor = 7; }, "Error Code: 101\n"},
      {"no display", [] { gFake.VideoFails = true; },
       "] *** Hiba! A grafikus r\xE9teg nem indult el: no video (test)\n"
       "\n*** Kritikus hiba! ***\n"},
  };
  for (const auto& c : cases) {
    InstallFakePlatform();
    std::filesystem::remove(Dir + "/orbelune.log");
    c.Break();
    EXPECT_EQ(GameMain(), 0) << c.What;
    std::string log = LogOf(Dir);
    EXPECT_TRUE(Has(log, c.Code)) << c.What;
    EXPECT_TRUE(Has(log,
                    "\n--- Kil\xE9p\xE9s\n\n Fut\xE1sid\xF5: 0 \xF3ra 0 perc 0 m\xE1sodperc\n"
                    " Max. FPS: 0.0\n \xC1tlag FPS: 0.0\n"))
        << c.What << "\n"
        << log;
  }
}

TEST_F(Game, SecondCopyLeavesAtOnce) {
  char lockName[INSTANCE_LOCK_NAME_SIZE];
  InstanceLockName(lockName, sizeof lockName);
  int held = SysAcquireInstance(lockName);
  ASSERT_GE(held, 0);
  EXPECT_EQ(GameMain(), 0);
  SysReleaseInstance(held);
  EXPECT_FALSE(std::filesystem::exists(Dir + "/orbelune.log"));
  EXPECT_EQ(gFake.ErrorBoxCount, 0);
  // The copy holding the lock (this one) was asked to raise its window.
  bool raised = false;
  for (int i = 0; i < 100 && !raised; i++) {
    raised = SysTakeRaiseRequest();
    if (!raised) SysSleepMs(1);
  }
  EXPECT_TRUE(raised);
  EXPECT_FALSE(SysTakeRaiseRequest());  // once for each request
}

TEST(WindowMessages, ActivationSizeMoveAndClose) {
  InstallFakePlatform();
  const struct {
    int Kind, Param1, Param2;
    bool Active;
    // clang-format off
  } cases[] = {
      {MSG_ACTIVATE, 1, 0, true}, {MSG_ACTIVATE, 1, 1, false}, {MSG_ACTIVATE, 0, 0, false},
      {MSG_ENTERSIZEMOVE, 0, 0, false}, {MSG_EXITSIZEMOVE, 0, 0, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    WindowMessage msg{c.Kind, c.Param1, c.Param2, 0, 0};
    FrameWindowProc(&msg);
    EXPECT_EQ(gbAppActive, c.Active) << c.Kind << " " << c.Param1 << " " << c.Param2;
  }
  EXPECT_TRUE(gbSkipNextLogic);  // the end of a drag throws its time away
  gbSkipNextLogic = false;

  bool blink = gbCaretBlink;
  WindowMessage timer{MSG_TIMER, 2, 0, 0, 0};
  FrameWindowProc(&timer);
  EXPECT_NE(gbCaretBlink, blink);

  WindowMessage destroy{MSG_DESTROY, 0, 0, 0, 0};
  FrameWindowProc(&destroy);
  WindowMessage next;
  ASSERT_TRUE(gPlatform.PeekMessage(&next));
  EXPECT_EQ(next.Kind, MSG_QUIT);
  RestorePlatform();
}

// A running display on the fake platform, for frames.
struct Frames : testing::Test {
  CapturedLog* Log = nullptr;
  static double Now;
  static double Clock() { return Now; }
  void SetUp() override {
    Log = new CapturedLog;
    InstallFakePlatform();
    gSettings = DEFAULT_SETTINGS;
    gSettings.FullScreen = false;
    gRequestedMode = DEFAULT_DISPLAY_MODE;
    DefineFileTable();
    ASSERT_TRUE(SetupDisplay());
    RestoreDeviceObjects();
    Now = 10;
    SetTimeSource(Clock);
    InitTimer();
    StartLogicClock();
    gbDeviceLost = false;
    gbAppActive = true;
    gbSkipNextLogic = false;
  }
  void TearDown() override {
    SetTimeSource(nullptr);
    SetLogicStep(nullptr);
    ShutdownGraphics();
    RestorePlatform();
    delete Log;
  }
};
double Frames::Now = 0;

static int gSteps = 0;
static void CountStep() { gSteps++; }

TEST_F(Frames, LostDeviceWaitsThenResets) {
  SetLogicStep(CountStep);
  gSteps = 0;
  gFake.PresentResult = GFX_DEVICELOST;
  Now += 0.05;
  RunFrame();
  EXPECT_TRUE(gbDeviceLost);
  EXPECT_TRUE(Has(Log->Text(), "] # DeviceLost!\n"));
  EXPECT_EQ(gSteps, 5);

  // Still lost: a pause, no logic, nothing drawn.
  gFake.PresentResult = GFX_OK;
  gFake.CooperativeLevel = GFX_DEVICELOST;
  Now += 0.2;
  RunFrame();
  EXPECT_EQ(gFake.SleptMs, 200);
  EXPECT_EQ(gSteps, 5);

  // Resettable: everything is released, the device reset and everything made again.
  gTextureSlot[TEX_OVERLAY_LAYER].Wanted = true;
  gFake.CooperativeLevel = GFX_DEVICENOTRESET;
  RunFrame();
  EXPECT_EQ(gFake.ResetCount, 1);
  std::string log = Log->Text();
  EXPECT_TRUE(Has(log, "] InvalidateDeviceObjects...\n"));
  EXPECT_TRUE(Has(log, "] Reset:[OK]\n"));
  EXPECT_NE(gTextureSlot[TEX_OVERLAY_LAYER].Texture, nullptr);
  EXPECT_TRUE(gbDeviceLost);
  EXPECT_TRUE(gbSkipNextLogic);

  // Usable again: the frame goes on, and the first update after the reset is skipped.
  gFake.CooperativeLevel = GFX_OK;
  Now += 0.3;
  RunFrame();
  EXPECT_FALSE(gbDeviceLost);
  EXPECT_EQ(gSteps, 5);
  Now += 0.02;
  RunFrame();
  EXPECT_EQ(gSteps, 7);
  EXPECT_EQ(gFake.SleptMs, 600);
}

TEST_F(Frames, WindowImpossibleOnAForeignDesktopFormat) {
  gbDeviceLost = true;
  gFake.CooperativeLevel = GFX_DEVICENOTRESET;
  gFake.Desktop.Format = 24;
  RunFrame();
  EXPECT_FALSE(gbWindowedPossible);
  EXPECT_EQ(gFake.ResetCount, 0);
  EXPECT_TRUE(gbDeviceLost);
}

#include "frame/frame.h"

#include <cstdio>

#include "ai/execution.h"
#include "app/clock.h"
#include "app/folders.h"
#include "app/log.h"
#include "app/random.h"
#include "app/settings.h"
#include "app/version.h"
#include "audio/sound.h"
#include "data/keyvalue.h"
#include "data/language.h"
#include "data/pak.h"
#include "data/parameters.h"
#include "frame/fatal.h"
#include "frame/pacing.h"
#include "frame/sysreport.h"
#include "frame/timers.h"
#include "fx/particles.h"
#include "fx/splash.h"
#include "gfx/cursor.h"
#include "gfx/display.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "save/profile.h"
#include "screens/core/frame_draw.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/screens.h"
#include "screens/menus/menus.h"
#include "script/script.h"

constexpr int DEVICE_LOST_SLEEP_MS = 200;
constexpr uint32_t CLEAR_TRANSPARENT = 0x00000000;
constexpr uint32_t CLEAR_OPAQUE_BLACK = 0xFF000000;

static bool fbPaced = false;      // a real session: frames paced, unchanged pictures not drawn
static bool fbMinimised = false;  // the window is minimised: nothing is drawn

// ---- Window procedure -----------------------------------------------------------------------
// Activation, size/move, timers and closing; the mouse, keys and characters go to the screens.

void FrameWindowProc(const WindowMessage* msg) {
  switch (msg->Kind) {
    case MSG_CREATE:
      gbAppActive = true;
      gPlatform.SetTimer(TIMER_MUSIC, TIMER_MUSIC_MS);
      gPlatform.SetTimer(TIMER_BLINK, TIMER_BLINK_MS);
      UpdateMouse();
      break;
    case MSG_DESTROY:
      gPlatform.KillTimer(TIMER_MUSIC);
      gPlatform.KillTimer(TIMER_BLINK);
      gPlatform.PostQuitMessage();
      break;
    case MSG_ACTIVATE: gbAppActive = msg->Param1 != 0 && msg->Param2 == 0; break;
    case MSG_ENTERSIZEMOVE: gbAppActive = false; break;
    case MSG_EXITSIZEMOVE:
      gbAppActive = true;
      gbSkipNextLogic = true;
      break;
    case MSG_CLOSE:
      // A running game asks first; a signal or a lost window saves what can be saved and ends
      // the program.
      if (msg->Param1 == CLOSE_AT_ONCE)
        CloseAtOnce();
      else if (!AskBeforeClosing())
        gPlatform.DestroyWindow();
      break;
    case MSG_TIMER:
      if (msg->Param1 == TIMER_MUSIC) UpdateMusicStreams();
      if (msg->Param1 == TIMER_BLINK) gbCaretBlink = !gbCaretBlink;
      break;
    default: InputMessage(msg); break;
  }
}

// ---- The frame ------------------------------------------------------------------------------

// One logic step: the screen-wide tweens, the music fade, then the screens.
static void LogicStep() {
  UpdateScreenTweens();
  MusicFadeStep();
  ScreensLogicStep();
}

// One layer texture as the target: drawn at scale 1, never squeezed.
static void DrawLayer(int16_t slot, bool clear, int blend, void (*draw)()) {
  TextureSlot& layer = gTextureSlot[slot];
  if (!layer.Wanted || !layer.Texture) return;
  gPlatform.SetRenderTarget(layer.Texture);
  if (clear) gPlatform.Clear(CLEAR_TRANSPARENT);
  BeginSprites(true);
  SetSpriteBlend(blend);
  draw();
  EndSprites();
  gPlatform.SetRenderTarget(nullptr);
}

// The device can be reset: everything on it goes, the window's format is checked against the
// desktop, and everything comes back.
static void RecoverDevice() {
  InvalidateDeviceObjects();
  ReleaseAllTextures();
  DisplayMode desktop;
  if (gPlatform.GetDesktopMode(&desktop)) gDesktopMode = desktop;
  if (!gSettings.FullScreen) {
    bool usable = gDesktopMode.Format == FORMAT_X8R8G8B8 || gDesktopMode.Format == FORMAT_R5G6B5;
    gbWindowedPossible = usable;
    if (!usable) return;
    gPresentParams.BackBufferFormat = gDesktopMode.Format;
  }
  int result = gPlatform.ResetDevice(&gPresentParams);
  WriteLogF(true, "Reset:[%s]\n", gPlatform.ResultName(result));
  RestoreDeviceObjects();
  CreateWantedTextures();
}

// True when the frame may go on: the device is usable (again).
static bool DeviceUsable() {
  if (!gbDeviceLost) return true;
  gPlatform.SleepMs(DEVICE_LOST_SLEEP_MS);
  int state = gPlatform.TestCooperativeLevel();
  if (state == GFX_DEVICENOTRESET) RecoverDevice();
  if (state != GFX_OK) return false;
  gbDeviceLost = false;
  return true;
}

// The three pictures of a frame: the panel and overlay layers, then the screen.
static void DrawPictures() {
  DrawLayer(TEX_PANEL_LAYER, false, BLEND_NORMAL, DrawPanelLayer);
  // Everything drawn into the overlay keeps its full strength: source factor one. Only the menu
  // panel and the popup are framed there, and the screen reads it only while one is open.
  if (gbMenuPanel || gbPopup) DrawLayer(TEX_OVERLAY_LAYER, true, BLEND_OVERLAY, DrawOverlayLayer);
  gPlatform.Clear(CLEAR_OPAQUE_BLACK);
  BeginSprites(false);
  DrawScreenFrame();
  EndSprites();
}

static void PresentFrame() {
  if (gPlatform.Present() == GFX_DEVICELOST) {
    gbDeviceLost = true;
    WriteLog("# DeviceLost!\n", true);
  }
}

// A scripted run draws the frames its shots look at. A paced session draws nothing while its
// window is minimised, nor a picture that is on the screen already.
static bool FrameWanted() {
  if (ScriptActive()) return ScriptDrawsFrame();
  if (!fbPaced) return true;
  if (fbMinimised) return false;
  return PictureChanged(DrawPictures);
}

bool RunFrame() {
  if (!gbHasDevice || !DeviceUsable()) return false;
  UpdateLogic();
  UpdateMouse();
  if (!FrameWanted()) return false;
  DrawPictures();
  PresentFrame();
  return true;
}

// What a message tells the pacing: anything but a timer may need the picture again (input, the
// window shown, uncovered or switched), and a minimised window draws nothing.
static void NoteMessage(const WindowMessage* msg) {
  if (msg->Kind == MSG_TIMER) return;
  ForceRedraw();
  if (msg->Kind == MSG_ACTIVATE) fbMinimised = msg->Param2 != 0;
}

// A real session sleeps until the next frame is due (the display's refresh rate).
static bool FrameDue() {
  if (!fbPaced) return true;
  int ms = MsUntilNextFrame();
  if (ms > 0) {
    gPlatform.SleepMs(ms);
    return false;
  }
  FrameRan();
  return true;
}

// A scripted run feeds its own input between frames and drops the real one, and runs its frames
// back to back; a real session's frames are paced.
static void MainLoop() {
  fbPaced = !ScriptActive();
  StartFramePacing();
  for (;;) {
    WindowMessage msg;
    if (gPlatform.PeekMessage(&msg)) {
      if (msg.Kind == MSG_QUIT) {
        ScriptProgramEnded();
        return;
      }
      if (ScriptDropsMessage(&msg)) continue;
      NoteMessage(&msg);
      gPlatform.DispatchMessage(&msg);
      continue;
    }
    if (!FrameDue() || !ScriptBeforeFrame()) continue;
    if (RunFrame()) {
      gFrameCounter++;
      UpdateFps();
    }
    ScriptAfterFrame();
  }
}

// ---- Start and end --------------------------------------------------------------------------

static void LoadLanguages() {
  ResetLanguage();
  LoadLanguage("eng");
  if (!KeyIs(gSettings.Lang, "eng")) LoadLanguage(gSettings.Lang);
}

static void StartGame() {
  // The profile's presets are the built-in ones: the parameter file is read later, and the
  // set-up applies the map size and density choices again once it is.
  SetDefaultParameters();
  LoadProfile();
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  ReadSettings();
  if (gRequestedMode.RefreshRate == 0) gbRefreshAuto = true;
  InitSplashList();
}

static void StartSubsystems() {
  InitSound();
  InitParticles();
  LoadParameters();
  LoadLanguages();
  InstallComputerPlayers();
  DefineFileTable();
  InitFonts();
  InitTimer();
  StartLogicClock();
  SetLogicStep(LogicStep);
  SetGameTimeCounter(GameTimeRuns);
  InitScreens();
  InitScreenTweens();
  RestoreDeviceObjects();
  gPlatform.ShowWindow();
  SRand(SysMilliseconds());
}

static void EndFrom(int step, int instance) {
  if (step <= 1) ShutdownSound();
  if (step <= 2) ShutdownGraphics();
  if (step <= 3) SaveProfile();
  if (step <= 4) WriteSettings();
  if (step <= 5) FreePakIndex();
  gPlatform.UnregisterWindowClass();
  WriteRunSummary();
  CloseLog();
  SysReleaseInstance(instance);
}

// The data the game cannot start without: its archive, or loose data files in its place. The
// archive's path when neither is there.
static bool GameDataFound(char* archive, int size) {
  char working[DATA_FOLDER_SIZE] = ".";
  if (!gDataFolder[0]) SysWorkingFolder(working, sizeof working);
  snprintf(archive, size_t(size), "%s%s%s", gDataFolder[0] ? gDataFolder : working, gDataFolder[0] ? "" : "/",
           gPakFiles[0]);
  if (gPakIndex) return true;
  FILE* loose = SysOpenDataFile(gDataFolder, STARTUP_LIST[0]);
  if (!loose) return false;
  fclose(loose);
  return true;
}

void InstanceLockName(char* out, int size) {
  char folder[DATA_FOLDER_SIZE] = "";
  SysProgramFolder(folder, sizeof folder);
  uint64_t hash = 14695981039346656037ull;  // FNV-1a over the program's folder
  for (const char* c = folder; *c; c++) hash = (hash ^ uint8_t(*c)) * 1099511628211ull;
  snprintf(out, size_t(size), "%s %016llx", INSTANCE_MUTEX_NAME, static_cast<unsigned long long>(hash));
}

// Another copy of this installation runs: its window comes to the front instead.
static void AnswerSecondCopy(const char* lockName) {
  bool told = SysAskInstanceToRaise(lockName);
  fprintf(stderr, "%s is already running from this folder%s\n", INSTANCE_MUTEX_NAME,
          told ? ": its window is brought to the front." : ".");
}

int GameMain() {
  // The handlers only raise flags; they are in place before another copy can find this one.
  SysInstallQuitHandler();
  char lockName[INSTANCE_LOCK_NAME_SIZE];
  InstanceLockName(lockName, sizeof lockName);
  int instance = SysAcquireInstance(lockName);
  if (instance < 0) {
    AnswerSecondCopy(lockName);
    return 0;
  }
  if (!gPlatform.RegisterWindowClass(FrameWindowProc)) {
    FatalError(1001);
    SysReleaseInstance(instance);
    return 0;
  }
  PrepareUserFolders();
  OpenLog();
  WriteSystemReport();
  if (!DirectXVersionSufficient(gDirectXVersion)) {
    FatalError(101);
    EndFrom(6, instance);
    return 0;
  }
  ReadPakIndex();
  char archive[2 * DATA_FOLDER_SIZE];
  if (!GameDataFound(archive, sizeof archive)) {
    FatalError(FATAL_NO_GAME_DATA, archive);
    EndFrom(5, instance);
    return EXIT_NO_GAME_DATA;
  }
  StartGame();
  if (!SetupDisplay()) {
    EndFrom(2, instance);
    return 0;
  }
  StartSubsystems();
  MainLoop();
  EndFrom(1, instance);
  return 0;
}

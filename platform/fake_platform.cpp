/*
 * Copies the SDL table into gPlatform and replaces selected calls with functions that take their
 * answers from gFake or record what was asked there. Some replacements never reach SDL; others
 * check for a scripted failure first and then pass the call on to gSdlPlatform. Messages go
 * through a ring buffer in gFake, where FakePostMessage adds at the tail and FakePeekMessage takes
 * from the head. Script gFake after InstallFakePlatform, because that call clears the whole state.
 */
#include "platform/fake_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

FakePlatformState gFake;

// A scripted failure ends the test early, so SDL's video is not started at all in that case.
static bool FakeInitVideo() { return !gFake.VideoFails && gSdlPlatform.InitVideo(); }
static const char* FakeVideoFailure() {
  return gFake.VideoFails ? "no video (test)" : gSdlPlatform.VideoFailure();
}

static bool FakeCreateWindow(const char* title, bool fullScreen, int x, int y, int width, int height) {
  if (gFake.WindowFails) return false;
  return gSdlPlatform.CreateWindow(title, fullScreen, x, y, width, height);
}

static int FakeGetModeCount() { return gFake.ModeCount; }

static bool FakeGetMode(int index, DisplayMode* mode) {
  if (index < 0 || index >= gFake.ModeCount) return false;
  *mode = gFake.Modes[index];
  return true;
}

static bool FakeGetDesktopMode(DisplayMode* mode) {
  if (gFake.DesktopFails) return false;
  *mode = gFake.Desktop;
  return true;
}

// ScreenWidth alone decides for both values: while it is 0, a ScreenHeight set by the caller is
// ignored and the desktop's size is answered.
static void FakeGetScreenSize(int* width, int* height) {
  *width = gFake.ScreenWidth > 0 ? gFake.ScreenWidth : gFake.Desktop.Width;
  *height = gFake.ScreenWidth > 0 ? gFake.ScreenHeight : gFake.Desktop.Height;
}

static void FakeGetSystemInfo(SystemInfo* info) { *info = gFake.Machine; }

static void FakeShowErrorBox(const char* title, const char* text) {
  gFake.ErrorBoxCount++;
  snprintf(gFake.ErrorBoxTitle, sizeof gFake.ErrorBoxTitle, "%s", title);
  snprintf(gFake.ErrorBoxText, sizeof gFake.ErrorBoxText, "%s", text);
}

static int FakeCreateDevice(const PresentParams* params) {
  if (gFake.DeviceResult != GFX_OK) return gFake.DeviceResult;
  return gSdlPlatform.CreateDevice(params);
}

static int FakeTestCooperativeLevel() { return gFake.CooperativeLevel; }

static int FakePresent() {
  if (gFake.PresentResult != GFX_OK) return gFake.PresentResult;
  return gSdlPlatform.Present();
}

static int FakeResetDevice(const PresentParams* params) {
  // Counted before the result is chosen, so resets that are made to fail count too.
  gFake.ResetCount++;
  if (gFake.ResetResult != GFX_OK) return gFake.ResetResult;
  return gSdlPlatform.ResetDevice(params);
}

// Returns at once and only adds up the time asked for, so a waiting loop costs a test no real
// time.
static void FakeSleepMs(int milliseconds) { gFake.SleptMs += milliseconds; }

static bool FakePeekMessage(WindowMessage* msg) {
  if (gFake.QueueCount == 0) return false;
  *msg = gFake.Queue[gFake.QueueHead];
  // The head wraps round: after slot 63 comes slot 0.
  gFake.QueueHead = (gFake.QueueHead + 1) % FAKE_QUEUE_SIZE;
  gFake.QueueCount--;
  return true;
}

static void FakePostQuitMessage() { FakePostMessage(MSG_QUIT, 0, 0); }

static void FakeDestroyWindow() {
  gFake.DestroyWindowCalls++;
  gSdlPlatform.DestroyWindow();
}

static void FakeGetCursorPos(int* x, int* y) {
  *x = gFake.CursorX;
  *y = gFake.CursorY;
}

static bool FakeGetClientRect(int* x, int* y, int* width, int* height) {
  if (gFake.ClientWidth <= 0) return gSdlPlatform.GetClientRect(x, y, width, height);
  *x = gFake.ClientX;
  *y = gFake.ClientY;
  *width = gFake.ClientWidth;
  *height = gFake.ClientHeight;
  return true;
}

static void FakeShowCursor(bool show) {
  gFake.CursorShowCalls++;
  gFake.SystemCursorShown = show;
}

void FakePostMessage(int kind, int param1, int param2) {
  // A full queue drops the new message and keeps the old ones; this holds for MSG_QUIT as well.
  if (gFake.QueueCount >= FAKE_QUEUE_SIZE) return;
  // The first free slot behind the waiting messages: with QueueHead 62 and QueueCount 3 it is 65 %
  // 64 = 1.
  int tail = (gFake.QueueHead + gFake.QueueCount) % FAKE_QUEUE_SIZE;
  gFake.Queue[tail] = WindowMessage{kind, param1, param2, 0, 0};
  gFake.QueueCount++;
}

void InstallFakePlatform() {
  memset(&gFake, 0, sizeof gFake);
  gFake.Desktop = DisplayMode{1024, 768, 60, FORMAT_X8R8G8B8};
  gFake.Modes[0] = gFake.Desktop;
  gFake.ModeCount = 1;
  // Set by hand because the clearing above would otherwise report the system cursor as hidden from
  // the start.
  gFake.SystemCursorShown = true;
  SystemInfo& m = gFake.Machine;
  snprintf(m.Manufacturer, sizeof m.Manufacturer, "Test Works");
  snprintf(m.Model, sizeof m.Model, "Bench 1");
  snprintf(m.Processor, sizeof m.Processor, "Test CPU @ 1.00GHz");
  m.ProcessorCount = 2;
  m.TotalMemoryBytes = 1024ull * 1048576ull;
  snprintf(m.OsName, sizeof m.OsName, "Linux 6.1.0-test");
  snprintf(m.OsExtra, sizeof m.OsExtra, "Debian GNU/Linux 12 (bookworm)");
  m.LanguageId = 1033;
  m.DirectXDetected = true;
  m.DirectXMajor = 8;
  m.DirectXMinor = 1;

  // This assignment overwrites the whole table, so it has to come before the replacements; calls
  // not replaced below stay SDL's.
  gPlatform = gSdlPlatform;
  gPlatform.InitVideo = FakeInitVideo;
  gPlatform.VideoFailure = FakeVideoFailure;
  gPlatform.CreateWindow = FakeCreateWindow;
  gPlatform.GetModeCount = FakeGetModeCount;
  gPlatform.GetMode = FakeGetMode;
  gPlatform.GetDesktopMode = FakeGetDesktopMode;
  gPlatform.GetScreenSize = FakeGetScreenSize;
  gPlatform.GetSystemInfo = FakeGetSystemInfo;
  gPlatform.ShowErrorBox = FakeShowErrorBox;
  gPlatform.CreateDevice = FakeCreateDevice;
  gPlatform.TestCooperativeLevel = FakeTestCooperativeLevel;
  gPlatform.Present = FakePresent;
  gPlatform.ResetDevice = FakeResetDevice;
  gPlatform.SleepMs = FakeSleepMs;
  gPlatform.PeekMessage = FakePeekMessage;
  gPlatform.PostQuitMessage = FakePostQuitMessage;
  gPlatform.DestroyWindow = FakeDestroyWindow;
  gPlatform.GetCursorPos = FakeGetCursorPos;
  gPlatform.GetClientRect = FakeGetClientRect;
  gPlatform.ShowCursor = FakeShowCursor;
}

void RestorePlatform() { gPlatform = gSdlPlatform; }

void InstallOffscreenPlatform() {
  // The last argument 0 keeps a value that is already in the environment. SDL reads the variable
  // when its video starts, so this must run before InitVideo.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  InstallFakePlatform();
}

// A stand-in for parts of the platform, for tests and headless runs: scripted display modes and
// desktop, a made-up machine, recorded error boxes, cursor calls and sleeps, a message queue
// filled by the caller, and a device that can be made to report itself lost. Window, device,
// textures and drawing stay the real ones (SDL's offscreen driver needs no screen).
#pragma once
#include "platform/platform.h"

constexpr int FAKE_MAX_MODES = 64;
constexpr int FAKE_QUEUE_SIZE = 64;

struct FakePlatformState {
  DisplayMode Modes[FAKE_MAX_MODES];
  int ModeCount;
  DisplayMode Desktop;
  bool DesktopFails;
  bool VideoFails;
  bool WindowFails;
  int DeviceResult;  // CreateDevice answers this when not GFX_OK
  SystemInfo Machine;

  int CooperativeLevel;  // answered by TestCooperativeLevel
  int PresentResult;     // answered by Present when not GFX_OK (nothing is shown then)
  int ResetResult;       // answered by ResetDevice when not GFX_OK
  int ResetCount;
  int SleptMs;

  int ErrorBoxCount;
  char ErrorBoxTitle[64];
  char ErrorBoxText[1024];

  WindowMessage Queue[FAKE_QUEUE_SIZE];
  int QueueHead;
  int QueueCount;

  int CursorX, CursorY;
  int ClientX, ClientY, ClientWidth, ClientHeight;  // used when ClientWidth > 0
  int ScreenWidth, ScreenHeight;                    // used when ScreenWidth > 0
  int CursorShowCalls;
  bool SystemCursorShown;
  int DestroyWindowCalls;  // the real window (if any) goes too
};

extern FakePlatformState gFake;

// Resets gFake (desktop 1024x768@60 in format 22 with that one mode, an English machine
// with DirectX 8.1) and routes the replaceable calls of gPlatform to it.
void InstallFakePlatform();
// The fake platform on SDL's offscreen video driver (unless SDL_VIDEODRIVER names another):
// drawing that needs no display, for the benchmarks and the effects preview.
void InstallOffscreenPlatform();
void RestorePlatform();  // gPlatform = the SDL table
void FakePostMessage(int kind, int param1, int param2);

// State and calls shared by the two halves of the SDL backend: the window side (window,
// messages, cursor, error box, modes) and the device side (renderer, textures, drawing).
#pragma once
#include <SDL2/SDL.h>

#include "platform/platform.h"

extern SDL_Window* gSdlWindow;
extern bool gbSdlFullScreen;     // the window covers the desktop
extern int gSdlBackBufferWidth;  // size of the back buffer (0 without a device)
extern int gSdlBackBufferHeight;
extern bool gbSdlTargetsReset;  // the renderer lost the contents of its targets
extern bool gbSdlDeviceReset;   // the renderer lost everything

// Window side.
bool SdlRegisterWindowClass(WindowProc proc);
void SdlUnregisterWindowClass();
bool SdlCreateWindow(const char* title, bool fullScreen, int x, int y, int width, int height);
void SdlPlaceWindow(bool fullScreen, int x, int y, int width, int height);
void SdlShowWindow();
void SdlDestroyWindow();
bool SdlGetClientRect(int* x, int* y, int* width, int* height);
void SdlGetFrameMetrics(int* frame, int* caption);
void SdlGetScreenSize(int* width, int* height);
bool SdlPeekMessage(WindowMessage* msg);
void SdlDispatchMessage(const WindowMessage* msg);
void SdlPostQuitMessage();
void SdlSetTimer(int id, int milliseconds);
void SdlKillTimer(int id);
void SdlSleepMs(int milliseconds);
void SdlGetCursorPos(int* x, int* y);
void SdlShowCursor(bool show);
void SdlShowErrorBox(const char* title, const char* text);
void SdlGetSystemInfo(SystemInfo* info);
bool SdlInitVideo();
const char* SdlVideoFailure();
void SdlShutdownVideo();
int SdlGetModeCount();
bool SdlGetMode(int index, DisplayMode* mode);
bool SdlGetDesktopMode(DisplayMode* mode);
int SdlFormatNumber(uint32_t sdlFormat);
// The X window destroyed under the program (sdl_lost_window.cpp): watched from the window's
// creation on; SdlWindowLost tells that a request on it has failed since.
void SdlWatchForLostWindow();
bool SdlWindowLost();
void SdlSettleLostWindow();  // before video ends: the answers to every request are in

// Device side.
bool SdlGetAdapterInfo(AdapterInfo* info);
bool SdlGetDeviceCaps(DeviceCaps* caps);
int SdlCreateDevice(const PresentParams* params);
int SdlResetDevice(const PresentParams* params);
void SdlReleaseDevice();
int SdlTestCooperativeLevel();
int SdlPresent();
int SdlDecodeImage(const uint8_t* bytes, uint32_t size, ImageInfo* info, GfxImage** image);
void SdlFreeImage(GfxImage* image);
int SdlCreateTexture(GfxImage* image, GfxTexture** texture);
int SdlCreateRenderTarget(int width, int height, int format, GfxTexture** texture);
void SdlReleaseTexture(GfxTexture* texture);
bool SdlSetRenderTarget(GfxTexture* target);
void SdlClear(uint32_t argb);
void SdlDrawQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int blend);
bool SdlReadPixels(GfxTexture* target, int x, int y, int width, int height, uint32_t* argb);

// The display: the adapter report, the choice of a display mode with its fallbacks, the main
// window and the device, their resets and the switch between window and full screen, and the
// widescreen correction that squeezes the 4:3 picture on wide screens.
#pragma once
#include <cstddef>

#include "platform/platform.h"

constexpr float DESIGN_WIDTH = 1024.0f;
constexpr float DESIGN_HEIGHT = 768.0f;
constexpr float WSC_FACTOR = 0.8333333f;   // the squeeze: the design space covers 5/6 of the width
constexpr float WSC_ASPECT_LIMIT = 1.34f;  // desktops wider than this get the correction

extern DisplayMode gDesktopMode;
extern DisplayMode gCandidateMode;
extern bool gbFullScreenModeFound;
extern bool gbWindowedPossible;
extern bool gbHardwareVertexProcessing;
extern int gMaxTextureWidth;
extern int gMaxTextureHeight;
extern PresentParams gPresentParams;
extern bool gbHasDevice;     // the device exists (from CreateDisplayDevice to ShutdownGraphics)
extern bool gbSpriteDrawer;  // the sprite drawer exists: nothing is drawn without it

// The window's outer rectangle in windowed mode, computed once when the window is created.
extern int gWindowX, gWindowY, gWindowOuterWidth, gWindowOuterHeight;

// True for a desktop wider than WSC_ASPECT_LIMIT : 1, which gets the correction by default.
bool WideScreenDesktop(const DisplayMode& desktop);
const char* FormatName(int format);  // "X8R8G8B8 - 32 bit"; other numbers as "%d"
// "Felbontás: %dx%d@%d, Formátum: %s"
void DescribeMode(const DisplayMode* mode, char* out, size_t size);

bool SetupDisplay();
bool FindDisplayMode(DisplayMode* candidate);
bool CreateMainWindow();
int CreateDisplayDevice();
void RestoreDeviceObjects();
void InvalidateDeviceObjects();
int ResetDevice();
void SwitchToWindowed();
void SwitchToFullScreen();
void ShutdownGraphics();

// Centres an outer window of the given size on the screen, shrinking it by one hundredth of
// the screen at a time until both offsets are at least 1.
void CentreWindow(int screenWidth, int screenHeight, int* width, int* height, int* x, int* y);

// The squeeze applies while it is on, allowed, and the game is in full screen.
bool WideScreenCorrectionOn();

// For programs that draw without a screen (tools, benchmarks): the file table and a window of
// the default mode with its device and sprite drawer, on the fake platform and SDL's offscreen
// driver unless the environment names another. Stopping releases both.
bool StartOffscreenDisplay();
void StopOffscreenDisplay();

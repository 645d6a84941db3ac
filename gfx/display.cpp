/*
 * Starts and stops the display and switches it between full screen and a window. SetupDisplay logs
 * the adapter, reads the desktop mode, picks a display mode into gSettings and then makes the
 * window and the device from those settings, so that order matters. gPresentParams keeps the
 * device's parameters; the two switches edit it and reset the device with it, releasing the
 * textures before and making them again after. ShutdownGraphics takes things down in the reverse
 * order. Callers of SetupDisplay run RestoreDeviceObjects themselves, as StartOffscreenDisplay
 * does.
 */
#include "gfx/display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/log.h"
#include "app/settings.h"
#include "app/version.h"
#include "frame/fatal.h"
#include "gfx/filetable.h"
#include "platform/fake_platform.h"

DisplayMode gDesktopMode;
DisplayMode gCandidateMode;
// SwitchToFullScreen does nothing while this is false.
bool gbFullScreenModeFound = false;
// Set when the desktop uses one of the two formats that FindDisplayMode knows. Without it
// SwitchToWindowed does nothing, and SetupDisplay gives up if no display mode is found.
bool gbWindowedPossible = false;
bool gbHardwareVertexProcessing = false;
// Both limits stay 0 when the device capabilities cannot be read.
int gMaxTextureWidth = 0;
int gMaxTextureHeight = 0;
// Outlives CreateDisplayDevice: ResetDevice passes it on again, and the switches change just the
// fields that differ between the two states.
PresentParams gPresentParams;
bool gbHasDevice = false;
bool gbSpriteDrawer = false;
// The window's outer rectangle, frame and caption included. It is worked out even for a
// full-screen start, because SwitchToWindowed needs it later.
int gWindowX = 0, gWindowY = 0, gWindowOuterWidth = 0, gWindowOuterHeight = 0;
// The run went into a window because no display mode was found although the settings ask for
// full screen: the window is this run's only, the settings keep the player's choice.
static bool gbWindowedForThisRun = false;

// clang-format off
static const char* const FORMAT_NAMES[] = {
    "R8G8B8 - 24 bit",       "A8R8G8B8 - 32 bit",    "X8R8G8B8 - 32 bit",
    "R5G6B5 - 16 bit",       "X1R5G5B5 - 16 bit",    "A1R5G5B5 - 16 bit",
    "A4R4G4B4 - 16 bit",     "R3G3B2 - 8 bit",       "A8 - 8 bit",
    "A8R3G3B2 - 16 bit",     "X4R4G4B4 - 16 bit",    "A2B10G10R10 - 32 bit",
    "A8B8G8R8 - 32 bit",     "X8B8G8R8 - 32 bit",    "G16R16 - 32 bit",
    "A2R10G10B10 - 32 bit",  "A16B16G16R16 - 64 bit",
};
// clang-format on
constexpr int FIRST_NAMED_FORMAT = 20;

const char* FormatName(int format) {
  // A few buffers in turn, so that a line may name several unknown formats.
  static char numbers[4][16];
  static int next = 0;
  if (format == 0) return "Ismeretlen";
  // The 17 names cover the numbers 20 to 36: 22 gives index 2, "X8R8G8B8 - 32 bit", while 37 is
  // past the end and is written as a number.
  int index = format - FIRST_NAMED_FORMAT;
  if (index >= 0 && index < int(sizeof FORMAT_NAMES / sizeof FORMAT_NAMES[0])) return FORMAT_NAMES[index];
  // The text stays valid until the fourth later call with an unknown format takes the same buffer.
  char* text = numbers[next];
  next = (next + 1) % 4;
  snprintf(text, sizeof numbers[0], "%d", format);
  return text;
}

void DescribeMode(const DisplayMode* mode, char* out, size_t size) {
  snprintf(out, size, "Felbontás: %dx%d@%d, Formátum: %s", mode->Width, mode->Height, mode->RefreshRate,
           FormatName(mode->Format));
}

bool WideScreenCorrectionOn() {
  // The setting has an effect in full screen alone; in a window it may stay on without being
  // applied.
  return gSettings.WscAllowed && gSettings.WideScreenCorrection && gSettings.FullScreen;
}

static const char* WscState() {
  if (!gSettings.WscAllowed) return ", WideScreenCorrection: Letiltva";
  return gSettings.WideScreenCorrection ? ", WideScreenCorrection: Be" : ", WideScreenCorrection: Ki";
}

// ---- Adapter report -------------------------------------------------------------------------

static void LogAdapterReport() {
  WriteLog("\n--- Videokártya információk\n\n", false);
  AdapterInfo adapter;
  if (gPlatform.GetAdapterInfo(&adapter)) {
    WriteLogF(false, " Grafikus adapter: [%s]\n", adapter.Description);
    // The layer has no figure for the video memory.
    WriteLogF(false, " Grafikus memória (lokális): %d Mb\n", 0);
    WriteLogF(false, " Driver: [%s]\n", adapter.Driver);
    // Each 32-bit half holds two 16-bit parts, the upper one first: a high half of 0x0009000A
    // prints as 9.10.
    WriteLogF(false, " Driver verzió: %d.%d.%d.%d\n", int(adapter.VersionHigh >> 16),
              int(adapter.VersionHigh & 0xFFFF), int(adapter.VersionLow >> 16),
              int(adapter.VersionLow & 0xFFFF));
  } else {
    WriteLog("* GetAdapterIdentifier: Hiba\n", false);
  }
  DeviceCaps caps;
  // A failure here ends the report but not the start-up; the vertex flag then stays false.
  if (!gPlatform.GetDeviceCaps(&caps)) {
    WriteLog("* GetDeviceCaps: Hiba\n", false);
    return;
  }
  gMaxTextureWidth = caps.MaxTextureWidth;
  gMaxTextureHeight = caps.MaxTextureHeight;
  WriteLogF(false, " Maximális textúraméret: %dx%d\n", gMaxTextureWidth, gMaxTextureHeight);
  gbHardwareVertexProcessing = caps.VertexProcessingCaps != 0;
  WriteLog(gbHardwareVertexProcessing ? " Vertexkezelés: hardveres\n" : " Vertexkezelés: szoftveres\n",
           false);
}

static void LogModeList() {
  WriteLog("\n--- Felbontások és formátumok\n\n", false);
  int count = gPlatform.GetModeCount();
  WriteLogF(false, " Támogatott felbontások és formátumok száma: %d db\n\n", count);
  for (int i = 0; i < count; i++) {
    DisplayMode mode;
    // A mode that cannot be read is left out, but the others keep their numbers, so the printed
    // list may have gaps.
    if (!gPlatform.GetMode(i, &mode)) continue;
    char text[128];
    DescribeMode(&mode, text, sizeof text);
    WriteLogF(false, " %d. %s\n", i + 1, text);
  }
}

// ---- Mode choice ----------------------------------------------------------------------------

// What the adapter offers at one size in one format.
struct FormatOffer {
  bool Exists;
  // The offer contains the refresh rate the caller asked for.
  bool ExactRate;
  bool DesktopRate;
  // Starts at 0 through the empty initialiser in FindDisplayMode, so the first mode with a
  // positive rate replaces it.
  int HighestRate;
};

static void NoteMode(FormatOffer* offer, const DisplayMode& mode, int wantedRate) {
  offer->Exists = true;
  if (mode.RefreshRate > offer->HighestRate) offer->HighestRate = mode.RefreshRate;
  if (mode.RefreshRate == wantedRate) offer->ExactRate = true;
  if (mode.RefreshRate == gDesktopMode.RefreshRate) offer->DesktopRate = true;
}

static int BestRate(const FormatOffer& offer) {
  // With 60, 75 and 85 Hz on offer, a desktop at 60 gives 60, while a desktop at 70 gives 85.
  return offer.DesktopRate ? gDesktopMode.RefreshRate : offer.HighestRate;
}

bool FindDisplayMode(DisplayMode* candidate) {
  // One pass over the modes gathers the offers of both formats. The size must match exactly, while
  // format and rate are wishes that may be replaced. When no mode fits, the candidate is left
  // unchanged.
  FormatOffer bits32{}, bits16{};
  int count = gPlatform.GetModeCount();
  for (int i = 0; i < count; i++) {
    DisplayMode mode;
    if (!gPlatform.GetMode(i, &mode)) continue;
    if (mode.Width != candidate->Width || mode.Height != candidate->Height) continue;
    if (mode.Format == FORMAT_X8R8G8B8) NoteMode(&bits32, mode, candidate->RefreshRate);
    if (mode.Format == FORMAT_R5G6B5) NoteMode(&bits16, mode, candidate->RefreshRate);
  }
  // Looks at both formats, before one of them is chosen, and is set even when the search fails.
  gbRefreshAuto = !bits32.ExactRate && !bits16.ExactRate;

  const FormatOffer* chosen = nullptr;
  // The wanted format comes first and the other is the fallback. A wish for anything but X8R8G8B8
  // counts as a wish for 16 bits.
  if (candidate->Format == FORMAT_X8R8G8B8) {
    if (bits32.Exists)
      chosen = &bits32;
    else if (bits16.Exists)
      chosen = &bits16;
  } else {
    if (bits16.Exists)
      chosen = &bits16;
    else if (bits32.Exists)
      chosen = &bits32;
  }
  if (!chosen) return false;
  candidate->Format = chosen == &bits32 ? FORMAT_X8R8G8B8 : FORMAT_R5G6B5;
  // The wanted rate stays if the chosen format offers it; otherwise the desktop's rate or the
  // highest one takes its place.
  if (!chosen->ExactRate) candidate->RefreshRate = BestRate(*chosen);
  return true;
}

static bool ChooseDisplayMode() {
  // Tried in this order: the player's mode, 1024 x 768 with the same rate and format, the default,
  // and a small 16-bit mode as the last resort. The last asks for rate 0, so unless a mode reports
  // that rate, BestRate picks one.
  const DisplayMode candidates[] = {
      gRequestedMode,
      {1024, 768, gRequestedMode.RefreshRate, gRequestedMode.Format},
      DEFAULT_DISPLAY_MODE,
      {640, 480, 0, FORMAT_R5G6B5},
  };
  for (const DisplayMode& c : candidates) {
    // FindDisplayMode rewrites its argument, so it gets a copy. After a success gCandidateMode
    // holds the mode found; after a failure it holds the last one tried.
    gCandidateMode = c;
    if (FindDisplayMode(&gCandidateMode)) return true;
  }
  return false;
}

bool WideScreenDesktop(const DisplayMode& desktop) {
  // Divided as floats, since 1280 / 1024 in integers would be 1 instead of 1.25. An unknown height
  // gives 0, which counts as not wide.
  float aspect = desktop.Height > 0 ? float(desktop.Width) / float(desktop.Height) : 0;
  return aspect > WSC_ASPECT_LIMIT;
}

static void DetectWideScreen() {
  // When the correction is not allowed or gbWscExplicit is set, the setting keeps its value
  // instead of following the desktop's shape.
  if (!gSettings.WscAllowed || gbWscExplicit) {
    WriteLog(" WideScreenCorrection letiltva\n", false);
    return;
  }
  gSettings.WideScreenCorrection = WideScreenDesktop(gDesktopMode);
  WriteLog(gSettings.WideScreenCorrection ? " WideScreenCorrection: ajánlott\n"
                                          : " WideScreenCorrection: nem ajánlott\n",
           false);
}

bool SetupDisplay() {
  if (!gPlatform.InitVideo()) {
    WriteLogF(true, "*** Hiba! A grafikus réteg nem indult el: %s\n", gPlatform.VideoFailure());
    FatalError(1101);
    return false;
  }
  LogAdapterReport();
  LogModeList();
  // Must come before DetectWideScreen and ChooseDisplayMode: the first judges the desktop's shape,
  // the second compares refresh rates with it.
  if (!gPlatform.GetDesktopMode(&gDesktopMode)) {
    FatalError(1102);
    return false;
  }
  gbWindowedPossible = gDesktopMode.Format == FORMAT_X8R8G8B8 || gDesktopMode.Format == FORMAT_R5G6B5;
  WriteLogF(false, "\n Eredeti felbontás: %dx%d@%d, Formátum: %s\n", gDesktopMode.Width, gDesktopMode.Height,
            gDesktopMode.RefreshRate, FormatName(gDesktopMode.Format));
  DetectWideScreen();
  WriteLog("\n--- Folyamat\n\n", false);

  gbFullScreenModeFound = true;
  if (ChooseDisplayMode()) {
    // The window and the device are made from gSettings, so the mode found has to be copied there
    // first. It may differ from the requested one in size, rate and format.
    gSettings.Width = gCandidateMode.Width;
    gSettings.Height = gCandidateMode.Height;
    gSettings.RefreshRate = gCandidateMode.RefreshRate;
    gSettings.Format = gCandidateMode.Format;
  } else {
    FatalError(1103);
    gbFullScreenModeFound = false;
    // Without a display mode the start continues if a window is possible; otherwise it ends here.
    if (!gbWindowedPossible) return false;
    // Noted before the setting is overwritten. A player who chose a window anyway gets false, so
    // ShutdownGraphics has nothing to put back.
    gbWindowedForThisRun = gSettings.FullScreen;
    gSettings.FullScreen = false;  // without a full-screen mode the game goes on in a window
  }
  if (!CreateMainWindow()) {
    FatalError(1002);
    return false;
  }
  if (CreateDisplayDevice() != GFX_OK) {
    FatalError(1104);
    return false;
  }
  return true;
}

// ---- Window and device ----------------------------------------------------------------------

void CentreWindow(int screenWidth, int screenHeight, int* width, int* height, int* x, int* y) {
  if (screenWidth <= 0 || screenHeight <= 0) {  // the screen size is unknown: keep the size
    *x = *y = 0;
    return;
  }
  // At least one pixel per step, so that a tiny screen cannot stall the loop.
  int stepX = screenWidth / 100 > 0 ? screenWidth / 100 : 1;
  int stepY = screenHeight / 100 > 0 ? screenHeight / 100 : 1;
  // Shrinks the window by about a hundredth of the screen per round until both margins are at
  // least 1; the 10 moves it up a little from the middle. On a 1024 x 768 screen the steps are 10
  // and 7, so a window of 1030 x 800 ends as 1020 x 744 at (2, 2).
  for (;;) {
    *x = (screenWidth - *width) / 2;
    *y = (screenHeight - *height) / 2 - 10;
    if (*x >= 1 && *y >= 1) return;
    if (*x < 1) *width -= stepX;
    if (*y < 1) *height -= stepY;
  }
}

bool CreateMainWindow() {
  // The zeros matter if the platform supplies nothing: CentreWindow takes a screen size of 0 as
  // unknown and keeps the window's size.
  int frame = 0, caption = 0, screenWidth = 0, screenHeight = 0;
  gPlatform.GetFrameMetrics(&frame, &caption);
  gPlatform.GetScreenSize(&screenWidth, &screenHeight);
  // The frame counts on both sides, the caption once: 1024 x 768 with a frame of 4 and a caption
  // of 20 gives 1032 x 796.
  gWindowOuterWidth = gSettings.Width + 2 * frame;
  gWindowOuterHeight = gSettings.Height + 2 * frame + caption;
  CentreWindow(screenWidth, screenHeight, &gWindowOuterWidth, &gWindowOuterHeight, &gWindowX, &gWindowY);
  // The full-screen window has no frame around it, so it takes the plain mode size at the origin
  // and not the outer rectangle.
  if (gSettings.FullScreen)
    return gPlatform.CreateWindow(PROGRAM_DISPLAY_NAME, true, 0, 0, gSettings.Width, gSettings.Height);
  return gPlatform.CreateWindow(PROGRAM_DISPLAY_NAME, false, gWindowX, gWindowY, gWindowOuterWidth,
                                gWindowOuterHeight);
}

static int PresentationInterval() {
  // Used for full screen alone; a window gets the default interval whatever the VSync setting
  // says.
  return gSettings.VSync ? PRESENT_INTERVAL_ONE : PRESENT_INTERVAL_IMMEDIATE;
}

int CreateDisplayDevice() {
  DisplayMode mode{gSettings.Width, gSettings.Height, gSettings.RefreshRate, gSettings.Format};
  char text[256];
  DescribeMode(&mode, text, sizeof text);
  if (gSettings.FullScreen) {
    size_t n = strlen(text);
    // Appends behind the mode text, with the size limited to what is left of the buffer.
    snprintf(text + n, sizeof text - n, ", Teljes képernyős mód%s%s",
             gSettings.VSync ? ", VSync: Be" : ", VSync: Ki", WscState());
  } else {
    // strncat writes its closing zero beyond the given count, hence the extra 1 taken off.
    strncat(text, ", Ablakos mód", sizeof text - strlen(text) - 1);
  }
  WriteLogF(true, "Beállítandó felbontás: %s\n", text);

  // Starts from empty parameters, so nothing from an earlier device remains in fields not set
  // below.
  gPresentParams = PresentParams{};
  gPresentParams.BackBufferWidth = gSettings.Width;
  gPresentParams.BackBufferHeight = gSettings.Height;
  gPresentParams.BackBufferFormat = gSettings.Format;
  gPresentParams.Windowed = !gSettings.FullScreen;
  // A window runs at the desktop's rate, so 0 is passed; SwitchToWindowed does the same.
  gPresentParams.FullScreenRefreshRate = gSettings.FullScreen ? gSettings.RefreshRate : 0;
  gPresentParams.PresentationInterval =
      gSettings.FullScreen ? PresentationInterval() : PRESENT_INTERVAL_DEFAULT;

  int result = gPlatform.CreateDevice(&gPresentParams);
  gbHasDevice = result == GFX_OK;
  // Full screen needs no move: the window already covers the desktop.
  if (gbHasDevice && !gSettings.FullScreen)
    gPlatform.PlaceWindow(false, gWindowX, gWindowY, gWindowOuterWidth, gWindowOuterHeight);
  return result;
}

void RestoreDeviceObjects() {
  WriteLog("RestoreDeviceObjects..\n", true);
  // The debug build's system font is not made: the debug switch is off.
  gbSpriteDrawer = gbHasDevice;
  if (!gbSpriteDrawer) WriteLogF(true, "* D3DX Sprite létrehozása: Hiba (%d)\n", GFX_INVALIDCALL);
}

void InvalidateDeviceObjects() {
  WriteLog("InvalidateDeviceObjects...\n", true);
  gbSpriteDrawer = false;
}

int ResetDevice() {
  InvalidateDeviceObjects();
  // The textures belong to the device, so they are released before the reset and made anew after
  // it. A failed reset is logged and the remaining steps still run; the caller gets the result.
  ReleaseAllTextures();
  int result = gPlatform.ResetDevice(&gPresentParams);
  if (result != GFX_OK) WriteLogF(true, "*** Reset: Hiba! (%s)\n", gPlatform.ResultName(result));
  RestoreDeviceObjects();
  CreateWantedTextures();
  return result;
}

static void LogNewMode() {
  // Reads the parameters and not the settings, so it has to be called after the switch has filled
  // them in.
  const PresentParams& p = gPresentParams;
  DisplayMode mode{p.BackBufferWidth, p.BackBufferHeight, p.FullScreenRefreshRate, p.BackBufferFormat};
  char text[128];
  DescribeMode(&mode, text, sizeof text);
  WriteLogF(true, "### Beállított képernyőmód: %s%s%s%s\n", text,
            p.Windowed ? ", Ablakos mód" : ", Teljes képernyős mód",
            p.PresentationInterval == PRESENT_INTERVAL_ONE ? ", VSync: Be" : ", VSync: Ki", WscState());
}

void SwitchToWindowed() {
  // Also does nothing when the game is already in a window.
  if (!gSettings.FullScreen || !gbWindowedPossible) return;
  WriteLog("Képernyőmód váltás: FullScreen -> Windowed\n", true);
  gSettings.FullScreen = false;
  gPresentParams.Windowed = true;
  // A window takes the desktop's format. gSettings.Format and RefreshRate keep the full-screen
  // values, from which SwitchToFullScreen restores them.
  gPresentParams.BackBufferFormat = gDesktopMode.Format;
  gPresentParams.FullScreenRefreshRate = 0;
  gPresentParams.PresentationInterval = PRESENT_INTERVAL_DEFAULT;
  // The parameters must be complete by now, since the reset hands them to the platform. The window
  // is placed afterwards, at the rectangle kept from CreateMainWindow.
  ResetDevice();
  gPlatform.PlaceWindow(false, gWindowX, gWindowY, gWindowOuterWidth, gWindowOuterHeight);
  gPlatform.ShowWindow();
  LogNewMode();
}

void SwitchToFullScreen() {
  if (gSettings.FullScreen || !gbFullScreenModeFound) return;
  WriteLog("Képernyőmód váltás: Windowed -> FullScreen\n", true);
  gSettings.FullScreen = true;
  // The back buffer's size is left alone because both states use the same one.
  gPresentParams.Windowed = false;
  gPresentParams.BackBufferFormat = gSettings.Format;
  gPresentParams.FullScreenRefreshRate = gSettings.RefreshRate;
  gPresentParams.PresentationInterval = PresentationInterval();
  ResetDevice();
  gPlatform.PlaceWindow(true, 0, 0, gSettings.Width, gSettings.Height);
  gPlatform.ShowWindow();
  LogNewMode();
}

void ShutdownGraphics() {
  InvalidateDeviceObjects();
  // Textures go before the device, and the device before the video layer it runs on.
  ReleaseAllTextures();
  FreeImageBytes();
  gPlatform.ReleaseDevice();
  gbHasDevice = false;
  gPlatform.ShutdownVideo();
  // Undoes the change SetupDisplay made when it fell back to a window, so the player's choice is
  // in the settings again.
  if (gbWindowedForThisRun) gSettings.FullScreen = true;
  gbWindowedForThisRun = false;
}

bool StartOffscreenDisplay() {
  // Comes first, because everything below reaches the display through gPlatform.
  InstallOffscreenPlatform();
  gSettings = DEFAULT_SETTINGS;
  gSettings.FullScreen = false;
  // ChooseDisplayMode reads its first candidates from here, so it must be set before SetupDisplay.
  gRequestedMode = DEFAULT_DISPLAY_MODE;
  DefineFileTable();
  if (!SetupDisplay()) return false;
  RestoreDeviceObjects();
  return true;
}

void StopOffscreenDisplay() {
  // Still needs the off-screen platform to release the device, so the previous one is put back
  // afterwards.
  ShutdownGraphics();
  RestorePlatform();
}

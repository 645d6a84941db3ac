// The SDL backend's window side: the window class and window, SDL events turned into window
// messages, the polled timers, the cursor, the error box, the machine description and the
// display modes.
#include <cstdio>
#include <cstring>

#include "data/codepage.h"
#include "platform/sdl_internal.h"
#include "platform/sys.h"

SDL_Window* gSdlWindow = nullptr;
bool gbSdlFullScreen = false;

static WindowProc gWindowProc = nullptr;
static bool gbQuitPosted = false;
static bool gbQuitSignalSeen = false;
static bool gbFocused = true;
static bool gbMinimised = false;
static PolledTimer gTimers[MAX_TIMERS];
static uint8_t gPendingChars[32];
static int gPendingCharCount = 0;
static int gPendingCharPos = 0;

static DisplayMode gModes[MAX_DISPLAY_MODES];
static int gModeCount = 0;
static char gVideoFailure[1024] = "";  // Windows-1250

static uint64_t NowMs() { return SysCounter() / 1000000ull; }

static bool gbWindowLostSeen = false;

bool SdlRegisterWindowClass(WindowProc proc) {
  // Termination signals are the game's own (a flag read by the message pump).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return false;
  gWindowProc = proc;
  gbQuitPosted = false;
  return true;
}

void SdlUnregisterWindowClass() {
  gWindowProc = nullptr;
  SDL_Quit();
}

static void Dispatch(int kind, int param1, int param2) {
  WindowMessage msg{kind, param1, param2, 0, 0};
  SdlDispatchMessage(&msg);
}

// A window larger than the desktop's usable area (without panels and the window's frame, where
// the window manager tells it) is made smaller to fit, keeping its shape, and centred there; the
// picture is scaled into it (SdlPresent).
static void FitWindowToUsableArea() {
  if (!gSdlWindow || gbSdlFullScreen) return;
  SDL_Rect usable;
  int display = SDL_GetWindowDisplayIndex(gSdlWindow);
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(gSdlWindow, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  const int roomW = usable.w - left - right, roomH = usable.h - top - bottom;
  int width = 0, height = 0;
  SDL_GetWindowSize(gSdlWindow, &width, &height);
  if (roomW <= 0 || roomH <= 0 || (width <= roomW && height <= roomH)) return;
  const PixelRect fit = LetterboxRect(roomW, roomH, width, height);
  SDL_SetWindowSize(gSdlWindow, fit.Width, fit.Height);
  SDL_SetWindowPosition(gSdlWindow, usable.x + left + (roomW - fit.Width) / 2,
                        usable.y + top + (roomH - fit.Height) / 2);
}

bool SdlCreateWindow(const char* title, bool fullScreen, int x, int y, int width, int height) {
  char utf8Title[256];
  Cp1250ToUtf8(title, utf8Title, sizeof utf8Title);
  uint32_t flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  if (fullScreen) x = y = 0;
  // An OpenGL window spares the renderer from re-creating it; without OpenGL take any window.
  gSdlWindow = SDL_CreateWindow(utf8Title, x, y, width, height, flags | SDL_WINDOW_OPENGL);
  if (!gSdlWindow) gSdlWindow = SDL_CreateWindow(utf8Title, x, y, width, height, flags);
  if (!gSdlWindow) return false;
  gbSdlFullScreen = fullScreen;
  gbFocused = true;
  gbMinimised = false;
  FitWindowToUsableArea();
  gbWindowLostSeen = false;
  SdlWatchForLostWindow();
  Dispatch(MSG_CREATE, 0, 0);
  return true;
}

void SdlPlaceWindow(bool fullScreen, int x, int y, int width, int height) {
  if (!gSdlWindow) return;
  gbSdlFullScreen = fullScreen;
  if (fullScreen) {
    SDL_SetWindowFullscreen(gSdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(gSdlWindow, 0);
  SDL_SetWindowBordered(gSdlWindow, SDL_TRUE);
  SDL_SetWindowSize(gSdlWindow, width, height);
  SDL_SetWindowPosition(gSdlWindow, x, y);
  FitWindowToUsableArea();
}

void SdlShowWindow() {
  if (!gSdlWindow) return;
  SDL_ShowWindow(gSdlWindow);
  FitWindowToUsableArea();  // the frame's size may be known once the window is shown
}

// The window is only hidden here; it goes away with the video shutdown, after the renderer.
void SdlDestroyWindow() {
  if (!gSdlWindow) return;
  Dispatch(MSG_DESTROY, 0, 0);
  SDL_HideWindow(gSdlWindow);
}

bool SdlGetClientRect(int* x, int* y, int* width, int* height) {
  if (!gSdlWindow) return false;
  if (gbSdlFullScreen && gSdlBackBufferWidth > 0) {
    // In full screen the screen is the chosen mode, whatever the desktop's size.
    *x = *y = 0;
    *width = gSdlBackBufferWidth;
    *height = gSdlBackBufferHeight;
    return true;
  }
  SDL_GetWindowPosition(gSdlWindow, x, y);
  SDL_GetWindowSize(gSdlWindow, width, height);
  return true;
}

// SDL places and sizes the picture itself; the window manager's frame lies outside it.
void SdlGetFrameMetrics(int* frame, int* caption) { *frame = *caption = 0; }

void SdlGetScreenSize(int* width, int* height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    *width = *height = 0;
    return;
  }
  *width = mode.w;
  *height = mode.h;
}

static int KeyCode(const SDL_Keysym& key) {
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return '1' + (key.scancode - SDL_SCANCODE_1);
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KEY_F1 + (key.sym - SDLK_F1);
  switch (key.sym) {
    case SDLK_BACKSPACE: return KEY_BACK;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_END: return KEY_END;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_DELETE: return KEY_DELETE;
  }
  return 0;
}

// Where the window and its picture lie now.
static CursorGeometry WindowGeometry() {
  CursorGeometry g{gbSdlFullScreen, 0, 0, 0, 0, gSdlBackBufferWidth, gSdlBackBufferHeight};
  if (!gSdlWindow) return g;
  SDL_GetWindowPosition(gSdlWindow, &g.WindowX, &g.WindowY);
  SDL_GetWindowSize(gSdlWindow, &g.WindowWidth, &g.WindowHeight);
  return g;
}

static int MouseButton(uint8_t button) {
  if (button == SDL_BUTTON_LEFT) return MOUSE_LEFT;
  if (button == SDL_BUTTON_RIGHT) return MOUSE_RIGHT;
  if (button == SDL_BUTTON_MIDDLE) return MOUSE_MIDDLE;
  return -1;
}

static bool ActivationMessage(WindowMessage* msg) {
  *msg = WindowMessage{MSG_ACTIVATE, gbFocused ? 1 : 0, gbMinimised ? 1 : 0, 0, 0};
  return true;
}

static bool ConvertWindowEvent(const SDL_WindowEvent& e, WindowMessage* msg) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: *msg = WindowMessage{MSG_CLOSE, 0, 0, 0, 0}; return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: gbFocused = true; return ActivationMessage(msg);
    case SDL_WINDOWEVENT_FOCUS_LOST: gbFocused = false; return ActivationMessage(msg);
    case SDL_WINDOWEVENT_MINIMIZED: gbMinimised = true; return ActivationMessage(msg);
    case SDL_WINDOWEVENT_RESTORED: gbMinimised = false; return ActivationMessage(msg);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN: *msg = WindowMessage{MSG_PAINT, 0, 0, 0, 0}; return true;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
      // SDL tells only that a move or a resize by the user has ended; the time the drag took is
      // thrown away as after a modal size/move loop. A window moved while in the background
      // stays inactive.
      if (!gbFocused || gbMinimised) return false;
      *msg = WindowMessage{MSG_EXITSIZEMOVE, 0, 0, 0, 0};
      return true;
  }
  return false;
}

// One SDL event as a window message; false for events the game does not take.
static bool ConvertEvent(const SDL_Event& e, WindowMessage* msg) {
  switch (e.type) {
    case SDL_QUIT: *msg = WindowMessage{MSG_CLOSE, 0, 0, 0, 0}; return true;
    case SDL_WINDOWEVENT: return ConvertWindowEvent(e.window, msg);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = MouseButton(e.button.button);
      if (button < 0) return false;
      int kind = e.type == SDL_MOUSEBUTTONDOWN ? MSG_BUTTONDOWN : MSG_BUTTONUP;
      *msg = WindowMessage{kind, button, 0, 0, 0};
      WindowPointToCursorSpace(WindowGeometry(), e.button.x, e.button.y, &msg->X, &msg->Y);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches == 0) return false;
      *msg = WindowMessage{MSG_WHEEL, notches, 0, 0, 0};
      return true;
    }
    case SDL_KEYDOWN: {
      int key = KeyCode(e.key.keysym);
      if (key == 0) return false;
      // Alt+Enter is the window's own key (full screen or window), never a plain Enter.
      bool altEnter = key == KEY_RETURN && (e.key.keysym.mod & KMOD_ALT) && !(e.key.keysym.mod & KMOD_CTRL);
      *msg = WindowMessage{altEnter ? MSG_SYSKEYDOWN : MSG_KEYDOWN, key, e.key.repeat ? 1 : 0, 0, 0};
      return true;
    }
    case SDL_TEXTINPUT:
      gPendingCharCount = TextInputToChars(e.text.text, gPendingChars, int(sizeof gPendingChars));
      gPendingCharPos = 0;
      return false;  // delivered one by one below
    case SDL_RENDER_TARGETS_RESET: gbSdlTargetsReset = true; return false;
    case SDL_RENDER_DEVICE_RESET: gbSdlDeviceReset = true; return false;
  }
  return false;
}

static bool TakePendingChar(WindowMessage* msg) {
  if (gPendingCharPos >= gPendingCharCount) return false;
  *msg = WindowMessage{MSG_CHAR, gPendingChars[gPendingCharPos++], 0, 0, 0};
  return true;
}

bool SdlPeekMessage(WindowMessage* msg) {
  if (gbQuitPosted) {
    gbQuitPosted = false;
    *msg = WindowMessage{MSG_QUIT, 0, 0, 0, 0};
    return true;
  }
  if (TakePendingChar(msg)) return true;
  if (SysQuitRequested() && !gbQuitSignalSeen) {
    gbQuitSignalSeen = true;
    *msg = WindowMessage{MSG_CLOSE, CLOSE_AT_ONCE, 0, 0, 0};
    return true;
  }
  // A second copy asked for the window: it comes to the front, out of the task bar if need be.
  if (SysTakeRaiseRequest() && gSdlWindow) {
    SDL_RestoreWindow(gSdlWindow);
    SDL_RaiseWindow(gSdlWindow);
  }
  if (SdlWindowLost() && !gbWindowLostSeen) {
    gbWindowLostSeen = true;
    *msg = WindowMessage{MSG_CLOSE, CLOSE_AT_ONCE, 0, 0, 0};
    return true;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (ConvertEvent(e, msg)) return true;
    if (TakePendingChar(msg)) return true;
  }
  int timer = PollTimers(gTimers, NowMs());
  if (timer == 0) return false;
  *msg = WindowMessage{MSG_TIMER, timer, 0, 0, 0};
  return true;
}

void SdlDispatchMessage(const WindowMessage* msg) {
  if (gWindowProc) gWindowProc(msg);
}

void SdlPostQuitMessage() { gbQuitPosted = true; }

void SdlSetTimer(int id, int milliseconds) { StartPolledTimer(gTimers, id, milliseconds, NowMs()); }
void SdlKillTimer(int id) { StopPolledTimer(gTimers, id); }
void SdlSleepMs(int milliseconds) { SysSleepMs(milliseconds); }

// Over the window the position of its own mouse events is the freshest (the global one is
// cached by SDL and may lag behind); outside it only the global one exists.
void SdlGetCursorPos(int* x, int* y) {
  const CursorGeometry g = WindowGeometry();
  int wx = 0, wy = 0;
  if (gSdlWindow && SDL_GetMouseFocus() == gSdlWindow) {
    SDL_GetMouseState(&wx, &wy);
  } else {
    SDL_GetGlobalMouseState(&wx, &wy);
    wx -= g.WindowX;
    wy -= g.WindowY;
  }
  WindowPointToCursorSpace(g, wx, wy, x, y);
}

void SdlShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void SdlShowErrorBox(const char* title, const char* text) {
  char utf8Title[64];
  char utf8Text[2048];
  Cp1250ToUtf8(title, utf8Title, sizeof utf8Title);
  Cp1250ToUtf8(text, utf8Text, sizeof utf8Text);
  // The message always goes to stderr as well: a start from a terminal or a launcher's log
  // keeps it. Nobody is there to click in tests and unattended runs: no box then.
  fprintf(stderr, "%s\n%s\n", utf8Title, utf8Text);
  if (!PlatformNonInteractive()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8Title, utf8Text, nullptr);
}

// The graphics layer is there when it offers a renderer; whether video starts is the display
// set-up's to find out, so that video starts only once in a run.
static bool GraphicsLayerWorks() { return SDL_GetNumRenderDrivers() > 0; }

void SdlGetSystemInfo(SystemInfo* info) {
  memset(info, 0, sizeof *info);
  SysGetMachineInfo(info);
  info->LanguageId = UserLanguageId();
  // The layer offers the service set of Direct3D 8.1: sprites, render targets, resets.
  info->DirectXDetected = true;
  if (GraphicsLayerWorks()) {
    info->DirectXMajor = 8;
    info->DirectXMinor = 1;
  }
}

int SdlFormatNumber(uint32_t sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_RGB565: return FORMAT_R5G6B5;
    case SDL_PIXELFORMAT_RGB555: return FORMAT_X1R5G5B5;
    case SDL_PIXELFORMAT_ARGB1555: return 25;
    case SDL_PIXELFORMAT_ARGB4444: return 26;
    case SDL_PIXELFORMAT_RGB332: return 27;
  }
  // Every 24- and 32-bit colour desktop, 10-bit ones included, draws as X8R8G8B8.
  if (!SDL_ISPIXELFORMAT_INDEXED(sdlFormat) && SDL_BITSPERPIXEL(sdlFormat) >= 24) return FORMAT_X8R8G8B8;
  return 0;
}

static DisplayMode ModeOf(const SDL_DisplayMode& m) {
  return DisplayMode{m.w, m.h, m.refresh_rate, SdlFormatNumber(m.format)};
}

static void ReadModeList() {
  DisplayMode real[MAX_DISPLAY_MODES];
  int realCount = 0;
  int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n && realCount < MAX_DISPLAY_MODES; i++) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) == 0) real[realCount++] = ModeOf(m);
  }
  DisplayMode desktop;
  bool haveDesktop = SdlGetDesktopMode(&desktop);
  gModeCount = BuildModeList(real, realCount, haveDesktop ? &desktop : nullptr, gModes, MAX_DISPLAY_MODES);
}

// SDL's drivers that draw nowhere: offscreen and dummy (with its evdev variant). SDL falls back
// to them when a real driver fails to start, which leaves the player without a window.
static bool IsStandInDriver(const char* name) {
  return SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0 ||
         SDL_strcasecmp(name, "evdev") == 0;
}

static void NoteVideoFailure(const char* driver) {
  char utf8[512];
  snprintf(utf8, sizeof utf8, "%s%s%s%s", gVideoFailure[0] ? "; " : "", driver ? driver : "",
           driver ? ": " : "", SDL_GetError());
  size_t used = strlen(gVideoFailure);
  Utf8ToCp1250(utf8, gVideoFailure + used, sizeof gVideoFailure - used);
}

// The driver SDL_VIDEODRIVER names, else the first real driver that starts.
static bool StartVideo() {
  gVideoFailure[0] = '\0';
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  if (named && named[0]) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    NoteVideoFailure(named);
    return false;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    const char* driver = SDL_GetVideoDriver(i);
    if (!driver || IsStandInDriver(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) return true;
    NoteVideoFailure(driver);
  }
  if (!gVideoFailure[0]) snprintf(gVideoFailure, sizeof gVideoFailure, "no video driver");
  return false;
}

// Video already running (started by the caller) is only counted once more, so that the video
// shutdown leaves it to its owner.
bool SdlInitVideo() {
  const bool running = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (running ? SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 : !StartVideo()) return false;
  ReadModeList();
  return true;
}

const char* SdlVideoFailure() { return gVideoFailure; }

void SdlShutdownVideo() {
  if (gSdlWindow) SDL_DestroyWindow(gSdlWindow);
  SdlSettleLostWindow();
  gSdlWindow = nullptr;
  gbSdlFullScreen = false;
  gModeCount = 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlGetModeCount() { return gModeCount; }

bool SdlGetMode(int index, DisplayMode* mode) {
  if (index < 0 || index >= gModeCount) return false;
  *mode = gModes[index];
  return true;
}

bool SdlGetDesktopMode(DisplayMode* mode) {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(0, &m) != 0) return false;
  *mode = ModeOf(m);
  return true;
}

// clang-format off
PlatformApi gPlatform = {
    SdlRegisterWindowClass, SdlUnregisterWindowClass, SdlCreateWindow, SdlPlaceWindow,
    SdlShowWindow, SdlDestroyWindow, SdlGetClientRect, SdlGetFrameMetrics, SdlGetScreenSize,
    SdlPeekMessage, SdlDispatchMessage, SdlPostQuitMessage, SdlSetTimer, SdlKillTimer,
    SdlSleepMs, SdlGetCursorPos, SdlShowCursor, SdlShowErrorBox, SdlGetSystemInfo,
    SdlInitVideo, SdlShutdownVideo, SdlGetModeCount, SdlGetMode, SdlGetDesktopMode,
    SdlGetAdapterInfo, SdlGetDeviceCaps, SdlCreateDevice, SdlResetDevice, SdlReleaseDevice,
    SdlTestCooperativeLevel, SdlPresent, SdlDecodeImage, SdlFreeImage, SdlCreateTexture,
    SdlCreateRenderTarget, SdlReleaseTexture, SdlSetRenderTarget, SdlClear, SdlDrawQuad,
    SdlReadPixels, GfxResultName, SdlVideoFailure,
};
// clang-format on
const PlatformApi gSdlPlatform = gPlatform;

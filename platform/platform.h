// The window, its messages and timers, the cursor, the error box, the machine description and
// the drawing device, reached through one table of calls (gPlatform) so that tests can put
// fakes in place of any of them. No SDL or OS type appears here.
#pragma once
#include <cstdint>

#include "platform/display_mode.h"

// ---- Records shared with the game ----------------------------------------------------------

struct AdapterInfo {
  char Description[512];
  char Driver[512];
  uint32_t VersionHigh;  // driver version: high and low 16 bits are the first two parts
  uint32_t VersionLow;   // ... and the last two parts
};

struct DeviceCaps {
  int32_t MaxTextureWidth;
  int32_t MaxTextureHeight;
  uint32_t VertexProcessingCaps;  // non-zero: vertices are processed by the hardware
};

constexpr int PRESENT_INTERVAL_DEFAULT = 0;
constexpr int PRESENT_INTERVAL_ONE = 1;  // one retrace per present
constexpr int PRESENT_INTERVAL_IMMEDIATE = 2;

struct PresentParams {
  int32_t BackBufferWidth;
  int32_t BackBufferHeight;
  int32_t BackBufferFormat;
  bool Windowed;
  int32_t FullScreenRefreshRate;  // 0 in a window
  int32_t PresentationInterval;
};

struct ImageInfo {
  int32_t Width;
  int32_t Height;
  int32_t MipLevels;
  int32_t Format;  // for the log only
};

// What the machine is, for the start-up report. Texts are UTF-8 as the system gives them.
struct SystemInfo {
  char Manufacturer[512];
  char Model[512];
  char Processor[512];
  int32_t ProcessorCount;
  uint64_t TotalMemoryBytes;
  char OsName[256];  // a display name ("Linux 6.1.0-18-amd64"); empty: use the version table
  int32_t OsMajor;
  int32_t OsMinor;
  char OsExtra[256];     // appended after " - " when not empty (the distribution's name)
  uint16_t LanguageId;   // Windows language identifier of the user's locale; 0 unknown
  bool DirectXDetected;  // false: the version could not be determined at all
  int32_t DirectXMajor;  // the service level of the graphics layer; 0 when it does not work
  int32_t DirectXMinor;
  char DirectXLetter;  // 0 or 'a'..'z'
};

// Results of the drawing device. 0 is success.
enum GfxResult : int {
  GFX_OK = 0,
  GFX_NOTAVAILABLE = -1,
  GFX_INVALIDCALL = -2,
  GFX_INVALIDDATA = -3,
  GFX_OUTOFMEMORY = -4,
  GFX_DEVICELOST = -5,
  GFX_DEVICENOTRESET = -6,
};

// Blend states of sprite drawing.
enum BlendMode : int {
  BLEND_NORMAL = 0,    // source alpha, inverse source alpha
  BLEND_ADDITIVE = 1,  // source alpha, one
  BLEND_OVERLAY = 2,   // one, inverse source alpha (filling the overlay layer)
  BLEND_OPAQUE = 3,    // the source replaces what lies below: the same picture as BLEND_NORMAL
                       // for an opaque picture and colour, at a fraction of the cost
};

struct GfxTexture;  // a texture or render target of the device
struct GfxImage;    // a decoded picture waiting to become a texture

// Window messages, as the game's window procedure receives them.
// clang-format off
enum MessageKind : int {
  MSG_NONE = 0,
  MSG_CREATE,
  MSG_DESTROY,
  MSG_ACTIVATE,        // Param1: active (non-zero), Param2: minimised (non-zero)
  MSG_ENTERSIZEMOVE,
  MSG_EXITSIZEMOVE,
  MSG_SYSCOMMAND,      // Param1: command
  MSG_TIMER,           // Param1: timer id
  MSG_BUTTONDOWN,      // Param1: MOUSE_LEFT/RIGHT/MIDDLE; X, Y: where GetCursorPos reports
  MSG_BUTTONUP,
  MSG_KEYDOWN,         // Param1: KEY_* code; Param2: non-zero for an automatic repeat
  MSG_CHAR,            // Param1: the Windows-1250 character code
  MSG_SYSKEYDOWN,      // Param1: KEY_RETURN pressed while Alt is held; Param2 as MSG_KEYDOWN
  MSG_WHEEL,           // Param1: notches of the mouse wheel, positive away from the player
  MSG_CLOSE,           // the close box, Alt+F4; Param1 CLOSE_AT_ONCE: a termination signal or the window lost
  MSG_QUIT,
  MSG_PAINT,           // the window's picture was lost (uncovered, shown): it is to be drawn again
};
// clang-format on
// MSG_CLOSE's Param1 when nobody can be asked: a termination signal came, or the window was
// destroyed under the program (by another client of the window system).
constexpr int CLOSE_AT_ONCE = 1;

constexpr int MOUSE_LEFT = 0;
constexpr int MOUSE_RIGHT = 1;
constexpr int MOUSE_MIDDLE = 2;

// Key codes follow the virtual-key numbering: letters and digits are their upper-case ASCII codes.
constexpr int KEY_BACK = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_RETURN = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_END = 35;
constexpr int KEY_HOME = 36;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int KEY_DELETE = 46;
constexpr int KEY_F1 = 112;
constexpr int KEY_F12 = KEY_F1 + 11;

struct WindowMessage {
  int32_t Kind;
  int32_t Param1;
  int32_t Param2;
  int32_t X;
  int32_t Y;
};

using WindowProc = void (*)(const WindowMessage* msg);

// ---- The table of calls --------------------------------------------------------------------

struct PlatformApi {
  // Window class and main window. Creating the window sends MSG_CREATE to the class's window
  // procedure before it returns; destroying it sends MSG_DESTROY and only hides it, the window
  // itself goes with ShutdownVideo.
  bool (*RegisterWindowClass)(WindowProc proc);
  void (*UnregisterWindowClass)();
  bool (*CreateWindow)(const char* title, bool fullScreen, int x, int y, int width, int height);
  void (*PlaceWindow)(bool fullScreen, int x, int y, int width, int height);
  void (*ShowWindow)();
  void (*DestroyWindow)();
  // The picture's rectangle on the screen and the thickness of the window frame and caption.
  bool (*GetClientRect)(int* x, int* y, int* width, int* height);
  void (*GetFrameMetrics)(int* frame, int* caption);
  void (*GetScreenSize)(int* width, int* height);

  // Messages: takes one pending message (input first, then one due timer); false when none.
  bool (*PeekMessage)(WindowMessage* msg);
  void (*DispatchMessage)(const WindowMessage* msg);
  void (*PostQuitMessage)();
  void (*SetTimer)(int id, int milliseconds);
  void (*KillTimer)(int id);
  void (*SleepMs)(int milliseconds);

  // Cursor in screen pixels (in full screen, pixels of the chosen mode); may lie outside. Button
  // messages carry their positions in the same space.
  void (*GetCursorPos)(int* x, int* y);
  void (*ShowCursor)(bool show);

  // A modal error box; texts are Windows-1250.
  void (*ShowErrorBox)(const char* title, const char* text);
  void (*GetSystemInfo)(SystemInfo* info);

  // Adapter and display modes. Video starts once for the run, on a real driver (SDL's stand-in
  // drivers only when SDL_VIDEODRIVER names them); VideoFailure tells why it did not start.
  bool (*InitVideo)();
  void (*ShutdownVideo)();
  int (*GetModeCount)();
  bool (*GetMode)(int index, DisplayMode* mode);
  bool (*GetDesktopMode)(DisplayMode* mode);
  bool (*GetAdapterInfo)(AdapterInfo* info);
  bool (*GetDeviceCaps)(DeviceCaps* caps);

  // The device and its back buffer (BackBufferWidth x BackBufferHeight, stretched over the
  // window when presented).
  int (*CreateDevice)(const PresentParams* params);
  int (*ResetDevice)(const PresentParams* params);
  void (*ReleaseDevice)();
  int (*TestCooperativeLevel)();  // GFX_OK, GFX_DEVICELOST or GFX_DEVICENOTRESET
  int (*Present)();

  // Textures.
  int (*DecodeImage)(const uint8_t* bytes, uint32_t size, ImageInfo* info, GfxImage** image);
  void (*FreeImage)(GfxImage* image);
  int (*CreateTexture)(GfxImage* image, GfxTexture** texture);
  int (*CreateRenderTarget)(int width, int height, int format, GfxTexture** texture);
  void (*ReleaseTexture)(GfxTexture* texture);

  // Drawing. nullptr as target is the back buffer.
  bool (*SetRenderTarget)(GfxTexture* target);
  void (*Clear)(uint32_t argb);
  // xy: the four corners (top-left, top-right, bottom-right, bottom-left) in target pixels;
  // src: left, top, right, bottom of the source rectangle in texture pixels.
  void (*DrawQuad)(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int blend);
  // Reads ARGB pixels of a target (nullptr: the back buffer).
  bool (*ReadPixels)(GfxTexture* target, int x, int y, int width, int height, uint32_t* argb);
  const char* (*ResultName)(int result);
  const char* (*VideoFailure)();  // Windows-1250; "" when video started
};

extern PlatformApi gPlatform;           // the table in use
extern const PlatformApi gSdlPlatform;  // the real one, on SDL2

// True when the environment asks for no interaction (tests, CI): error boxes go to stderr.
bool PlatformNonInteractive();

// ---- Rules of the layer that need no SDL (shared by the backends, tested directly) ----------

constexpr int MAX_DISPLAY_MODES = 512;

// The mode list the game sees: the adapter's real modes, then every common size that fits the
// desktop at the desktop's refresh rate in format 22 (the back buffer is stretched over the
// desktop, so any size can be shown); exact repeats are left out. Returns the count.
int BuildModeList(const DisplayMode* real, int realCount, const DisplayMode* desktop, DisplayMode* out,
                  int capacity);

// Where the window and its picture lie, for placing a point of the window in the cursor's space:
// screen pixels in a window; in full screen, pixels of the back buffer stretched over the window.
struct CursorGeometry {
  bool FullScreen;
  int WindowX, WindowY, WindowWidth, WindowHeight;
  int BackWidth, BackHeight;  // 0 without a device
};
// In a window the picture keeps the back buffer's shape: it is scaled to fit and centred, with
// black bars at the sides or at the top and bottom. A point on a bar lies outside the picture.
void WindowPointToCursorSpace(const CursorGeometry& g, int windowX, int windowY, int* x, int* y);
// The picture's place in an area of outW x outH pixels (the whole area without a back buffer).
struct PixelRect {
  int X, Y, Width, Height;
};
PixelRect LetterboxRect(int outW, int outH, int backW, int backH);

// Window timers checked on the main thread. A late timer fires once, however many periods
// it missed.
struct PolledTimer {
  int32_t Id;  // 0 = unused
  uint64_t PeriodMs;
  uint64_t NextDueMs;
};
constexpr int MAX_TIMERS = 4;
void StartPolledTimer(PolledTimer* timers, int id, int periodMs, uint64_t nowMs);
void StopPolledTimer(PolledTimer* timers, int id);
int PollTimers(PolledTimer* timers, uint64_t nowMs);  // the id of a due timer, or 0

// The Windows language identifier of a locale name ("hu_HU.UTF-8" -> 1038); 0 when unknown.
uint16_t LanguageIdFromLocale(const char* locale);
uint16_t UserLanguageId();  // from LC_ALL, LC_MESSAGES or LANG

const char* GfxResultName(int result);

// Writes ARGB pixels as a PNG file (screenshots of scripted runs); false when it cannot.
bool WritePngFile(const char* path, int width, int height, const uint32_t* argb);

// Cuts text typed as UTF-8 into Windows-1250 character codes (32..255); characters the code
// page lacks are dropped. Returns the count written.
int TextInputToChars(const char* utf8, uint8_t* out, int capacity);

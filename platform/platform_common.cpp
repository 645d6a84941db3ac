/*
 * Merges display modes, fits the picture into the window and maps points back through that fit,
 * runs polled timers, and turns locale names, result codes and typed text into the values the game
 * uses. No state is kept between calls: timer tables and output arrays belong to the caller, and
 * the language and interaction settings are read from the environment each time.
 */
#include <cstdlib>
#include <cstring>

#include "data/codepage.h"
#include "platform/platform.h"

// clang-format off
static const int COMMON_SIZES[][2] = {
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},
    {1280, 800},  {1280, 960},  {1280, 1024}, {1366, 768},  {1600, 900},
    {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200},
};
// clang-format on

static bool SameMode(const DisplayMode& a, const DisplayMode& b) {
  return a.Width == b.Width && a.Height == b.Height && a.RefreshRate == b.RefreshRate && a.Format == b.Format;
}

// A mode without a size (a driver's placeholder) is no mode.
static void AddMode(const DisplayMode& mode, DisplayMode* out, int* count, int capacity) {
  // Once the list is full, further modes are dropped silently.
  if (*count >= capacity || mode.Width <= 0 || mode.Height <= 0) return;
  for (int i = 0; i < *count; i++)
    if (SameMode(out[i], mode)) return;
  out[(*count)++] = mode;
}

int BuildModeList(const DisplayMode* real, int realCount, const DisplayMode* desktop, DisplayMode* out,
                  int capacity) {
  int count = 0;
  // Real modes go in first, so they win when room is short and a common size equal to one of them
  // is the repeat left out.
  for (int i = 0; i < realCount; i++) AddMode(real[i], out, &count, capacity);
  if (!desktop) return count;
  for (const auto& size : COMMON_SIZES) {
    // Both sides must fit: a 1920x1080 desktop takes 1600x900 but not 1600x1200.
    if (size[0] > desktop->Width || size[1] > desktop->Height) continue;
    DisplayMode mode{size[0], size[1], desktop->RefreshRate, FORMAT_X8R8G8B8};
    AddMode(mode, out, &count, capacity);
  }
  return count;
}

PixelRect LetterboxRect(int outW, int outH, int backW, int backH) {
  if (backW <= 0 || backH <= 0 || outW <= 0 || outH <= 0) return PixelRect{0, 0, outW, outH};
  // The side that fills the area first decides the scale.
  if (int64_t(outW) * backH <= int64_t(outH) * backW) {
    int h = int(int64_t(outW) * backH / backW);
    return PixelRect{0, (outH - h) / 2, outW, h};
  }
  // An 800x600 picture in 1920x1080 is limited by the height: w = 1080 * 800 / 600 = 1440, with
  // bars of 240 at each side.
  int w = int(int64_t(outH) * backW / backH);
  return PixelRect{(outW - w) / 2, 0, w, outH};
}

// In a window the point is taken to where it lies in the picture, as if the picture filled the
// window (the game maps the window's area onto its design space).
void WindowPointToCursorSpace(const CursorGeometry& g, int windowX, int windowY, int* x, int* y) {
  // Full screen without a usable size also comes here, which keeps the divisions at the end from
  // dividing by zero.
  if (!g.FullScreen || g.BackWidth <= 0 || g.WindowWidth <= 0 || g.WindowHeight <= 0) {
    const PixelRect r = LetterboxRect(g.WindowWidth, g.WindowHeight, g.BackWidth, g.BackHeight);
    // A side can be 0 for an empty window or a fit rounded down, and it is a divisor below. For a
    // picture 1440 wide at 240 in a window 1920 wide, point 240 maps to 0 and point 0 to -320,
    // outside the window.
    if (r.Width <= 0 || r.Height <= 0) {
      *x = g.WindowX + windowX;
      *y = g.WindowY + windowY;
      return;
    }
    *x = g.WindowX + int(int64_t(windowX - r.X) * g.WindowWidth / r.Width);
    *y = g.WindowY + int(int64_t(windowY - r.Y) * g.WindowHeight / r.Height);
    return;
  }
  *x = int((int64_t(windowX) * g.BackWidth) / g.WindowWidth);
  *y = int((int64_t(windowY) * g.BackHeight) / g.WindowHeight);
}

void StartPolledTimer(PolledTimer* timers, int id, int periodMs, uint64_t nowMs) {
  // Starting an id again replaces its timer instead of taking a second slot.
  StopPolledTimer(timers, id);
  for (int i = 0; i < MAX_TIMERS; i++) {
    if (timers[i].Id != 0) continue;
    // A period of 0 is stored as 1, but the first tick is then due at once.
    timers[i] = PolledTimer{id, uint64_t(periodMs > 0 ? periodMs : 1), nowMs + uint64_t(periodMs)};
    return;
  }
}

void StopPolledTimer(PolledTimer* timers, int id) {
  for (int i = 0; i < MAX_TIMERS; i++)
    if (timers[i].Id == id) timers[i].Id = 0;
}

// Gives one due timer per call, the lowest slot first, so several due together take several calls.
// With a period of 100 due at 1000, a poll at 1030 sets the next tick to 1100, and one at 1250
// sets it to 1350.
int PollTimers(PolledTimer* timers, uint64_t nowMs) {
  for (int i = 0; i < MAX_TIMERS; i++) {
    PolledTimer& t = timers[i];
    if (t.Id == 0 || nowMs < t.NextDueMs) continue;
    // Missed periods are not made up: the next tick comes one period from now.
    t.NextDueMs = nowMs - t.NextDueMs >= t.PeriodMs ? nowMs + t.PeriodMs : t.NextDueMs + t.PeriodMs;
    return t.Id;
  }
  return 0;
}

static bool StartsWith(const char* text, const char* prefix) {
  return strncmp(text, prefix, strlen(prefix)) == 0;
}

uint16_t LanguageIdFromLocale(const char* locale) {
  if (!locale || !*locale || strcmp(locale, "C") == 0 || StartsWith(locale, "C.") ||
      strcmp(locale, "POSIX") == 0)
    return 1033;
  if (StartsWith(locale, "hu")) return 1038;
  // Tested before "en", which would match it too.
  if (StartsWith(locale, "en_GB")) return 2057;
  if (StartsWith(locale, "en")) return 1033;
  if (StartsWith(locale, "ro")) return 1048;
  if (StartsWith(locale, "sk")) return 1051;
  return 0;
}

// The first variable that is set decides, as the C library does for messages.
uint16_t UserLanguageId() {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* name : names) {
    const char* value = getenv(name);
    // An empty value counts as unset, but the first filled one decides even when its language is
    // unknown: LC_ALL=fr_FR gives 0 whatever LANG says.
    if (value && *value) return LanguageIdFromLocale(value);
  }
  return LanguageIdFromLocale(nullptr);
}

// Only the presence of the variable counts, so setting it to 0 turns this on as well.
bool PlatformNonInteractive() { return getenv("ORBELUNE_NONINTERACTIVE") != nullptr; }

const char* GfxResultName(int result) {
  switch (result) {
    case GFX_OK: return "OK";
    case GFX_NOTAVAILABLE: return "NOTAVAILABLE";
    case GFX_INVALIDCALL: return "INVALIDCALL";
    case GFX_INVALIDDATA: return "INVALIDDATA";
    case GFX_OUTOFMEMORY: return "OUTOFMEMORY";
    case GFX_DEVICELOST: return "DEVICELOST";
    case GFX_DEVICENOTRESET: return "DEVICENOTRESET";
  }
  return "UNKNOWN";
}

int TextInputToChars(const char* utf8, uint8_t* out, int capacity) {
  int count = 0;
  const char* p = utf8;
  while (*p && count < capacity) {
    int code = UnicodeToCp1250(NextUtf8(&p));
    // Codes below 32 are skipped without using up capacity. No terminator is written, so the
    // caller needs the returned count.
    if (code >= 32) out[count++] = uint8_t(code);
  }
  return count;
}

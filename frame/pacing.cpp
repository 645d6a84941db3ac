/*
 * Tracks when the next frame is due and a checksum of the last picture. After StartFramePacing,
 * the main loop sleeps for MsUntilNextFrame and calls FrameRan once that is 0. PictureChanged then
 * decides whether drawing is needed.
 */
#include "frame/pacing.h"

#include <cstring>

#include "app/clock.h"
#include "app/settings.h"
#include "gfx/display.h"
#include "platform/platform.h"
#include "screens/tooltips/tooltips.h"

constexpr double UNKNOWN_REFRESH_HZ = 60;
constexpr uint64_t CHECKSUM_START = 14695981039346656037ull;  // FNV-1a
constexpr uint64_t CHECKSUM_PRIME = 1099511628211ull;

static double fFramePeriod = 1.0 / UNKNOWN_REFRESH_HZ;
static double fNextFrame = 0;
static uint64_t fChecksum = 0;
static uint64_t fShownChecksum = 0;
static bool fbRedraw = true;

void StartFramePacing() {
  int hz = gSettings.FullScreen ? gSettings.RefreshRate : gDesktopMode.RefreshRate;
  fFramePeriod = 1.0 / (hz > 0 ? double(hz) : UNKNOWN_REFRESH_HZ);
  fNextFrame = GetTime();
  fbRedraw = true;
}

int MsUntilNextFrame() {
  double left = fNextFrame - GetTime();
  // Rounds up, so 0.4 ms left gives 1 and not 0, which would mean due.
  return left > 0 ? int(left * 1000) + 1 : 0;
}

void FrameRan() {
  double now = GetTime();
  // Counting from the due time, not from now, keeps small delays from adding up.
  fNextFrame += fFramePeriod;
  if (fNextFrame < now) fNextFrame = now;  // a late frame is not made up by a burst
}

void ForceRedraw() { fbRedraw = true; }

// ---- The checksum of a picture ----------------------------------------------------------------

static void Fold(const void* bytes, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; i++) fChecksum = (fChecksum ^ p[i]) * CHECKSUM_PRIME;
}

// Hashes the pointer itself, so a change of target changes the sum.
static bool FoldTarget(GfxTexture* target) {
  Fold(&target, sizeof target);
  return true;
}

static void FoldClear(uint32_t argb) { Fold(&argb, sizeof argb); }

static void FoldQuad(GfxTexture* texture, const float xy[8], const float src[4], uint32_t argb, int blend) {
  Fold(&texture, sizeof texture);
  // Array parameters are pointers, so sizeof would not give the array's size.
  Fold(xy, 8 * sizeof(float));
  Fold(src, 4 * sizeof(float));
  Fold(&argb, sizeof argb);
  Fold(&blend, sizeof blend);
}

bool PictureChanged(void (*draw)()) {
  // The whole table is saved and must be put back before returning, or later drawing would only be
  // hashed.
  const PlatformApi device = gPlatform;
  gPlatform.SetRenderTarget = FoldTarget;
  gPlatform.Clear = FoldClear;
  gPlatform.DrawQuad = FoldQuad;
  // The tooltip's placement remembers its side from one drawn frame to the next.
  const bool tooltipBelow = gTooltip.Below;
  fChecksum = CHECKSUM_START;
  draw();
  gTooltip.Below = tooltipBelow;
  gPlatform = device;
  bool changed = fbRedraw || fChecksum != fShownChecksum;
  // Stored on a forced redraw too, so the next comparison is with the picture about to be drawn.
  fShownChecksum = fChecksum;
  fbRedraw = false;
  return changed;
}

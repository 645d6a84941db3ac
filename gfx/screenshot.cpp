/*
 * Copies the back buffer into one static pixel buffer and encodes it as a PNG. TakeScreenshot
 * settles on an unused name first and then writes the frame, logging either outcome. Each capture
 * overwrites the buffer of the one before.
 */
#include "gfx/screenshot.h"

#include <cstdint>
#include <cstdio>

#include "app/log.h"
#include "gfx/display.h"
#include "platform/platform.h"
#include "platform/sys.h"

constexpr int SHOT_MAX_PIXELS = 1920 * 1200;
constexpr int SHOT_NAME_TRIES = 100;  // pictures taken within one second

static uint32_t gShotPixels[SHOT_MAX_PIXELS];

bool WriteFramePng(const char* path) {
  int w = gPresentParams.BackBufferWidth, h = gPresentParams.BackBufferHeight;
  // Widened before multiplying so that a huge mode cannot overflow int; 2560 x 1440 gives 3686400,
  // above the limit of 2304000, and is refused.
  if (w <= 0 || h <= 0 || int64_t(w) * h > SHOT_MAX_PIXELS) return false;
  if (!gPlatform.ReadPixels || !gPlatform.ReadPixels(nullptr, 0, 0, w, h, gShotPixels)) return false;
  return WritePngFile(path, w, h, gShotPixels);
}

bool NewScreenshotPath(const char* folder, char* out, size_t size) {
  SysLocalTime t;
  SysGetLocalTime(&t);
  char stem[64];
  snprintf(stem, sizeof stem, "screenshot_%04d-%02d-%02d_%02d-%02d-%02d", t.Year, t.Month, t.Day, t.Hour,
           t.Minute, t.Second);
  for (int n = 1; n <= SHOT_NAME_TRIES; n++) {
    int length = n == 1 ? snprintf(out, size, "%s%s.png", folder, stem)
                        : snprintf(out, size, "%s%s_%d.png", folder, stem, n);
    // snprintf returns the length it wanted, so this catches a cut name.
    if (length < 0 || size_t(length) >= size) return false;
    if (!SysIsFile(out)) return true;
  }
  return false;
}

void TakeScreenshot() {
  char path[USER_FOLDER_SIZE + 64];
  if (!NewScreenshotPath(gUserFolder, path, sizeof path)) {
    WriteLog("* Hiba! A képernyőkép nevét nem sikerült kiválasztani!\n", true);
    return;
  }
  if (!WriteFramePng(path)) {
    WriteLogF(true, "* Hiba! A képernyőképet nem sikerült menteni: '%s'\n", path);
    return;
  }
  WriteLogF(true, "# Képernyőkép mentve: '%s'\n", path);
}

/*
 * Maps the mouse to design pixels and decides which cursor is shown. UpdateMouse takes the
 * position from the substitute source or the platform, then runs the input handler, or the plain
 * inside test without one. SetCursorVisible reads MouseOver, so that must be up to date before the
 * call. DrawOwnCursor later follows the flag set there.
 */
#include "gfx/cursor.h"

#include <cmath>

#include "app/settings.h"
#include "gfx/display.h"
#include "gfx/filetable.h"
#include "platform/platform.h"

int gMouseX = 0;
int gMouseY = 0;
int32_t MouseOver = 0;
bool gbCursorRequested = true;
bool gbDrawOwnCursor = false;
bool gbSystemCursorShown = true;

static void (*gInputHandler)() = nullptr;
static bool (*gCursorSource)(int* x, int* y) = nullptr;

void SetInputHandler(void (*handler)()) { gInputHandler = handler; }
void SetCursorSource(bool (*source)(int* x, int* y)) { gCursorSource = source; }

// The system's calls are made only on a change, so its show counter stays at 0 or -1.
static void ShowSystemCursor(bool show) {
  if (show == gbSystemCursorShown) return;
  gPlatform.ShowCursor(show);
  gbSystemCursorShown = show;
}

void SetCursorVisible(bool requested) {
  gbCursorRequested = requested;
  if (!OWN_CURSOR) {
    gbDrawOwnCursor = false;
    ShowSystemCursor(requested);
    return;
  }
  // Outside the picture the system cursor is shown even if the scene wants none, so the pointer
  // does not vanish there.
  bool overPicture = MouseOver != 0;
  gbDrawOwnCursor = overPicture && requested;
  ShowSystemCursor(!overPicture);
}

static void InsideOrOutside() {
  // PointInRect includes its edges, hence 1023 and 767.
  bool inside = PointInRect(float(gMouseX), float(gMouseY), 0, 0, 1023, 767);
  MouseOver = inside ? 1 : 0;
  SetCursorVisible(gbCursorRequested);
}

void ScreenToDesign(int x, int y, int* designX, int* designY) {
  // Full screen has no client offset: on a screen 1920 wide, x 960 becomes 512.
  if (gSettings.FullScreen) {
    *designX = int(float(x) * DESIGN_WIDTH / float(gSettings.Width));
    *designY = int(float(y) * DESIGN_HEIGHT / float(gSettings.Height));
    return;
  }
  int left = 0, top = 0, width = 0, height = 0;
  if (gPlatform.GetClientRect(&left, &top, &width, &height) && width > 0 && height > 0) {
    *designX = int(float(x - left) * (DESIGN_WIDTH / float(width)));
    *designY = int(float(y - top) * (DESIGN_HEIGHT / float(height)));
  }
}

void UpdateMouse() {
  int x = 0, y = 0;
  // A source that returns false leaves this update to the system cursor.
  if (gCursorSource && gCursorSource(&x, &y)) {
    gMouseX = x;
    gMouseY = y;
  } else {
    gPlatform.GetCursorPos(&x, &y);
    ScreenToDesign(x, y, &gMouseX, &gMouseY);
  }
  if (gInputHandler)
    gInputHandler();
  else
    InsideOrOutside();
}

void DrawOwnCursor() {
  if (!gbDrawOwnCursor) return;
  // Works on a copy, so the sprite in the table keeps its position.
  Sprite cursor = gSprite[TEX_KURZOR];
  cursor.PosX = float(gMouseX) - cursor.CentreX;
  cursor.PosY = float(gMouseY) - cursor.CentreY;
  DrawSprite(&cursor);
}

bool PointInRect(float x, float y, float left, float top, float right, float bottom) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

float VectorAngle(float dx, float dy) {
  constexpr float PI = 3.14159265358979f;
  // atan covers the right half alone, so pi is added on the left: (-1, 0) gives pi. Vertical
  // vectors are handled apart to avoid dividing by zero, and (0, 0) gives pi/2.
  if (dx != 0) return std::atan(dy / dx) + (dx < 0 ? PI : 0.0f);
  return dy >= 0 ? PI / 2 : 4.712389f;
}

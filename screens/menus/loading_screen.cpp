// The loading screen's picture: the loading picture, its title and the bar that follows the
// loading counter through the loading list.
#include <cstdio>

#include "data/language.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float PICTURE_X = 278, PICTURE_Y = 278;
constexpr int32_t PICTURE_W = 512, PICTURE_H = 256;
constexpr float TITLE_X = 512, TITLE_Y = 542;
constexpr float BAR_X = 128, BAR_Y = 576, BAR_W = 768, BAR_H = 16;
// The source is a column one pixel wide, from 1 to 2, and 16 high. It is stretched sideways to the
// bar's length, so the picture needs no pattern along the bar.
constexpr int32_t BAR_SOURCE_L = 1, BAR_SOURCE_T = 0, BAR_SOURCE_R = 2, BAR_SOURCE_B = 16;
// The border lies two pixels outside the bar on each side: 126 is 128 - 2, 574 is 576 - 2, 772 is
// 768 + 4 and 20 is 16 + 4. Move or resize them together.
constexpr float TRACK_X = 126, TRACK_Y = 574, TRACK_INNER_W = 756, TRACK_INNER_H = 4;
constexpr float TRACK_OUTER_W = 772, TRACK_OUTER_H = 20;
constexpr uint32_t TRACK_FILL = 0x10FFFFFF, TRACK_BORDER = 0xFF86A2A4;
constexpr float PERCENT_X = 512, PERCENT_Y = 574;
constexpr float FILE_SHARE = 0.0054054055f;  // one file of the list's 185
// clang-format on

float LoadingFraction(int32_t counter) {
  // The share is tied to a list of 185 files, so a longer or shorter list needs a new one. A
  // counter of 100 gives about 0.54; the clamp keeps a counter past the end at 1.
  float f = float(counter) * FILE_SHARE;
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

// The cast cuts the fraction off, so 184 files of 185, about 99.46, still show as 99.
int LoadingPercent(int32_t counter) { return int(LoadingFraction(counter) * 100.0f); }

static void DrawLoadingBar() {
  float f = LoadingFraction(gLoadingCounter);
  // Before the first file the bar would have no width, so only the track and "0 %" are drawn.
  if (gLoadingCounter >= 1)
    DrawPiece(TEX_LOADINGBAR, BAR_SOURCE_L, BAR_SOURCE_T, BAR_SOURCE_R, BAR_SOURCE_B, BAR_X, BAR_Y, BAR_W * f,
              BAR_H, TINT_WHITE);
  DrawWhiteBox(TRACK_X, TRACK_Y, TRACK_INNER_W, TRACK_INNER_H, TRACK_FILL);
  DrawBorderFrame(TRACK_X, TRACK_Y, TRACK_OUTER_W, TRACK_OUTER_H, TRACK_BORDER);
  char percent[16];
  snprintf(percent, sizeof percent, "%d %%", LoadingPercent(gLoadingCounter));
  DrawText(&gFont[FONT_LARGE], percent, PERCENT_X, PERCENT_Y, ALIGN_CENTRE, TINT_WHITE);
}

void DrawLoadingScreen() {
  DrawBlackQuad(0, 0, 1024, 768, 255);
  DrawPiece(TEX_LOADINGSCREEN_PIC, 0, 0, PICTURE_W, PICTURE_H, PICTURE_X, PICTURE_Y, float(PICTURE_W),
            float(PICTURE_H), TINT_WHITE);
  DrawText(&gFont[FONT_LARGE], LangText(TXT_loading), TITLE_X, TITLE_Y, ALIGN_CENTRE, TINT_WHITE);
  DrawLoadingBar();
}

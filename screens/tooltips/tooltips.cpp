// The tooltip pass, placement and drawing. The box's alpha is the screen-wide tooltip tween
// (-256 .. 255): it fades out whenever the control under the cursor changes, and only once it
// has run below 0 is the new control's text composed and the box sent up again, so that a
// tooltip shows a few steps after the cursor comes to rest and never two texts at once.
#include "screens/tooltips/tooltips.h"

#include <cstring>

#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/white_box.h"
#include "screens/core/widgets.h"
#include "screens/tooltips/tooltip_texts.h"
#include "world/world.h"

// clang-format off
constexpr int32_t EMPIRE_TRAIT_LAST = HOVER_EMPIRE_TRAIT + TRAITS - 1;
constexpr float TOOLTIP_FADE_IN = 32, TOOLTIP_FADE_OUT = -32;  // alpha per logic step
constexpr int32_t CURSOR_GAP = 24;     // between the cursor and the box, above or below
constexpr int32_t FRAME_BORDER = 8;    // the frame around the text, on each side
constexpr int32_t BOX_MAX_X = 1023, BOX_MAX_Y = 767, BOX_MIN_X = 1;  // the box stays inside these
// Under the frame a dark backing hides what lies below the box; its alpha follows the fade.
constexpr uint32_t BACKING_RGB = 0x0C1018;
// clang-format on

TooltipState gTooltip = {-1, {0}, {{0}}, 0, 0, 0, 0, 0, false, false};

// The first line is the tooltip's title, in the bold font; the rest in the small one.
static const Font* LineFont(int line) { return &gFont[line == 0 ? FONT_SMALL_BOLD : FONT_SMALL]; }

// The text cut into lines at "|" (blanks around each line dropped), each measured in its font.
static void CutTooltipLines() {
  static char rest[TOOLTIP_TEXT_SIZE];
  memcpy(rest, gTooltip.Text, sizeof rest);
  const Font* font = &gFont[FONT_SMALL];
  gTooltip.NrLines = 0;
  gTooltip.Width = 0;
  while (gTooltip.NrLines < TOOLTIP_LINES && SplitToken(rest, gTooltip.Line[gTooltip.NrLines], "|")) {
    int width = TextWidth(LineFont(gTooltip.NrLines), gTooltip.Line[gTooltip.NrLines]);
    if (width > gTooltip.Width) gTooltip.Width = width;
    gTooltip.NrLines++;
  }
  int height = gTooltip.NrLines * LineHeight(font) - 2;
  gTooltip.Height = height > 0 ? height : 0;
}

void TooltipPass() {
  int32_t key = MouseOver;
  if (key >= HOVER_EMPIRE_TRAIT && key <= EMPIRE_TRAIT_LAST) key -= HOVER_EMPIRE_TRAIT - HOVER_TRAIT;
  if (key != gTooltip.Key) gTooltipTween.Speed = TOOLTIP_FADE_OUT;
  if (gTooltipTween.Value >= 0) return;  // the old box is still fading out
  gTooltip.Shown = false;
  gTooltip.Key = key;
  ComposeTooltip(key, gTooltip.Text, sizeof gTooltip.Text);
  if (!gTooltip.Text[0]) return;  // nothing to show: the tween keeps running down
  gTooltip.Shown = true;
  CutTooltipLines();
  gTooltip.OffsetX = -(gTooltip.Width / 2);
  gTooltip.OffsetY = CURSOR_GAP;
  gTooltip.Below = true;
  gTooltipTween.Speed = TOOLTIP_FADE_IN;
}

void HideTooltip() { gTooltip.Shown = false; }

void RebuildTooltip() {
  MouseOver = 0;
  TooltipPass();
}

void PlaceTooltip(int32_t cursorX, int32_t cursorY, int32_t* x, int32_t* y) {
  const int32_t outerW = gTooltip.Width + 2 * FRAME_BORDER, outerH = gTooltip.Height + 2 * FRAME_BORDER;
  *x = cursorX + gTooltip.OffsetX;
  if (*x + outerW > BOX_MAX_X) *x = BOX_MAX_X - outerW;
  if (*x < BOX_MIN_X) *x = BOX_MIN_X;
  if (gTooltip.Below) {
    *y = cursorY + gTooltip.OffsetY;
    if (*y + outerH <= BOX_MAX_Y) return;
    gTooltip.Below = false;  // no room below: above, until that leaves the top
  }
  *y = cursorY - gTooltip.Height - CURSOR_GAP;
  if (cursorY - gTooltip.Height - CURSOR_GAP - 1 < 0) gTooltip.Below = true;  // from the next frame
}

void DrawTooltip() {
  const int alpha = int(gTooltipTween.Value);
  if (alpha <= 0 || !gTooltip.Shown) return;
  int32_t x, y;
  PlaceTooltip(gMouseX, gMouseY, &x, &y);
  const uint32_t opacity = uint32_t(alpha > 255 ? 255 : alpha) << 24;
  const uint32_t colour = opacity | 0x00FFFFFF;
  DrawWhiteBox(float(x), float(y), float(gTooltip.Width), float(gTooltip.Height), opacity | BACKING_RGB);
  DrawTooltipFrame(float(x), float(y), float(gTooltip.Width), float(gTooltip.Height), colour);
  const int lineHeight = LineHeight(&gFont[FONT_SMALL]);
  for (int i = 0; i < gTooltip.NrLines; i++) {
    DrawText(LineFont(i), gTooltip.Line[i], float(x + FRAME_BORDER), float(y + FRAME_BORDER + i * lineHeight),
             ALIGN_LEFT, colour);
  }
}

const char* ShownTooltipText() { return gTooltip.Shown ? gTooltip.Text : ""; }

// The tip of the day: the tip in its box, the box that keeps tips coming in new games, and OK.
#include "audio/sound.h"
#include "data/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/texture.h"
#include "newgame/newgame.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float TITLE_Y = 8;
// The tip box and the check box below are placed by hand in popup coordinates. TIP_MIDDLE is the
// height on which the tip's lines are centred, so it has to move along with TIP_BOX_Y.
constexpr float TIP_BOX_X = 12, TIP_BOX_Y = 36, TIP_BOX_W = 320, TIP_BOX_H = 46;
constexpr uint32_t TIP_BOX_TINT = 0x80FFFFFF;
constexpr float TIP_MIDDLE = 68;
constexpr int32_t SHOW_AGAIN_X = 68, SHOW_AGAIN_Y = 106, SHOW_AGAIN_W = 224, SHOW_AGAIN_H = 40;
static const Button TIP_OK_BUTTON = {BUTTON_SMALL, 110, 158, 140, 18, TXT_ok, HOVER_TIP_OK, true};
// clang-format on

static const char* Tip() { return gNoticeTip >= 0 && gNoticeTip < gNrTips ? gTips[gNoticeTip] : ""; }

void DrawTipDialog() {
  DrawOpenPopupFrame();
  float middle = float(gPopup.Width / 2);
  DrawText(&gFont[FONT_LARGE], LangText(TXT_tipoftheday), middle, TITLE_Y, ALIGN_CENTRE, TINT_WHITE);
  DrawTooltipFrame(TIP_BOX_X, TIP_BOX_Y, TIP_BOX_W, TIP_BOX_H, TIP_BOX_TINT);
  // The text is needed twice: CentredLinesTop works out from it where the first line must start,
  // and DrawTextLines then draws downwards from there.
  const char* tip = Tip();
  DrawTextLines(&gFont[FONT_SMALL], tip, middle, CentredLinesTop(TIP_MIDDLE, tip), ALIGN_CENTRE, TINT_WHITE);
  DrawCheckBox(SHOW_AGAIN_X, SHOW_AGAIN_Y, SHOW_AGAIN_W, SHOW_AGAIN_H, HOVER_TIP_SHOW_AGAIN,
               gShowTipOfTheDay != 0, LangText(TXT_showtipoftheday), true);
  DrawButton(&TIP_OK_BUTTON);
}

void HoverTipDialog() {
  // The far corner is the last pixel inside the box, hence the - 1: x runs from 68 to 291 and y
  // from 106 to 145.
  HoverRect(SHOW_AGAIN_X, SHOW_AGAIN_Y, SHOW_AGAIN_X + SHOW_AGAIN_W - 1, SHOW_AGAIN_Y + SHOW_AGAIN_H - 1,
            true, HOVER_TIP_SHOW_AGAIN, true);
  HoverButton(&TIP_OK_BUTTON, true);
}

void TipDialogCommand() {
  if (gCommand == HOVER_TIP_SHOW_AGAIN) {
    // Any non-zero value turns to 0 and 0 turns to 1, so the setting holds only these two after a
    // click. The dialog stays open.
    gShowTipOfTheDay = gShowTipOfTheDay ? 0 : 1;
    PlayGameSound(SND_CLICK_BUTTON);
  }
  if (gCommand == HOVER_TIP_OK) {
    PlayGameSound(SND_CLICK_BUTTON);
    ClosePopup();
  }
}

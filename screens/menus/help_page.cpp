// The help page (F1): every key and every mouse action of the game in two boxes, and OK.
#include "data/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/control_ids.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float TITLE_Y = 8;
constexpr float BOX_X = 12, BOX_W = 520, TEXT_X = 28;
constexpr float KEYS_Y = 40, KEYS_H = 132, MOUSE_Y = 192, MOUSE_H = 92;
constexpr uint32_t BOX_TINT = 0x80FFFFFF, TEXT_WHITE = 0xFFFFFFFF;
constexpr float TEXT_INSET = 8;
static const Button HELP_OK_BUTTON = {BUTTON_SMALL, 210, 302, 140, 18, TXT_ok, HOVER_POPUP_OK, true};
// clang-format on

void OpenHelpPage() { OpenPopup(POPUP_HELP); }

static void DrawBox(float y, float h, TextId text) {
  DrawTooltipFrame(BOX_X, y, BOX_W, h, BOX_TINT);
  DrawTextLines(&gFont[FONT_SMALL], LangText(text), TEXT_X, y + TEXT_INSET, ALIGN_LEFT, TEXT_WHITE);
}

void DrawHelpPage() {
  DrawOpenPopupFrame();
  DrawText(&gFont[FONT_LARGE], LangText(TXT_help_title), float(gPopup.Width / 2), TITLE_Y, ALIGN_CENTRE,
           TEXT_WHITE);
  DrawBox(KEYS_Y, KEYS_H, TXT_help_keys);
  DrawBox(MOUSE_Y, MOUSE_H, TXT_help_mouse);
  DrawButton(&HELP_OK_BUTTON);
}

void HoverHelpPage() { HoverButton(&HELP_OK_BUTTON, true); }

// Its one button is OK, which closes it by the click rules: nothing is left for the command.
void HelpPageCommand() {}

// The tip of the day: the tip, the show-again box and OK. Its content is still to come; OK
// already closes it.
#include "audio/sound.h"
#include "data/language.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/menus.h"
#include "screens/scenes.h"
#include "screens/widgets.h"

constexpr int32_t TIP_OK = 610;
static const Button TIP_OK_BUTTON = {BUTTON_SMALL, 110, 158, 140, 18, TXT_ok, TIP_OK, true};

void DrawTipDialog() {
  DrawOpenPopupFrame();
  DrawButton(&TIP_OK_BUTTON);
}

void HoverTipDialog() { HoverButton(&TIP_OK_BUTTON, true); }

void TipDialogCommand() {
  if (gCommand != TIP_OK) return;
  PlayGameSound(SND_CLICK_BUTTON);
  ClosePopup();
}

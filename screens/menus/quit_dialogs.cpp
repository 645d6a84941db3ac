// The two quit confirmations: the question centred above the yes and no buttons.
#include "audio/sound.h"
#include "data/language.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
static const Button QUIT_BUTTONS[2] = {
    {BUTTON_SMALL, 24, 54, 120, 18, TXT_yes, HOVER_QUIT_YES, true},
    {BUTTON_SMALL, 156, 54, 120, 18, TXT_no, HOVER_QUIT_NO, true},
};
constexpr float QUESTION_Y = 28;
constexpr float LINE_RISE = 6;  // half a line of the small font
// clang-format on

float CentredLinesTop(float middle, const char* text) { return middle - LINE_RISE * float(CountLines(text)); }

static const char* Question() {
  return LangText(gPopupType == POPUP_QUIT_GAME ? TXT_im_surequit : TXT_mm_surequit);
}

void DrawQuitDialog() {
  DrawOpenPopupFrame();
  const char* question = Question();
  DrawTextLines(&gFont[FONT_SMALL], question, float(gPopup.Width / 2), CentredLinesTop(QUESTION_Y, question),
                ALIGN_CENTRE, 0xFFFFFFFF);
  for (const Button& b : QUIT_BUTTONS) DrawButton(&b);
}

void HoverQuitDialog() {
  for (const Button& b : QUIT_BUTTONS) HoverButton(&b, true);
}

// Leaving the game goes back to the main menu; leaving the main menu ends the program.
static void Quit() {
  if (gPopupType == POPUP_QUIT_GAME) {
    CloseMenuPanel();
    FadeOutMusic(MUSIC_GAME, true);
  }
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_QUIT;
}

void QuitDialogCommand() {
  if (gCommand != HOVER_QUIT_YES && gCommand != HOVER_QUIT_NO) return;
  PlayGameSound(SND_CLICK_BUTTON);
  bool yes = gCommand == HOVER_QUIT_YES;
  ClosePopup();
  if (yes) Quit();
}

void QuitMenuConfirm() {
  ClosePopup();
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_QUIT;
}

void QuitGameConfirm() {
  ClosePopup();
  CloseMenuPanel();
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_QUIT;
}

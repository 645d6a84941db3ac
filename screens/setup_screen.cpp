// The setup screen. Still to come: the player rows, the map and density choices, the sliders
// and the options; the back and start buttons already work.
#include "screens/setup_screen.h"

#include "audio/sound.h"
#include "data/language.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/scenes.h"
#include "screens/widgets.h"

// clang-format off
constexpr int32_t SETUP_BACK = 132, SETUP_START = 133;
static const Button SETUP_BUTTONS[2] = {
    {BUTTON_LARGE, 32, 708, 200, 33, TXT_back, SETUP_BACK, true},
    {BUTTON_LARGE, 792, 708, 200, 33, TXT_start, SETUP_START, true},
};
// clang-format on

void SetupScreenEnter() {}

static void SetupCommands() {
  if (gCommand == SETUP_BACK) {
    PlayGameSound(SND_CLICK_BUTTON);
    gbLeaveScene = true;
    gLeaveTarget = LEAVE_MAIN_MENU;
  }
  if (gCommand == SETUP_START) {
    PlayGameSound(SND_CLICK_BUTTON);
    FadeOutMusic(MUSIC_TITLE, true);
    gbLeaveScene = true;
    gLeaveTarget = LEAVE_NEW_GAME;
  }
}

void SetupScreenStep() {
  PopupUpkeep();
  RunPopupCommands(false);
  SetupCommands();
}

void DrawSetupScreen() {
  for (const Button& b : SETUP_BUTTONS) DrawButton(&b);
}

void HoverSetupScreen() {
  for (const Button& b : SETUP_BUTTONS) HoverButton(&b, false);
}

// The commands of the two menu panels' buttons.
#include "audio/sound.h"
#include "save/savegame.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/menus/menus.h"

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }

// Only notes the wish to leave and where to. Sound, panel and music are the caller's business:
// Continue closes the panel and fades the music first, New Game just clicks.
static void Leave(int32_t target) {
  gbLeaveScene = true;
  gLeaveTarget = target;
}

static void OpenQuitDialog(int32_t type) {
  Click();
  SetPopupOriginAtMenuButton(type, MENU_BUTTON_QUIT);
  OpenPopup(type);
}

// The title's Continue: the autosave is loaded as a chosen slot would be.
static void ContinueLastGame() {
  // A disabled Continue ends here with the error sound, before the slot, the panel or the music is
  // touched.
  if (!gbMenuButtonEnabled[MENU_PANEL_MAIN][MENU_BUTTON_CONTINUE]) {
    PlayGameSound(SND_ERROR);
    return;
  }
  Click();
  gLoadSlot = AUTOSAVE_SLOT;
  CloseMenuPanel();
  FadeOutMusic(MUSIC_TITLE, true);
  Leave(LEAVE_LOAD_GAME);
}

// The numbers passed to the load and options dialogs repeat the case numbers, because they name
// the button a dialog opens from. Reordering the buttons means changing both.
static void MainMenuCommand(int k) {
  switch (k) {
    case MENU_BUTTON_CONTINUE: ContinueLastGame(); break;
    case 0:
      Click();
      Leave(LEAVE_NEW_GAME);
      break;
    case 1: OpenLoadDialog(1, AT_SCREEN_CENTRE); break;
    case 2: OpenOptionsDialog(2); break;
    case 3:
      Click();
      StartCredits();
      CloseMenuPanel();
      break;
    case 4: OpenQuitDialog(POPUP_QUIT_MENU); break;
  }
}

static void GameMenuCommand(int k) {
  switch (k) {
    case 0:
      CloseMenuPanel();
      Click();
      break;
    case 1: OpenLoadDialog(1, AT_MAP_VIEW_CENTRE); break;
    case 2: OpenSaveDialog(2); break;
    case 3: OpenOptionsDialog(3); break;
    case 4: OpenQuitDialog(POPUP_QUIT_GAME); break;
  }
}

void MenuPanelCommands() {
  // The same offset means different things in the two panels: HOVER_MENU_BUTTON + 2 gives k = 2,
  // which opens the options in the main menu but the save dialog in the game.
  int k = gCommand - HOVER_MENU_BUTTON;
  if (!gbMenuPanel || k < 0 || k >= MENU_PANEL_BUTTONS) return;
  if (gMenuPanelType == MENU_PANEL_MAIN)
    MainMenuCommand(k);
  else
    GameMenuCommand(k);
}

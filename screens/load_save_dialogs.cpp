// The load and save dialogs: eight slot rows, the load or save button and cancel.
// The rows' pictures and the save name editing are still to come; choosing a used slot and
// loading it already work.
#include "audio/sound.h"
#include "data/language.h"
#include "save/savegame.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/menus.h"
#include "screens/scenes.h"
#include "screens/widgets.h"

// clang-format off
constexpr int32_t LOAD_ROW = 1710, LOAD_BUTTON = 1728, LOAD_CANCEL = 1729;
// Row i answers to SAVE_ROW + i, so the eight rows take 1730 to 1737 and stay clear of the button
// ids.
constexpr int32_t SAVE_ROW = 1730, SAVE_BUTTON = 1748, SAVE_CANCEL = 1749;
// The edges of row 0; row i lies ROW_STEP * i lower. Row 2 spans y 142 to 182, which leaves 4
// pixels before row 3 at 186.
constexpr int32_t ROW_LEFT = 12, ROW_TOP = 54, ROW_STEP = 44, ROW_RIGHT = 388, ROW_BOTTOM = 94;
// Not const: drawing rewrites Enabled of entry 0, so the load button must stay first.
static Button gLoadButtons[2] = {
    {BUTTON_SMALL, 54, 414, 140, 18, TXT_button_load, LOAD_BUTTON, false},
    {BUTTON_SMALL, 206, 414, 140, 18, TXT_cancel, LOAD_CANCEL, true},
};
static Button gSaveButtons[2] = {
    {BUTTON_SMALL, 54, 414, 140, 18, TXT_button_save, SAVE_BUTTON, false},
    {BUTTON_SMALL, 206, 414, 140, 18, TXT_cancel, SAVE_CANCEL, true},
};
// clang-format on

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Error() { PlayGameSound(SND_ERROR); }

static void HoverRows(int32_t firstId) {
  for (int i = 0; i < SAVE_SLOTS; i++)
    HoverRect(ROW_LEFT, ROW_TOP + ROW_STEP * i, ROW_RIGHT, ROW_BOTTOM + ROW_STEP * i, true, firstId + i,
              true);
}

// ---- Load ------------------------------------------------------------------------------------

void OpenLoadDialog(int panelButton, int32_t centre) {
  // The load dialog opens from more than one menu panel, so the panel on show decides whether its
  // button counts.
  if (!gbMenuButtonEnabled[gMenuPanelType][MENU_BUTTON_LOAD]) {
    Error();
    return;
  }
  Click();
  ListSaveSlots();
  SetPopupOriginAtMenuButton(POPUP_LOAD, panelButton);
  gPopupPlace[POPUP_LOAD].CentreX = gPopupPlace[POPUP_LOAD].CentreY = centre;
  OpenPopup(POPUP_LOAD);
  // Every opening starts without a choice, so a slot picked earlier cannot be loaded by accident.
  gLoadSlot = -1;
}

void DrawLoadDialog() {
  DrawOpenPopupFrame();
  gLoadButtons[0].Enabled = gLoadSlot != -1;
  for (const Button& b : gLoadButtons) DrawButton(&b);
}

void HoverLoadDialog() {
  HoverRows(LOAD_ROW);
  for (const Button& b : gLoadButtons) HoverButton(&b, true);
}

static void LoadChosenSlot() {
  // Enter also comes here through LoadDialogConfirm, whatever the button's Enabled says, so the
  // choice is tested again.
  if (gLoadSlot == -1) {
    Error();
    return;
  }
  Click();
  ClosePopup();
  CloseMenuPanel();
  FadeOutMusic(Scene == SCENE_GAME ? MUSIC_GAME : MUSIC_TITLE, true);
  // Nothing is loaded here: the flag and target ask the running scene to leave, and gLoadSlot
  // keeps the choice.
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_LOAD_GAME;
}

void LoadDialogCommand() {
  // Command 1713 gives row 3; the load button's 1728 gives 18, which fails the range test and is
  // handled below.
  int32_t row = gCommand - LOAD_ROW;
  if (row >= 0 && row < SAVE_SLOTS) {
    // An empty slot is refused and the previous choice stays.
    if (gSaveSlotInfo[row].Empty) {
      Error();
    } else {
      gLoadSlot = int16_t(row);
      Click();
    }
  }
  if (gCommand == LOAD_BUTTON) LoadChosenSlot();
  if (gCommand == LOAD_CANCEL) {
    Click();
    ClosePopup();
  }
}

void LoadDialogConfirm() { LoadChosenSlot(); }

// ---- Save ------------------------------------------------------------------------------------

void OpenSaveDialog(int panelButton) {
  if (!gbMenuButtonEnabled[MENU_PANEL_GAME][MENU_BUTTON_SAVE_OR_OPTIONS]) {
    Error();
    return;
  }
  Click();
  ListSaveSlots();
  SetPopupOriginAtMenuButton(POPUP_SAVE, panelButton);
  OpenPopup(POPUP_SAVE);
  gSaveSlot = -1;
}

void DrawSaveDialog() {
  DrawOpenPopupFrame();
  // Worked out at each draw, so the button follows the choice made since the last one.
  gSaveButtons[0].Enabled = gSaveSlot != -1;
  for (const Button& b : gSaveButtons) DrawButton(&b);
}

void HoverSaveDialog() {
  HoverRows(SAVE_ROW);
  for (const Button& b : gSaveButtons) HoverButton(&b, true);
}

static void SaveChosenSlot() {
  if (gSaveSlot == -1) {
    Error();
    return;
  }
  Click();
  SaveGame();
  ClosePopup();
}

void SaveDialogCommand() {
  int32_t row = gCommand - SAVE_ROW;
  if (row >= 0 && row < SAVE_SLOTS) {
    // Unlike loading, an empty slot may be chosen here.
    gSaveSlot = int16_t(row);
    Click();
  }
  if (gCommand == SAVE_BUTTON) SaveChosenSlot();
  if (gCommand == SAVE_CANCEL) {
    Click();
    ClosePopup();
  }
}

void SaveDialogConfirm() { SaveChosenSlot(); }

/*
 * Keeps the state of the two modal windows, the popup and the menu panel. Opening one places it
 * and starts its Alpha tween from 0 to 255; closing merely turns the tween round. The gbPopup and
 * gbMenuPanel flags stay set during the closing motion and drop when an upkeep call finds the
 * alpha back at 0, while the Shown flags mark a window that has fully opened. Since there is a
 * single gPopup, opening another popup replaces the current one.
 */
#include "screens/core/layers.h"

#include "audio/sound.h"
#include "data/language.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"
#include "screens/menus/menus.h"

// clang-format off
// The two menu panels share a size; the main menu sits at the screen's centre, the in-game
// menu at the map view's. Buttons are 240 x 33, 44 pixels apart, 20 in from the corner; a
// popup opened by one grows from 15 below its top, halfway across.
constexpr int32_t PANEL_CENTRE[2] = {AT_SCREEN_CENTRE, AT_MAP_VIEW_CENTRE};
constexpr int32_t MENU_BUTTON_LEFT = 20, MENU_BUTTON_TOP = 20, MENU_BUTTON_STEP = 44;
constexpr int32_t MENU_BUTTON_W = 240, MENU_BUTTON_H = 33, MENU_BUTTON_ORIGIN_DY = 15;
static const int32_t MENU_BUTTON_LABELS[2][MENU_PANEL_BUTTONS] = {
    {TXT_mmbutton_newgame, TXT_mmbutton_load, TXT_mmbutton_options, TXT_mmbutton_credits, TXT_mmbutton_quit,
     TXT_mmbutton_continue},
    {TXT_imbutton_continue, TXT_imbutton_load, TXT_imbutton_save, TXT_imbutton_options, TXT_imbutton_quit, 0},
};
// The building popup is as wide as its title, within these bounds.
constexpr int32_t BUILDING_POPUP_PADDING = 20, BUILDING_POPUP_MIN = 200, BUILDING_POPUP_MAX = 400;
// clang-format on

PopupPlace gPopupPlace[POPUP_TYPES];
bool gbPopup = false;
int32_t gPopupType = POPUP_NONE;
bool gbPopupShown = false;
bool gbPopupDrag = false;
int32_t gPopupCount = 0;
ModalWindow gPopup;
bool gbMenuPanel = false;
int32_t gMenuPanelType = MENU_PANEL_MAIN;
bool gbMenuPanelShown = false;
bool gbMenuPanelDrag = false;
ModalWindow gMenuPanel;
bool gbMenuButtonEnabled[2][MENU_PANEL_BUTTONS];

void InitPopupPlaces() {
  // A working copy, because origins and the building popup's width are changed at run time. It has
  // to be filled before those changes and before OpenPopup.
  for (int t = 0; t < POPUP_TYPES; t++) gPopupPlace[t] = POPUP_PLACES[t].Place;
}

void ResetModalLayers() {
  gbPopup = gbPopupShown = gbPopupDrag = false;
  gPopupType = POPUP_NONE;
  gPopupCount = 0;
  gbMenuPanel = gbMenuPanelShown = gbMenuPanelDrag = false;
  gbGamePaused = 0;
  gPopup = ModalWindow{};
  gMenuPanel = ModalWindow{};
  for (auto& panel : gbMenuButtonEnabled)
    for (bool& enabled : panel) enabled = true;
}

static int32_t CentreX(int32_t x) {
  // The two AT_ values are markers, not coordinates; other numbers pass through unchanged.
  return x == AT_MAP_VIEW_CENTRE ? MAP_VIEW_CENTRE_X : x == AT_SCREEN_CENTRE ? SCREEN_CENTRE_X : x;
}
static int32_t CentreY(int32_t y) {
  return y == AT_MAP_VIEW_CENTRE ? MAP_VIEW_CENTRE_Y : y == AT_SCREEN_CENTRE ? SCREEN_CENTRE_Y : y;
}

// Places a window by centre and origin (either may stand for a view's centre), stored as
// top-left corners.
static void PlaceWindow(ModalWindow* w, int32_t width, int32_t height, int32_t centreX, int32_t centreY,
                        int32_t originX, int32_t originY) {
  w->Width = width;
  w->Height = height;
  w->X = CentreX(centreX) - width / 2;
  w->Y = CentreY(centreY) - height / 2;
  // The origin is stored as the corner of a full-size window centred on that point, so X and
  // OriginX can be blended directly. A width of 300 and an origin of 512 give 362.
  w->OriginX = CentreX(originX) - width / 2;
  w->OriginY = CentreY(originY) - height / 2;
}

void OpenPopup(int32_t type) {
  if (type < 0 || type >= POPUP_TYPES) return;
  const PopupPlace& p = gPopupPlace[type];
  gPopupType = type;
  PlaceWindow(&gPopup, p.Width, p.Height, p.CentreX, p.CentreY, p.OriginX, p.OriginY);
  gbPopup = true;
  SetTween(&gPopup.Alpha, 0, 255, 0, MODAL_ALPHA_SPEED, false);
  gbPopupShown = gbPopupDrag = false;
  PlayGameSound(SND_MENU_IN);
  // Counts openings not yet matched by ClosePopup, so the dimming lasts over a chain of popups.
  // After two openings, the first close leaves 1 and the dimming stays; the second one lets it
  // fade.
  gPopupCount++;
  gDimTween.Speed = DIM_SPEED;
}

void ClosePopup() {
  gbPopupShown = gbPopupDrag = false;
  gPopup.Alpha.Speed = -MODAL_ALPHA_SPEED;
  PlayGameSound(SND_MENU_OUT);
  // The <= also keeps a surplus close from taking the count below 0.
  if (gPopupCount <= 1) {
    gPopupCount = 0;
    gDimTween.Speed = -DIM_SPEED;
  } else {
    gPopupCount--;
  }
  // Called last, so that a hook which opens the next popup does not have its new tween, count and
  // dimming overwritten here.
  const PopupHooks* hooks = OpenPopupHooks();
  if (hooks && hooks->Closing) hooks->Closing();
}

void OpenMenuPanel(int32_t type) {
  // Other values fall back to the main menu, as the type indexes tables of two rows.
  gMenuPanelType = type == MENU_PANEL_GAME ? MENU_PANEL_GAME : MENU_PANEL_MAIN;
  int32_t centre = PANEL_CENTRE[gMenuPanelType];
  // The main menu's extra row grows upwards: its other buttons stay where they always were.
  int32_t extra = gMenuPanelType == MENU_PANEL_MAIN ? MENU_PANEL_ROW_STEP : 0;
  // With an extra of 44 the centre rises by 22 while the height grows by 44: the top moves up 44
  // and the bottom edge stays.
  int32_t centreY = CentreY(centre) - extra / 2;
  PlaceWindow(&gMenuPanel, MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT + extra, centre, centreY, centre, centreY);
  gbMenuPanel = true;
  SetTween(&gMenuPanel.Alpha, 0, 255, 0, MODAL_ALPHA_SPEED, false);
  gbMenuPanelShown = gbMenuPanelDrag = false;
  PlayGameSound(SND_MENU_IN);
  gbGamePaused = 1;
  ListSaveSlots();
  // Index 1 is the load button in both label rows, and index 2 of the in-game row is save.
  gbMenuButtonEnabled[MENU_PANEL_MAIN][1] = gAnySave;
  gbMenuButtonEnabled[MENU_PANEL_GAME][1] = gAnySave;
  gbMenuButtonEnabled[MENU_PANEL_MAIN][MENU_BUTTON_CONTINUE] = !gAutosaveInfo.Empty;
  if (gMenuPanelType == MENU_PANEL_GAME) gbMenuButtonEnabled[MENU_PANEL_GAME][2] = GameCanBeSavedNow();
}

void CloseMenuPanel() {
  // The pause set by OpenMenuPanel is not lifted here.
  gMenuPanel.Alpha.Speed = -MODAL_ALPHA_SPEED;
  gbMenuPanelShown = gbMenuPanelDrag = false;
  PlayGameSound(SND_MENU_OUT);
}

static void DefaultKeyAction() {
  // These three actions are used up by closing. ACTION_CLOSE is left set, so code later in the
  // same step can still see that the popup was closed by its button.
  if (gKeyAction == ACTION_CANCEL || gKeyAction == ACTION_CONFIRM || gKeyAction == ACTION_SPACE) {
    gKeyAction = ACTION_NONE;
    ClosePopup();
  } else if (gKeyAction == ACTION_CLOSE) {
    ClosePopup();
  }
}

// The popup follows the cursor but stays on the screen.
static void DragPopup() {
  int32_t x = gMouseX - gPopup.DragX, y = gMouseY - gPopup.DragY;
  int32_t maxX = 1023 - gPopup.Width, maxY = 767 - gPopup.Height;
  gPopup.X = x > maxX ? maxX : x < 0 ? 0 : x;
  gPopup.Y = y > maxY ? maxY : y < 0 ? 0 : y;
  // Takes the grab point anew after the clamp, so the popup moves as soon as the cursor turns
  // back. Grabbed at 50 with the cursor at 30, X would be -20 and becomes 0; the grab point is now
  // 30, and a cursor at 40 gives X = 10.
  gPopup.DragX = gMouseX - gPopup.X;
  gPopup.DragY = gMouseY - gPopup.Y;
}

void PopupAlphaStep() {
  if (!gbPopup || !UpdateTween(&gPopup.Alpha)) return;
  if (gPopup.Alpha.Value >= 255) gbPopupShown = true;
  if (gPopup.Alpha.Value <= 0) gbPopup = false;
}

void RunPopupCommands(bool menuDialogs) {
  const PopupHooks* hooks = OpenPopupHooks();
  // Popups fall into two groups by MenuDialog, and a call serves just the group it names.
  if (gbPopup && hooks && hooks->MenuDialog == menuDialogs && hooks->Command) hooks->Command();
}

void PopupUpkeep() {
  if (!gbPopup) return;
  PopupAlphaStep();
  const PopupHooks* hooks = OpenPopupHooks();
  // The hook comes before DefaultKeyAction, so it can handle gKeyAction itself and clear it to
  // keep the popup open.
  if (hooks && hooks->Upkeep) hooks->Upkeep();
  DefaultKeyAction();
  if (gbPopupDrag) DragPopup();
}

bool MenuPanelUpkeep() {
  if (!gbMenuPanel || !UpdateTween(&gMenuPanel.Alpha)) return false;
  if (gMenuPanel.Alpha.Value >= 255) gbMenuPanelShown = true;
  // True is returned on the step in which the closing panel disappears, which lets the caller act
  // once on its end.
  if (gMenuPanel.Alpha.Value > 0) return false;
  gbMenuPanel = false;
  return true;
}

int MenuButtonRow(int k) {
  // The row is where a button stands, while k stays its identity in labels, enabled flags and
  // hover ids. Load is k = 1 in both menus but stands in row 2 of the main menu, where continue
  // comes first, and in row 1 of the in-game menu.
  if (gMenuPanelType != MENU_PANEL_MAIN) return k < MENU_BUTTON_CONTINUE ? k : -1;
  return k == MENU_BUTTON_CONTINUE ? 0 : k + 1;
}

Button MenuPanelButton(int k, int32_t x, int32_t y) {
  // x and y are the panel's corner in whichever space the caller works: the panel layer for
  // drawing, the screen for hovering. Callers going through the buttons skip negative rows first,
  // as a row of -1 would put the button above the panel.
  return {BUTTON_LARGE,
          x + MENU_BUTTON_LEFT,
          y + MENU_BUTTON_TOP + MENU_BUTTON_STEP * MenuButtonRow(k),
          MENU_BUTTON_W,
          MENU_BUTTON_H,
          MENU_BUTTON_LABELS[gMenuPanelType][k],
          HOVER_MENU_BUTTON + k,
          gbMenuButtonEnabled[gMenuPanelType][k]};
}

int32_t MenuButtonCentreX(int k) {
  Button b = MenuPanelButton(k, gMenuPanel.X, gMenuPanel.Y);
  return b.X + b.Width / 2;
}

int32_t MenuButtonCentreY(int k) {
  return MenuPanelButton(k, gMenuPanel.X, gMenuPanel.Y).Y + MENU_BUTTON_ORIGIN_DY;
}

void SetPopupOriginAtMenuButton(int32_t type, int k) {
  // Uses the panel's present place, so it belongs after OpenMenuPanel and before OpenPopup, which
  // copies the origin.
  gPopupPlace[type].OriginX = MenuButtonCentreX(k);
  gPopupPlace[type].OriginY = MenuButtonCentreY(k);
}

void FixBuildingPopupWidth() {
  // Measured from the loaded font and language text, so it must run again when either changes. A
  // title 150 wide gives 170 and is raised to 200; one of 250 gives 270.
  int32_t width = TextWidth(&gFont[FONT_LARGE], LangText(TXT_choose_building)) + BUILDING_POPUP_PADDING;
  width = width < BUILDING_POPUP_MIN   ? BUILDING_POPUP_MIN
          : width > BUILDING_POPUP_MAX ? BUILDING_POPUP_MAX
                                       : width;
  gPopupPlace[POPUP_CHOOSE_BUILDING].Width = width;
}

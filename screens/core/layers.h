// The two modal layers that the menu-like scenes share: the popup (one modal window at a time,
// of a type with its own size, place and growth origin) and the menu panel (the main menu and
// the in-game menu), with their opening, closing and per-step upkeep.
#pragma once
#include <cstdint>

#include "app/tween.h"
#include "screens/core/controls.h"

// clang-format off
enum PopupType : int32_t {
  POPUP_NONE = -1,
  POPUP_COLONISED = 0, POPUP_RESEARCH_LEVELUP = 1, POPUP_BATTLE = 2, POPUP_EMPIRE_DETAILS = 3,
  POPUP_PLAYERS_TURN = 4, POPUP_PLAYER_DIED = 5, POPUP_RTRAIT_UNLOCKED = 6,
  POPUP_CHOOSE_BUILDING = 7, POPUP_CHOOSE_MODULE = 8, POPUP_CHOOSE_COLOR = 9,
  POPUP_DELETE_PLAYER = 10, POPUP_RACE_CREATION = 11, POPUP_TIP_OF_THE_DAY = 12,
  POPUP_OPTIONS = 13, POPUP_DIVIDE_FLEET = 14, POPUP_LOAD = 15, POPUP_SAVE = 16,
  POPUP_QUIT_GAME = 17, POPUP_QUIT_MENU = 18,
  POPUP_LEAVE_GAME = 19, POPUP_QUESTION = 20, POPUP_HELP = 21,
  POPUP_TYPES,
};
// clang-format on

// Places given as a centre; these stand for the centre of the map view and of the screen.
constexpr int32_t AT_MAP_VIEW_CENTRE = -1;
constexpr int32_t AT_SCREEN_CENTRE = -2;
constexpr int32_t MAP_VIEW_CENTRE_X = 428, MAP_VIEW_CENTRE_Y = 340;
constexpr int32_t SCREEN_CENTRE_X = 511, SCREEN_CENTRE_Y = 383;

// Size, centre and growth origin of a popup type. The opening code writes the entries that
// its caller decides (a clicked cell, a button) just before it opens the popup.
struct PopupPlace {
  int32_t Width, Height;
  int32_t CentreX, CentreY;
  int32_t OriginX, OriginY;
};
extern PopupPlace gPopupPlace[POPUP_TYPES];

// An open popup or menu panel: top-left corner and size in design pixels, the top-left corner
// it grows from, its alpha (0..255) and the cursor's offset while it is dragged.
struct ModalWindow {
  int32_t X, Y, Width, Height;
  int32_t OriginX, OriginY;
  Tween Alpha;
  int32_t DragX, DragY;
};

extern bool gbPopup;        // open; stays set while it fades out
extern int32_t gPopupType;  // POPUP_NONE when no popup was opened
extern bool gbPopupShown;   // finished fading in
extern bool gbPopupDrag;
extern int32_t gPopupCount;
extern ModalWindow gPopup;

constexpr int MENU_PANEL_MAIN = 0;
constexpr int MENU_PANEL_GAME = 1;
constexpr int MENU_PANEL_BUTTONS = 6;
constexpr int32_t MENU_PANEL_WIDTH = 280, MENU_PANEL_HEIGHT = 251;
constexpr int32_t MENU_PANEL_ROW_STEP = 44;  // the main menu is one row taller, for Continue
extern bool gbMenuPanel;                     // open; stays set while it fades out
extern int32_t gMenuPanelType;
extern bool gbMenuPanelShown;
extern bool gbMenuPanelDrag;
extern ModalWindow gMenuPanel;
extern bool gbMenuButtonEnabled[2][MENU_PANEL_BUTTONS];
// Buttons of the panels by place (ids HOVER_MENU_BUTTON + k).
constexpr int MENU_BUTTON_FIRST = 0, MENU_BUTTON_LOAD = 1, MENU_BUTTON_SAVE_OR_OPTIONS = 2,
              MENU_BUTTON_QUIT = 4, MENU_BUTTON_CONTINUE = 5;
// The row of button k in the open panel, from the top; -1 when that panel has no such button.
// The main menu's Continue (k = 5) stands above New game; the in-game menu has five buttons.
int MenuButtonRow(int k);

constexpr float MODAL_ALPHA_SPEED = 10.0f;
constexpr float DIM_SPEED = 5.0f;

void InitPopupPlaces();  // the table's sizes and places
// The building popup is as wide as its title in the large font (within 200..400).
void FixBuildingPopupWidth();
void ResetModalLayers();  // nothing open, nothing counted

void OpenPopup(int32_t type);
void ClosePopup();
void OpenMenuPanel(int32_t type);
void CloseMenuPanel();

// Once per step while the popup is open: its alpha, the popup type's own upkeep, the default
// handling of gKeyAction (cancel, confirm and space close it, close closes it), the drag.
void PopupUpkeep();
void PopupAlphaStep();  // only the alpha: 255 marks it shown, 0 closes it for good
// The open popup's commands, when it is a dialog of the menu panels (or when it is not).
void RunPopupCommands(bool menuDialogs);
// Once per step: the panel's alpha; reaching 255 marks it shown, 0 closes it for good. True
// in the step in which it has faded out completely.
bool MenuPanelUpkeep();

// Button k (0..5) of the open menu panel whose top-left corner is at (x, y): its place,
// label, id and whether it is enabled, for a k whose MenuButtonRow is not -1. The panel's
// picture, its hover test and the popups growing from a button all take the button from here.
Button MenuPanelButton(int k, int32_t x, int32_t y);
// The centre of menu panel button k: where the popups it opens grow from.
int32_t MenuButtonCentreX(int k);
int32_t MenuButtonCentreY(int k);
// The popup grows from the centre of the open panel's button k.
void SetPopupOriginAtMenuButton(int32_t type, int k);

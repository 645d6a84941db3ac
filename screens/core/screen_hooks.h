// What every scene and every popup type looks like from outside: the same few entry points,
// reached through two tables (the scene table and the popup table), so that a screen is added
// by filling its own file and a row, never by touching the scene machine or the input passes.
#pragma once
#include <cstdint>

#include "screens/core/layers.h"

// A scene's row: everything the scene machine, the input passes and the frame drawing ask of
// it. A nullptr entry point does nothing.
struct SceneHooks {
  int32_t Number;
  int32_t WorkingSubScene;  // where its controls answer the cursor; -1 none
  // The menu panel and the popups work here (layers wanted): presses and releases take the
  // layers' rules (drags, OK, a click outside a popup cancelling it).
  bool Modal;
  // The game's layers: a popup's skip button skips, and a click outside the menu panel or a
  // right click closes it.
  bool GameLayers;
  bool Dims;                         // the dimming under the popups is drawn
  void (*Step)();                    // one logic step: the scene's sub-scenes
  void (*Draw)();                    // the scene's own picture
  void (*DrawPanel)();               // what it adds to the panel layer after the popup's content
  void (*Hover)();                   // its controls while neither a popup nor the panel is open
  void (*Key)(int key);              // its keys (after the text editor had its turn)
  void (*LeftPress)();               // a left press, after the layers' own (modal scenes)
  void (*Release)(bool leftButton);  // a left or right release, before the layers' rules
};
const SceneHooks* FindScene(int32_t number);  // nullptr for a number that is no scene

struct PopupHooks {
  int32_t Type;       // the row's popup type: row t is type t, checked when compiled
  void (*Draw)();     // its content into the panel layer at (0, 0)
  void (*Hover)();    // its controls (relative to gPopup.X, gPopup.Y), after 1600 / 1601
  void (*Command)();  // gCommand and gRightCommand while it is open
  void (*Confirm)();  // Enter or Space acts as one of its buttons; nullptr: gKeyAction 2
  void (*Upkeep)();   // every step while open, before the default gKeyAction handling
  void (*Closing)();  // ClosePopup was called for it
  bool MenuDialog;    // opened from a menu panel: its commands run with the panel's
  // Whether its OK or skip button (HOVER_POPUP_OK, HOVER_POPUP_SKIP) may be used now: the click
  // answers with the error sound when not. nullptr: OK is always usable and there is no skip.
  bool (*ButtonEnabled)(int32_t id);
  void (*Frame)(float w, float h);  // its frame in the overlay layer; nullptr: one window frame
  void (*DrawOver)();               // over its composed picture on the screen
};
extern const PopupHooks POPUP_HOOKS[POPUP_TYPES];
const PopupHooks* OpenPopupHooks();  // the row of gPopupType; nullptr for POPUP_NONE

// A popup type's place as it opens (copied into gPopupPlace at start; BY_CALLER entries are
// written by the opening code).
struct PopupPlaceRow {
  int32_t Type;
  PopupPlace Place;
};
constexpr int32_t BY_CALLER = 0;
extern const PopupPlaceRow POPUP_PLACES[POPUP_TYPES];

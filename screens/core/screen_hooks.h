// What every scene and every popup type looks like from outside: the same few entry points,
// reached through two tables (the scene table and the popup table), so that a screen is added
// by filling its own file and a row, never by touching the scene machine or the input passes.
#pragma once
#include <cstdint>

#include "screens/core/layers.h"

struct SceneHooks {
  int32_t Number;
  int32_t WorkingSubScene;  // where its controls answer the cursor; -1 none
  bool Modal;               // the menu panel and the popups work here (layers wanted)
  void (*Step)();           // one logic step: the scene's sub-scenes
  void (*Draw)();           // the scene's own picture; nullptr: nothing
  void (*Hover)();          // its controls while neither a popup nor the panel is open
  void (*Key)(int key);     // its keys (after the text editor had its turn)
};
const SceneHooks* FindScene(int32_t number);  // nullptr for a number that is no scene

struct PopupHooks {
  void (*Draw)();     // its content into the panel layer at (0, 0)
  void (*Hover)();    // its controls (relative to gPopup.X, gPopup.Y), after 1600 / 1601
  void (*Command)();  // gCommand and gRightCommand while it is open
  void (*Confirm)();  // Enter or Space acts as one of its buttons; nullptr: gKeyAction 2
  void (*Upkeep)();   // every step while open, before the default gKeyAction handling
  void (*Closing)();  // ClosePopup was called for it
  bool MenuDialog;    // opened from a menu panel: its commands run with the panel's
};
extern const PopupHooks POPUP_HOOKS[POPUP_TYPES];

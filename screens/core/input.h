// Mouse, keys and characters turned into the screens' per-step inputs: the hover pass that
// finds the control under the cursor (MouseOver), the click pass that turns button releases
// into commands and starts and ends drags, and the key and character handling.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "screens/core/controls.h"

struct MouseButtonState {
  bool Down;
  int32_t PressX, PressY;
  float PressTime;
  int32_t ReleaseX, ReleaseY;
  float ReleaseTime;
  bool Released;  // from a release to the end of the click pass it runs
};
extern MouseButtonState gMouseButton[3];  // MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE
extern int32_t gPreviousHover;
extern int gWheelNotches;  // the mouse wheel's notches since the last step, away from the player
extern bool gbCaretBlink;  // toggled every 300 ms; the caret shows while it is set

// The input messages of the main window: buttons, keys and characters.
void InputMessage(const WindowMessage* msg);
void PressButton(int button);    // as a button-down message, at the cursor
void ReleaseButton(int button);  // as a button-up message
void PressKey(int key);          // as a key-down message
void TypeChar(int code);         // as a character message (Windows-1250)
void PressAltKey(int key);       // a key with Alt held: Alt+Enter switches full screen and window

void HoverPass();        // once per frame after the cursor was mapped
void ClearStepInputs();  // the end of every logic step: commands and dialog action gone
void ResetInput();       // buttons up, nothing held or dragged, no hover

// Hover tests of the screens. A hit sets MouseOver; a hit with sound plays the hover sound
// when MouseOver differs from the previous frame's.
void HoverHit(int32_t id, bool sound);
// Rectangles include all four edges; `inPopup` places them relative to the open popup.
bool HoverRect(int32_t left, int32_t top, int32_t right, int32_t bottom, bool inPopup, int32_t id,
               bool sound);
bool HoverButton(const Button* b, bool inPopup);  // hit whether enabled or not, with sound
// The knob sounds only while the slider is enabled, an arrow only while its step is allowed.
bool HoverSlider(const Slider* s);

/*
 * Turns window messages and the cursor's place into the values the screens act on: MouseOver,
 * gCommand, gRightCommand, gKeyAction and the drag flags. HoverPass names the control under the
 * cursor, and a button press or release runs ClickPass at once, which takes its command from
 * MouseOver. Commands then stay set until ClearStepInputs, so a logic step has to read them before
 * that call. Scenes and popups join in through their hooks; keys go either to the text editor or
 * to the scene.
 */
#include "screens/core/input.h"

#include "app/clock.h"
#include "audio/sound.h"
#include "gfx/cursor.h"
#include "gfx/screenshot.h"
#include "screens/core/editor.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"
#include "screens/menus/menus.h"
#include "screens/tooltips/tooltips.h"

MouseButtonState gMouseButton[3];
int32_t gPreviousHover = 0;
bool gbCaretBlink = false;
int gWheelNotches = 0;
static bool gbHoverSound = false;
static int gPressedButton = -1;  // the button whose press runs the click pass, -1 for a release

// ---- Hover pass -----------------------------------------------------------------------------

void HoverHit(int32_t id, bool sound) {
  // The last hit wins, for the id and the sound alike. Hover code therefore reports the general
  // area first and the controls inside it afterwards.
  MouseOver = id;
  gbHoverSound = sound;
}

bool HoverRect(int32_t left, int32_t top, int32_t right, int32_t bottom, bool inPopup, int32_t id,
               bool sound) {
  float dx = float(ControlOffsetX(inPopup)), dy = float(ControlOffsetY(inPopup));
  if (!PointInRect(float(gMouseX), float(gMouseY), float(left) + dx, float(top) + dy, float(right) + dx,
                   float(bottom) + dy))
    return false;
  HoverHit(id, sound);
  return true;
}

bool HoverButton(const Button* b, bool inPopup) {
  if (!ButtonHit(b, inPopup, gMouseX, gMouseY)) return false;
  HoverHit(b->Id, true);
  return true;
}

bool HoverSlider(const Slider* s) {
  int32_t id = SliderHit(s, gMouseX, gMouseY);
  if (id == 0) return false;
  // The slider's own id is its knob, Id + 1 is the arrow that steps by -1, and the remaining hit
  // is the arrow that steps by +1.
  bool sound = id == s->Id ? s->Enabled : SliderCanStep(s, id == s->Id + 1 ? -1 : 1);
  HoverHit(id, sound);
  return true;
}

static bool CursorIn(const ModalWindow& w) {
  // The far edges count as inside, hence the - 1: a window at 100 with a width of 300 covers 100
  // to 399.
  return PointInRect(float(gMouseX), float(gMouseY), float(w.X), float(w.Y), float(w.X + w.Width - 1),
                     float(w.Y + w.Height - 1));
}

static void HoverPopup() {
  if (!CursorIn(gPopup)) {
    HoverHit(HOVER_OUTSIDE_POPUP, false);
    return;
  }
  // Set as the fallback: if the hook hits no control, the popup's bare surface is what a press
  // finds, and that starts a drag.
  HoverHit(HOVER_INSIDE_POPUP, false);
  const PopupHooks* hooks = OpenPopupHooks();
  if (hooks && hooks->Hover) hooks->Hover();
}

static void HoverMenuPanel() {
  if (!CursorIn(gMenuPanel)) {
    HoverHit(HOVER_OUTSIDE_PANEL, false);
    return;
  }
  HoverHit(HOVER_INSIDE_PANEL, false);
  for (int k = 0; k < MENU_PANEL_BUTTONS; k++) {
    if (MenuButtonRow(k) < 0) continue;
    Button b = MenuPanelButton(k, gMenuPanel.X, gMenuPanel.Y);
    // Disabled buttons are hit as well, and the result is ignored because the rows do not overlap.
    HoverRect(b.X, b.Y, b.X + b.Width - 1, b.Y + b.Height - 1, false, b.Id, true);
  }
}

// The screen's controls, the open popup's or the open panel's.
static void HoverScreen(const SceneHooks* scene) {
  // A held knob keeps the hover wherever the cursor goes, so no other control lights up or sounds
  // during the drag.
  if (Slider* held = HeldSlider()) {
    HoverHit(held->Id, false);
    return;
  }
  // The cursor can leave a dragged popup when the popup stops at the screen's edge; it still
  // counts as inside until the release.
  if (scene->Modal && gbPopupDrag) {
    HoverHit(HOVER_INSIDE_POPUP, false);
    return;
  }
  // Tested before the menu panel, so a popup opened over the panel blocks the panel's buttons.
  if (scene->Modal && gbPopup) {
    HoverPopup();
    return;
  }
  if (scene->Modal && gbMenuPanel) {
    HoverMenuPanel();
    return;
  }
  if (scene->Hover) scene->Hover();
}

void HoverPass() {
  // During a map drag MouseOver keeps the id it had when the drag began, and no hover sound is
  // played.
  if (!gbMapDrag) {
    gbHoverSound = false;
    MouseOver = HOVER_OUTSIDE;
    if (PointInRect(float(gMouseX), float(gMouseY), 0, 0, 1023, 767)) {
      MouseOver = HOVER_INSIDE;
      const SceneHooks* scene = FindScene(Scene);
      if (scene && InWorkingSubScene()) HoverScreen(scene);
    }
    if (MouseOver != gPreviousHover && gbHoverSound) PlayGameSound(SND_MOUSEOVER);
  }
  SetCursorVisible(gbCursorRequested);
  TooltipPass();
  // Stored last, since the sound test above compares the new id with that of the previous pass.
  gPreviousHover = MouseOver;
}

// ---- Click pass ----------------------------------------------------------------------------

static void LeftPress(const SceneHooks* scene) {
  Slider* slider = SliderWithKnob(MouseOver);
  if (slider && slider->Enabled) slider->Dragging = true;
  if (MouseOver == HOVER_INSIDE_POPUP) {
    // Remembers where in the window it was grabbed; DragPopup subtracts this from the cursor to
    // find the new corner.
    gPopup.DragX = gMouseX - gPopup.X;
    gPopup.DragY = gMouseY - gPopup.Y;
    gbPopupDrag = true;
  }
  if (scene->LeftPress) scene->LeftPress();
}

static void PlayPopupButtonSound(const PopupHooks* hooks, int32_t id) {
  // A popup without a ButtonEnabled hook counts its buttons as usable.
  bool usable = !hooks || !hooks->ButtonEnabled || hooks->ButtonEnabled(id);
  PlayGameSound(usable ? SND_CLICK_BUTTON : SND_ERROR);
}

// The popup's own rules for a release, then the end of every drag.
static void LeftRelease(const SceneHooks* scene) {
  if (gbPopup) {
    const PopupHooks* hooks = OpenPopupHooks();
    if (gCommand == HOVER_OUTSIDE_POPUP) gKeyAction = ACTION_CANCEL;
    if (gCommand == HOVER_POPUP_OK) {
      gKeyAction = ACTION_CLOSE;
      // ButtonEnabled picks just the sound. The action is set either way, so a popup that refuses
      // its button has to clear gKeyAction in a hook before DefaultKeyAction sees it.
      PlayPopupButtonSound(hooks, gCommand);
    }
    if (scene->GameLayers && gCommand == HOVER_POPUP_SKIP) {
      gKeyAction = ACTION_SKIP;
      if (hooks && hooks->ButtonEnabled) PlayPopupButtonSound(hooks, gCommand);
    }
  }
  if (scene->GameLayers && gCommand == HOVER_OUTSIDE_PANEL && gbMenuPanel) gKeyAction = ACTION_CANCEL;
  // Ending a drag also drops the command, or letting go of a popup or the map would count as a
  // click on what lies under the cursor.
  if (gbMapDrag || gbPopupDrag) {
    gCommand = 0;
    gbMapDrag = gbPopupDrag = false;
  }
  if (Slider* held = HeldSlider()) {
    held->Dragging = false;
    gCommand = 0;
    PlayGameSound(SND_CLICK_BUTTON);
  }
}

static void RightRelease(const SceneHooks* scene) {
  if (gbPopup || (scene->GameLayers && gbMenuPanel)) gKeyAction = ACTION_CANCEL;
}

static void ClickPass() {
  MouseButtonState& left = gMouseButton[MOUSE_LEFT];
  MouseButtonState& right = gMouseButton[MOUSE_RIGHT];
  if (left.Released) {
    // The command is stored before the edit ends, and the edit ends before the scene's hooks run,
    // so they find the final text. A left click keeps it and a right click restores the old one.
    gCommand = MouseOver;
    if (gbEditing) EndEdit(true);
  }
  if (right.Released) {
    gRightCommand = MouseOver;
    if (gbEditing) EndEdit(false);
  }
  const SceneHooks* scene = FindScene(Scene);
  // Runs ahead of LeftRelease, so the hook still sees the command and the drag flags which that
  // function may clear.
  if (scene && scene->Release) {
    if (left.Released) scene->Release(true);
    if (right.Released) scene->Release(false);
  }
  if (scene && scene->Modal) {
    if (gPressedButton == MOUSE_LEFT) LeftPress(scene);
    if (left.Released) LeftRelease(scene);
    if (right.Released) RightRelease(scene);
  }
  for (MouseButtonState& b : gMouseButton) b.Released = false;
}

// ---- Messages ------------------------------------------------------------------------------

void PressButton(int button) {
  // A second press without a release between them is ignored, so the place and time of the first
  // one stay.
  if (button < 0 || button > MOUSE_MIDDLE || gMouseButton[button].Down) return;
  MouseButtonState& b = gMouseButton[button];
  b.Down = true;
  b.PressX = gMouseX;
  b.PressY = gMouseY;
  b.PressTime = float(GetTime());
  b.Released = false;
  // Set just for this one pass: a later release must not run LeftPress again.
  gPressedButton = button;
  ClickPass();
  gPressedButton = -1;
}

void ReleaseButton(int button) {
  // A release without a known press does nothing, as when ResetInput cleared the button while the
  // player still held it.
  if (button < 0 || button > MOUSE_MIDDLE || !gMouseButton[button].Down) return;
  MouseButtonState& b = gMouseButton[button];
  b.Down = false;
  b.ReleaseX = gMouseX;
  b.ReleaseY = gMouseY;
  b.ReleaseTime = float(GetTime());
  b.Released = true;
  ClickPass();
}

// The screenshot key works everywhere and does nothing else; the text editor takes every other
// key while it runs; otherwise the scene's keys.
void PressKey(int key) {
  if (key == KEY_F12) {
    TakeScreenshot();
    return;
  }
  if (gbEditing) {
    EditorKey(key);
    return;
  }
  const SceneHooks* scene = FindScene(Scene);
  if (scene && scene->Key) scene->Key(key);
}

// Needs no test here, because EditorChar returns at once unless a field is being edited.
void TypeChar(int code) { EditorChar(code); }

// Alt+Enter is the same in every scene, popup or editor: only the switch, never an Enter.
void PressAltKey(int key) {
  if (key == KEY_RETURN) SwitchScreenMode();
}

// A press or release is judged by what lies under the cursor now: messages that came together
// with a move (a quick click) are taken before the next frame's hover pass.
void InputMessage(const WindowMessage* msg) {
  switch (msg->Kind) {
    case MSG_BUTTONDOWN:
      UpdateMouse();
      PressButton(msg->Param1);
      break;
    case MSG_BUTTONUP:
      UpdateMouse();
      ReleaseButton(msg->Param1);
      break;
    case MSG_KEYDOWN: PressKey(msg->Param1); break;
    case MSG_CHAR: TypeChar(msg->Param1); break;
    // Added up, since several wheel messages may arrive before ClearStepInputs.
    case MSG_WHEEL: gWheelNotches += msg->Param1; break;
    case MSG_SYSKEYDOWN:
      if (!msg->Param2) PressAltKey(msg->Param1);  // held down, it switches once
      break;
  }
}

void ClearStepInputs() {
  gWheelNotches = 0;
  gCommand = 0;
  gRightCommand = 0;
  gKeyAction = ACTION_NONE;
}

void ResetInput() {
  for (MouseButtonState& b : gMouseButton) b = MouseButtonState{};
  for (Slider& s : gSlider) s.Dragging = false;
  gbMapDrag = gbPopupDrag = false;
  // Stops the editor without EndEdit: the text stays as typed and the backup is not put back.
  gbEditing = false;
  gPreviousHover = 0;
  MouseOver = 0;
  ClearStepInputs();
}

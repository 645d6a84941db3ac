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
#include "screens/game/game_screen.h"
#include "screens/menus/menus.h"
#include "screens/tooltips/tooltips.h"
#include "world/world.h"

// clang-format off
// The menu panel's buttons inside the panel: 240 x 33 from (20, 20), 44 apart.
constexpr int32_t PANEL_BUTTON_LEFT = 20, PANEL_BUTTON_RIGHT = 259;
constexpr int32_t PANEL_BUTTON_TOP = 20, PANEL_BUTTON_BOTTOM = 52, PANEL_BUTTON_STEP = 44;
// clang-format on

MouseButtonState gMouseButton[3];
int32_t gPreviousHover = 0;
bool gbCaretBlink = false;
int gWheelNotches = 0;
static bool gbHoverSound = false;
static int gPressedButton = -1;  // the button whose press runs the click pass, -1 for a release

// ---- Hover pass -----------------------------------------------------------------------------

void HoverHit(int32_t id, bool sound) {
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
  bool sound = id == s->Id ? s->Enabled : SliderCanStep(s, id == s->Id + 1 ? -1 : 1);
  HoverHit(id, sound);
  return true;
}

static bool CursorIn(const ModalWindow& w) {
  return PointInRect(float(gMouseX), float(gMouseY), float(w.X), float(w.Y), float(w.X + w.Width - 1),
                     float(w.Y + w.Height - 1));
}

static void HoverPopup() {
  if (!CursorIn(gPopup)) {
    HoverHit(HOVER_OUTSIDE_POPUP, false);
    return;
  }
  HoverHit(HOVER_INSIDE_POPUP, false);
  if (gPopupType >= 0 && gPopupType < POPUP_TYPES && POPUP_HOOKS[gPopupType].Hover)
    POPUP_HOOKS[gPopupType].Hover();
}

static void HoverMenuPanel() {
  if (!CursorIn(gMenuPanel)) {
    HoverHit(HOVER_OUTSIDE_PANEL, false);
    return;
  }
  HoverHit(HOVER_INSIDE_PANEL, false);
  for (int k = 0; k < MENU_PANEL_BUTTONS; k++) {
    if (MenuButtonRow(k) < 0) continue;
    int32_t top = gMenuPanel.Y + PANEL_BUTTON_STEP * MenuButtonRow(k);
    HoverRect(gMenuPanel.X + PANEL_BUTTON_LEFT, top + PANEL_BUTTON_TOP, gMenuPanel.X + PANEL_BUTTON_RIGHT,
              top + PANEL_BUTTON_BOTTOM, false, HOVER_MENU_BUTTON + k, true);
  }
}

// The screen's controls, the open popup's or the open panel's.
static void HoverScreen(const SceneHooks* scene) {
  if (Slider* held = HeldSlider()) {
    HoverHit(held->Id, false);
    return;
  }
  if (scene->Modal && gbPopupDrag) {
    HoverHit(HOVER_INSIDE_POPUP, false);
    return;
  }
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
  gPreviousHover = MouseOver;
}

// ---- Click pass ----------------------------------------------------------------------------

static bool MenuLikeScene() {
  return Scene == SCENE_MAIN_MENU || Scene == SCENE_SETUP || Scene == SCENE_GAME;
}

// A press on a cell that holds nothing or is not seen is a press on the map background.
static void PressOnMap() {
  int32_t cell = MouseOver - HOVER_CELL;
  if (MouseOver >= HOVER_CELL && cell < MAP_CELLS) {
    const MapCell& c = gMap[cell];
    bool empty = c.FleetNr == -1 && c.PlanetNr == -1 && c.StationNr == -1 && c.AnomalyNr == -1;
    if (!c.Visible || empty) MouseOver = HOVER_MAP_BACKGROUND;
  }
  if (MouseOver != HOVER_MAP_BACKGROUND || !gMapScrolls) return;
  gMapDragX = gCameraX + gMouseX;
  gMapDragY = gCameraY + gMouseY;
  gbMapDrag = true;
}

static void LeftPress() {
  Slider* slider = SliderWithKnob(MouseOver);
  if (slider && slider->Enabled) slider->Dragging = true;
  if (MouseOver == HOVER_INSIDE_POPUP) {
    gPopup.DragX = gMouseX - gPopup.X;
    gPopup.DragY = gMouseY - gPopup.Y;
    gbPopupDrag = true;
  }
  if (Scene == SCENE_GAME) PressOnMap();
}

static void PlayPopupButtonSound(int32_t id) {
  bool usable = gPopupType != POPUP_BATTLE || BattleButtonEnabled(id);
  PlayGameSound(usable ? SND_CLICK_BUTTON : SND_ERROR);
}

// The popup's own rules for a release, then the end of every drag.
static void LeftRelease() {
  if (Scene == SCENE_MAIN_MENU && gbCredits) gbCreditsSkip = true;
  if (gbPopup) {
    if (gCommand == HOVER_OUTSIDE_POPUP) gKeyAction = ACTION_CANCEL;
    if (gCommand == HOVER_POPUP_OK) {
      gKeyAction = ACTION_CLOSE;
      PlayPopupButtonSound(gCommand);
    }
    if (Scene == SCENE_GAME && gCommand == HOVER_POPUP_SKIP) {
      gKeyAction = ACTION_SKIP;
      if (gPopupType == POPUP_BATTLE) PlayPopupButtonSound(gCommand);
    }
  }
  if (Scene == SCENE_GAME && gCommand == HOVER_OUTSIDE_PANEL && gbMenuPanel) gKeyAction = ACTION_CANCEL;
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

static void RightRelease() {
  if (Scene == SCENE_MAIN_MENU && gbCredits) gbCreditsSkip = true;
  if (gbPopup || (Scene == SCENE_GAME && gbMenuPanel)) gKeyAction = ACTION_CANCEL;
}

static void ClickPass() {
  MouseButtonState& left = gMouseButton[MOUSE_LEFT];
  MouseButtonState& right = gMouseButton[MOUSE_RIGHT];
  if (left.Released) {
    gCommand = MouseOver;
    if (gbEditing) EndEdit(true);
  }
  if (right.Released) {
    gRightCommand = MouseOver;
    if (gbEditing) EndEdit(false);
  }
  if (Scene == SCENE_SPLASH && left.Released) SkipSplashPicture();
  if (MenuLikeScene()) {
    if (gPressedButton == MOUSE_LEFT) LeftPress();
    if (left.Released) LeftRelease();
    if (right.Released) RightRelease();
  }
  for (MouseButtonState& b : gMouseButton) b.Released = false;
}

// ---- Messages ------------------------------------------------------------------------------

void PressButton(int button) {
  if (button < 0 || button > MOUSE_MIDDLE || gMouseButton[button].Down) return;
  MouseButtonState& b = gMouseButton[button];
  b.Down = true;
  b.PressX = gMouseX;
  b.PressY = gMouseY;
  b.PressTime = float(GetTime());
  b.Released = false;
  gPressedButton = button;
  ClickPass();
  gPressedButton = -1;
}

void ReleaseButton(int button) {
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
  gbEditing = false;
  gPreviousHover = 0;
  MouseOver = 0;
  ClearStepInputs();
}

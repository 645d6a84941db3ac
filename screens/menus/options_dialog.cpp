// The options dialog: the music and sound volumes (heard at once), full screen or window, the
// widescreen correction (full screen only) and OK.
#include <cstdio>

#include "app/settings.h"
#include "audio/sound.h"
#include "data/language.h"
#include "gfx/display.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/texture.h"
#include "screens/core/controls.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float TITLE_Y = 8;
constexpr float VOLUME_BOX_X = 12, VOLUME_BOX_Y = 36, VOLUME_BOX_W = 326, VOLUME_BOX_H = 138, VOLUME_TITLE_Y = 42;
constexpr uint32_t VOLUME_BOX_TINT = 0x80FFFFFF;
// Labels start at 60 and run right, while values end at 307, so the percent signs stay in one
// column whether a value has one digit or three.
constexpr float VOLUME_LABEL_X = 60, VOLUME_VALUE_X = 307;
constexpr int32_t VOLUME_STEP = 10;
// The two volumes: slider, label text and where label and value lie.
struct VolumeRow { int Slider; int32_t Label; float LabelY, ValueY; };
static const VolumeRow VOLUME_ROWS[2] = {
    {SLIDER_MUSIC, TXT_musicvolume, 75, 70},
    {SLIDER_SOUND, TXT_soundvolume, 136, 131},
};
// The check boxes: control rectangle (x, y, w, h) and id.
struct CheckPlace { int32_t X, Y, W, H, Id; int32_t Label; };
static const CheckPlace FULL_SCREEN_BOX = {72, 198, 224, 40, HOVER_OPTIONS_FULL_SCREEN, TXT_fullscreen};
static const CheckPlace WIDESCREEN_BOX = {72, 246, 224, 40, HOVER_OPTIONS_WIDESCREEN, TXT_widescreen};
static const Button OK_BUTTON = {BUTTON_SMALL, 113, 298, 140, 18, TXT_ok, HOVER_OPTIONS_OK, true};
// clang-format on

static void Click() { PlayGameSound(SND_CLICK_BUTTON); }
static void Error() { PlayGameSound(SND_ERROR); }

// The correction is only in force, and only offered, in full screen.
static bool WideScreenUsable() { return gSettings.FullScreen; }

// The sliders must take the stored volumes before the popup opens. The upkeep copies slider values
// back into the settings, so a stale slider would overwrite the player's volumes.
void OpenOptionsDialog(int panelButton) {
  Click();
  SetSliderValue(&gSlider[SLIDER_MUSIC], gSettings.MusicVolume);
  SetSliderValue(&gSlider[SLIDER_SOUND], gSettings.SoundVolume);
  SetPopupOriginAtMenuButton(POPUP_OPTIONS, panelButton);
  // Both coordinates get the same marker instead of a pixel position. The game's panel centres the
  // dialog on the map view, any other panel type on the screen.
  gPopupPlace[POPUP_OPTIONS].CentreX = gPopupPlace[POPUP_OPTIONS].CentreY =
      gMenuPanelType == MENU_PANEL_GAME ? AT_MAP_VIEW_CENTRE : AT_SCREEN_CENTRE;
  OpenPopup(POPUP_OPTIONS);
}

// ---- Drawing ------------------------------------------------------------------------------------

static void DrawVolumeRow(const VolumeRow& row) {
  const Slider* s = &gSlider[row.Slider];
  // Two characters more than a language text leave room for the colon and the closing zero;
  // snprintf cuts anything longer instead of writing past the end.
  char text[LANG_TEXT_SIZE + 2];
  snprintf(text, sizeof text, "%s:", LangText(TextId(row.Label)));
  DrawText(&gFont[FONT_SMALL], text, VOLUME_LABEL_X, row.LabelY, ALIGN_LEFT, TINT_WHITE);
  // The number comes from the slider, not from the settings, so it follows a drag or an arrow
  // click directly. A value of 70 is printed as "70%".
  snprintf(text, sizeof text, "%d%%", s->Value);
  DrawText(&gFont[FONT_LARGE], text, VOLUME_VALUE_X, row.ValueY, ALIGN_RIGHT, TINT_WHITE);
  DrawSlider(s);
}

static void DrawCheck(const CheckPlace& c, bool on, bool usable) {
  DrawCheckBox(c.X, c.Y, c.W, c.H, c.Id, on, LangText(TextId(c.Label)), usable);
}

void DrawOptionsDialog() {
  DrawOpenPopupFrame();
  // The halving is done in whole numbers before the conversion, so an odd width such as 351 gives
  // 175 and the centred titles start from a whole pixel.
  float middle = float(gPopup.Width / 2);
  DrawText(&gFont[FONT_LARGE], LangText(TXT_mmbutton_options), middle, TITLE_Y, ALIGN_CENTRE, TINT_WHITE);
  DrawTooltipFrame(VOLUME_BOX_X, VOLUME_BOX_Y, VOLUME_BOX_W, VOLUME_BOX_H, VOLUME_BOX_TINT);
  char title[LANG_TEXT_SIZE + 2];
  snprintf(title, sizeof title, "%s:", LangText(TXT_volume));
  DrawText(&gFont[FONT_LARGE], title, middle, VOLUME_TITLE_Y, ALIGN_CENTRE, TINT_WHITE);
  for (const VolumeRow& row : VOLUME_ROWS) DrawVolumeRow(row);
  DrawCheck(FULL_SCREEN_BOX, gSettings.FullScreen, true);
  // In a window the box still shows the stored choice but is drawn as not usable; the setting
  // itself is kept for the next time full screen is on.
  DrawCheck(WIDESCREEN_BOX, gSettings.WideScreenCorrection, WideScreenUsable());
  DrawButton(&OK_BUTTON);
}

// ---- Input --------------------------------------------------------------------------------------

static void HoverCheck(const CheckPlace& c) {
  // The place holds a width and height, while the hover test gets corner coordinates, hence the
  // minus one: x 72 with width 224 covers 72 to 295, and y 198 with height 40 covers 198 to 237.
  HoverRect(c.X, c.Y, c.X + c.W - 1, c.Y + c.H - 1, true, c.Id, true);
}

// The widescreen box is tested even while it is not usable, so that a click on it still arrives as
// a command and ToggleWideScreen can answer with the error sound.
void HoverOptionsDialog() {
  for (const VolumeRow& row : VOLUME_ROWS) HoverSlider(&gSlider[row.Slider]);
  HoverCheck(FULL_SCREEN_BOX);
  HoverCheck(WIDESCREEN_BOX);
  HoverButton(&OK_BUTTON, true);
}

// The drags move first, so the values copied below are this step's. The settings are overwritten
// on each call whether or not a slider moved; code that changes a volume while the dialog is open
// must therefore change the slider, not only the setting.
void OptionsDialogUpkeep() {
  SliderDragStep(&gSlider[SLIDER_MUSIC]);
  SliderDragStep(&gSlider[SLIDER_SOUND]);
  gSettings.MusicVolume = gSlider[SLIDER_MUSIC].Value;
  ApplyMusicVolumes();
  gSettings.SoundVolume = gSlider[SLIDER_SOUND].Value;
  ApplySoundVolumes();
}

// One step of ten down or up with a slider's arrow; the upkeep passes the value on.
static void StepVolume(Slider* s, int direction) {
  // A refused step leaves the value alone and gives the error sound instead of the click. An
  // accepted one turns 70 into 60 for direction -1 and into 80 for direction 1.
  if (!SliderCanStep(s, direction)) {
    Error();
    return;
  }
  SetSliderValue(s, s->Value + direction * VOLUME_STEP);
  Click();
}

void SwitchScreenMode() {
  // The flag tested belongs to the mode being switched to: from full screen the window must be
  // possible, from a window a full screen mode must have been found.
  bool possible = gSettings.FullScreen ? gbWindowedPossible : gbFullScreenModeFound;
  if (!possible) {
    Error();
    return;
  }
  Click();
  if (gSettings.FullScreen)
    SwitchToWindowed();
  else
    SwitchToFullScreen();
}

// The player's own choice: from now on the settings file keeps it instead of detecting it.
static void ToggleWideScreen() {
  if (!WideScreenUsable()) {
    Error();
    return;
  }
  gSettings.WideScreenCorrection = !gSettings.WideScreenCorrection;
  gbWscExplicit = true;
  Click();
}

// A slider owns the two ids after its own: Id + 1 is the arrow down, Id + 2 the arrow up. No other
// control may use those numbers, or its click would also change a volume.
void OptionsDialogCommand() {
  for (const VolumeRow& row : VOLUME_ROWS) {
    Slider* s = &gSlider[row.Slider];
    if (gCommand == s->Id + 1) StepVolume(s, -1);
    if (gCommand == s->Id + 2) StepVolume(s, 1);
  }
  switch (gCommand) {
    case HOVER_OPTIONS_FULL_SCREEN: SwitchScreenMode(); break;
    case HOVER_OPTIONS_WIDESCREEN: ToggleWideScreen(); break;
    // OK has nothing left to apply, since volumes and check boxes took effect when they were
    // changed. For the same reason closing the dialog does not bring the old values back.
    case HOVER_OPTIONS_OK:
      Click();
      ClosePopup();
      break;
  }
}

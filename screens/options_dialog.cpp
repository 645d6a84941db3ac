// The options dialog: music and sound volume, full screen and widescreen, OK.
// Its content, check boxes and slider steps are still to come; the volumes already follow the
// sliders and OK closes it.
#include "app/settings.h"
#include "audio/sound.h"
#include "data/language.h"
#include "screens/controls.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/menus.h"
#include "screens/scenes.h"
#include "screens/widgets.h"

constexpr int32_t OPTIONS_OK = 660;
static const Button OK_BUTTON = {BUTTON_SMALL, 113, 298, 140, 18, TXT_ok, OPTIONS_OK, true};

void OpenOptionsDialog(int panelButton) {
  PlayGameSound(SND_CLICK_BUTTON);
  SetSliderValue(&gSlider[SLIDER_MUSIC], gSettings.MusicVolume);
  SetSliderValue(&gSlider[SLIDER_SOUND], gSettings.SoundVolume);
  SetPopupOriginAtMenuButton(POPUP_OPTIONS, panelButton);
  gPopupPlace[POPUP_OPTIONS].CentreX = gPopupPlace[POPUP_OPTIONS].CentreY =
      gMenuPanelType == MENU_PANEL_GAME ? AT_MAP_VIEW_CENTRE : AT_SCREEN_CENTRE;
  OpenPopup(POPUP_OPTIONS);
}

void DrawOptionsDialog() {
  DrawOpenPopupFrame();
  DrawSlider(&gSlider[SLIDER_MUSIC]);
  DrawSlider(&gSlider[SLIDER_SOUND]);
  DrawButton(&OK_BUTTON);
}

void HoverOptionsDialog() {
  HoverSlider(&gSlider[SLIDER_MUSIC]);
  HoverSlider(&gSlider[SLIDER_SOUND]);
  HoverButton(&OK_BUTTON, true);
}

void OptionsDialogUpkeep() {
  SliderDragStep(&gSlider[SLIDER_MUSIC]);
  SliderDragStep(&gSlider[SLIDER_SOUND]);
  gSettings.MusicVolume = gSlider[SLIDER_MUSIC].Value;
  ApplyMusicVolumes();
  gSettings.SoundVolume = gSlider[SLIDER_SOUND].Value;
  ApplySoundVolumes();
}

void OptionsDialogCommand() {
  if (gCommand != OPTIONS_OK) return;
  PlayGameSound(SND_CLICK_BUTTON);
  ClosePopup();
}

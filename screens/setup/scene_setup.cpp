// The new-game setup scene: its pictures, the default set-up, and on leaving either the main
// menu or a freshly generated game.
#include "data/names.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "newgame/newgame.h"
#include "platform/platform.h"
#include "screens/core/controls.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/setup/setup_screen.h"
#include "world/world.h"

// Everything but the menu panel frame picture goes when the scene is left.
static void WantSetupImages(bool wanted) {
  // One list serves entering and leaving, so a picture added here is both requested and given up
  // again.
  const int slots[] = {TEX_PANEL_LAYER,
                       TEX_OVERLAY_LAYER,
                       TEX_RACE_CREATION_BACKGROUND,
                       TEX_RACECREATIONBOX,
                       TEX_SLIDE,
                       TEX_BORDER,
                       TEX_POPUP,
                       TEX_CHECK,
                       TEX_UNCHECK,
                       TEX_UI,
                       TEX_SIGN};
  for (int slot : slots) WantSlot(slot, wanted);
}

static void EnterSetup() {
  SetCursorVisible(true);
  WantSetupImages(true);
  // Requested outside the list, so WantSetupImages(false) does not give it up when the scene is
  // left.
  WantSlot(TEX_TITLESCREEN_UI, true);
  RefreshTextures();
  ResetPlayerNameUse();
  DefaultSetup();
  // The sliders copy the map size and density, so this has to come after DefaultSetup; otherwise
  // they would show the values from before it.
  SetSliderValue(&gSlider[SLIDER_MAP_WIDTH], gMapWidth);
  SetSliderValue(&gSlider[SLIDER_MAP_HEIGHT], gMapHeight);
  SetSliderValue(&gSlider[SLIDER_DENSITY], gDensityPercent);
  SetupScreenEnter();
  StartFadeIn();
}

static void LeaveSetup() {
  // This runs after the fade-out has ended, so the pictures go, and NewGame does its work, once
  // the setup screen is no longer in use.
  WantSetupImages(false);
  ReleaseUnwantedTextures();
  if (gbLeaveScene && gLeaveTarget == LEAVE_MAIN_MENU) {
    gRequestedScene = SCENE_MAIN_MENU;
    return;
  }
  if (gbLeaveScene && gLeaveTarget == LEAVE_NEW_GAME) {
    NewGame();
    gbFreshGame = true;
  }
  gRequestedScene = SCENE_GAME;
}

// SubScene walks through entering, fading in, working, fading out and leaving. SetupScreenStep
// runs only in state 2, so the setup does not react to commands during either fade.
void SetupSceneStep() {
  switch (SubScene) {
    case 0:
      EnterSetup();
      SubScene = 1;
      break;
    case 1:
      if (UpdateFade()) SubScene = 2;
      break;
    case 2:
      SetupScreenStep();
      if (!gbLeaveScene) break;
      StartFadeOut();
      SubScene = 3;
      break;
    case 3:
      if (UpdateFade()) SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: LeaveSetup(); break;
  }
}

void SetupSceneKey(int key) {
  if (key == KEY_RETURN) gKeyAction = ACTION_CONFIRM;
  if (key == KEY_SPACE) gKeyAction = ACTION_SPACE;
  // Outside state 2 Escape must not pass: during the fade-out it would overwrite gLeaveTarget,
  // which LeaveSetup reads only afterwards, and turn a chosen new game into a return to the main
  // menu.
  if (key != KEY_ESCAPE || SubScene != 2) return;
  if (gbPopup) {
    gKeyAction = ACTION_CANCEL;
    return;
  }
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_MAIN_MENU;
}

/*
 * Sets up the popups, sliders, input and scenes, then runs each logic step as the scene machine
 * first and the clearing of its inputs after.
 */
#include "screens/screens.h"

#include "gfx/cursor.h"
#include "rules/turns.h"
#include "screens/controls.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/scenes.h"

void InitScreens() {
  InitPopupPlaces();
  InitSliders();
  ResetModalLayers();
  ResetInput();
  StartScenes();
  SetInputHandler(HoverPass);
}

void ScreensLogicStep() {
  SceneMachineStep();
  ClearStepInputs();
}

bool GameTimeRuns() { return Scene == SCENE_GAME && SubScene == 1 && !gbGamePaused; }

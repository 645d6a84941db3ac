/*
 * Ties the scene machine to the program's frame: start-up gives the rules their callbacks for
 * sounds and map effects, and every logic step runs the scene before clearing the inputs it may
 * read.
 */
#include "screens/core/screens.h"

#include "audio/sound.h"
#include "fx/map_effects.h"
#include "gfx/cursor.h"
#include "rules/game_effects.h"
#include "rules/turns.h"
#include "screens/core/controls.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"

// The rules' sounds and map effects, heard and seen.
static void FadeBattleMusic(bool battle) {
  if (battle)
    FadeToBattleMusic();
  else
    FadeToGameMusic();
}

static const GameEffects FRONT_EFFECTS = {
    PlayGameSound,       PlayGroupMember, ShowExplosionAtCell, ShowStationExplosionAtCell,
    ShowHitMarkerAtCell, FadeBattleMusic,
};

void InitScreens() {
  SetGameEffects(&FRONT_EFFECTS);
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

// SubScene must be 1 as well, so play time stands still in the game scene's other sub-scenes.
bool GameTimeRuns() { return Scene == SCENE_GAME && SubScene == 1 && !gbGamePaused; }

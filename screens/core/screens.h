// The screens as the program's frame sees them: set up once, one logic step, the input
// messages, and the three pictures of every frame.
#pragma once
#include "platform/platform.h"

// The scene machine at scene 0, the modal layers closed, the sliders and popup places set,
// the input handling installed in the cursor update.
void InitScreens();
// One logic step: the scene change and the scene's step, then the step's inputs are cleared.
void ScreensLogicStep();
// Play time counts while the game runs unpaused.
bool GameTimeRuns();

// The scenes' own steps (their sub-scenes, fades, music and resources) and the state of the
// title screen's animations and of the running game that the pictures and popups read.
#pragma once
#include <cstdint>

#include "app/tween.h"

void StartupSceneStep();
void SplashSceneStep();
void LoadingSceneStep();
void MainMenuSceneStep();
void LoadGameSceneStep();
void SetupSceneStep();
void GameSceneStep();
void EndSceneStep();

// Scene keys (Enter, Escape, Space and the game's keys) of the scenes that have them.
void SplashSceneKey(int key);
void MainMenuSceneKey(int key);
void SetupSceneKey(int key);
void GameSceneKey(int key);
bool GameSceneRunning();  // the game scene is in its working sub-scene (not fading)
void EndSceneKey(int key);

// Mouse releases and presses of the scenes that take them: a left release skips the splash
// picture, any release skips the credits' page, a left press on the map starts its drag.
void SplashSceneRelease(bool leftButton);
void MainMenuSceneRelease(bool leftButton);
void GameScenePress();

void DrawSplashScene();
// In sub-scenes 1 to 3: the picture fades out (if it is not fading already) and the sequence
// ends with it.
void SkipSplashPicture();
// The title's opening (its fade, the logo's drop, the menu panel sliding in) ends at once; true
// when the menu was not there yet.
bool FinishTitleOpening();
bool LoadChosenGame();  // the chosen slot, or the scripted save file

// ---- Title screen -----------------------------------------------------------------------------

extern Tween gTitleTween;    // 0..90: the logo dropping in
extern int32_t gShineState;  // 0 logo arriving, 1 pause, 2 shine running
extern Tween gShinePause;
extern Tween gShineTween;  // x of the shine, -128..1024
extern bool gbCredits;
extern int32_t gCreditsState;  // page states 0..5
extern int32_t gCreditsPage;
extern bool gbCreditsSkip;
extern Tween gCreditsPause;
extern Tween gPageAlpha;  // 0..255
constexpr int CREDITS_PAGES = 6;
void StartCredits();

// ---- The running game -------------------------------------------------------------------------

extern Tween gGameTween[7];  // slow angle, angle, pulse, path wave, station angles A, B, C
constexpr int TWEEN_SLOW_ANGLE = 0, TWEEN_ANGLE = 1, TWEEN_PULSE = 2, TWEEN_PATH_WAVE = 3,
              TWEEN_STATION_A = 4, TWEEN_STATION_B = 5, TWEEN_STATION_C = 6;
extern bool gbMapDrag;
extern int32_t gMapDragX, gMapDragY;  // view position + cursor at the press
// What the game's notices show: the field, the research trait, the player, the tip.
extern int32_t gNoticeField;
extern int32_t gNoticeRTrait;
extern int32_t gNoticePlayer;
extern int32_t gNoticeTip;
void MapDragStep();

// ---- End screen -------------------------------------------------------------------------------

extern Tween gEndTween;  // 0..90
bool GameLost();         // nobody won, or a computer player did
int WinnerRace();        // the winner's race, within the race pictures

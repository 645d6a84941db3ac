// The scene machine: the scene in force and its sub-scene, the request to leave it and where
// to, the per-step inputs of the screens (commands and dialog actions), the step that the
// logic clock runs 100 times a second, and the loading of the scenes' file lists.
#pragma once
#include <cstdint>

// clang-format off
constexpr int32_t SCENE_STARTUP = 0, SCENE_SPLASH = 5, SCENE_LOADING = 10, SCENE_MAIN_MENU = 100,
                  SCENE_LOAD_GAME = 350, SCENE_SETUP = 500, SCENE_GAME = 1000, SCENE_END = 2000;
constexpr int32_t SUB_LEAVE = 9999;

// Where a left scene goes.
constexpr int32_t LEAVE_MAIN_MENU = 1, LEAVE_NEW_GAME = 2, LEAVE_QUIT = 3, LEAVE_LOAD_GAME = 4,
                  LEAVE_END_SCREEN = 5;

// Dialog actions of a step (gKeyAction).
constexpr int32_t ACTION_NONE = 0, ACTION_CANCEL = 1, ACTION_CONFIRM = 2, ACTION_CLOSE = 3,
                  ACTION_SPACE = 4, ACTION_SKIP = 5;
// clang-format on

extern int32_t Scene;  // the scene being run
extern int32_t gRequestedScene;
extern int32_t SubScene;
extern bool gbLeaveScene;
extern int32_t gLeaveTarget;
extern bool gbFreshGame;       // the game scene starts a new game (else it continues a loaded one)
extern int32_t gCommand;       // control released with the left button in this step, 0 none
extern int32_t gRightCommand;  // ... with the right button
extern int32_t gKeyAction;
extern int32_t gLoadingCounter;  // the loading scene's position in its file list

// Scene 0, sub-scene 0, nothing open: the state the program starts in.
void StartScenes();
// One logic step of the screens: a requested scene becomes current (at sub-scene 0), then
// the current scene's step runs.
void SceneMachineStep();
// The scene's hooks are in force and the sub-scene is the one its controls answer in.
bool InWorkingSubScene();
// The program is to end: the main window goes, which ends the main loop.
void EndProgram();

// Files read at start-up and by the loading screen, in reading order.
constexpr int STARTUP_FILES = 15;
constexpr int LOADING_FILES = 185;
extern const char* const STARTUP_LIST[STARTUP_FILES];
int LoadingListLength();
const char* LoadingListFile(int position);
// One slice of the first file of the list that still has work; true once every file is read.
// The loading counter ends at the position of the file being read (the length when done).
bool LoadingStep(const char* const* names, int count);
bool LoadingListStep();  // the loading scene's list

// Texture wishes of the scenes.
void WantSlot(int slot, bool wanted);
void WantSlots(int first, int count, bool wanted);
void RefreshTextures();  // releases the unwanted textures, creates the wanted ones

// The save a scripted run loads through the load-game scene instead of the chosen slot.
void SetScriptedLoadFile(const char* path);

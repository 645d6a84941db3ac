/*
 * Runs the screens as a table-driven state machine and supplies the file loading and texture
 * wishes that the scenes use. A scene is asked for through gRequestedScene; SceneMachineStep takes
 * the request up at the start of a step, resets the sub-scene and calls the step function in the
 * scene's row. The loading list is built once, on first use, and read in slices, with
 * gLoadingCounter telling the progress. Texture wishes are only marked until RefreshTextures
 * carries them out.
 */
#include "screens/core/scenes.h"

#include <cstdio>
#include <cstring>

#include "app/clock.h"
#include "app/settings.h"
#include "data/keyvalue.h"
#include "gfx/filetable.h"
#include "platform/platform.h"
#include "save/savegame.h"
#include "screens/core/scene_flows.h"
#include "screens/core/screen_hooks.h"
#include "screens/game/game_screen.h"
#include "screens/menus/menus.h"
#include "screens/setup/setup_screen.h"

int32_t Scene = SCENE_STARTUP;
int32_t gRequestedScene = SCENE_STARTUP;
int32_t SubScene = 0;
bool gbLeaveScene = false;
int32_t gLeaveTarget = LEAVE_MAIN_MENU;
bool gbFreshGame = true;
int32_t gCommand = 0;
int32_t gRightCommand = 0;
int32_t gKeyAction = ACTION_NONE;
int32_t gLoadingCounter = 0;

constexpr double LOADING_STEP_SECONDS = 0.012;  // the loading scene's reading in one step
// clang-format off
// The scene table: number, working sub-scene, modal layers, game layers, dimming; step,
// picture, panel layer addition, controls, keys, left press, release.
static const SceneHooks SCENES[] = {
    {SCENE_STARTUP,   -1, false, false, true,  StartupSceneStep,  nullptr,           nullptr,             nullptr,           nullptr,          nullptr,          nullptr},
    {SCENE_SPLASH,    -1, false, false, true,  SplashSceneStep,   DrawSplashScene,   nullptr,             nullptr,           SplashSceneKey,   nullptr,          SplashSceneRelease},
    {SCENE_LOADING,   -1, false, false, true,  LoadingSceneStep,  DrawLoadingScreen, nullptr,             nullptr,           nullptr,          nullptr,          nullptr},
    {SCENE_MAIN_MENU,  2, true,  false, true,  MainMenuSceneStep, DrawTitleScreen,   nullptr,             nullptr,           MainMenuSceneKey, nullptr,          MainMenuSceneRelease},
    {SCENE_LOAD_GAME, -1, false, false, true,  LoadGameSceneStep, nullptr,           nullptr,             nullptr,           nullptr,          nullptr,          nullptr},
    {SCENE_SETUP,      2, true,  false, true,  SetupSceneStep,    DrawSetupScreen,   nullptr,             HoverSetupScreen,  SetupSceneKey,    nullptr,          nullptr},
    {SCENE_GAME,       1, true,  true,  true,  GameSceneStep,     DrawGameScreen,    DrawMessageLogLayer, HoverGameScreen,   GameSceneKey,     GameScenePress,   nullptr},
    {SCENE_END,        2, false, false, false, EndSceneStep,      DrawEndScreen,     nullptr,             HoverEndScreen,    EndSceneKey,      nullptr,          nullptr},
};
// clang-format on

const SceneHooks* FindScene(int32_t number) {
  for (const SceneHooks& s : SCENES)
    if (s.Number == number) return &s;
  return nullptr;
}

void StartScenes() {
  Scene = gRequestedScene = SCENE_STARTUP;
  SubScene = 0;
  gbLeaveScene = false;
}

void SceneMachineStep() {
  // Asking for the scene already in force changes nothing: its sub-scene and leave flag stay. A
  // request made inside Step waits for the next logic step.
  if (gRequestedScene != Scene) {
    Scene = gRequestedScene;
    SubScene = 0;
    gbLeaveScene = false;
  }
  const SceneHooks* scene = FindScene(Scene);
  if (scene && scene->Step) scene->Step();
}

bool InWorkingSubScene() {
  const SceneHooks* scene = FindScene(Scene);
  // The main menu, for example, answers only while SubScene is 2; rows with -1 find no match, as
  // sub-scenes start at 0.
  return scene && SubScene == scene->WorkingSubScene;
}

void EndProgram() { gPlatform.DestroyWindow(); }

// ---- File lists -----------------------------------------------------------------------------

const char* const STARTUP_LIST[STARTUP_FILES] = {
    "gfx\\kurzor.png",
    "gfx\\wsc.png",
    "fonts\\debug.fnt",
    "fonts\\debug.png",
    "gfx\\tooltip.png",
    "gfx\\whitebox.png",
    "gfx\\border.png",
    "gfx\\loadingbar.png",
    "gfx\\loadingscreen_pic.jpg",
    "fonts\\promethean12.fnt",
    "fonts\\promethean12.png",
    "fonts\\promethean12bs.fnt",
    "fonts\\promethean12bs.png",
    "fonts\\promethean24.fnt",
    "fonts\\promethean24.png",
};

// Read first by the loading screen, so that the title screen is ready soonest.
static const char* const TITLE_IMAGES[] = {"gfx\\titlescreen.png", "gfx\\titlescreen_ui.png"};
// Never read: no screen draws them.
static const char* const UNUSED_IMAGES[] = {"gfx\\planeticons\\planeticon_loyal.png",
                                            "gfx\\planeticons\\planeticon_cheap_fuel.png"};

static int16_t gLoadingList[LOADING_FILES];
// -1 means not built yet, which a length of 0 could not tell from an empty list.
static int gLoadingListLength = -1;
static char gScriptedLoadFile[FILE_NAME_SIZE];

static bool NameIn(const char* name, const char* const* names, int count) {
  for (int i = 0; i < count; i++)
    if (strcmp(name, names[i]) == 0) return true;
  return false;
}

static void AddToLoadingList(int record) {
  // Records beyond the 185th are left out without a sign, so LOADING_FILES has to grow when more
  // files are to be loaded.
  if (gLoadingListLength < LOADING_FILES) gLoadingList[gLoadingListLength++] = int16_t(record);
}

static bool BelongsToLoadingList(const FileRecord& r, uint8_t use) {
  if (r.Use != use || !FileInForce(&r, gSettings.Lang)) return false;
  // The title images already stand at the head of the list and would be entered twice without this
  // test. Each 2 is the length of its array and has to follow it.
  if (NameIn(r.Name, TITLE_IMAGES, 2) || NameIn(r.Name, UNUSED_IMAGES, 2)) return false;
  return !NameIn(r.Name, STARTUP_LIST, STARTUP_FILES);
}

// The title images, the other images in table order, the sounds, the music, the particles.
static void BuildLoadingList() {
  // Goes from -1 to 0 before the first entry, since AddToLoadingList writes at index
  // gLoadingListLength.
  gLoadingListLength = 0;
  for (const char* name : TITLE_IMAGES) AddToLoadingList(FindFileRecord(name));
  const uint8_t uses[] = {USE_IMAGE, USE_SOUND, USE_MUSIC, USE_PARTICLE};
  for (uint8_t use : uses)
    for (int i = 0; i < FILE_COUNT; i++)
      if (BelongsToLoadingList(gFileTable[i], use)) AddToLoadingList(i);
}

int LoadingListLength() {
  // Built on the first call and then kept, so gSettings.Lang has to be set by then: it decides
  // which files are in force.
  if (gLoadingListLength < 0) BuildLoadingList();
  return gLoadingListLength;
}

const char* LoadingListFile(int position) {
  if (position < 0 || position >= LoadingListLength()) return "";
  return gFileTable[gLoadingList[position]].Name;
}

// One slice of the first stream with work; the counter ends at its 1-based position.
static bool LoadingStepOver(FileStream* const* streams, int count) {
  // The search starts from the first stream each time and passes those with no work left. With
  // three files and only the first one read, the counter stops at 2 and the result is false; once
  // all are read it is 3 and true.
  for (int i = 0; i < count; i++) {
    gLoadingCounter = i + 1;
    if (streams[i] && LoadStep(streams[i])) return false;
  }
  gLoadingCounter = count;
  return true;
}

bool LoadingStep(const char* const* names, int count) {
  FileStream* streams[LOADING_FILES];
  if (count > LOADING_FILES) count = LOADING_FILES;
  for (int i = 0; i < count; i++) {
    int record = FindFileRecord(names[i]);
    // A name without a record becomes nullptr, which counts as read and cannot hold up the list.
    streams[i] = record < 0 ? nullptr : &gFileStream[record];
  }
  return LoadingStepOver(streams, count);
}

// As many slices as fit in most of a frame's time: the loading screen keeps moving.
bool LoadingListStep() {
  FileStream* streams[LOADING_FILES];
  int count = LoadingListLength();
  for (int i = 0; i < count; i++) streams[i] = &gFileStream[gLoadingList[i]];
  const double start = GetTime();
  // The clock is looked at only after a slice, so a call makes progress however slow the slice is,
  // and may pass the limit by the length of one.
  while (!LoadingStepOver(streams, count))
    if (GetTime() - start >= LOADING_STEP_SECONDS) return false;
  return true;
}

// ---- Textures -------------------------------------------------------------------------------

void WantSlot(int slot, bool wanted) {
  if (slot >= 0 && slot < TEX_COUNT) gTextureSlot[slot].Wanted = wanted;
}

void WantSlots(int first, int count, bool wanted) {
  for (int i = 0; i < count; i++) WantSlot(first + i, wanted);
}

void RefreshTextures() {
  ReleaseUnwantedTextures();
  CreateWantedTextures();
}

void SetScriptedLoadFile(const char* path) {
  // The path is copied and cut to the buffer's size; nullptr clears it, and the chosen slot is
  // loaded again.
  snprintf(gScriptedLoadFile, sizeof gScriptedLoadFile, "%s", path ? path : "");
}

bool LoadChosenGame() {
  if (gScriptedLoadFile[0] == '\0') return LoadGame();
  bool loaded = LoadGameFromFile(gScriptedLoadFile);
  // Cleared even when loading failed: the scripted file serves one load, and later ones go to
  // LoadGame. This has to follow the load, which reads the same buffer.
  gScriptedLoadFile[0] = '\0';
  return loaded;
}

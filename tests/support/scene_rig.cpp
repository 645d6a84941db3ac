/*
 * Runs the game's screens on a fake platform, with simulated mouse and keys. SetUp loads the data,
 * then initialises the screens in a scratch directory; TearDown removes the hooks and restores the
 * defaults. Between them, Step advances the logic, the input helpers feed it, and the waiting
 * helpers step until a global state is reached or a limit runs out.
 */
#include "support/scene_rig.h"

#include "app/clock.h"
#include "app/settings.h"
#include "data/language.h"
#include "data/parameters.h"
#include "fx/particles.h"
#include "game/game_step.h"
#include "game/headless.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"
#include "rules/game_effects.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scenes.h"
#include "screens/core/screens.h"
#include "world/world.h"

static int gRigMouseX = 0, gRigMouseY = 0;
static bool RigCursor(int* x, int* y) {
  *x = gRigMouseX;
  *y = gRigMouseY;
  return true;
}

std::string SaveHeadlessGame(const std::string& path) {
  GameSetup setup;
  EXPECT_TRUE(PickHeadlessSetup(&setup, 7, 1, 1));
  EXPECT_TRUE(StartHeadlessGame(7, setup));
  DetachHeadless();
  EXPECT_TRUE(SaveGameToFile(path.c_str()));
  return path;
}

Point MenuButton(int k) { return {MenuButtonCentreX(k), MenuButtonCentreY(k)}; }
// Reads the popup's position at the time of the call, so the popup must already be placed.
Point InPopup(int x, int y) { return {gPopup.X + x, gPopup.Y + y}; }

void SceneRig::SetUp() {
  {
    // The inner block limits this directory change to loading the data, before Cwd switches to the
    // scratch directory.
    ChangeDir data(ORBELUNE_GAME_DIR);
    LoadHeadlessData();
  }
  DetachHeadless();
  Log = new CapturedLog;
  Dir = ScratchDir();
  Cwd = new ChangeDir(Dir);
  InstallFakePlatform();
  gSettings = DEFAULT_SETTINGS;
  DefineFileTable();
  InitFonts();
  InitScreens();
  InitScreenTweens();
  InitParticles();
  SetCursorSource(RigCursor);
  gRigMouseX = gRigMouseY = 0;
  fStepFraction = 1;
  fStepTime = 0.01f;
  Visited.clear();
}

void SceneRig::TearDown() {
  SetCursorSource(nullptr);
  SetInputHandler(nullptr);
  SetGameWindows(nullptr);
  SetGameEffects(nullptr);
  RestorePlatform();
  delete Cwd;
  delete Log;
  ResetLanguage();
  SetDefaultParameters();
}

std::string SceneRig::LogText() { return Log->Text(); }

void SceneRig::Step(int n) {
  for (int i = 0; i < n; i++) {
    UpdateScreenTweens();
    ScreensLogicStep();
    // Only changes are recorded: steps in scenes A, A, B, A leave A, B, A.
    if (Visited.empty() || Visited.back() != Scene) Visited.push_back(Scene);
    UpdateMouse();
  }
}

bool SceneRig::StepUntil(bool (*done)(), int max) {
  // The condition is tested before each step, so one that already holds costs no step, and again
  // after the last.
  for (int i = 0; i < max && !done(); i++) Step();
  return done();
}

void SceneRig::MoveTo(Point p) {
  gRigMouseX = p.X;
  gRigMouseY = p.Y;
  UpdateMouse();
}

// Press and release each get their own step, so the logic runs once with the button down and once
// with it up.
void SceneRig::Click(Point p, int button) {
  MoveTo(p);
  PressButton(button);
  Step();
  ReleaseButton(button);
  Step();
}

void SceneRig::Key(int key) {
  PressKey(key);
  Step();
}

void SceneRig::ToMainMenu() {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_MAIN_MENU && gbMenuPanelShown; }));
}

void SceneRig::WaitForPopup(int type) {
  ASSERT_TRUE(StepUntil([] { return gbPopupShown; }, 100));
  ASSERT_EQ(gPopupType, type);
}

void SceneRig::WaitUntilNoPopup() {
  ASSERT_TRUE(StepUntil([] { return !gbPopup; }, 200));
}

void SceneRig::ToHumansTurn() {
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_GAME && SubScene == 1; }));
  for (Player& p : gPlayer) p.ShowTips = 0;
  for (int i = 0; i < 3000; i++) {
    if (IsHumanInTurn() && !gbPopup && !gbHumanTurnStart && !gbMoving) return;
    // Popups in the way get a right click, which takes two steps besides the one below, so 3000
    // limits the passes, not the steps.
    if (gbPopupShown) Click({5, 5}, MOUSE_RIGHT);
    Step();
  }
  FAIL() << "player " << gAktPlayerNr << " popup " << gPopupType;
}

// The scene machine driven step by step with the shipped rules and texts, without a display:
// every scene change, the splash and credits timing, the menu's quit and load paths, and the
// click pass's rules (where a command comes from, what cancels a popup, what a drag gives).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/clock.h"
#include "app/settings.h"
#include "data/language.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "platform/fake_platform.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/screens.h"
#include "support/scene_rig.h"
#include "world/world.h"

constexpr Point SETUP_START = {892, 724};

using SceneFlow = SceneRig;

// A slot file whose header is fine and whose body is not: the menu lists it, the load fails.
static void WriteBrokenSlot() {
  mkdir("savegame", 0755);
  std::string bytes("SAVE", 4);
  bytes += std::string(SAVE_HEADER_SIZE - 4, '\0');
  bytes += "broken";
  WriteFile("savegame/save01.dat", bytes);
}

TEST_F(SceneFlow, WalksEverySceneChange) {
  std::string good = SaveHeadlessGame(Dir + "/good.dat");
  WriteBrokenSlot();
  ToMainMenu();

  // 100 -> 500 -> 100 (Escape), 100 -> 500 -> 1000 (start).
  Click(MenuButton(0));
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
  Key(KEY_ESCAPE);
  ToMainMenu();
  Click(MenuButton(0));
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
  Click(SETUP_START);
  ToHumansTurn();
  EXPECT_TRUE(gbFreshGame);

  // 1000 -> 100: the in-game menu, its quit button, Enter confirms.
  Key(KEY_ESCAPE);
  ASSERT_TRUE(StepUntil([] { return gbMenuPanelShown; }, 100));
  EXPECT_EQ(gMenuPanelType, MENU_PANEL_GAME);
  Click(MenuButton(4));
  WaitForPopup(POPUP_QUIT_GAME);
  Key(KEY_RETURN);
  ToMainMenu();
  EXPECT_EQ(gFake.DestroyWindowCalls, 0);

  // 100 -> 350 -> 100: a slot that cannot be loaded.
  Click(MenuButton(1));
  WaitForPopup(POPUP_LOAD);
  Click(InPopup(200, 70));  // row 0
  EXPECT_EQ(gLoadSlot, 0);
  Click(InPopup(120, 420));  // the load button
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_LOAD_GAME; }));
  ToMainMenu();
  EXPECT_TRUE(gbFreshGame);

  // 100 -> 350 -> 1000, then 1000 -> 350 -> 1000: a saved game from the menu and from a game.
  SetScriptedLoadFile(good.c_str());
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_LOAD_GAME;
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_GAME && SubScene == 1; }));
  EXPECT_FALSE(gbFreshGame);
  SetScriptedLoadFile(good.c_str());
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_LOAD_GAME;
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_LOAD_GAME; }));
  ToHumansTurn();

  // 1000 -> 2000: the human ends his turn with nobody else alive.
  for (int p = 0; p < MAX_PLAYERS; p++)
    if (p != gAktPlayerNr) gPlayer[p].Alive = 0;
  Key('E');
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_END && SubScene == 2; }));
  EXPECT_EQ(gWinnerNr, gAktPlayerNr);
  EXPECT_FALSE(GameLost());

  // 2000 -> 100, then 100 -> the end of the program.
  Key(KEY_SPACE);
  ToMainMenu();
  Key(KEY_ESCAPE);
  WaitForPopup(POPUP_QUIT_MENU);
  Key(KEY_RETURN);
  ASSERT_TRUE(StepUntil([] { return gFake.DestroyWindowCalls > 0; }));
  EXPECT_EQ(Scene, SCENE_MAIN_MENU);

  const std::vector<int> want = {0,   5,   10,  100,  500, 100,  500,  1000, 100,
                                 350, 100, 350, 1000, 350, 1000, 2000, 100};
  EXPECT_EQ(Visited, want);
}

TEST_F(SceneFlow, EmptySplashListGoesStraightToLoading) {
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SPLASH; }));
  EXPECT_FALSE(gbFadeActive);
  Step(2);  // sub-scene 0 finds no picture, the leave step asks for the loading scene
  Step();
  EXPECT_EQ(Scene, SCENE_LOADING);
}

TEST_F(SceneFlow, EveryPhaseOfTheStartTakesItsSteps) {
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_MAIN_MENU; }));
  EXPECT_EQ(gLoadingCounter, LOADING_FILES);
  EXPECT_EQ(LoadingListLength(), LOADING_FILES);
  EXPECT_STREQ(LoadingListFile(0), "gfx\\titlescreen.png");
  EXPECT_STREQ(LoadingListFile(LOADING_FILES - 1), "particles\\shockwave.prt");
  int steps = 0;
  while (!gbMenuPanel && steps < 200) {
    Step();
    steps++;
  }
  EXPECT_EQ(steps, 50);  // with the entry step, 51 steps of fading in; then the panel opens
  EXPECT_EQ(SubScene, 2);
}

// Any key or click during the title's opening ends it at once: no fade, the logo landed, the
// panel open and usable; the key does nothing else.
TEST_F(SceneFlow, AKeyOrClickEndsTheTitlesOpening) {
  for (bool click : {false, true}) {
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_MAIN_MENU && SubScene == 1; }));
    Step(5);
    if (click)
      Click({100, 700});
    else
      Key(KEY_ESCAPE);
    Step();
    EXPECT_FALSE(gbFadeActive);
    EXPECT_EQ(SubScene, 2);
    EXPECT_TRUE(gbMenuPanelShown);
    EXPECT_FALSE(gbPopup);
    EXPECT_GE(gTitleTween.Value, gTitleTween.End);
    Click(MenuButton(0));  // to the setup and back, for the second round
    ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
    Key(KEY_ESCAPE);
  }
}

TEST_F(SceneFlow, CreditsEndByThemselvesAndBringThePanelBack) {
  ToMainMenu();
  Click(MenuButton(3));
  EXPECT_TRUE(gbCredits);
  ASSERT_TRUE(StepUntil([] { return !gbMenuPanel; }, 100));
  int steps = 0;
  while (gbCredits && steps < 5000) {
    Step();
    steps++;
  }
  EXPECT_FALSE(gbCredits);
  EXPECT_EQ(gCreditsPage, CREDITS_PAGES);
  EXPECT_GT(steps, 150 + 6 * (128 + 200 + 128 + 100) - 50);
  EXPECT_TRUE(gbMenuPanel);
}

TEST_F(SceneFlow, CreditsSkipShowsThePageThenEnds) {
  ToMainMenu();
  Click(MenuButton(3));
  ASSERT_TRUE(StepUntil([] { return gCreditsState == 2 && gPageAlpha.Value > 20; }, 500));
  Key(KEY_RETURN);  // the skip moves the fading-in page to full alpha
  EXPECT_EQ(gCreditsState, 3);
  EXPECT_EQ(gPageAlpha.Value, 255);
  ASSERT_TRUE(StepUntil([] { return !gbCredits; }, 20));
  EXPECT_EQ(gCreditsPage, 1);
  EXPECT_TRUE(gbMenuPanel);
}

TEST_F(SceneFlow, CommandComesFromWhereTheButtonIsReleased) {
  ToMainMenu();
  MoveTo(MenuButton(0));
  EXPECT_EQ(MouseOver, HOVER_MENU_BUTTON);
  PressButton(MOUSE_LEFT);
  Step();
  MoveTo(MenuButton(2));
  ReleaseButton(MOUSE_LEFT);
  EXPECT_EQ(gCommand, HOVER_MENU_BUTTON + 2);
  Step();
  EXPECT_EQ(Scene, SCENE_MAIN_MENU);
  EXPECT_FALSE(gbLeaveScene);
  EXPECT_EQ(gPopupType, POPUP_OPTIONS);
}

TEST_F(SceneFlow, RightClickOrClickOutsideCancelsAPopup) {
  ToMainMenu();
  const Point outside = {5, 5};
  const Point inside = {511, 383};
  const int buttons[] = {MOUSE_RIGHT, MOUSE_RIGHT, MOUSE_LEFT};
  const Point places[] = {inside, outside, outside};
  for (int i = 0; i < 3; i++) {
    Click(MenuButton(2));
    WaitForPopup(POPUP_OPTIONS);
    Click(places[i], buttons[i]);
    EXPECT_LT(gPopup.Alpha.Speed, 0) << i;  // closing
    WaitUntilNoPopup();
  }
  // A left click inside the popup, on nothing, leaves it open.
  Click(MenuButton(2));
  WaitForPopup(POPUP_OPTIONS);
  Click(InPopup(20, 300));
  EXPECT_TRUE(gbPopupShown);
}

TEST_F(SceneFlow, DragsNeverGiveCommands) {
  ToMainMenu();
  Click(MenuButton(2));
  WaitForPopup(POPUP_OPTIONS);
  int x0 = gPopup.X, y0 = gPopup.Y;
  // The popup's body: dragged 30 pixels, no command.
  const Point body = InPopup(20, 300);  // beside the OK button
  MoveTo(body);
  EXPECT_EQ(MouseOver, HOVER_INSIDE_POPUP);
  PressButton(MOUSE_LEFT);
  MoveTo({body.X + 30, body.Y + 20});
  Step();
  ReleaseButton(MOUSE_LEFT);
  EXPECT_EQ(gCommand, 0);
  EXPECT_EQ(gPopup.X, x0 + 30);
  EXPECT_EQ(gPopup.Y, y0 + 20);
  // The music knob: held, moved to the track's left end, released on the OK button's place.
  const Slider& music = gSlider[SLIDER_MUSIC];
  MoveTo(InPopup(music.X + music.Knob, music.Y + 5));
  EXPECT_EQ(MouseOver, music.Id);
  PressButton(MOUSE_LEFT);
  MoveTo(InPopup(0, 300));
  EXPECT_EQ(MouseOver, music.Id);  // a held knob keeps the cursor
  Step();
  ReleaseButton(MOUSE_LEFT);
  EXPECT_EQ(gCommand, 0);
  EXPECT_EQ(music.Value, 0);
  EXPECT_EQ(gSettings.MusicVolume, 0);
  Step();
  EXPECT_TRUE(gbPopupShown);
}

// In a running game: a press on an empty cell drags the map; the cursor picks cells through
// the pick mask; the release gives no command.
TEST_F(SceneFlow, MapDragMovesTheViewWithoutACommand) {
  ToMainMenu();
  Click(MenuButton(0));
  ASSERT_TRUE(StepUntil([] { return Scene == SCENE_SETUP && SubScene == 2; }));
  Click(SETUP_START);
  ToHumansTurn();
  ASSERT_TRUE(gMapScrolls);
  gCameraX = gScrollMinX;
  gCameraY = gScrollMinY;
  // An empty cell whose middle lies inside the map view.
  int16_t empty = -1;
  for (int16_t c = 0; c < MAP_CELLS && empty < 0; c++) {
    const MapCell& m = gMap[c];
    int x = m.X - gCameraX + 30, y = m.Y - gCameraY + 31;
    bool inView = x > 100 && x < 700 && y > 100 && y < 600;
    if (inView && m.FleetNr == -1 && m.PlanetNr == -1 && m.StationNr == -1 && m.AnomalyNr == -1) empty = c;
  }
  ASSERT_GE(empty, 0);
  Point middle = {gMap[empty].X - gCameraX + 30, gMap[empty].Y - gCameraY + 31};
  MoveTo(middle);
  EXPECT_EQ(MouseOver, 5000 + empty);
  PressButton(MOUSE_LEFT);
  EXPECT_TRUE(gbMapDrag);
  MoveTo({middle.X - 40, middle.Y - 30});
  EXPECT_EQ(MouseOver, 1000);  // the hover pass stands still while the map is dragged
  Step();
  EXPECT_EQ(gCameraX, gScrollMinX + 40 > gScrollMaxX ? gScrollMaxX : gScrollMinX + 40);
  EXPECT_EQ(gCameraY, gScrollMinY + 30 > gScrollMaxY ? gScrollMaxY : gScrollMinY + 30);
  ReleaseButton(MOUSE_LEFT);
  EXPECT_EQ(gCommand, 0);
  EXPECT_FALSE(gbMapDrag);
}

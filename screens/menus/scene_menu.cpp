// The title screen with its main menu panel, the logo's shine and the credits; and the scene
// that loads a chosen saved game.
#include "app/random.h"
#include "app/settings.h"
#include "audio/sound.h"
#include "data/keyvalue.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "platform/platform.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"
#include "screens/menus/menus.h"

// clang-format off
constexpr float TITLE_END = 90, TITLE_SPEED = 2;           // the logo drops in
constexpr float SHINE_START = -128, SHINE_END = 1024, SHINE_SPEED = 3;
constexpr float SHINE_PAUSE_MIN = 50, SHINE_PAUSE_SPREAD = 300;  // steps between shines
constexpr float CREDITS_FIRST_PAUSE = 150, CREDITS_PAGE_SHOWN = 200, CREDITS_GAP = 100;
constexpr float PAGE_ALPHA_SPEED = 2;
constexpr int RACE_SQUARES = 7, PORTRAIT_BACKGROUNDS = 3;
// clang-format on

Tween gTitleTween;
int32_t gShineState = 0;
Tween gShinePause;
Tween gShineTween;
bool gbCredits = false;
int32_t gCreditsState = 0;
int32_t gCreditsPage = 0;
bool gbCreditsSkip = false;
Tween gCreditsPause;
Tween gPageAlpha;

// The shine's pauses are decoration: they come from a generator of their own, so that the time
// spent on the title screen never changes a game.
static uint32_t gTitleRandState = 1;
static int TitleRandom() { return RandFrom(&gTitleRandState); }

static void StartPause(Tween* t, float steps) { SetTween(t, 0, steps, 0, 1, false); }

// ---- Title shine ------------------------------------------------------------------------------

static void StartShinePause() {
  StartPause(&gShinePause, SHINE_PAUSE_MIN + float(TitleRandom()) / 32767.0f * SHINE_PAUSE_SPREAD);
  gShineState = 1;
}

static void ShineStep() {
  switch (gShineState) {
    case 0:
      if (UpdateTween(&gTitleTween)) StartShinePause();
      break;
    case 1:
      if (!UpdateTween(&gShinePause)) break;
      SetTween(&gShineTween, SHINE_START, SHINE_END, SHINE_START, SHINE_SPEED, false);
      gShineState = 2;
      break;
    case 2:
      if (UpdateTween(&gShineTween)) StartShinePause();
      break;
  }
}

// ---- Credits ------------------------------------------------------------------------------------

void StartCredits() {
  gbCredits = true;
  gCreditsState = 0;
}

static void EndCredits() {
  gbCredits = false;
  OpenMenuPanel(MENU_PANEL_MAIN);
}

// A skip ends the running pause, or brings the page's alpha to where it is heading.
static void SkipCreditsWait() {
  if (!gbCreditsSkip) return;
  if (gCreditsState == 1 || gCreditsState == 3 || gCreditsState == 5) gCreditsPause.Value = gCreditsPause.End;
  if (gCreditsState == 2) gPageAlpha.Value = gPageAlpha.End;
  if (gCreditsState == 4) gPageAlpha.Value = gPageAlpha.Start;
}

static void CreditsStep() {
  if (!gbCredits) return;
  SkipCreditsWait();
  switch (gCreditsState) {
    case 0:
      gCreditsPage = 0;
      StartPause(&gCreditsPause, CREDITS_FIRST_PAUSE);
      gbCreditsSkip = false;
      gCreditsState = 1;
      break;
    case 1:
      if (!UpdateTween(&gCreditsPause)) break;
      SetTween(&gPageAlpha, 0, 255, 0, PAGE_ALPHA_SPEED, false);
      gCreditsState = 2;
      break;
    case 2:
      if (!UpdateTween(&gPageAlpha)) break;
      StartPause(&gCreditsPause, CREDITS_PAGE_SHOWN);
      gCreditsState = 3;
      break;
    case 3:
      if (!UpdateTween(&gCreditsPause)) break;
      SetTween(&gPageAlpha, 0, 255, 255, -PAGE_ALPHA_SPEED, false);
      gCreditsState = 4;
      break;
    case 4:
      if (!UpdateTween(&gPageAlpha)) break;
      StartPause(&gCreditsPause, CREDITS_GAP);
      gCreditsPage++;
      if (gCreditsPage >= CREDITS_PAGES) {
        gCreditsState = 5;
      } else if (gbCreditsSkip) {
        EndCredits();
      } else {
        gCreditsState = 1;
      }
      break;
    case 5:
      if (UpdateTween(&gCreditsPause)) EndCredits();
      break;
  }
}

// ---- Scene 100: main menu --------------------------------------------------------------------------

// The title screen's pictures (race squares and portrait backgrounds stay for the setup).
static void WantTitleImages(bool wanted) {
  const int slots[] = {TEX_PANEL_LAYER, TEX_OVERLAY_LAYER, TEX_TITLESCREEN, TEX_TITLESCREEN_UI,
                       TEX_SLIDE,       TEX_POPUP,         TEX_CHECK,       TEX_UNCHECK,
                       TEX_UI,          TEX_CREDITS};
  for (int slot : slots) WantSlot(slot, wanted);
}

static void EnterMainMenu() {
  SetCursorVisible(true);
  WantTitleImages(true);
  WantSlots(TEX_SMALLSQUARE, RACE_SQUARES, true);
  WantSlots(TEX_PORTRAIT_BACKGROUND, PORTRAIT_BACKGROUNDS, true);
  RefreshTextures();
  SetTween(&gTitleTween, 0, TITLE_END, 0, TITLE_SPEED, false);
  gShineState = 0;
  if (!MusicPlaying(MUSIC_TITLE)) StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
  StartFadeIn();
}

// The panel and the popup keep fading while the screen fades out.
static void AdvanceModalAlphas() {
  MenuPanelUpkeep();
  PopupAlphaStep();
}

static void MainMenuWork() {
  ShineStep();
  CreditsStep();
  MenuPanelUpkeep();
  PopupUpkeep();
  MenuPanelCommands();
  RunPopupCommands(true);
  if (!gbLeaveScene) return;
  CloseMenuPanel();
  StartFadeOut();
  SubScene = 3;
}

static void LeaveMainMenu() {
  WantTitleImages(false);
  ReleaseUnwantedTextures();
  if (gLeaveTarget == LEAVE_NEW_GAME)
    gRequestedScene = SCENE_SETUP;
  else if (gLeaveTarget == LEAVE_LOAD_GAME)
    gRequestedScene = SCENE_LOAD_GAME;
  else
    EndProgram();
}

void MainMenuSceneStep() {
  switch (SubScene) {
    case 0:
      EnterMainMenu();
      SubScene = 1;
      [[fallthrough]];
    case 1:
      if (!UpdateFade()) break;
      OpenMenuPanel(MENU_PANEL_MAIN);
      SubScene = 2;
      break;
    case 2: MainMenuWork(); break;
    case 3:
      AdvanceModalAlphas();
      if (gShineState == 2) UpdateTween(&gShineTween);
      if (UpdateFade()) SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: LeaveMainMenu(); break;
  }
}

static bool PanelOpening() { return gbMenuPanel && !gbMenuPanelShown && gMenuPanel.Alpha.Speed > 0; }

bool FinishTitleOpening() {
  if (Scene != SCENE_MAIN_MENU || SubScene < 1 || SubScene > 2) return false;
  gTitleTween.Value = TITLE_END;
  if (SubScene == 1) {
    gFade.Value = gFade.Start;
    UpdateFade();
    OpenMenuPanel(MENU_PANEL_MAIN);
    SubScene = 2;
  } else if (!PanelOpening()) {
    return false;
  }
  gMenuPanel.Alpha.Value = gMenuPanel.Alpha.End;
  return true;
}

// A click ends the title's opening; during the credits it skips them.
void MainMenuSceneRelease(bool) {
  FinishTitleOpening();
  if (gbCredits) gbCreditsSkip = true;
}

// Any key ends the title's opening, and does nothing else while the menu was not there yet.
// Then Enter and Space confirm, Escape cancels or asks whether to quit; both skip the credits.
void MainMenuSceneKey(int key) {
  if (FinishTitleOpening() || SubScene != 2) return;
  bool confirm = key == KEY_RETURN || key == KEY_SPACE;
  if (!confirm && key != KEY_ESCAPE) return;
  if (gbCredits) gbCreditsSkip = true;
  if (gbPopup) {
    if (!confirm)
      gKeyAction = ACTION_CANCEL;
    else if (POPUP_HOOKS[gPopupType].Confirm)
      POPUP_HOOKS[gPopupType].Confirm();
    else
      gKeyAction = ACTION_CONFIRM;
    return;
  }
  if (!confirm && gbMenuPanel) {
    SetPopupOriginAtMenuButton(POPUP_QUIT_MENU, MENU_BUTTON_QUIT);
    OpenPopup(POPUP_QUIT_MENU);
  }
}

// ---- Scene 350: loading a saved game ----------------------------------------------------------------

void LoadGameSceneStep() {
  switch (SubScene) {
    case 0: SubScene = 1; break;
    case 1:
      gbFreshGame = !LoadChosenGame();
      SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: gRequestedScene = gbFreshGame ? SCENE_MAIN_MENU : SCENE_GAME; break;
  }
}

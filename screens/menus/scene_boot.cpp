// The scenes before the title screen: start-up (the files and fonts every screen needs), the
// splash pictures and the loading screen that reads everything else.
#include "app/clock.h"
#include "audio/sound.h"
#include "fx/particles.h"
#include "fx/splash.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "rules/messages.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/game/game_screen.h"

constexpr float LOADING_FADE_FACTOR = 4.0f;  // the loading screen fades four times as fast

// ---- Scene 0: start-up ------------------------------------------------------------------------

static void WantStartupImages() {
  // The loading bar and picture belong to this early set because the loading scene draws them
  // while it is still reading the other files.
  const int slots[] = {TEX_KURZOR, TEX_WSC,    TEX_TOOLTIP,    TEX_WHITEBOX,
                       TEX_BORDER, TEX_STRIPE, TEX_LOADINGBAR, TEX_LOADINGSCREEN_PIC};
  for (int slot : slots) WantSlot(slot, true);
  WantSlots(TEX_FONT, FONTS, true);
}

// Substate 0 runs once and falls through, so the first reading step happens in the same call.
// Substate 1 repeats until LoadingStep reports the end of the list, and only then are textures and
// fonts made from what was read.
void StartupSceneStep() {
  switch (SubScene) {
    case 0:
      SetCursorVisible(false);
      WantStartupImages();
      SubScene = 1;
      [[fallthrough]];
    case 1:
      if (LoadingStep(STARTUP_LIST, STARTUP_FILES)) SubScene = 2;
      break;
    case 2:
      CreateWantedTextures();
      LoadFonts();
      // Message widths are measured with the small font, so the function is handed over after
      // LoadFonts.
      SetMessageWidthFunction(SmallTextWidth);
      gRequestedScene = SCENE_SPLASH;
      SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: gRequestedScene = SCENE_SPLASH; break;
  }
}

// ---- Scene 5: splash ----------------------------------------------------------------------------

static int gSplashPicture = 0;
static float gSplashTimer = 0;
static bool gbSplashSkipped = false;  // the player skipped: no further picture follows

// Used for the first picture and each later one; the timer restarts here, so no picture inherits
// the time of the one before.
static void FadeInSplashPicture() {
  gSplashTimer = 0;
  StartFadeIn();
  SubScene = 1;
}

// Input can arrive at any moment, so only the substates with a picture on screen, 1 to 3, are
// accepted. During a fade-out the flag alone is set: the running fade is not restarted, but no
// next picture follows it.
void SkipSplashPicture() {
  if (Scene != SCENE_SPLASH || SubScene < 1 || SubScene > 3) return;
  gbSplashSkipped = true;
  if (SubScene == 3) return;  // already fading out
  StartFadeOut();
  SubScene = 3;
}

void SplashSceneStep() {
  switch (SubScene) {
    case 0:
      SetCursorVisible(true);
      gSplashPicture = 0;
      gbSplashSkipped = false;
      // With no pictures to show, the scene goes straight to its leaving step and no fade is
      // started.
      if (ReadSplashConfig() <= 0) {
        SubScene = SUB_LEAVE;
        break;
      }
      FadeInSplashPicture();
      // The fade is advanced in the call that starts it; if it is finished at once, this overrides
      // the substate 1 set by FadeInSplashPicture.
      if (UpdateFade()) SubScene = 2;
      break;
    case 1:
      if (UpdateFade()) SubScene = 2;
      break;
    case 2:
      // Time counts only in this substate, so the fades are not part of a picture's showing time.
      gSplashTimer += fStepTime;
      if (gSplashTimer > SplashShowTime(gSplashPicture)) {
        StartFadeOut();
        SubScene = 3;
      }
      break;
    case 3:
      if (!UpdateFade()) break;
      // With three pictures the indices run from 0 to 2: after index 1 the test is 2 < 3 and goes
      // on, after index 2 it is 3 < 3 and the scene leaves.
      if (!gbSplashSkipped && gSplashPicture + 1 < SplashCount()) {
        gSplashPicture++;
        FadeInSplashPicture();
      } else {
        SubScene = SUB_LEAVE;
      }
      break;
    case SUB_LEAVE:
      FreeSplash();
      gRequestedScene = SCENE_LOADING;
      break;
  }
}

void SplashSceneRelease(bool leftButton) {
  if (leftButton) SkipSplashPicture();
}

void SplashSceneKey(int key) {
  if (key == KEY_RETURN || key == KEY_ESCAPE || key == KEY_SPACE) SkipSplashPicture();
}

void DrawSplashScene() { DrawSplash(gSplashPicture); }

// ---- Scene 10: loading ----------------------------------------------------------------------------

static void StartLoadingFade(bool in) {
  if (in)
    StartFadeIn();
  else
    StartFadeOut();
  // The factor works on the speed found in gFade after the start, so this line has to stay behind
  // it.
  gFade.Speed *= LOADING_FADE_FACTOR;
}

// Everything read becomes usable: pictures, sounds and music, particle systems.
static void PrepareLoadedData() {
  CreateWantedTextures();
  PrepareSounds();
  LoadParticlePrototypes();
}

// The order is fade in (1), read the list (2), prepare and begin the fade out (3), finish it (4),
// leave. Reading waits for the fade in, so the bar starts moving on a fully visible picture.
void LoadingSceneStep() {
  switch (SubScene) {
    case 0:
      SetCursorVisible(true);
      StartLoadingFade(true);
      gLoadingCounter = 0;
      SubScene = UpdateFade() ? 2 : 1;
      break;
    case 1:
      if (UpdateFade()) SubScene = 2;
      break;
    case 2:
      if (LoadingListStep()) SubScene = 3;
      break;
    case 3:
      PrepareLoadedData();
      StartLoadingFade(false);
      SubScene = UpdateFade() ? SUB_LEAVE : 4;
      break;
    case 4:
      if (UpdateFade()) SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE:
      // The bar and picture are given up only after the fade out, because they are drawn until
      // then.
      WantSlot(TEX_LOADINGBAR, false);
      WantSlot(TEX_LOADINGSCREEN_PIC, false);
      ReleaseUnwantedTextures();
      // The width is corrected first, since the next line places the buttons by it.
      FixBuildingPopupWidth();
      PlaceBuildingChoiceButtons(gPopupPlace[POPUP_CHOOSE_BUILDING].Width);
      gRequestedScene = SCENE_MAIN_MENU;
      break;
  }
}

// The end scene: the victory or defeat picture with its music, left for the main menu.
#include "audio/sound.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "platform/platform.h"
#include "screens/core/control_ids.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "world/world.h"

constexpr float END_TWEEN_END = 90, END_TWEEN_SPEED = 1;
constexpr int RACE_PICTURES = 7;

Tween gEndTween;

// The range tests come first and keep gPlayer from being read with a bad index. No valid winner
// counts as a defeat, and so does a win by a computer player.
bool GameLost() { return gWinnerNr < 0 || gWinnerNr >= MAX_PLAYERS || !gPlayer[gWinnerNr].IsHuman; }

// Needs a valid gWinnerNr, which the caller must check. The race is held within the seven
// pictures: -1 gives 0, 9 gives 6.
int WinnerRace() {
  int race = gPlayer[gWinnerNr].Race;
  return race < 0 ? 0 : race >= RACE_PICTURES ? RACE_PICTURES - 1 : race;
}

static void EnterEndScreen() {
  SetCursorVisible(true);
  bool lost = GameLost();
  WantSlot(lost ? TEX_END_SCREEN : TEX_WIN_SCREEN, true);
  // Asks for a valid winner, not for a victory, so a defeat by a computer player also loads that
  // player's race picture.
  if (gWinnerNr >= 0 && gWinnerNr < MAX_PLAYERS) WantSlot(TEX_FULLPIC + WinnerRace(), true);
  WantSlot(TEX_TITLESCREEN_UI, true);
  RefreshTextures();
  StartFadeIn();
  SetTween(&gEndTween, 0, END_TWEEN_END, 0, END_TWEEN_SPEED, false);
  StartMusic(lost ? MUSIC_DEFEAT : MUSIC_VICTORY, MUSIC_FADE_SPEED, true);
}

static void EndScreenWork() {
  UpdateTween(&gEndTween);
  // The button is turned into the same action the keys set, so both take one way out.
  if (gCommand == HOVER_BACK) {
    PlayGameSound(SND_CLICK_BUTTON);
    gKeyAction = ACTION_CLOSE;
  }
  if (gKeyAction != ACTION_CANCEL && gKeyAction != ACTION_CLOSE) return;
  StartFadeOut();
  // The track is worked out again rather than remembered; it matches the one started on entry as
  // long as the winner stays the same.
  FadeOutMusic(GameLost() ? MUSIC_DEFEAT : MUSIC_VICTORY, true);
  SubScene = 3;
}

static void LeaveEndScreen() {
  WantSlot(TEX_END_SCREEN, false);
  WantSlot(TEX_WIN_SCREEN, false);
  // All seven race pictures are released, so the winner need not be looked up again.
  WantSlots(TEX_FULLPIC, RACE_PICTURES, false);
  WantSlot(TEX_TITLESCREEN_UI, false);
  ReleaseUnwantedTextures();
  SetTween(&gDimTween, 0, 128, 0, 0, false);
  gRequestedScene = SCENE_MAIN_MENU;
}

void EndSceneStep() {
  switch (SubScene) {
    case 0:
      EnterEndScreen();
      SubScene = UpdateFade() ? 2 : 1;
      break;
    case 1:
      if (UpdateFade()) SubScene = 2;
      break;
    case 2: EndScreenWork(); break;
    case 3:
      if (UpdateFade()) SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: LeaveEndScreen(); break;
  }
}

// Only notes the action; the scene acts on it in substate 2, once the fade in is over.
void EndSceneKey(int key) {
  if (key == KEY_RETURN || key == KEY_ESCAPE || key == KEY_SPACE) gKeyAction = ACTION_CLOSE;
}

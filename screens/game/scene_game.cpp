// The game scene: its pictures, music and animation tweens, the running game's logic step
// (the same procedure the headless driver runs) with the windows it opens as real popups, the
// in-game menu, the map drag and the game's keys.
#include "audio/sound.h"
#include "fx/particles.h"
#include "game/game_step.h"
#include "gfx/cursor.h"
#include "gfx/fade.h"
#include "gfx/filetable.h"
#include "platform/platform.h"
#include "rules/battle.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "save/savegame.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/screen_hooks.h"
#include "screens/game/game_screen.h"
#include "screens/menus/menus.h"
#include "world/world.h"

// clang-format off
// The screen's animation tweens: start, end, value, speed per step, looping.
struct TweenStart { float Start, End, Value, Speed; bool Loop; };
static const TweenStart GAME_TWEENS[7] = {
    {0, 360, 0, 0.01f, true},   // slow angle
    {0, 360, 0, 1, true},       // angle
    {0, 255, 0, 5, false},      // pulse, reversing at each end
    {96, 288, 96, 1.5f, true},  // path wave
    {0, 360, 0, -0.1f, true},   // station angle A
    {0, 360, 0, 0.1f, true},    // station angle B
    {0, 360, 0, -0.05f, true},  // station angle C
};
// The images of the game screen, by slot and count (the map background is added by class).
struct SlotRun { int First, Count; };
static const SlotRun GAME_IMAGES[] = {
    {TEX_PANEL_LAYER, 2}, {TEX_UI, 1}, {TEX_POPUP, 1}, {TEX_TITLESCREEN_UI, 1}, {TEX_MINIPICS, 2},
    {TEX_SCIENCE_MINIPIC, 2}, {TEX_HEXA, 1}, {TEX_FOG_OF_WAR, 1}, {TEX_ARROW, 1}, {TEX_MARKER, 1},
    {TEX_SIGN, 1}, {TEX_SHINE, 1}, {TEX_PLANET, 15}, {TEX_MYSTIC_PLANET, 1}, {TEX_BACKGROUND_PLANET, 3},
    {TEX_SPACETATION_PERSPECTIVE, 1}, {TEX_COLONISER, 27}, {TEX_SPACEMONSTER, 1}, {TEX_STATION_PART, 7},
    {TEX_SSTATION_AURA, 1}, {TEX_ANOMALY, 6}, {TEX_PLANET_ICON, 8}, {TEX_FIGHT_UNIT_SIL, 1},
    {TEX_TRAIT_ICON, 17}, {TEX_FIGHT_UNIT, 10}, {TEX_LASER, 1}, {TEX_PARTICLE, 5}, {TEX_RACES_SMALL, 1},
    {TEX_SLIDE, 1}, {TEX_BORDER, 1}, {TEX_CHECK, 1}, {TEX_UNCHECK, 1},
};
constexpr int MAP_CLASSES = 3;
constexpr int SUB_GAME_RUNS = 1, SUB_GAME_FADE_IN = 10, SUB_GAME_FADE_OUT = 11;
// clang-format on

Tween gGameTween[7];
bool gbMapDrag = false;
int32_t gMapDragX = 0, gMapDragY = 0;
int32_t gNoticeField = 0;
int32_t gNoticeRTrait = 0;
int32_t gNoticePlayer = 0;
int32_t gNoticeTip = 0;

// ---- The windows the running game opens ---------------------------------------------------

static bool PopupIsOpen() { return gbPopup; }
static void OpenHandoverPopup() { OpenPopup(POPUP_PLAYERS_TURN); }

static void AnnounceLevelUp(int field) {
  gNoticeField = field;
  OpenPopup(POPUP_RESEARCH_LEVELUP);
}

static void AnnounceResearchTrait(int rtrait) {
  gNoticeRTrait = rtrait;
  OpenPopup(POPUP_RTRAIT_UNLOCKED);
}

static void AnnounceElimination(int player) {
  gNoticePlayer = player;
  OpenPopup(POPUP_PLAYER_DIED);
}

static void ShowTip(int tip) {
  gNoticeTip = tip;
  OpenPopup(POPUP_TIP_OF_THE_DAY);
}

// The game has ended: the screen and both game tracks fade out, the end screen follows.
static void GameOver() {
  StartFadeOut();
  FadeOutMusic(MUSIC_GAME, true);
  FadeOutMusic(MUSIC_BATTLE, true);
  gbLeaveScene = true;
  gLeaveTarget = LEAVE_END_SCREEN;
  SubScene = SUB_GAME_FADE_OUT;
}

// Between the turn work and the moves: the menu panel, the popup, the map drag.
static void WindowUpkeep() {
  if (MenuPanelUpkeep()) gbGamePaused = 0;
  BattleWindowCheck();
  PopupUpkeep();
  if (!gbPopup) gDimTween.Speed = -DIM_SPEED;
  MapDragStep();
  if (!gbPopup && !gbMenuPanel) {
    EdgeScrollStep();
    WheelScrollsMessageLog(gWheelNotches);
  }
}

// Between the moves and the player in turn: Escape toggles the menu, the action buttons are
// worked out, the menu and its dialogs take their commands.
static void MenuWork() {
  if (gKeyAction == ACTION_CANCEL) {
    if (gbMenuPanel)
      CloseMenuPanel();
    else
      OpenMenuPanel(MENU_PANEL_GAME);
  }
  LeaveQuestionStep();
  EnableActionButtons();
  MenuPanelCommands();
  RunPopupCommands(true);
}

// The human in turn: the game screen's commands and those of the game's popups.
static void HumanCommands() {
  GameScreenCommands();
  RunPopupCommands(false);
}

static const GameWindows SCREEN_WINDOWS = {
    PopupIsOpen, OpenHandoverPopup, AnnounceLevelUp, AnnounceResearchTrait, AnnounceElimination,
    ShowTip,     GameOver,          WindowUpkeep,    HumanCommands,         MenuWork,
};

void HandoverPopupClosing() { HandoverClosed(); }

// ---- Scene 1000 ---------------------------------------------------------------------------

static void WantGameImages(bool wanted) {
  for (const SlotRun& run : GAME_IMAGES) WantSlots(run.First, run.Count, wanted);
  int background = gMapClass < 0 ? 0 : gMapClass >= MAP_CLASSES ? MAP_CLASSES - 1 : gMapClass;
  if (wanted) {
    WantSlot(TEX_BACKGROUND + background, true);
  } else {
    WantSlots(TEX_BACKGROUND, MAP_CLASSES, false);
  }
}

static void StartGameTweens() {
  for (int i = 0; i < 7; i++) {
    const TweenStart& t = GAME_TWEENS[i];
    SetTween(&gGameTween[i], t.Start, t.End, t.Value, t.Speed, t.Loop);
  }
}

// The turn last written to the autosave, by turn number and player; a loaded game counts as
// written, so that it is not saved again before anything happened.
static int32_t fAutosavedTurn = -1;
static int32_t fAutosavedPlayer = -1;

static void NoteTurnAutosaved() {
  fAutosavedTurn = gTurnNr;
  fAutosavedPlayer = gAktPlayerNr;
}

// Once a turn, at the start of a human player's turn, as soon as no fleet moves and no battle
// runs: the game goes to the autosave, so that a closed window or a crash loses no more than
// the turn being played.
static void AutosaveStep() {
  if (gGameOver || !GameCanBeSavedNow()) return;
  if (fAutosavedTurn == gTurnNr && fAutosavedPlayer == gAktPlayerNr) return;
  NoteTurnAutosaved();
  SaveAutosave();
}

static void EnterGame() {
  SetCursorVisible(true);
  WantGameImages(true);
  RefreshTextures();
  StartMusic(MUSIC_GAME, MUSIC_FADE_SPEED, false);
  StartMusic(MUSIC_BATTLE, 0, false);
  StartFadeIn();
  SubScene = SUB_GAME_FADE_IN;
  SetGameWindows(&SCREEN_WINDOWS);
  BeginGameSession(gbFreshGame);
  if (gbFreshGame) {
    fAutosavedTurn = fAutosavedPlayer = -1;
  } else {
    NoteTurnAutosaved();
  }
  StartGameTweens();
  gPopupType = POPUP_NONE;
  gbPopup = gbPopupDrag = false;
  gbGamePaused = 0;
  gbMapDrag = false;
  gbMoving = 0;
  gbBattleShown = 0;
}

static void AdvanceAnimations() {
  UpdateParticles();
  for (Tween& t : gGameTween) {
    bool reached = UpdateTween(&t);
    if (reached && &t == &gGameTween[TWEEN_PULSE]) t.Speed = -t.Speed;
  }
}

static void GameRuns() {
  AdvanceAnimations();
  if (gLastHumanNr != -1) AdvanceMessageLog(gLastHumanNr);
  GameLogicStep();
  AutosaveStep();
  if (!gbLeaveScene || SubScene == SUB_GAME_FADE_OUT) return;
  StartFadeOut();
  SubScene = SUB_GAME_FADE_OUT;
}

static void LeaveGame() {
  WantGameImages(false);
  ReleaseUnwantedTextures();
  FadeOutMusic(MUSIC_GAME, true);
  ClearParticles();
  SetGameWindows(nullptr);
  switch (gLeaveTarget) {
    case LEAVE_NEW_GAME: gRequestedScene = SCENE_SETUP; break;
    case LEAVE_LOAD_GAME: gRequestedScene = SCENE_LOAD_GAME; break;
    case LEAVE_END_SCREEN: gRequestedScene = SCENE_END; break;
    default: gRequestedScene = SCENE_MAIN_MENU; break;
  }
}

bool GameSceneRunning() { return SubScene == SUB_GAME_RUNS; }

void GameSceneStep() {
  switch (SubScene) {
    case 0: EnterGame(); break;
    case SUB_GAME_FADE_IN:
      if (UpdateFade()) SubScene = SUB_GAME_RUNS;
      break;
    case SUB_GAME_RUNS: GameRuns(); break;
    case SUB_GAME_FADE_OUT:
      MenuPanelUpkeep();
      PopupAlphaStep();
      if (UpdateFade()) SubScene = SUB_LEAVE;
      break;
    case SUB_LEAVE: LeaveGame(); break;
  }
}

void MapDragStep() {
  if (!gbMapDrag) return;
  SetCamera(gMapDragX - gMouseX, gMapDragY - gMouseY);
  gMapDragX = gCameraX + gMouseX;
  gMapDragY = gCameraY + gMouseY;
}

// ---- Keys ---------------------------------------------------------------------------------

// The research field keys 1 to 5, E (the turn ends at once, without the fleets' moves), and
// the view's keys.
static void GameKey(int key) {
  if (SubScene != SUB_GAME_RUNS || gbGamePaused || !IsHumanInTurn() || gbPopup) return;
  if (GameViewKey(key)) return;
  if (key >= '1' && key <= '5') {
    gPlayer[gAktPlayerNr].ResField = uint8_t(key - '1');
    PlayGameSound(SND_TYPE);
  } else if (key == 'E' && !gbMoving && !gbBattle && !gbAutoMove) {
    // While a fleet moves or fights the turn cannot end: the key waits for that to finish.
    PlayGameSound(SND_TYPE);
    NextTurn();
  }
}

// A press on a cell that holds nothing or is not seen is a press on the map background.
void GameScenePress() {
  int32_t cell = MouseOver - HOVER_CELL;
  if (MouseOver >= HOVER_CELL && cell < MAP_CELLS) {
    const MapCell& c = gMap[cell];
    bool empty = c.FleetNr == -1 && c.PlanetNr == -1 && c.StationNr == -1 && c.AnomalyNr == -1;
    if (!c.Visible || empty) MouseOver = HOVER_MAP_BACKGROUND;
  }
  if (MouseOver != HOVER_MAP_BACKGROUND || !gMapScrolls) return;
  gMapDragX = gCameraX + gMouseX;
  gMapDragY = gCameraY + gMouseY;
  gbMapDrag = true;
}

void GameSceneKey(int key) {
  // Enter with nothing open ends the turn as E does; F1 opens the help page.
  if (key == KEY_RETURN && !gbPopup && !gbMenuPanel) return GameKey('E');
  if (key == KEY_F1 && !gbPopup && SubScene == SUB_GAME_RUNS) return OpenHelpPage();
  if (key == KEY_RETURN || key == KEY_SPACE) {
    if (!gbPopup)
      gKeyAction = gbMenuPanel ? ACTION_CANCEL : ACTION_CONFIRM;
    else if (POPUP_HOOKS[gPopupType].Confirm)
      POPUP_HOOKS[gPopupType].Confirm();
    else
      gKeyAction = ACTION_CONFIRM;
    return;
  }
  if (key == KEY_ESCAPE) {
    gKeyAction = ACTION_CANCEL;
    return;
  }
  GameKey(key);
}

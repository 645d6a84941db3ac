// The battle window: above, the battle view (the two sides' ships over a piece of the map's
// background, the shots and the explosions), framed on its own; below, a box per side with the
// player's race, his fighters, the battle modifiers that apply to him and his effectiveness,
// the heading with the outcome, and the skip and OK buttons. Everything is read from the battle
// and its presentation (gBattleInfo, gBattleView); the window itself keeps only which explosion
// and which shot it has shown last, and when it last played a shot's sound. The battle rules close it, the
// dialog actions skip or close the battle.
#include <cmath>
#include <cstdio>

#include "app/random.h"
#include "audio/sound.h"
#include "data/language.h"
#include "fx/battle_effects.h"
#include "fx/particles.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "rules/battle.h"
#include "rules/battle_view.h"
#include "screens/core/input.h"
#include "screens/core/layers.h"
#include "screens/core/scene_flows.h"
#include "screens/core/scenes.h"
#include "screens/core/widgets.h"
#include "screens/game/game_popups.h"
#include "screens/game/game_screen.h"
#include "world/world.h"

// clang-format off
constexpr float PI_F = 3.14159265358979f;
constexpr float DEG = PI_F / 180;
// The view.
constexpr int32_t BACKGROUND_W = 512, BACKGROUND_H = 224;
constexpr float BACKGROUND_SCALE = 1.2f;
constexpr uint32_t SCENERY_TINT = 0xFF808080;
constexpr float SCENERY_Y = 150, PLANET_X[2] = {452, 92}, STATION_X[2] = {428, 116};  // by LeftSide
constexpr float STATION_ROCK_SPEED = 20, STATION_ROCK = 2.5f;
constexpr float UNIT_SIZE = 64, UNIT_ROCK_SPEED = 0.5f, UNIT_ROCK = 2;
constexpr float SLIDE_DISTANCE = 320;  // how far outside the pictures begin their slide-in
static const int VIEW_EFFECTS_UNDER[] = {PT_DEBRIS};
static const int VIEW_EFFECTS_OVER[] = {PT_SMOKE, PT_FLAME, PT_FLASH, PT_SHOCKWAVE};
// The information area below.
constexpr float INFO_TOP = 248;
constexpr float SIDE_BOX_X[2] = {12, 276}, SIDE_BOX_Y = 284, SIDE_BOX_W = 240, SIDE_BOX_H = 242;
constexpr uint32_t SIDE_FILL_ALPHA = 0x10, SIDE_FRAME_ALPHA = 0x70;
constexpr float HEADING_Y = 256, HEADING_X[2] = {140, 404}, HEADING_CENTRE = 272;
// A name wider than its half of the heading (left of "vs" or right of it), or an outcome wider
// than the window, takes the small bold font.
constexpr float HEADING_NAME_W = 230, HEADING_W = 520, HEADING_WINNER_W = 300;
constexpr int32_t RACE_CELL_W = 128, RACE_CELL_H = 256, RACE_PICTURE_W = 126, RACE_PICTURE_H = 254;
constexpr float RACE_LEFT_X = 14, RACE_RIGHT_EDGE = 530, RACE_Y = 286;
constexpr float SILHOUETTE_X[2] = {171, 373}, SILHOUETTE_Y = 292;
constexpr float COUNT_X[2] = {203, 341}, COUNT_Y = 326;
constexpr float EFFECT_LABEL_Y = 364, EFFECT_VALUE_Y = 392;
// The modifier grids: nine slots a side, filled from the slot next to the middle.
constexpr int GRID_SLOTS = 9, GRID_COLUMNS = 3;
constexpr int32_t GRID_FIRST_X[2] = {221, 291}, GRID_STEP_X[2] = {-34, 34}, GRID_FIRST_Y = 495, GRID_STEP_Y = -34;
constexpr int32_t SLOT_SIZE = 32;
constexpr uint32_t EMPTY_SLOT_TINT = 0x40000000;
constexpr float SLOT_VALUE_DX = 15, SLOT_VALUE_DY = 19;
constexpr int32_t HOVER_GRID[2] = {HOVER_LEFT_MODIFIER - 1, HOVER_RIGHT_MODIFIER - 1};  // + the slot 1..9
// The floating loss numbers over the window.
constexpr float LOSS_Y = 256, LOSS_RISE = 0.125f;
// clang-format on

static Button gSkipButton = {BUTTON_SMALL, 128, 554, 140, 18, TXT_skip, HOVER_POPUP_SKIP, true};
static Button gOkButton = {BUTTON_SMALL, 276, 554, 140, 18, TXT_ok, HOVER_POPUP_OK, true};
static int32_t gShownExplosions = 0;  // the view's explosion count the window has shown
// The shots' sounds: at most one every SHOT_SOUND_GAP logic steps, so that a volley is heard as
// shots and not as a buzz; the laser is picked by a generator of the window's own, so that
// watching a battle never changes the game's random numbers.
constexpr int SHOT_SOUND_GAP = 12;
static int32_t gShownShots = 0;
static int32_t gShotQuiet = 0;  // logic steps until the next shot may be heard
static uint32_t gShotSoundRand = 1;

static int PictureOf(int screenSide) {
  int p = gBattleView.PictureIndex[SideOnScreen(screenSide)];
  return p >= 0 && p < PALETTE_COLOURS ? p : 0;
}

// The side's colour by its picture: the player's colour, grey for the space monster.
static uint32_t SideColour(int screenSide, uint32_t alpha) {
  return (alpha << 24) | PLAYER_PALETTE[PictureOf(screenSide)];
}

static int PlayerOf(int screenSide) { return gBattleInfo.SidePlayerNr[SideOnScreen(screenSide)]; }

// ---- Opening and upkeep ---------------------------------------------------------------------------

void BattleWindowCheck() {
  if (gbPopup || !gbBattle || !BattleWindowWanted()) return;
  gShownExplosions = gBattleView.ExplosionCount;
  gShownShots = gBattleView.ShotCount;
  gShotQuiet = 0;
  OpenPopup(POPUP_BATTLE);
}

bool BattleButtonEnabled(int32_t id) {
  if (id == HOVER_POPUP_SKIP) return BattleCanSkip();
  if (id == HOVER_POPUP_OK) return BattleCanClose();
  return true;
}

// A picture that blew up since the last step: its explosion in the view and over the window.
static void ShowNewExplosion() {
  const BattleView& v = gBattleView;
  if (v.ExplosionCount == gShownExplosions) return;
  gShownExplosions = v.ExplosionCount;
  int side = v.ExplodingScreenSide, k = v.ExplodingPicture;
  if (side < 0 || side > 1 || k < 0 || k >= BATTLE_MAX_PICTURES) return;
  int x = int(v.Picture[side][k].X), y = int(v.Picture[side][k].Y);
  ShowBattleExplosion(x, y, gPopup.X + x, gPopup.Y + y);
}

// Shots fired since the last step: one laser sound, unless one was heard just now.
static void SoundNewShots() {
  if (gShotQuiet > 0) gShotQuiet--;
  if (gBattleView.ShotCount == gShownShots) return;
  gShownShots = gBattleView.ShotCount;
  if (gShotQuiet > 0) return;
  gShotQuiet = SHOT_SOUND_GAP;
  PlayBattleShot(RandFrom(&gShotSoundRand) % GROUP_MEMBERS);
}

// Cancel, confirm and space close a finished battle and skip a running one; the battle's own
// step does the rest.
void BattleWindowUpkeep() {
  ShowNewExplosion();
  SoundNewShots();
  if (gKeyAction == ACTION_CANCEL || gKeyAction == ACTION_CONFIRM || gKeyAction == ACTION_SPACE)
    gKeyAction = BattleCanClose() ? ACTION_CLOSE : ACTION_SKIP;
  if (gKeyAction == ACTION_SKIP) {
    if (BattleCanSkip()) SkipBattle();
    gKeyAction = ACTION_NONE;
  }
  if (gKeyAction == ACTION_CLOSE) {
    gKeyAction = ACTION_NONE;
    if (!BattleCanClose()) return;
    CloseBattle();
    ClosePopup();
  }
}

// ---- The view -------------------------------------------------------------------------------------

static void DrawBackground() {
  int cls = gMapClass < 0 ? 0 : gMapClass > 2 ? 2 : gMapClass;
  Sprite s;
  InitSprite(&s, int16_t(TEX_BACKGROUND + cls), gBattleView.BackgroundX, gBattleView.BackgroundY,
             gBattleView.BackgroundX + BACKGROUND_W, gBattleView.BackgroundY + BACKGROUND_H);
  s.ScaleX = s.ScaleY = BACKGROUND_SCALE;
  s.Colour = SCENERY_TINT;
  DrawSprite(&s);
}

// A picture turned about its pivot, which is placed at (x, y).
static void DrawAtPivot(Sprite s, float x, float y, float radians, uint32_t colour) {
  s.Rotation = radians;
  s.PosX = x - s.CentreX * s.ScaleX;
  s.PosY = y - s.CentreY * s.ScaleY;
  s.Colour = colour;
  DrawSprite(&s);
}

// The planet or the station of the battle cell behind the defender.
static void DrawScenery() {
  int16_t cell = int16_t(gBattleInfo.SideMapNr[SIDE_DEFENDER]);
  if (cell < 0 || cell >= MAP_CELLS) return;
  int left = gBattleView.LeftSide == SIDE_DEFENDER ? 1 : 0;
  float slow = gGameTween[TWEEN_SLOW_ANGLE].Value, turn = left ? -1.0f : 1.0f;
  if (gMap[cell].PlanetNr >= 0) {
    int type = gPlanet[gMap[cell].PlanetNr].Type % PLANET_TYPES;
    DrawAtPivot(gSprite[TEX_BACKGROUND_PLANET + type], PLANET_X[left], SCENERY_Y, turn * slow * DEG,
                SCENERY_TINT);
  }
  if (gMap[cell].StationNr >= 0) {
    float rock = std::sin(STATION_ROCK_SPEED * slow * DEG) * STATION_ROCK;
    DrawAtPivot(gSprite[TEX_SPACETATION_PERSPECTIVE], STATION_X[left], SCENERY_Y, turn * rock * DEG,
                SCENERY_TINT);
  }
}

// The fight units rock about their centres; the right side's are mirrored to face left.
static void DrawShips(int screenSide) {
  const BattleView& v = gBattleView;
  bool right = screenSide == SCREEN_RIGHT;
  float slide = (1 - v.SlideIn) * SLIDE_DISTANCE * (right ? 1.0f : -1.0f);
  Sprite unit = gSprite[TEX_FIGHT_UNIT + PictureOf(screenSide)];
  if (right) unit.ScaleX = -unit.ScaleX;
  for (int i = 0; i < v.NrPictures[screenSide]; i++) {
    const BattlePicture& p = v.Picture[screenSide][i];
    if (!p.Alive) continue;
    Sprite s = unit;
    s.Rotation = std::sin(p.Phase * UNIT_ROCK_SPEED * DEG) * UNIT_ROCK * DEG;
    s.PosX = p.X + slide + (right ? UNIT_SIZE / 2 : -UNIT_SIZE / 2);
    s.PosY = p.Y - UNIT_SIZE / 2;
    DrawSprite(&s);
  }
}

static void DrawShots() {
  SetSpriteBlend(BLEND_ADDITIVE);
  for (const BattleShot& shot : gBattleView.Shot) {
    if (!shot.Active) continue;
    int colour = shot.Colour >= 0 && shot.Colour < PALETTE_COLOURS ? shot.Colour : 0;
    DrawAtPivot(gSprite[TEX_LASER], shot.X, shot.Y, -shot.Angle, 0xFF000000 | PLAYER_PALETTE[colour]);
  }
  SetSpriteBlend(BLEND_NORMAL);
}

static void DrawView() {
  DrawBackground();
  DrawScenery();
  for (int type : VIEW_EFFECTS_UNDER) DrawParticles(type);
  DrawShips(SCREEN_LEFT);
  DrawShips(SCREEN_RIGHT);
  DrawShots();
  for (int type : VIEW_EFFECTS_OVER) DrawParticles(type);
}

// ---- The information area ---------------------------------------------------------------------------

static void DrawHeading() {
  if (BattleState < BATTLE_WAIT_CLOSE) {
    for (int ss = SCREEN_LEFT; ss <= SCREEN_RIGHT; ss++) {
      char name[SHORT_NAME_SIZE];
      ShortName(PlayerOf(ss), HEADING_NAME_W, name, sizeof name);
      DrawFittingLine(name, HEADING_X[ss], HEADING_Y, HEADING_NAME_W,
                      0xFF000000 | PLAYER_TEXT_PALETTE[PictureOf(ss)]);
    }
    DrawTextLines(&gFont[FONT_LARGE], LangText(TXT_vs), HEADING_CENTRE, HEADING_Y, ALIGN_CENTRE, TEXT_WHITE);
    return;
  }
  char text[LANG_TEXT_SIZE + 96];
  int result = gBattleInfo.BattleResult;
  if (result == BATTLE_ATTACKER_WON || result == BATTLE_DEFENDER_WON) {
    int player = gBattleInfo.SidePlayerNr[result];
    char name[SHORT_NAME_SIZE], winner[SHORT_NAME_SIZE + 8];
    ShortName(player, HEADING_WINNER_W, name, sizeof name);
    snprintf(winner, sizeof winner, "$%c%s$$", 'A' + player, name);
    snprintf(text, sizeof text, LangText(TXT_log_battlewon), winner);
  } else {
    snprintf(text, sizeof text, "%s", LangText(TXT_log_battledraw));
  }
  DrawFittingLine(text, HEADING_CENTRE, HEADING_Y, HEADING_W, TEXT_WHITE);
}

// A picture whose box has its top-left corner at (x, y), mirrored within the box if asked.
static void DrawInBox(Sprite s, float x, float y, bool mirrored) {
  s.PosX = x;
  s.PosY = y;
  if (mirrored) {
    s.PosX += s.ScaleX * float(s.SrcRight - s.SrcLeft);
    s.ScaleX = -s.ScaleX;
  }
  DrawSprite(&s);
}

static void DrawRaceSquare(int screenSide) {
  int player = PlayerOf(screenSide);
  if (player < 0 || player >= PLAYER_RECORDS) return;
  int r = gPlayer[player].Race;
  if (r < 0 || r > RACE_SPACE_MONSTER) return;
  int32_t left = (r % 4) * RACE_CELL_W + 1, top = (r / 4) * RACE_CELL_H + 1;
  Sprite s;
  InitSprite(&s, TEX_RACES_SMALL, left, top, left + RACE_PICTURE_W, top + RACE_PICTURE_H);
  bool right = screenSide == SCREEN_RIGHT;
  DrawInBox(s, right ? RACE_RIGHT_EDGE - RACE_PICTURE_W : RACE_LEFT_X, RACE_Y, right);
}

static void DrawFighterCount(int screenSide) {
  DrawInBox(gSprite[TEX_FIGHT_UNIT_SIL], SILHOUETTE_X[screenSide], SILHOUETTE_Y, screenSide == SCREEN_RIGHT);
  char text[16];
  snprintf(text, sizeof text, "%d", gBattleInfo.SideShips[SideOnScreen(screenSide)][SHIP_FIGHTER]);
  DrawText(&gFont[FONT_LARGE], text, COUNT_X[screenSide], COUNT_Y, ALIGN_CENTRE, TEXT_WHITE);
}

int32_t BattleGridSlotX(int screenSide, int slot) {
  return GRID_FIRST_X[screenSide] + GRID_STEP_X[screenSide] * ((slot - 1) % GRID_COLUMNS);
}
int32_t BattleGridSlotY(int slot) { return GRID_FIRST_Y + GRID_STEP_Y * ((slot - 1) / GRID_COLUMNS); }

static void DrawModifierGrid(int screenSide) {
  int side = SideOnScreen(screenSide), slot = 1;
  for (int m = 0; m < MODIFIERS && slot <= GRID_SLOTS; m++) {
    if (!gBattleInfo.ModOn[side][m]) continue;
    float x = float(BattleGridSlotX(screenSide, slot)), y = float(BattleGridSlotY(slot));
    Sprite icon = gSprite[TEX_TRAIT_ICON + m];
    SetSpriteSize(&icon, SLOT_SIZE, SLOT_SIZE);
    DrawInBox(icon, x, y, screenSide == SCREEN_LEFT);
    char text[16];
    snprintf(text, sizeof text, "%+d", gBattleInfo.ModValue[side][m]);
    DrawText(&gFont[FONT_SMALL_BOLD], text, x + SLOT_VALUE_DX, y + SLOT_VALUE_DY, ALIGN_CENTRE, TEXT_WHITE);
    slot++;
  }
  for (; slot <= GRID_SLOTS; slot++) {
    float inner = float(SLOT_SIZE) - 16;
    DrawWhiteBox(float(BattleGridSlotX(screenSide, slot)), float(BattleGridSlotY(slot)), inner, inner,
                 EMPTY_SLOT_TINT);
  }
}

static void DrawEffectiveness(int screenSide) {
  DrawText(&gFont[FONT_SMALL], LangText(TXT_total_effectivity), COUNT_X[screenSide], EFFECT_LABEL_Y,
           ALIGN_CENTRE, TEXT_WHITE);
  int32_t bonus = gBattleInfo.EffectBonus[SideOnScreen(screenSide)];
  char text[16];
  if (bonus == 0) {
    snprintf(text, sizeof text, "0%%");
  } else {
    snprintf(text, sizeof text, "%+d%%", bonus);
  }
  DrawText(&gFont[FONT_LARGE], text, COUNT_X[screenSide], EFFECT_VALUE_Y, ALIGN_CENTRE, TEXT_WHITE);
}

static bool SideLost(int screenSide) {
  int result = gBattleInfo.BattleResult;
  return result == BATTLE_BOTH_DESTROYED || result != SideOnScreen(screenSide);
}

static void DrawSideBox(int screenSide) {
  float x = SIDE_BOX_X[screenSide];
  DrawWhiteBox(x, SIDE_BOX_Y, SIDE_BOX_W, SIDE_BOX_H, SideColour(screenSide, SIDE_FILL_ALPHA));
  DrawTooltipFrame(x, SIDE_BOX_Y, SIDE_BOX_W, SIDE_BOX_H, SideColour(screenSide, SIDE_FRAME_ALPHA));
  DrawRaceSquare(screenSide);
  DrawFighterCount(screenSide);
  DrawModifierGrid(screenSide);
  DrawEffectiveness(screenSide);
  int shade = int(gBattleView.OutcomeTween.Value);
  if (shade > 0 && BattleState >= BATTLE_WAIT_CLOSE && SideLost(screenSide))
    DrawTooltipFrame(x, SIDE_BOX_Y, SIDE_BOX_W, SIDE_BOX_H, uint32_t(shade > 255 ? 255 : shade) << 24);
}

void DrawBattleWindow() {
  DrawView();
  DrawPopupFrame(0, INFO_TOP, float(gPopup.Width), float(gPopup.Height) - INFO_TOP);
  for (int ss = SCREEN_LEFT; ss <= SCREEN_RIGHT; ss++) DrawSideBox(ss);
  DrawHeading();
  gSkipButton.Enabled = BattleCanSkip();
  gOkButton.Enabled = BattleCanClose();
  DrawButton(&gSkipButton);
  DrawButton(&gOkButton);
}

// The battle's explosions over the composed window; the loss numbers of the last volley rise
// over the side boxes while they fade.
void DrawBattleOverlay() {
  const int battleEffects[] = {PT_BATTLE_SMOKE, PT_BATTLE_FLAME, PT_BATTLE_FLASH, PT_BATTLE_SHOCKWAVE};
  for (int type : battleEffects) DrawParticles(type);
  for (int ss = SCREEN_LEFT; ss <= SCREEN_RIGHT; ss++) {
    float value = gBattleView.LossTween[ss].Value;
    if (value <= 0) continue;
    char text[16];
    snprintf(text, sizeof text, "%d", gBattleView.LossNumber[ss]);
    uint32_t colour = (uint32_t(value > 255 ? 255 : value) << 24) | 0x00FF0000;
    DrawText(&gFont[FONT_LARGE], text, float(gPopup.X) + COUNT_X[ss],
             float(gPopup.Y) + LOSS_Y + value * LOSS_RISE, ALIGN_CENTRE, colour);
  }
}

// ---- Controls ---------------------------------------------------------------------------------------

void HoverBattleWindow() {
  for (int ss = SCREEN_LEFT; ss <= SCREEN_RIGHT; ss++) {
    for (int slot = 1; slot <= GRID_SLOTS; slot++) {
      int32_t x = BattleGridSlotX(ss, slot), y = BattleGridSlotY(slot);
      HoverRect(x, y, x + SLOT_SIZE, y + SLOT_SIZE, true, HOVER_GRID[ss] + slot, false);
    }
  }
  HoverButton(&gSkipButton, true);
  HoverButton(&gOkButton, true);
}

// Skip and OK are the click pass's dialog actions, handled by the upkeep.
void BattleWindowCommand() {}

// The end screen's picture: the victory or defeat picture, the winner's name box and his
// race sliding in from the right edge, and the back button.
#include <cmath>
#include <cstdio>

#include "data/language.h"
#include "gfx/filetable.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screens/core/input.h"
#include "screens/core/scene_flows.h"
#include "screens/core/widgets.h"
#include "screens/menus/menus.h"
#include "world/world.h"

// clang-format off
constexpr float SCREEN_W = 1024, SCREEN_H = 768;
// The name box: the winner's name over "wins".
constexpr float NAME_BOX_X = 160, NAME_BOX_Y = 48, NAME_BOX_W = 304, NAME_BOX_H = 64;
constexpr float NAME_X = 320, NAME_Y = 66, WINS_Y = 90;
// Above the box the heading, Victory or Defeat; below it a few figures of the game.
constexpr float HEADING_Y = 12, FIGURES_Y = 136, FIGURE_STEP = 18;
// The race picture slides from x 1536 to 1024 (its right edge), in a box as high as the screen.
constexpr float RACE_START = 1536, RACE_TRAVEL = 512, RACE_W = 384, RACE_BOX_H = 752;
constexpr float FRAME_ALPHA = 128, FILL_ALPHA = 8, TEXT_ALPHA_PER_DEGREE = 2.8333333f;  // 255 / 90
constexpr float END_TWEEN_DEGREES = 90;
constexpr float DEGREES = 3.14159265358979f / 180.0f;
static const Button BACK_BUTTON = {BUTTON_LARGE, 33, 708, 189, 33, TXT_back, HOVER_BACK, true};
// clang-format on

static uint32_t WithAlpha(uint32_t rgb, int alpha) {
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  return (uint32_t(alpha) << 24) | (rgb & 0x00FFFFFF);
}

float RaceRightEdge(float degrees) { return RACE_START - std::sin(degrees * DEGREES) * RACE_TRAVEL; }

// A tooltip frame with a faint fill in the winner's colour.
static void DrawWinnerBox(float x, float y, float w, float h, float t, uint32_t rgb) {
  DrawTooltipFrame(x, y, w, h, WithAlpha(TINT_WHITE, int(t * FRAME_ALPHA)));
  DrawWhiteBox(x, y, w, h, WithAlpha(rgb, int(t * FILL_ALPHA)));
}

// The race's full picture, mirrored: drawn leftwards from its right edge.
static void DrawWinnerRace(float right) {
  Sprite s = gSprite[TEX_FULLPIC + WinnerRace()];
  s.ScaleX = -s.ScaleX;
  s.PosX = right;
  s.PosY = 0;
  s.Colour = TINT_WHITE;
  DrawSprite(&s);
}

static void DrawWinner() {
  float e = gEndTween.Value, t = e / END_TWEEN_DEGREES;
  uint32_t rgb = PlayerTextRgb(gWinnerNr);
  DrawWinnerBox(NAME_BOX_X, NAME_BOX_Y, NAME_BOX_W, NAME_BOX_H, t, rgb);
  float x = RaceRightEdge(e);
  DrawWinnerBox(x - RACE_W, 0, RACE_W, RACE_BOX_H, t, rgb);
  DrawWinnerRace(x);
  int alpha = int(e * TEXT_ALPHA_PER_DEGREE);
  const Font* large = &gFont[FONT_LARGE];
  DrawText(large, gPlayer[gWinnerNr].Name, NAME_X, NAME_Y, ALIGN_CENTRE, WithAlpha(rgb, alpha));
  DrawText(large, LangText(TXT_wins), NAME_X, WINS_Y, ALIGN_CENTRE, WithAlpha(TINT_WHITE, alpha));
}

// "Victory" or "Defeat" over the box, then the turns played and the winner's planets under it.
static void DrawHeadingAndFigures(bool lost) {
  int alpha = int(gEndTween.Value * TEXT_ALPHA_PER_DEGREE);
  DrawText(&gFont[FONT_LARGE], LangText(lost ? TXT_defeat : TXT_victory), NAME_X, HEADING_Y, ALIGN_CENTRE,
           WithAlpha(TINT_WHITE, alpha));
  char line[LANG_TEXT_SIZE + 16];
  snprintf(line, sizeof line, LangText(TXT_end_turns), gTurnNr + 1);
  DrawText(&gFont[FONT_SMALL], line, NAME_X, FIGURES_Y, ALIGN_CENTRE, WithAlpha(TINT_WHITE, alpha));
  if (gWinnerNr < 0 || gWinnerNr >= MAX_PLAYERS) return;
  snprintf(line, sizeof line, LangText(TXT_end_planets), int(gPlayer[gWinnerNr].NrPlanets));
  DrawText(&gFont[FONT_SMALL], line, NAME_X, FIGURES_Y + FIGURE_STEP, ALIGN_CENTRE,
           WithAlpha(TINT_WHITE, alpha));
}

void DrawEndScreen() {
  bool lost = GameLost();
  int slot = lost ? TEX_END_SCREEN : TEX_WIN_SCREEN;
  DrawPiece(int16_t(slot), 0, 0, int32_t(SCREEN_W), int32_t(SCREEN_H), 0, 0, SCREEN_W, SCREEN_H, TINT_WHITE);
  DrawHeadingAndFigures(lost);
  if (gWinnerNr >= 0 && gWinnerNr < MAX_PLAYERS) DrawWinner();
  DrawButton(&BACK_BUTTON);
}

void HoverEndScreen() { HoverButton(&BACK_BUTTON, false); }

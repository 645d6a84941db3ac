// The game screen. Still to come: its picture, its panels and most commands; the map view's
// cell picking, the menu button and the end-turn button already work.
#include "screens/game_screen.h"

#include "audio/sound.h"
#include "gfx/cursor.h"
#include "rules/turns.h"
#include "screens/controls.h"
#include "screens/input.h"
#include "screens/layers.h"
#include "screens/scenes.h"
#include "world/world.h"

// clang-format off
constexpr int32_t MAP_VIEW_RIGHT = 857, MAP_VIEW_BOTTOM = 681;
constexpr int32_t HOVER_OFF_MAP = 1001, HOVER_END_TURN = 1002, HOVER_MENU = 1007;
struct AreaRow { int32_t Left, Top, Right, Bottom, Id; bool HumanOnly; };
static const AreaRow GAME_AREAS[] = {
    {867, 20, 1017, 56, HOVER_MENU, false},
    {867, 699, 1017, 752, HOVER_END_TURN, true},
};
// clang-format on

void DrawGameScreen() {}
void DrawMessageLogLayer() {}
void AdvanceMessageLog(int) {}
void EnableActionButtons() {}

void HoverGameScreen() {
  if (PointInRect(float(gMouseX), float(gMouseY), 0, 0, float(MAP_VIEW_RIGHT), float(MAP_VIEW_BOTTOM))) {
    HoverHit(PickHex(gMouseX, gMouseY, gCameraX, gCameraY), false);
    return;
  }
  HoverHit(HOVER_OFF_MAP, false);
  for (const AreaRow& a : GAME_AREAS)
    if (!a.HumanOnly || IsHumanInTurn()) HoverRect(a.Left, a.Top, a.Right, a.Bottom, false, a.Id, true);
}

void GameScreenCommands() {
  if (gCommand == HOVER_MENU) {
    PlayGameSound(SND_CLICK_BUTTON);
    OpenMenuPanel(MENU_PANEL_GAME);
  }
  if (gCommand == HOVER_END_TURN) {
    PlayGameSound(SND_CLICK_BUTTON);
    EndHumanTurn();
  }
}

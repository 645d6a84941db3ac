// The battle window. Still to come: its picture, its controls and its effects. It already
// opens with a battle a human takes part in, and the dialog actions skip the battle and close
// the window once the battle allows it, so that a game never waits for a window it cannot see.
#include "rules/battle.h"
#include "screens/game_screen.h"
#include "screens/layers.h"
#include "screens/scenes.h"
#include "screens/widgets.h"

void BattleWindowCheck() {
  if (gbPopup || !gbBattle || !BattleWindowWanted()) return;
  OpenPopup(POPUP_BATTLE);
}

void DrawBattleWindow() { DrawOpenPopupFrame(); }
void HoverBattleWindow() {}
void BattleWindowCommand() {}
void DrawBattleOverlay() {}
bool BattleButtonEnabled(int32_t) { return true; }

// Cancel, confirm and space close a finished battle and skip a running one; the battle's own
// step does the rest.
void BattleWindowUpkeep() {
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

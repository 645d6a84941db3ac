/*
 * Writes a small language file for the tests to load, drives the game's own step functions until
 * movement and battle have ended, and joins the battle log into one string. RunBattle works on the
 * global world and flags, so the caller sets up the move or battle first and reads the results
 * afterwards.
 */
#include "battle_test_support.h"

#include <gtest/gtest.h>

#include "data/language.h"
#include "rules/battle.h"
#include "rules/messages.h"
#include "rules/movement.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

void LoadBattleLanguage() {
  std::string dir = ScratchDirNamed(".battle-lang");
  WriteFile(dir + "/lang/lang_eng.txt",
            "turn=Turn\n"
            "log_battle=You %s the battle against %s%s.\n"
            "log_won=won\n"
            "log_lost=lost\n"
            "log_atplanet=\" at %s\"\n"
            "log_youlost=You lost %s.\n"
            "log_1ship=1 fighter\n"
            "log_ships=%d fighters\n"
            "log_battletext=%s deals %d damage to %s and destroys %s.\n"
            "log_getrespoint=You gain %d research %s %s.\n"
            "log_point=point\n"
            "log_points=points\n"
            "log_formonsthunt=for hunting monsters\n"
            "log_forexpweap=from experimental weapons\n"
            "log_and=and\n"
            "log_captured=Captured: %s.\n"
            "log_fighter=fighter\n"
            "log_fighters=fighters\n"
            "log_bomber=bomber\n"
            "log_bombers=bombers\n"
            "log_coloniser=coloniser\n"
            "log_colonisers=colonisers\n"
            "log_escaped=%s escaped to %s.\n"
            "log_lostinsiege=The planet's defences destroyed %s%s.\n");
  // The file is written below dir/lang and LoadLanguage gets only the language code, so the
  // scratch directory has to be current while it loads.
  ChangeDir cd(dir);
  ResetLanguage();
  LoadLanguage("eng");
}

int RunBattle() {
  int steps = 0;
  // The step cap turns a battle that never ends into failed expectations below instead of a
  // hanging test.
  while ((gbMoving || gbBattle) && steps < 100000) {
    if (gbMoving) Update_Move();
    UpdateBattle();
    if (BattleCanClose()) CloseBattle();
    steps++;
    std::string broken = CheckWorldInvariants();
    EXPECT_EQ(broken, "") << "after logic step " << steps;
    // Stops at the first broken step, so the message names where the damage began.
    if (!broken.empty()) break;
  }
  EXPECT_FALSE(gbMoving);
  EXPECT_FALSE(gbBattle);
  return steps;
}

std::string BattleLogText() {
  std::string text;
  for (int i = 0; i < BattleLog.NrLines; i++) {
    if (i > 0) text += "\n";
    text += MessageLine(&BattleLog, i);
  }
  return text;
}

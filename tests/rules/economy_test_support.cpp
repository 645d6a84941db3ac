/*
 * Writes building slots straight into the planet table, so a test can start from a finished or
 * half-paid building without playing the turns before it. Messages go to the player's log, which
 * WideLog resets beforehand and LogText reads back afterwards.
 */
#include "economy_test_support.h"

#include "data/language.h"
#include "rules/economy.h"
#include "rules/messages.h"
#include "support/test_support.h"

void Finish(int16_t planet, int slot, int type) {
  Planet& p = gPlanet[planet];
  p.Building[slot] = uint8_t(type);
  p.BuildingDone[slot] = 1;
  // The price is computed for the planet's owner, so the owner must be set before this call.
  p.BuildCost[slot] = BuildingCost(p.Owner, type);
  p.BuildProgress[slot] = p.BuildCost[slot];
}

void Underway(int16_t planet, int slot, int type, int progress, int cost) {
  Planet& p = gPlanet[planet];
  p.Building[slot] = uint8_t(type);
  p.BuildingDone[slot] = 0;
  p.BuildCost[slot] = int16_t(cost);
  p.BuildProgress[slot] = int16_t(progress);
}

void WideLog(int player) { ResetMessageLog(&gPlayer[player].MessageLog, 31, 30000); }

std::string LogText(int player) {
  std::string text;
  const TextLog& log = gPlayer[player].MessageLog;
  for (int i = 0; i < log.NrLines; i++) {
    if (i > 0) text += "\n";
    text += MessageLine(&log, i);
  }
  return text;
}

void LoadEconomyLanguage() {
  std::string dir = ScratchDirNamed(".economy-lang");
  WriteFile(dir + "/lang/lang_eng.txt",
            "turn=Turn\n"
            "factory=Factory\n"
            "city=City\n"
            "bomber_factory=Bomber factory\n"
            "babylon_project=Babylon project\n"
            "log_building_completed=%s completed on %s.\n"
            "log_colonised=You colonised %s.\n");
  // The language file has to be on disk before the directory changes and loading starts.
  ChangeDir cd(dir);
  ResetLanguage();
  LoadLanguage("eng");
}

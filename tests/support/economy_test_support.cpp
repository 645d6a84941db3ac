/*
 * Puts planets, message logs and language texts into a known state for tests by writing straight
 * to the global game data. MakeTurnGame builds on Finish, which needs a planet that already has an
 * owner, because the building's cost is looked up for that owner. LogText reads back what the
 * rules wrote to a player's log.
 */
#include "support/economy_test_support.h"

#include "data/language.h"
#include "rules/economy.h"
#include "rules/messages.h"
#include "rules/research.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

void Finish(int16_t planet, int slot, int type) {
  Planet& p = gPlanet[planet];
  p.Building[slot] = uint8_t(type);
  p.BuildingDone[slot] = 1;
  p.BuildCost[slot] = BuildingCost(p.Owner, type);
  p.BuildProgress[slot] = p.BuildCost[slot];
}

// The cost comes from the caller, not from BuildingCost, so a test can choose how much work
// remains; cost and progress must fit in int16_t.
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
    // The separator goes before every line but the first, so an empty log gives an empty string.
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
  // LoadLanguage gets only the name, so the working directory must be the one that holds lang.
  ChangeDir cd(dir);
  ResetLanguage();
  LoadLanguage("eng");
}

void MakeTurnGame(int n, int humans) {
  MakeTestMap(12, 10);
  SetupTestPlayers(n);
  for (int p = 0; p < n; p++) {
    gPlayer[p].IsHuman = p < humans ? 1 : 0;
    // Homes fill columns of three, four cells apart: player 5 gets CellAt(5, 9).
    int16_t planet =
        PutPlanet(CellAt(1 + 4 * (p / 3), 1 + 4 * (p % 3)), p % PLANET_TYPES, SIZE_LARGE, p, 500);
    Finish(planet, 0, BUILDING_FACTORY);
    Finish(planet, 1, BUILDING_RESEARCH_CENTER);
    Finish(planet, 2, BUILDING_CITY);
    UpdateMaxPopulation(planet);
    UpdateMaxPlanets(p);
    UpdateMaxShips(p);
  }
  gTurnPos = -1;
  gAktPlayerNr = -1;
}

int16_t HomeCell(int player) { return gPlanet[gPlayer[player].HomePlanetNr].MapNr; }

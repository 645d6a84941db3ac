/*
 * Sets up a small world for computer player tests and drives it. After the world is made, a plan
 * is put into the global target, actor and pair lists, by hand or through the real planning steps;
 * the pair readers copy from those lists.
 */
#include "ai_test_support.h"

#include "ai/execution.h"
#include "game/game_step.h"
#include "rules/battle.h"
#include "rules/fleets.h"
#include "rules/movement.h"
#include "rules/turns.h"
#include "support/world_fixture.h"

void MakeAIWorld(int credo) {
  MakeTestMap(10, 9);
  SetupTestPlayers(3, credo);
  gTurnPos = AI_PLAYER;
  gAktPlayerNr = AI_PLAYER;
  InstallComputerPlayers();
}

int16_t RowCell(int col) { return CellAt(AI_ROW, col); }

namespace {

// Initialising the list first makes a second plan replace the earlier one.
int16_t AddOne(IndexList& list, int capacity) {
  InitList(list, capacity);
  AddElem(list, ADD_BACK);
  return list.AktElem;
}

}  // namespace

void PlanOnePair(uint8_t targetKind, int16_t target, uint8_t actorKind, int16_t actor) {
  const int16_t t = AddOne(gListAITarget, AI_TARGETS);
  gAITarget[t] = AITarget{targetKind, target, AITargetWeight[targetKind], 1};
  const int16_t a = AddOne(gListAIActor, AI_ACTORS);
  gAIActor[a] = AIActor{actorKind, actor, 1};
  const int16_t p = AddOne(gListAIPair, AI_PAIRS);
  gAIPair[p] = AIPair{t, a, 1.0f, 1, 0};
}

void PlanTurn() {
  BuildTargets();
  BuildActors();
  ScorePairs();
  ChoosePairs();
}

std::vector<AIPair> PairsInOrder() {
  std::vector<AIPair> pairs;
  // An empty list starts at -1, so its FirstElem is never read.
  for (int16_t s = gListAIPair.NrElem > 0 ? gListAIPair.FirstElem : -1; s != -1;
       s = gListAIPair.Slot[s].Next) {
    pairs.push_back(gAIPair[s]);
  }
  return pairs;
}

std::vector<AIPair> ChosenPairs() {
  std::vector<AIPair> chosen;
  for (const AIPair& p : PairsInOrder()) {
    if (p.Chosen) chosen.push_back(p);
  }
  return chosen;
}

void FinishMoves() {
  // The cap ends the loop even if a move or battle never finishes; the flags may then still be
  // set.
  for (int i = 0; i < 100000 && (gbMoving || gbBattle); i++) {
    MoveAndBattleStep();
    if (BattleCanSkip()) SkipBattle();
    if (BattleCanClose()) CloseBattle();
  }
}

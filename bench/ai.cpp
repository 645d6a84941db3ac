// The computer player's planning and execution over one player's turn, on the large map
// (24 × 20) with eight computer players, in games well under way: each game is played for a
// number of game turns first, then every player's turn is timed (only the computer player's own
// steps; the moves and battles it starts are the rules' work and run untimed). A game that ends
// is followed by the next seed's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "ai/execution.h"
#include "bench/game_data.h"
#include "game/headless.h"
#include "rules/battle.h"
#include "rules/movement.h"
#include "rules/turns.h"

namespace {

constexpr int PLAYERS = 8;
constexpr int WARM_UP_TURNS = 20;
constexpr int64_t TURN_STEP_LIMIT = 1000000;

using Clock = std::chrono::steady_clock;

double gStepSeconds = 0;      // time spent in the computer player's steps
double gNextTurnSeconds = 0;  // in its last step, which hands the turn on (NextTurn)
int64_t gSteps = 0;

// The step of the last state only calls NextTurn, whose work is the next player's turn-start
// rules: timed apart.
void TimedStep() {
  const bool endsTurn = AIState == AISTATE_END_TURN && !gbMoving && !gbBattle;
  const Clock::time_point start = Clock::now();
  AIStep();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  (endsTurn ? gNextTurnSeconds : gStepSeconds) += seconds;
  gSteps++;
}

// A large-map game of eight computer players, played up to its warm-up turns.
void StartWarmGame(uint32_t seed) {
  GameSetup setup;
  PickHeadlessSetup(&setup, seed, 0, PLAYERS);
  setup.MapSize = 2;
  setup.Density = 1;
  StartHeadlessGame(seed, setup);
  gComputerPlayer.Step = TimedStep;
  RunHeadless(WARM_UP_TURNS, 0);
}

// Steps until the turn passes to another player (or the game ends).
void PlayOneTurn() {
  const int32_t player = gAktPlayerNr;
  const int32_t turn = gTurnNr;
  for (int64_t i = 0; i < TURN_STEP_LIMIT && !gGameOver; i++) {
    HeadlessStep();
    if (gAktPlayerNr != player || gTurnNr != turn) return;
  }
}

void BM_ComputerTurn(benchmark::State& state) {
  if (!LoadGameFolderData()) {
    state.SkipWithError("no game folder data (build the game first)");
    return;
  }
  uint32_t seed = 1;
  StartWarmGame(seed);
  int64_t turns = 0, steps = 0, games = 1;
  double nextTurnSeconds = 0;
  for (auto _ : state) {
    if (gGameOver) {
      StartWarmGame(++seed);
      games++;
    }
    gStepSeconds = 0;
    gNextTurnSeconds = 0;
    gSteps = 0;
    PlayOneTurn();
    state.SetIterationTime(gStepSeconds);
    turns++;
    steps += gSteps;
    nextTurnSeconds += gNextTurnSeconds;
  }
  const double n = double(turns ? turns : 1);
  state.counters["ai_steps_per_turn"] = double(steps) / n;
  state.counters["next_turn_us"] = nextTurnSeconds * 1e6 / n;
  state.counters["games"] = double(games);
  InstallComputerPlayers();
  DetachHeadless();
}
BENCHMARK(BM_ComputerTurn)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

// Whole games of computer players through the headless driver: every game turn leaves a
// consistent world, no rule logs an error, and a seed replays the same game.
#include <gtest/gtest.h>

#include <string>

#include "ai/execution.h"
#include "app/log.h"
#include "data/language.h"
#include "data/parameters.h"
#include "game/headless.h"
#include "rules/turns.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "support/world_fixture.h"
#include "world/world_hash.h"

namespace {

constexpr int MAX_GAME_TURNS = 400;
constexpr int64_t TURN_STEP_LIMIT = 1000000;

class ComputerGame : public ShippedGameTest {};

struct GameResult {
  int32_t Turns;
  int32_t Winner;
  bool Over;
  uint64_t Hash;
};

bool StartGameOf(uint32_t seed, int humans, int computers, int size) {
  GameSetup setup;
  if (!PickHeadlessSetup(&setup, seed, humans, computers)) return false;
  setup.MapSize = int16_t(size);
  setup.Density = 1;
  setup.RandomOrder = uint8_t(seed % 2);
  return StartHeadlessGame(seed, setup);
}

// Plays game turn after game turn, checking the world after each.
GameResult PlayOn(uint32_t seed, int maxTurns) {
  for (int turn = 0; turn < maxTurns && !gGameOver; turn++) {
    const HeadlessStop stop = RunHeadless(1, TURN_STEP_LIMIT);
    EXPECT_NE(stop, HEADLESS_STEP_LIMIT) << "seed " << seed << " turn " << gTurnNr;
    const std::string broken = CheckWorldInvariants();
    EXPECT_EQ(broken, "") << "seed " << seed << " turn " << gTurnNr;
    if (stop == HEADLESS_STEP_LIMIT || !broken.empty()) break;
  }
  return GameResult{gTurnNr, gWinnerNr, gGameOver != 0, WorldHash()};
}

}  // namespace

TEST_F(ComputerGame, GamesRunCleanlyOnSmallAndMediumMaps) {
  struct Case {
    int humans, computers, size;
    uint32_t seed;
  };
  const Case cases[] = {
      {0, 2, 0, 1}, {0, 2, 0, 2}, {0, 2, 1, 3}, {0, 4, 0, 4},
      {0, 4, 1, 5}, {0, 4, 1, 6}, {1, 2, 0, 7},  // a human who ends every turn at once
  };
  CapturedLog log;
  for (const Case& c : cases) {
    ASSERT_TRUE(StartGameOf(c.seed, c.humans, c.computers, c.size)) << c.seed;
    const GameResult r = PlayOn(c.seed, MAX_GAME_TURNS);
    EXPECT_GT(r.Turns, 5) << c.seed;
    if (!r.Over) continue;
    EXPECT_LE(NrAlivePlayers(), 1) << c.seed;
    EXPECT_TRUE(r.Winner == -1 || gPlayer[r.Winner].Alive) << c.seed;
  }
  EXPECT_EQ(gLogErrorCount, 0);
  EXPECT_EQ(log.Text().find("*** "), std::string::npos);
}

TEST_F(ComputerGame, TheSameSeedPlaysTheSameGame) {
  ASSERT_TRUE(StartGameOf(11, 0, 3, 0));
  const GameResult first = PlayOn(11, 60);
  ASSERT_TRUE(StartGameOf(11, 0, 3, 0));
  const GameResult again = PlayOn(11, 60);
  EXPECT_EQ(again.Turns, first.Turns);
  EXPECT_EQ(again.Winner, first.Winner);
  EXPECT_EQ(again.Hash, first.Hash);
  ASSERT_TRUE(StartGameOf(12, 0, 3, 0));
  EXPECT_NE(PlayOn(12, 60).Hash, first.Hash);
}

TEST_F(ComputerGame, AGameTakenOverInTheMiddleOfATurnStartsThatTurnAfresh) {
  ASSERT_TRUE(StartGameOf(21, 0, 2, 0));
  ASSERT_EQ(RunHeadless(3, TURN_STEP_LIMIT), HEADLESS_TURNS_DONE);
  for (int i = 0; i < 100000 && AIState < AISTATE_EXECUTE; i++) HeadlessStep();
  ASSERT_GE(AIState, AISTATE_EXECUTE);
  // As a loaded game does: the world stays, the turn in progress goes on.
  AttachHeadless(false);
  EXPECT_EQ(AIState, AISTATE_BEGIN);
  const int32_t player = gAktPlayerNr;
  for (int i = 0; i < 100000 && gAktPlayerNr == player && !gGameOver; i++) HeadlessStep();
  EXPECT_TRUE(gAktPlayerNr != player || gGameOver);
  PlayOn(21, 20);
}

/*
 * Checks the random numbers, the division of elapsed time into logic steps, the run summary and
 * the tweens. The clock tests install a fake time source and a step that only records, so time
 * passes just when gFakeNow is moved and UpdateLogic turns the difference into recorded fractions.
 * The fake source has to be in place before InitTimer and StartLogicClock take their starting
 * time. fStepFraction is shared: the logic clock sets it for each step, and the tween test sets it
 * by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/clock.h"
#include "app/log.h"
#include "app/random.h"
#include "app/tween.h"
#include "support/test_support.h"

TEST(Random, MatchesTheCLibraryFormula) {
  SRand(1);
  // The well-known first values of rand() in the Windows C runtime after srand(1).
  const int want[] = {41, 18467, 6334, 26500, 19169};
  for (int w : want) EXPECT_EQ(Rand(), w);
  SRand(12345);
  for (int i = 0; i < 10000; i++) {
    int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, RAND_LIMIT);
  }
}

// A clock the tests move by hand.
static double gFakeNow = 0;
static double FakeClock() { return gFakeNow; }
static std::vector<float> gFractions;
// A whole step is recorded as 1, the remainder of an update as a smaller fraction.
static void RecordStep() { gFractions.push_back(fStepFraction); }

struct LogicClock : testing::Test {
  void SetUp() override {
    gFakeNow = 100;
    SetTimeSource(FakeClock);
    SetLogicStep(RecordStep);
    InitTimer();
    StartLogicClock();
    // Emptied after the clock has started, so that it holds only the steps of the test itself.
    gFractions.clear();
    gbAppActive = true;
    gbDeviceLost = false;
    gbSkipNextLogic = false;
  }
  void TearDown() override {
    SetTimeSource(nullptr);
    SetLogicStep(nullptr);
  }
};

TEST_F(LogicClock, RunsFullStepsAndOnePartialStep) {
  CapturedLog log;
  // 0.035 s at 0.01 s a step: three whole steps, and 0.005 s left for half a step.
  gFakeNow += 0.035;
  UpdateLogic();
  ASSERT_EQ(gFractions.size(), 4u);
  for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(gFractions[i], 1.0f);
  EXPECT_NEAR(gFractions[3], 0.5f, 1e-4);
  EXPECT_EQ(log.Text().find("fGameLogicFull"), std::string::npos);
}

TEST_F(LogicClock, LateUpdateWarnsAndStillRunsEveryStep) {
  CapturedLog log;
  gFakeNow += 0.150;
  UpdateLogic();
  // 0.150 s is 15 steps, but the sum in floating point may leave a tiny remainder, which runs as a
  // sixteenth, partial step.
  EXPECT_GE(gFractions.size(), 15u);
  EXPECT_LE(gFractions.size(), 16u);
  std::string text = log.Text();
  EXPECT_NE(text.find("] (fGameLogicFull: 15.0000"), std::string::npos) << text;
}

// A minute of late updates (15 steps each) writes a warning a second at most; each later line
// tells how many late updates and steps it covers, and every step still runs.
TEST_F(LogicClock, LateUpdatesAreWarnedAtMostOnceASecond) {
  CapturedLog log;
  // 400 updates of 0.150 s make 60 s, hence at most 60 lines. Seven updates (1.05 s) are the first
  // to pass a second, so about 400 / 7 = 57 lines are expected.
  for (int i = 0; i < 400; i++) {
    gFakeNow += 0.150;
    UpdateLogic();
  }
  EXPECT_GE(gFractions.size(), 400u * 15u);
  const std::string text = log.Text();
  size_t lines = 0;
  for (size_t at = text.find("(fGameLogicFull"); at != std::string::npos;
       at = text.find("(fGameLogicFull", at + 1))
    lines++;
  EXPECT_LE(lines, 60u);
  EXPECT_GE(lines, 50u);
  // 7 updates of 15 steps each are the 105 steps named here.
  EXPECT_NE(text.find("; 7 késő frissítés, összesen 105 lépés)"), std::string::npos) << text.substr(0, 400);
}

TEST_F(LogicClock, ExactlyOneStepRunsOnePass) {
  // The excess of a ten-billionth of a second must not give a second, nearly empty pass.
  gFakeNow += 0.0100000001;  // one step, as the clock may read it
  UpdateLogic();
  ASSERT_EQ(gFractions.size(), 1u);
  EXPECT_NEAR(gFractions[0], 1.0f, 1e-4);
  EXPECT_NEAR(fStepTime, 0.01f, 1e-6);
}

TEST_F(LogicClock, SkippedUpdateThrowsTheTimeAway) {
  gbSkipNextLogic = true;
  gFakeNow += 0.5;
  UpdateLogic();
  EXPECT_TRUE(gFractions.empty());
  EXPECT_FALSE(gbSkipNextLogic);
  // One step, not 51: the half second was dropped rather than saved up, and the flag held for one
  // update only.
  gFakeNow += 0.01;
  UpdateLogic();
  EXPECT_EQ(gFractions.size(), 1u);
}

TEST_F(LogicClock, InactiveWindowStopsGameTime) {
  gbAppActive = false;
  gFakeNow += 0.05;
  UpdateLogic();
  EXPECT_TRUE(gFractions.empty());
}

TEST(RunSummary, ShortRunReportsNoMaximumFrameRate) {
  CapturedLog log;
  // This test is outside the fixture, so it sets the starting time and installs the fake clock
  // itself, before InitTimer.
  gFakeNow = 5;
  SetTimeSource(FakeClock);
  InitTimer();
  fMaxFps = 0;
  gFrameCounter = 0;
  // 3600 + 2 * 60 + 3.5 seconds; the half second does not show in the summary.
  gFakeNow = 5 + 3723.5;  // 1 hour, 2 minutes, 3 seconds
  WriteRunSummary();
  SetTimeSource(nullptr);
  EXPECT_NE(log.Text().find("\n--- Kil\xE9p\xE9s\n\n Fut\xE1sid\xF5: 1 \xF3ra 2 perc 3 m\xE1sodperc\n"
                            " Max. FPS: 0.0\n \xC1tlag FPS: 0.0\n"),
            std::string::npos);
}

TEST(Tween, StopsOrWrapsAtItsBounds) {
  fStepFraction = 1;
  Tween t;
  SetTween(&t, 0, 128, 0, 2, false);
  // 63 steps of 2 reach 126; the 64th lands on the bound 128, reports true and stays there.
  for (int i = 1; i < 64; i++) ASSERT_FALSE(UpdateTween(&t)) << i;
  EXPECT_TRUE(UpdateTween(&t));
  EXPECT_EQ(t.Value, 128);

  SetTween(&t, 0, 128, 0, 2, true);
  // With wrapping, the 64th step reports true as well but puts the value back to 0, from where the
  // next step goes on to 2.
  for (int i = 1; i < 64; i++) UpdateTween(&t);
  EXPECT_TRUE(UpdateTween(&t));
  EXPECT_EQ(t.Value, 0);
  EXPECT_FALSE(UpdateTween(&t));
  EXPECT_EQ(t.Value, 2);

  SetTween(&t, 0, 100, 50, 10, false);
  // Half a step moves by half the speed: 50 + 10 * 0.5 = 55.
  fStepFraction = 0.5f;
  UpdateTween(&t);
  EXPECT_EQ(t.Value, 55);
  fStepFraction = 1;

  SetTween(&t, -256, 255, 255, 0, false);  // standing at the end reports true at every step
  EXPECT_TRUE(UpdateTween(&t));
  SetTween(&t, -256, 255, -256, 0, false);  // standing at the start does not
  EXPECT_FALSE(UpdateTween(&t));
  // Moving down, 1 - 2 = -1 is held at the lower bound 0, and reaching it reports true.
  SetTween(&t, 0, 10, 1, -2, false);
  EXPECT_TRUE(UpdateTween(&t));
  EXPECT_EQ(t.Value, 0);
}

TEST(RandomRange, CoversBothEnds) {
  EXPECT_EQ(RandomRange(3, 3), 3);
  SRand(7);
  for (int i = 0; i < 1000; i++) {
    float v = RandomRange(-2, 5);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 5);
  }
}

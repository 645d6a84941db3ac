// The generator's loudness meter against figures that follow from the recommendation itself:
// a 0 dBFS 1 kHz sine in one channel reads -3.01 LUFS, so a sine of A dBFS on both channels
// reads A LUFS; a mono sound counts on both sides; the gates drop quiet and near-silent
// stretches; the true peak finds the crest between samples that the samples miss.
#include "tools/datagen/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int RATE = 48000;
constexpr double PI = 3.14159265358979323846;

// A sine of `dbfs` peak level, appended to `samples` for `seconds`.
void AppendSine(std::vector<float>& samples, double hz, double dbfs, double seconds, double phase = 0) {
  double amplitude = std::pow(10.0, dbfs / 20.0);
  size_t start = samples.size(), n = size_t(seconds * RATE);
  for (size_t i = 0; i < n; i++)
    samples.push_back(float(amplitude * std::sin(2 * PI * hz * double(start + i) / RATE + phase)));
}

std::vector<float> Sine(double hz, double dbfs, double seconds) {
  std::vector<float> s;
  AppendSine(s, hz, dbfs, seconds);
  return s;
}

TEST(Loudness, SinesReadTheStandardsFigures) {
  const struct {
    double Hz, Dbfs;
    bool BothChannels;
    double Lufs;
  } cases[] = {
      {997, -23.0, true, -23.0},  // the EBU's first test signal
      {997, -20.0, true, -20.0},
      {997, 0.0, false, -3.01},  // the recommendation's own calibration
      {997, -20.0, false, -23.01},
  };
  for (const auto& c : cases) {
    std::vector<float> left = Sine(c.Hz, c.Dbfs, 5.0), silent(left.size(), 0.0f);
    LoudnessReading r =
        MeasureLoudness(left.data(), c.BothChannels ? left.data() : silent.data(), int(left.size()), RATE);
    EXPECT_NEAR(r.Integrated, c.Lufs, 0.05) << c.Hz << " Hz at " << c.Dbfs;
    EXPECT_NEAR(r.MomentaryMax, c.Lufs, 0.05) << c.Hz << " Hz at " << c.Dbfs;
    EXPECT_NEAR(r.SamplePeak, c.Dbfs, 0.01);
  }
}

// The weighting's high pass: a 20 Hz rumble counts some 13 dB less than a tone in the middle.
TEST(Loudness, TheWeightingHardlyCountsARumble) {
  std::vector<float> rumble = Sine(20, -20.0, 5.0);
  double lufs = MeasureLoudness(rumble.data(), rumble.data(), int(rumble.size()), RATE).Integrated;
  EXPECT_LT(lufs, -32.0);
  EXPECT_GT(lufs, -36.0);
}

TEST(Loudness, AMonoSoundCountsOnBothSides) {
  std::vector<float> mono = Sine(997, -23.0, 3.0);
  EXPECT_NEAR(MeasureLoudness(mono.data(), nullptr, int(mono.size()), RATE).Integrated, -23.0, 0.05);
}

// Quiet stretches 13 LU down fall under the relative gate, near-silence under the absolute
// one: only the -23 dBFS part counts.
TEST(Loudness, TheGatesLeaveOutQuietAndSilentStretches) {
  std::vector<float> s;
  AppendSine(s, 997, -72, 10);
  AppendSine(s, 997, -36, 10);
  AppendSine(s, 997, -23, 60);
  AppendSine(s, 997, -36, 10);
  AppendSine(s, 997, -72, 10);
  LoudnessReading r = MeasureLoudness(s.data(), s.data(), int(s.size()), RATE);
  EXPECT_NEAR(r.Integrated, -23.0, 0.1);
  EXPECT_NEAR(r.MomentaryMax, -23.0, 0.05);
}

// A short click reads as a 400 ms window holding it: 50 ms of a -20 dBFS tone is 9 dB under
// the tone held.
TEST(Loudness, AShortSoundReadsAsOneWindowWithSilenceRound) {
  std::vector<float> s = Sine(997, -20, 0.05);
  EXPECT_NEAR(MeasureLoudness(s.data(), s.data(), int(s.size()), RATE).MomentaryMax,
              -20.0 + 10 * std::log10(0.05 / 0.4), 0.1);
}

// A full-scale sine at a quarter of the rate, sampled 45 degrees off its crests: every sample
// is at -3 dBFS, the wave itself reaches 0 dBFS between them.
TEST(Loudness, TheTruePeakLiesBetweenTheSamples) {
  std::vector<float> s;
  AppendSine(s, RATE / 4.0, 0.0, 1.0, PI / 4);
  LoudnessReading r = MeasureLoudness(s.data(), nullptr, int(s.size()), RATE);
  EXPECT_NEAR(r.SamplePeak, -3.01, 0.01);
  EXPECT_NEAR(r.TruePeak, 0.0, 0.3);
  std::vector<float> low = Sine(997, -6.0, 1.0);
  EXPECT_NEAR(TruePeakDb(low.data(), int(low.size())), -6.0, 0.05);
}

TEST(Loudness, SilenceReadsAsTheFloor) {
  std::vector<float> s(RATE, 0.0f);
  LoudnessReading r = MeasureLoudness(s.data(), s.data(), int(s.size()), RATE);
  EXPECT_EQ(r.MomentaryMax, LOUDNESS_SILENT);
  EXPECT_EQ(r.Integrated, LOUDNESS_SILENT);
  EXPECT_EQ(r.TruePeak, LOUDNESS_SILENT);
}

}  // namespace

/*
 * Measures how loud a sound is and how high it peaks. Each channel runs through two filters, and
 * its squared output is added to one shared running sum, from which the mean power of a window
 * follows by a single subtraction. The momentary and integrated readings both come from that sum,
 * so it must hold all channels before either is taken. The peak readings use the unfiltered
 * samples instead. Power stays linear until the last step, where it becomes a level with a floor
 * at LOUDNESS_SILENT.
 */
#include "tools/datagen/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double WINDOW_SECONDS = 0.4;
constexpr double MOMENTARY_HOP_SECONDS = 0.01;
constexpr double BLOCK_HOP_SECONDS = 0.1;  // integrated: blocks overlapping by 75 %
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
constexpr double LOUDNESS_OFFSET = -0.691;
constexpr int OVERSAMPLING = 4;
constexpr int INTERPOLATION_TAPS = 12;  // source samples per oversampled value

// A second-order filter with coefficients already divided by a0. It carries its last two inputs
// and outputs, so each channel needs a fresh one, fed in sample order.
struct Biquad {
  double B0, B1, B2, A1, A2;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  double Run(double x) {
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return y;
  }
};

// The two stages of the K-weighting, derived from their analogue prototypes for any rate (at
// 48 kHz they give the coefficients the recommendation lists).
Biquad HeadShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  // The tangent makes the digital filter's corner land on f0 despite the frequency warping of the
  // bilinear transform.
  double k = std::tan(PI * f0 / rate);
  double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  // Gain is 1 at zero frequency and vh, about 1.585 or +4 dB, at half the sample rate.
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad LowCut(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  double k = std::tan(PI * f0 / rate);
  double a0 = 1.0 + k / q + k * k;
  // The numerator sums to zero, so a constant offset fades out. It is not divided by a0, which
  // leaves high frequencies a gain just above 1 (about 1.005 at 48 kHz).
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The running sum of the K-weighted power of one channel: sum[i] holds frames 0 .. i-1.
void AddWeightedPower(const float* samples, int frames, int rate, double weight, std::vector<double>& sum) {
  Biquad shelf = HeadShelf(rate), cut = LowCut(rate);
  double running = 0;
  for (int i = 0; i < frames; i++) {
    double y = cut.Run(shelf.Run(samples[i]));
    running += y * y;
    // Adds rather than assigns, so a second channel piles onto the first; sum needs frames + 1
    // entries that start at zero. Powers 1, 1 at weight 2 give 0, 2, 4.
    sum[size_t(i) + 1] += weight * running;
  }
}

double ToLoudness(double meanPower) {
  return meanPower > 0 ? std::max(LOUDNESS_SILENT, LOUDNESS_OFFSET + 10.0 * std::log10(meanPower))
                       : LOUDNESS_SILENT;
}

// The mean power of the window [start, start + length) with silence outside the sound.
double WindowPower(const std::vector<double>& sum, long start, long length) {
  long frames = long(sum.size()) - 1;
  long from = std::clamp(start, 0L, frames), to = std::clamp(start + length, 0L, frames);
  // Divides by the full length even where the window was clamped, which is what counts the outside
  // as silence: a window one quarter filled reads about 6 dB lower.
  return (sum[size_t(to)] - sum[size_t(from)]) / double(length);
}

double MomentaryMax(const std::vector<double>& sum, int rate) {
  long window = std::lround(WINDOW_SECONDS * rate), hop = std::lround(MOMENTARY_HOP_SECONDS * rate);
  long frames = long(sum.size()) - 1;
  double best = 0;
  // At 48 kHz the first window covers frames -18720 to 480, and the last still starts inside the
  // sound.
  for (long end = hop; end - window < frames; end += hop)
    best = std::max(best, WindowPower(sum, end - window, window));
  return ToLoudness(best);
}

// Blocks lie wholly inside the sound; one shorter than a block is measured as one block.
double Integrated(const std::vector<double>& sum, int rate) {
  long window = std::lround(WINDOW_SECONDS * rate), hop = std::lround(BLOCK_HOP_SECONDS * rate);
  long frames = long(sum.size()) - 1;
  std::vector<double> blocks;
  // One second at 48 kHz gives 7 blocks, starting at frames 0, 4800 and so on to 28800. Trailing
  // frames that complete no block are not counted.
  for (long start = 0; start + window <= frames; start += hop)
    blocks.push_back(WindowPower(sum, start, window));
  if (blocks.empty()) blocks.push_back(WindowPower(sum, 0, window));
  // Averages the power, not the decibels, of the blocks louder than the gate; 0 means none passed.
  auto gatedMean = [&](double gate) {
    double total = 0;
    int count = 0;
    for (double p : blocks) {
      if (ToLoudness(p) <= gate) continue;
      total += p;
      count++;
    }
    return count ? total / count : 0.0;
  };
  double ungated = gatedMean(ABSOLUTE_GATE);
  if (ungated <= 0) return LOUDNESS_SILENT;
  // The relative gate follows the first mean: -20 gives a gate of -30, while -65 would give -75
  // and so stays at -70. The loudest block is at least the mean, so some block passes.
  return ToLoudness(gatedMean(std::max(ABSOLUTE_GATE, ToLoudness(ungated) + RELATIVE_GATE)));
}

// Windowed-sinc weights that give the values a quarter, a half and three quarters of the way
// between two samples from the six samples on either side.
struct Interpolator {
  double Weight[OVERSAMPLING][INTERPOLATION_TAPS];
  Interpolator() {
    const double half = INTERPOLATION_TAPS / 2;
    for (int p = 0; p < OVERSAMPLING; p++) {
      for (int j = 0; j < INTERPOLATION_TAPS; j++) {
        // Distance from the wanted point to source sample j, where j = 5 is the sample at or
        // before it. For p = 1 that is 0.25, with a weight of about 0.896.
        double d = double(p) / OVERSAMPLING - double(j - (INTERPOLATION_TAPS / 2 - 1));
        double sinc = d == 0 ? 1.0 : std::sin(PI * d) / (PI * d);
        // Falls smoothly to zero six samples away, so cutting the sinc off there makes no step.
        double window = 0.5 * (1.0 + std::cos(PI * d / half));
        Weight[p][j] = sinc * window;
      }
    }
  }
};

// Takes an amplitude, hence 20 where ToLoudness has 10 for power: 0.5 reads about -6.02 dB.
double ToDb(double amplitude) {
  return amplitude > 0 ? std::max(LOUDNESS_SILENT, 20.0 * std::log10(amplitude)) : LOUDNESS_SILENT;
}

}  // namespace

void InterSamplePeaks(const float* samples, int frames, std::vector<float>& peaks) {
  static const Interpolator kInterpolator;
  // Samples beyond either end count as zero, so the first and last frames can use all 12 taps.
  auto at = [&](long i) { return i < 0 || i >= frames ? 0.0 : double(samples[i]); };
  peaks.assign(size_t(std::max(frames, 0)), 0.0f);
  for (long n = 0; n < frames; n++) {
    // Starts from the sample itself, so only the three points between need interpolating.
    double peak = std::fabs(at(n));
    for (int p = 1; p < OVERSAMPLING; p++) {
      double v = 0;
      for (int j = 0; j < INTERPOLATION_TAPS; j++)
        v += at(n + j - (INTERPOLATION_TAPS / 2 - 1)) * kInterpolator.Weight[p][j];
      peak = std::max(peak, std::fabs(v));
    }
    peaks[size_t(n)] = float(peak);
  }
}

double TruePeakDb(const float* samples, int frames) {
  std::vector<float> peaks;
  InterSamplePeaks(samples, frames, peaks);
  float peak = 0;
  for (float p : peaks) peak = std::max(peak, p);
  return ToDb(peak);
}

LoudnessReading MeasureLoudness(const float* left, const float* right, int frames, int rate,
                                bool withTruePeak) {
  LoudnessReading r{LOUDNESS_SILENT, LOUDNESS_SILENT, LOUDNESS_SILENT, LOUDNESS_SILENT};
  if (frames <= 0 || rate <= 0) return r;
  std::vector<double> sum(size_t(frames) + 1, 0.0);
  // A lone channel gets weight 2 to stand for two equal sides, which reads about 3 dB higher than
  // one side.
  AddWeightedPower(left, frames, rate, right ? 1.0 : 2.0, sum);
  if (right) AddWeightedPower(right, frames, rate, 1.0, sum);
  r.MomentaryMax = MomentaryMax(sum, rate);
  r.Integrated = Integrated(sum, rate);
  if (withTruePeak) {
    r.TruePeak = TruePeakDb(left, frames);
    if (right) r.TruePeak = std::max(r.TruePeak, TruePeakDb(right, frames));
  }
  float peak = 0;
  for (int i = 0; i < frames; i++) {
    peak = std::max(peak, std::fabs(left[i]));
    if (right) peak = std::max(peak, std::fabs(right[i]));
  }
  r.SamplePeak = ToDb(peak);
  return r;
}

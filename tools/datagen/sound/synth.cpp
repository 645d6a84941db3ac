/*
 * Makes sound as float samples at SYNTH_RATE and brings the result to its final loudness.
 * Oscillators, filters and effects advance one sample per call and keep their state between calls,
 * so separate voices or channels need separate objects. Samples are summed into a Wave with AddAt,
 * and reverb and echo add their output onto a dry Wave from a send. The finishing functions come
 * last, since they measure and limit the whole mix. Where a loop flag is set, a process runs over
 * the piece twice and keeps the second run, so that the end leads into the beginning.
 */
#include "tools/datagen/sound/synth.h"

#include <algorithm>

#include "tools/datagen/loudness.h"

int Frames(double seconds) { return int(std::lround(seconds * SYNTH_RATE)); }

// R stays empty here; StereoWave fills it to the same length as L, which code handling both sides
// relies on.
Wave MonoWave(double seconds) {
  Wave w;
  w.L.assign(size_t(Frames(seconds)), 0.0f);
  return w;
}

Wave StereoWave(double seconds) {
  Wave w = MonoWave(seconds);
  w.R = w.L;
  return w;
}

// Mixes onto what is there. Frames outside the wave are dropped, or with wrap carried round to the
// other end, so that a note's tail in a loop sounds over its start.
void AddAt(Wave& w, int64_t frame, float left, float right, bool wrap) {
  int64_t n = w.Frames();
  if (frame < 0 || frame >= n) {
    if (!wrap || n == 0) return;
    // The remainder of a negative number is negative in C++, hence the second step: for n = 10,
    // frame -3 gives -3, then 7.
    frame = ((frame % n) + n) % n;
  }
  if (w.Stereo()) {
    w.L[size_t(frame)] += left;
    w.R[size_t(frame)] += right;
  } else {
    // Mono takes the average, so a sound panned to the centre with gains 1 and 1 keeps its level.
    w.L[size_t(frame)] += 0.5f * (left + right);
  }
}

// ---- Randomness and small helpers -----------------------------------------------------------

SynthRandom::SynthRandom(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

uint32_t SynthRandom::Next() {
  // xorshift64*: plenty for noise, and the same on every machine.
  State ^= State >> 12;
  State ^= State << 25;
  State ^= State >> 27;
  // Returns the upper half of the product, whose bits are better mixed than the lower ones.
  return uint32_t((State * 0x2545F4914F6CDD1Dull) >> 32);
}

// Runs from -1 to 1; the largest values round to exactly 1 as a float.
float SynthRandom::Uniform() { return float(double(Next()) / 2147483648.0 - 1.0); }
float SynthRandom::Range(float low, float high) { return low + (high - low) * 0.5f * (Uniform() + 1.0f); }
// Gives 0 to n - 1; n must be above 0, or the remainder divides by zero.
int SynthRandom::Below(int n) { return int(Next() % uint32_t(n)); }

// Note 69 is 440 Hz and 12 notes double it, so 81 is 880 Hz. Fractions are allowed and serve for
// detuning and glides.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }
float DbGain(float db) { return std::pow(10.0f, db / 20.0f); }

void Pan(float position, float* left, float* right) {
  // Maps -1..1 to a quarter circle, so the squares of the gains add up to 2 wherever the sound
  // sits. The centre gives 1 and 1, hard left about 1.41 and 0.
  double angle = (double(std::clamp(position, -1.0f, 1.0f)) + 1.0) * SYNTH_PI / 4.0;
  *left = float(std::cos(angle) * std::sqrt(2.0));
  *right = float(std::sin(angle) * std::sqrt(2.0));
}

// ---- Oscillators ----------------------------------------------------------------------------

// The correction that rounds off a jump of the waveform at phase 0 (polynomial band limiting).
static float EdgeCorrection(double t, double dt) {
  // Just after the jump the correction runs from -1 up to 0 within one sample step; just before
  // it, from 0 up to 1. Elsewhere it is 0. Scaled by dt, it spans one sample on either side at any
  // pitch.
  if (t < dt) {
    t /= dt;
    return float(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return float(t * t + t + t + 1.0);
  }
  return 0.0f;
}

// Hands back the phase before moving on, so a new oscillator starts at its initial phase. Taking
// off the whole part keeps the phase within 0..1 and precise on long notes.
static double Step(double* phase, double hz) {
  double t = *phase;
  *phase += hz / SYNTH_RATE;
  *phase -= std::floor(*phase);
  return t;
}

float Osc::Sine(double hz) { return float(std::sin(2.0 * SYNTH_PI * Step(&Phase, hz))); }

float Osc::Saw(double hz) {
  double dt = hz / SYNTH_RATE;
  double t = Step(&Phase, hz);
  // The saw falls from 1 to -1 at phase 0. At t = 0 the raw value -1 minus a correction of -1
  // gives 0, the middle of the jump.
  return float(2.0 * t - 1.0) - EdgeCorrection(t, dt);
}

float Osc::Square(double hz, double width) {
  double dt = hz / SYNTH_RATE;
  double t = Step(&Phase, hz);
  float v = t < width ? 1.0f : -1.0f;
  // The phase counted from the falling edge, so that the same correction fits there: with width
  // 0.25, t = 0.25 gives 0 and t = 0.1 gives 0.85. The rising edge adds its correction, the
  // falling one subtracts it.
  double t2 = t - width + (t < width ? 1.0 : 0.0);
  return v + EdgeCorrection(t, dt) - EdgeCorrection(t2, dt);
}

// Has corners but no jumps, so its overtones fade quickly and it goes without the edge correction.
float Osc::Triangle(double hz) {
  double t = Step(&Phase, hz);
  return float(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

// ---- Filters and envelopes ------------------------------------------------------------------

void Svf::Set(float hz, float q) {
  // The tangent grows without bound towards half the sample rate, so the frequency stops at 0.45
  // of it. The floor on q avoids dividing by zero. Set leaves Ic1 and Ic2 alone, so a filter can
  // be swept while it runs.
  hz = std::clamp(hz, 10.0f, 0.45f * SYNTH_RATE);
  G = float(std::tan(SYNTH_PI * hz / SYNTH_RATE));
  K = 1.0f / std::max(q, 0.05f);
  A1 = 1.0f / (1.0f + G * (G + K));
  A2 = G * A1;
  A3 = G * A2;
}

// One step yields all three outputs, and Low + K * Band + High equals the input. Ic1 and Ic2 carry
// the state to the next sample, so the steps must be run in order.
void Svf::Run(float x) {
  float v3 = x - Ic2;
  float v1 = A1 * Ic1 + A2 * v3;
  float v2 = Ic2 + A2 * Ic1 + A3 * v3;
  Ic1 = 2.0f * v1 - Ic1;
  Ic2 = 2.0f * v2 - Ic2;
  Low = v2;
  Band = v1;
  High = x - K * v1 - v2;
}

// The share of the remaining distance that Low covers per sample. For positive hz it stays below
// 1, so the output approaches its input without overshooting.
void OnePole::Set(float hz) { Coeff = float(1.0 - std::exp(-2.0 * SYNTH_PI * hz / SYNTH_RATE)); }

float OnePole::Low(float x) {
  Z += Coeff * (x - Z);
  return Z;
}

float Adsr(double t, double held, double attack, double decay, float sustain, double release) {
  if (t < 0) return 0.0f;
  // The level as if the key were still down. A zero attack or decay fails its comparison and so is
  // skipped before the division.
  auto holding = [&](double u) -> float {
    if (u < attack) return float(u / attack);
    if (u < attack + decay) return float(1.0 - (1.0 - sustain) * (u - attack) / decay);
    return sustain;
  };
  if (t < held) return holding(t);
  if (t >= held + release) return 0.0f;
  float x = float(1.0 - (t - held) / release);
  // Release starts from the level reached at that moment, so a note let go during its attack
  // doesn't jump. With an attack of 0.1 and held 0.05 it falls from 0.5, and halfway through the
  // release stands at a quarter of that.
  return holding(held) * x * x;
}

// Half a cosine, level at both ends, so a fade begins and stops without a corner. A length of 0 is
// a plain step and doesn't reach the division.
float Ramp(double t, double length) {
  if (t <= 0) return 0.0f;
  if (t >= length) return 1.0f;
  return float(0.5 - 0.5 * std::cos(SYNTH_PI * t / length));
}

// ---- Reverb and echo ------------------------------------------------------------------------

static const int kCombLength[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
static const int kAllPassLength[4] = {556, 441, 341, 225};
// Lines on the right are this much longer, so that the two sides differ and the shared mono input
// comes out wide.
static const int kStereoSpread = 23;

// A roomSize of 0 to 1 gives a feedback of 0.7 to 0.98. It has to stay below 1, or the tail would
// grow instead of dying away.
Reverb::Reverb(float roomSize, float damping) : Feedback(0.7f + 0.28f * roomSize), Damp(0.4f * damping) {
  for (int side = 0; side < 2; side++) {
    for (int i = 0; i < 8; i++)
      Combs[side][i].Line.assign(size_t(kCombLength[i] + side * kStereoSpread), 0.0f);
    for (int i = 0; i < 4; i++)
      Passes[side][i].Line.assign(size_t(kAllPassLength[i] + side * kStereoSpread), 0.0f);
  }
}

void Reverb::Run(float inL, float inR, float* outL, float* outR) {
  // Kept small because eight combs with strong feedback pile up on each side.
  float input = (inL + inR) * 0.015f;
  float out[2] = {0, 0};
  for (int side = 0; side < 2; side++) {
    for (Comb& c : Combs[side]) {
      float y = c.Line[size_t(c.Pos)];
      // A low pass inside the feedback path: the highs lose more on each trip, as they do in a
      // furnished room.
      c.Store = y * (1.0f - Damp) + c.Store * Damp;
      c.Line[size_t(c.Pos)] = input + c.Store * Feedback;
      if (++c.Pos == int(c.Line.size())) c.Pos = 0;
      out[side] += y;
    }
    // The combs run side by side and are summed; the all-passes follow one after another and smear
    // the separate repeats into a dense tail.
    for (AllPass& a : Passes[side]) {
      float y = a.Line[size_t(a.Pos)];
      a.Line[size_t(a.Pos)] = out[side] + y * 0.5f;
      out[side] = y - out[side];
      if (++a.Pos == int(a.Line.size())) a.Pos = 0;
    }
  }
  *outL = out[0];
  *outR = out[1];
}

Echo::Echo(double seconds, float feedback, float toneHz) : Feedback(feedback) {
  // At least one frame, because Run reads and writes at Pos without asking whether the line is
  // empty.
  LineL.assign(size_t(std::max(1, Frames(seconds))), 0.0f);
  LineR = LineL;
  ToneL.Set(toneHz);
  ToneR.Set(toneHz);
}

void Echo::Run(float inL, float inR, float* outL, float* outR) {
  // Read before the slot is overwritten, so that the delay is the full length of the line.
  float l = LineL[size_t(Pos)], r = LineR[size_t(Pos)];
  // Ping-pong: what comes out on one side goes back in on the other.
  LineL[size_t(Pos)] = inL + ToneR.Low(r) * Feedback;
  // The tone filter sits in the loop, so each repeat is duller than the one before.
  LineR[size_t(Pos)] = inR + ToneL.Low(l) * Feedback;
  if (++Pos == int(LineL.size())) Pos = 0;
  *outL = l;
  *outR = r;
}

// Runs a stateful stereo process over `send` and adds its output times `wet` onto `dry`; a
// looping piece is run through twice so that the process is in its steady state.
template <class Process>
static void AddProcessed(Wave& dry, const Wave& send, float wet, bool loop, Process& process) {
  // The first run of a loop only charges the delay lines. Without a loop the tail is cut at the
  // end of send, so the wave needs room for it. Frame i is read before it is added to, so send may
  // be dry itself.
  int n = send.Frames();
  for (int pass = loop ? 0 : 1; pass < 2; pass++) {
    for (int i = 0; i < n; i++) {
      float inL = send.L[size_t(i)], inR = send.Stereo() ? send.R[size_t(i)] : inL;
      float l, r;
      process.Run(inL, inR, &l, &r);
      if (pass == 1) AddAt(dry, i, l * wet, r * wet, false);
    }
  }
}

void AddReverb(Wave& dry, const Wave& send, float roomSize, float damping, float wet, bool loop) {
  Reverb reverb(roomSize, damping);
  AddProcessed(dry, send, wet, loop, reverb);
}

void AddEcho(Wave& dry, const Wave& send, double seconds, float feedback, float wet, bool loop) {
  Echo echo(seconds, feedback, 3500.0f);
  AddProcessed(dry, send, wet, loop, echo);
}

// ---- Finishing ------------------------------------------------------------------------------

float PeakOf(const Wave& w) {
  float peak = 0;
  for (float v : w.L) peak = std::max(peak, std::fabs(v));
  for (float v : w.R) peak = std::max(peak, std::fabs(v));
  return peak;
}

// The loudness alone: the limiters look after the peaks themselves.
static LoudnessReading Measure(const Wave& w) {
  return MeasureLoudness(w.L.data(), w.Stereo() ? w.R.data() : nullptr, w.Frames(), SYNTH_RATE, false);
}

void Scale(Wave& w, float gain) {
  for (float& v : w.L) v *= gain;
  for (float& v : w.R) v *= gain;
}

static float Limit(float x, float knee, float ceiling) {
  float a = std::fabs(x);
  if (a <= knee) return x;
  // Needs a ceiling above the knee. The curve leaves the knee with slope 1 and nears the ceiling:
  // with 0.5 and 0.8, an input of 0.8 gives 0.5 + 0.3 * tanh(1), about 0.73.
  float room = ceiling - knee;
  float y = knee + room * std::tanh((a - knee) / room);
  return x < 0 ? -y : y;
}

void SoftLimit(Wave& w, float knee, float ceiling) {
  for (float& v : w.L) v = Limit(v, knee, ceiling);
  for (float& v : w.R) v = Limit(v, knee, ceiling);
}

// A second-order Butterworth filter run over the samples; a looping piece runs through twice,
// so that the filter has settled where it begins.
static void RunBiquad(std::vector<float>& samples, const double b[3], const double a[3], bool loop) {
  // The settling run leaves the samples as they are, since the second run needs the same input.
  // Doubles matter because a very low cutoff leaves small differences between large terms.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (int pass = loop ? 0 : 1; pass < 2; pass++) {
    for (float& v : samples) {
      double y = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      if (pass == 1) v = float(y);
    }
  }
}

static void Butterworth(Wave& w, float hz, bool high, bool loop) {
  // The tangent makes up for the frequency warping of the digital form, so the cutoff lands on hz.
  // This q keeps the pass band flat and puts the cutoff at -3 dB.
  double k = std::tan(SYNTH_PI * hz / SYNTH_RATE), q = std::sqrt(0.5);
  double norm = 1.0 / (1.0 + k / q + k * k);
  double b[3], a[3] = {1.0, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm};
  // Both kinds share the feedback terms and differ in b. For the high pass b adds up to 0, which
  // takes out a constant offset.
  if (high) {
    b[0] = norm;
    b[1] = -2.0 * norm;
  } else {
    b[0] = k * k * norm;
    b[1] = 2.0 * k * k * norm;
  }
  b[2] = b[0];
  RunBiquad(w.L, b, a, loop);
  if (w.Stereo()) RunBiquad(w.R, b, a, loop);
}

void HighPass(Wave& w, float hz, bool loop) { Butterworth(w, hz, true, loop); }
void LowPass(Wave& w, float hz, bool loop) { Butterworth(w, hz, false, loop); }

// Splits the samples at `hz` and weighs the two parts: v = lowGain * low + highGain * high.
static void Shelve(std::vector<float>& samples, float hz, float lowGain, float highGain, bool loop) {
  OnePole low;
  low.Set(hz);
  for (int pass = loop ? 0 : 1; pass < 2; pass++) {
    for (float& v : samples) {
      float l = low.Low(v);
      if (pass == 1) v = lowGain * l + highGain * (v - l);
    }
  }
}

// An amount of 0 changes nothing; 0.5 raises the highs towards 1.5 times, about 3.5 dB. Both sides
// get a filter of their own.
void Brighten(Wave& w, float hz, float amount, bool loop) {
  Shelve(w.L, hz, 1.0f, 1.0f + amount, loop);
  if (w.Stereo()) Shelve(w.R, hz, 1.0f, 1.0f + amount, loop);
}

void FadeEdges(Wave& w, double fadeIn, double fadeOut) {
  int n = w.Frames();
  for (int i = 0; i < n; i++) {
    // Both times are 0 at their own edge, so the first and the last frame become exactly 0.
    double t = double(i) / SYNTH_RATE, rest = double(n - 1 - i) / SYNTH_RATE;
    float g = Ramp(t, fadeIn) * Ramp(rest, fadeOut);
    if (g == 1.0f) continue;
    w.L[size_t(i)] *= g;
    if (w.Stereo()) w.R[size_t(i)] *= g;
  }
}

constexpr float LOW_CUT_HZ = 20.0f;
constexpr float PEAK_CEILING_DB = -1.8f;  // leaves room for the encoder's own overshoot
constexpr double LIMIT_LOOKAHEAD = 0.002;
constexpr double LIMIT_RELEASE = 0.05;
constexpr float MUSIC_LIMIT_KNEE = 0.5f;
constexpr double EDGE_SILENCE = 0.003;  // an effect starts and ends this still
constexpr double EDGE_FADE_IN = 0.002;
constexpr double EDGE_FADE_OUT = 0.015;

static void PadWithSilence(std::vector<float>& samples, int frames) {
  samples.insert(samples.begin(), size_t(frames), 0.0f);
  samples.insert(samples.end(), size_t(frames), 0.0f);
}

// A peak limiter on the values between the samples: the gain each frame needs to stay under
// the ceiling, its minimum over the look-ahead on either side, averaged over the look-ahead
// (so it never rises above what a nearby peak needs), and let back up slowly.
static void LimitTruePeak(Wave& w, float ceiling) {
  // Both channels share one gain, taken from the louder, so that limiting doesn't shift the stereo
  // image.
  int n = w.Frames(), look = Frames(LIMIT_LOOKAHEAD);
  std::vector<float> peak, right;
  InterSamplePeaks(w.L.data(), n, peak);
  if (w.Stereo()) {
    InterSamplePeaks(w.R.data(), n, right);
    for (int i = 0; i < n; i++) peak[size_t(i)] = std::max(peak[size_t(i)], right[size_t(i)]);
  }
  std::vector<float> need(size_t(n), 1.0f), held(size_t(n), 1.0f);
  bool any = false;
  for (int i = 0; i < n; i++) {
    if (peak[size_t(i)] <= ceiling) continue;
    need[size_t(i)] = ceiling / peak[size_t(i)];
    any = true;
  }
  if (!any) return;
  // Spreads each dip over the look-ahead. The averaging below reaches half as far, so at a peak
  // all the averaged values are already low enough: a peak of 1.0 under a ceiling of 0.8 has 0.8
  // throughout.
  for (int i = 0; i < n; i++)
    for (int j = std::max(0, i - look); j <= std::min(n - 1, i + look); j++)
      held[size_t(i)] = std::min(held[size_t(i)], need[size_t(j)]);
  float gain = 1.0f, release = float(1.0 - std::exp(-1.0 / (LIMIT_RELEASE * SYNTH_RATE)));
  for (int i = 0; i < n; i++) {
    double sum = 0;
    int from = std::max(0, i - look / 2), to = std::min(n - 1, i + look / 2);
    for (int j = from; j <= to; j++) sum += held[size_t(j)];
    float target = float(sum / (to - from + 1));
    // Falls at once with the target, which is already smooth, and climbs back by a small share per
    // frame. It stays at or below the target on the way up, so the ceiling holds.
    gain = target < gain ? target : gain + (target - gain) * release;
    w.L[size_t(i)] *= gain;
    if (w.Stereo()) w.R[size_t(i)] *= gain;
  }
}

// What a high pass leaves of the offset in a short sound, taken out by a slow arch that is 0 at
// both ends, so that the samples of each channel add up to nothing.
static void CancelOffset(std::vector<float>& samples) {
  size_t n = samples.size();
  // The arch divides by n - 1, so a single sample can't be handled.
  if (n < 2) return;
  double sum = 0, archSum = 0;
  for (float v : samples) sum += v;
  auto arch = [&](size_t i) { return std::sin(SYNTH_PI * double(i) / double(n - 1)); };
  for (size_t i = 0; i < n; i++) archSum += arch(i);
  // Scales the arch so that its sum equals the offset's: a sum of 2 with an arch sum of 100 takes
  // away at most 0.02 from a sample.
  for (size_t i = 0; i < n; i++) samples[i] -= float(sum / archSum * arch(i));
}

void FinishEffect(Wave& w, float momentaryLufs) {
  // The order matters: the filter would disturb faded edges, so the fades follow it; the arch is 0
  // at both ends and keeps them still; the silence goes outside all that.
  HighPass(w, LOW_CUT_HZ, false);
  FadeEdges(w, EDGE_FADE_IN, EDGE_FADE_OUT);
  CancelOffset(w.L);
  if (w.Stereo()) CancelOffset(w.R);
  PadWithSilence(w.L, Frames(EDGE_SILENCE));
  if (w.Stereo()) PadWithSilence(w.R, Frames(EDGE_SILENCE));
  // Limiting lowers the loudness just set, so the two steps repeat and close in on the target. The
  // limiter comes last, so the ceiling wins where both can't be met.
  for (int pass = 0; pass < 4; pass++) {
    Scale(w, DbGain(momentaryLufs - float(Measure(w).MomentaryMax)));
    LimitTruePeak(w, DbGain(PEAK_CEILING_DB));
  }
}

void FinishMusic(Wave& w, float integratedLufs) {
  // No fades or padding here, since they would leave a gap where the track loops.
  HighPass(w, LOW_CUT_HZ, true);
  for (int pass = 0; pass < 3; pass++) {
    Scale(w, DbGain(integratedLufs - float(Measure(w).Integrated)));
    // This limiter looks at the samples alone, and the curve between them can rise higher, hence
    // the extra 0.5 dB of room. It keeps no state, so the loop point stays untouched.
    SoftLimit(w, MUSIC_LIMIT_KNEE, DbGain(PEAK_CEILING_DB - 0.5f));
  }
}

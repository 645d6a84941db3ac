// Sound synthesis for the generated effects and music: waves of float samples, a generator of
// its own for noise and choices, oscillators, envelopes, filters, reverb and echo, and the
// finishing steps (edge fades, loudness matching, a soft limiter). Everything is deterministic.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

constexpr int SYNTH_RATE = 44100;
constexpr double SYNTH_PI = 3.14159265358979323846;

// One or two channels of samples at SYNTH_RATE, full scale +-1. R is empty for a mono wave.
struct Wave {
  std::vector<float> L, R;
  bool Stereo() const { return !R.empty(); }
  int Frames() const { return int(L.size()); }
};
Wave MonoWave(double seconds);
Wave StereoWave(double seconds);
int Frames(double seconds);

// Adds a sample at `frame`; frames past the end wrap round to the start when `wrap`, so that a
// note ringing past the end of a looping piece is heard at its beginning; else they are lost.
void AddAt(Wave& w, int64_t frame, float left, float right, bool wrap);

// Noise and choices: a small generator of its own, seeded per sound.
struct SynthRandom {
  uint64_t State;
  explicit SynthRandom(uint64_t seed);
  uint32_t Next();
  float Uniform();  // -1 .. 1
  float Range(float low, float high);
  int Below(int n);  // 0 .. n-1
};

float MidiHz(float note);  // 69 = A4 = 440 Hz
float DbGain(float db);

// Left and right gains of a position between -1 (left) and 1 (right), equal power.
void Pan(float position, float* left, float* right);

// Band-limited oscillators (the saw and square round their edges off), phase in cycles.
struct Osc {
  double Phase = 0;
  float Sine(double hz);
  float Saw(double hz);
  float Square(double hz, double width = 0.5);
  float Triangle(double hz);
};

// A state-variable filter (trapezoidal form): low, band and high pass at once. Set the cutoff
// as often as it moves; it stays stable however fast it is swept.
struct Svf {
  float G = 0, K = 1, A1 = 0, A2 = 0, A3 = 0;
  float Ic1 = 0, Ic2 = 0;
  float Low = 0, Band = 0, High = 0;
  void Set(float hz, float q);
  void Run(float x);
};

// One-pole low pass; HighPass is the input minus it.
struct OnePole {
  float Z = 0, Coeff = 1;
  void Set(float hz);
  float Low(float x);
  float HighPass(float x) { return x - Low(x); }
};

// Attack, decay to a sustain level, release after `held` seconds; 0 outside the note.
float Adsr(double t, double held, double attack, double decay, float sustain, double release);
// Raised-cosine ramp from 0 at t = 0 to 1 at t = length.
float Ramp(double t, double length);

// A stereo room: parallel damped combs into series all-passes per side, with the right side
// tuned a little apart for width.
struct Reverb {
  struct Comb {
    std::vector<float> Line;
    int Pos = 0;
    float Store = 0;
  };
  struct AllPass {
    std::vector<float> Line;
    int Pos = 0;
  };
  Comb Combs[2][8];
  AllPass Passes[2][4];
  float Feedback, Damp;
  Reverb(float roomSize, float damping);
  void Run(float inL, float inR, float* outL, float* outR);
};

// A ping-pong echo with a darkening feedback.
struct Echo {
  std::vector<float> LineL, LineR;
  int Pos = 0;
  float Feedback;
  OnePole ToneL, ToneR;
  Echo(double seconds, float feedback, float toneHz);
  void Run(float inL, float inR, float* outL, float* outR);
};

// Adds the reverb of `send` (wet only) onto `dry`. With `loop` the reverb runs twice through
// the piece and keeps the second pass, so that the tail of the end rings into the start.
void AddReverb(Wave& dry, const Wave& send, float roomSize, float damping, float wet, bool loop);
void AddEcho(Wave& dry, const Wave& send, double seconds, float feedback, float wet, bool loop);

// Finishing. Loudness is measured after BS.1770 (tools/datagen/loudness.h); the limiters
// keep the peaks between the samples under a ceiling of -1.8 dBTP, so that the encoded file
// stays under -1 dBTP.
float PeakOf(const Wave& w);
void Scale(Wave& w, float gain);
void SoftLimit(Wave& w, float knee, float ceiling);
// Second-order Butterworth filters over the whole wave.
void HighPass(Wave& w, float hz, bool loop);
void LowPass(Wave& w, float hz, bool loop);
// Lifts everything above `hz` by the factor 1 + amount (a gentle high shelf).
void Brighten(Wave& w, float hz, float amount, bool loop);
void FadeEdges(Wave& w, double fadeIn, double fadeOut);
// An effect: rumble and offset cut below 20 Hz, edges faded, a little silence before and
// after, brought to a momentary loudness (M-max, LUFS), its peaks limited.
void FinishEffect(Wave& w, float momentaryLufs);
// A looping piece: cut below 20 Hz, brought to an integrated loudness (LUFS), peaks bent
// smoothly under the ceiling (the bend has no memory, so the loop stays seamless).
void FinishMusic(Wave& w, float integratedLufs);

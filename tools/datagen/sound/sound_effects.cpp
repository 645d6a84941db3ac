// The 29 sound effects: the interface's clicks and popups, the events of the map, and the
// battles' lasers and explosions (four of each, each its own). Every effect starts and ends in
// silence and is brought to the momentary loudness of its kind before it is encoded: the
// interface quietest, then the shots, the map's events, the explosions and the rewards.
#include <algorithm>
#include <iterator>
#include <string>

#include "tools/datagen/sound/instruments.h"
#include "tools/datagen/sound/oggio.h"
#include "tools/datagen/sound/sounds.h"

namespace {

// Momentary loudness (M-max, LUFS) by kind.
constexpr float INTERFACE_LUFS = -21.0f;
constexpr float CLICK_LUFS = -20.5f;
constexpr float HOVER_LUFS = CLICK_LUFS - 3.0f;  // heard far more often than the click
constexpr float SELECTION_LUFS = -20.5f;
constexpr float EVENT_LUFS = -18.0f;
constexpr float MOVE_LUFS = -18.6f;  // the most repeated event: a step of every move
constexpr float REWARD_LUFS = -16.0f;
constexpr float EXPLOSION_LUFS = -17.0f;
constexpr float SHOT_LUFS = -21.0f;  // many a second in a battle, under the explosions
constexpr float SHOT_SOFTEN_HZ = 6000.0f;
constexpr double DRY_FADE = 0.04;  // every voice of an explosion fades this long at its end
constexpr float EFFECT_QUALITY = 0.7f;
constexpr double TWO_PI = 2.0 * SYNTH_PI;

// A mono sound of `seconds`: voice(i, t) gives sample i at t seconds.
template <class Voice>
Wave Mono(double seconds, Voice&& voice) {
  Wave w = MonoWave(seconds);
  for (int i = 0; i < w.Frames(); i++) w.L[size_t(i)] = voice(i, double(i) / SYNTH_RATE);
  return w;
}

// A stereo sound: voice(i, t, &left, &right).
template <class Voice>
Wave Stereo(double seconds, Voice&& voice) {
  Wave w = StereoWave(seconds);
  for (int i = 0; i < w.Frames(); i++) voice(i, double(i) / SYNTH_RATE, &w.L[size_t(i)], &w.R[size_t(i)]);
  return w;
}

float Decay(double t, double tau) { return t < 0 ? 0.0f : float(std::exp(-t / tau)); }

// An exponential glide from `from` to `to` over `length` seconds, then holding.
double Glide(double t, double length, double from, double to) {
  double x = std::clamp(t / length, 0.0, 1.0);
  return from * std::pow(to / from, x);
}

// A window of a single event inside a sound: 0 before `start` and after `start + length`,
// with short ramps at both ends.
float Window(double t, double start, double length, double ramp = 0.003) {
  double u = t - start;
  if (u < 0 || u > length) return 0.0f;
  return Ramp(u, ramp) * Ramp(length - u, ramp);
}

// The dry sound with a room round it, longer by `tail` seconds, fading out over the tail.
Wave Roomy(const Wave& dry, double tail, float size, float wet) {
  Wave out = StereoWave(double(dry.Frames()) / SYNTH_RATE + tail);
  for (int i = 0; i < dry.Frames(); i++) {
    out.L[size_t(i)] = dry.L[size_t(i)];
    out.R[size_t(i)] = dry.Stereo() ? dry.R[size_t(i)] : dry.L[size_t(i)];
  }
  Wave send = out;
  AddReverb(out, send, size, 0.5f, wet, false);
  FadeEdges(out, 0, tail * 0.8);
  return out;
}

// Short noise bursts scattered over a sound: debris, crackle, crumbling stone.
struct Grains {
  int Count;
  double From, To;      // when they fall, seconds
  float LowHz, HighHz;  // their band
  double Length;        // seconds each
  float Loudness;
  double Fade;  // seconds each fades out at its end
};

void AddGrains(Wave& w, const Grains& g, SynthRandom& rnd) {
  for (int k = 0; k < g.Count; k++) {
    // More of them early on: the square of a uniform draw leans towards the start.
    float u = rnd.Range(0, 1);
    double start = g.From + (g.To - g.From) * double(u * u);
    float hz = rnd.Range(g.LowHz, g.HighHz);
    float amp = g.Loudness * rnd.Range(0.3f, 1.0f) * float(1.0 - 0.6 * (start - g.From) / (g.To - g.From));
    float gl, gr;
    Pan(rnd.Range(-0.8f, 0.8f), &gl, &gr);
    Svf band;
    band.Set(hz, 3.0f);
    int first = Frames(start), count = Frames(g.Length);
    for (int i = 0; i < count; i++) {
      double t = double(i) / SYNTH_RATE;
      band.Run(rnd.Uniform());
      float v = band.Band * amp * Ramp(t, 0.001) * Decay(t, g.Length * 0.3) * Ramp(g.Length - t, g.Fade);
      AddAt(w, first + i, v * gl, v * gr, false);
    }
  }
}

// A note of an instrument inside an effect (its pitch comes with PlayRun).
Note Struck(double start, double length, float velocity, float pan, float bright) {
  Note n;
  n.Start = start;
  n.Length = length;
  n.Velocity = velocity;
  n.Pan = pan;
  n.Bright = bright;
  return n;
}

void Emit(DataSet& out, const char* name, Wave w, float lufs) {
  FinishEffect(w, lufs);
  AddOgg(out, std::string("sfx\\") + name + ".ogg", w, EFFECT_QUALITY);
}

// ---- Interface ------------------------------------------------------------------------------

Wave ClickButton() {
  SynthRandom rnd(11);
  Svf body;
  body.Set(3200.0f, 2.0f);
  Osc tone;
  return Mono(0.06, [&](int, double t) {
    body.Run(rnd.Uniform());
    float tick = body.Band * Decay(t, 0.004);
    float ping = tone.Sine(1700.0 * (1.0 + 0.5 * std::exp(-t / 0.004))) * Decay(t, 0.015);
    return 0.9f * tick + 0.6f * ping;
  });
}

Wave ClickSelection() {
  Osc a, a2, b, b2;
  return Mono(0.17, [&](int, double t) {
    float first = (a.Sine(988) + 0.3f * a2.Sine(1976)) * Decay(t, 0.03);
    double u = t - 0.055;
    float second = u < 0 ? 0.0f : (b.Sine(1319) + 0.3f * b2.Sine(2638)) * Decay(u, 0.04) * Ramp(u, 0.002);
    return 0.5f * (first + second);
  });
}

Wave Mouseover() {
  Osc o;
  return Mono(0.05,
              [&](int, double t) { return o.Sine(2300.0 + 12000.0 * t) * Decay(t, 0.012) * Ramp(t, 0.003); });
}

Wave Type() {
  SynthRandom rnd(13);
  Svf snap;
  snap.Set(2500.0f, 0.8f);
  Osc thock;
  return Mono(0.06, [&](int, double t) {
    snap.Run(rnd.Uniform());
    float tap = 0.5f * snap.Band * Decay(t, 0.006) * Ramp(t, 0.0005);
    return tap +
           0.5f * thock.Sine(240.0 * (1.0 + 0.3 * std::exp(-t / 0.003))) * Decay(t, 0.014) * Ramp(t, 0.001);
  });
}

// Air rushing up (a panel opening) or down (closing), with a soft tone gliding along.
Wave Swoosh(bool up, uint64_t seed) {
  const double length = 0.3;
  SynthRandom rnd(seed);
  Svf band;
  Osc tone;
  return Mono(length, [&](int i, double t) {
    double x = t / length;
    if (i % 32 == 0) band.Set(float(up ? 350.0 * std::pow(12.0, x) : 4200.0 / std::pow(12.0, x)), 1.6f);
    band.Run(rnd.Uniform());
    float sine = 0.25f * tone.Sine(up ? 440.0 * std::pow(2.0, x) : 880.0 / std::pow(2.0, x));
    return (0.9f * band.Band + sine) * Ramp(t, 0.08) * Ramp(length - t, 0.12);
  });
}

Wave Error() {
  Osc a, b, c, d;
  Svf dull;
  dull.Set(1400.0f, 0.9f);
  return Mono(0.31, [&](int, double t) {
    float v = 0;
    if (t < 0.12) v += (a.Square(233) + 0.6f * b.Square(236)) * Window(t, 0, 0.12, 0.006);
    if (t >= 0.15) v += (c.Square(185) + 0.6f * d.Square(187.5)) * Window(t, 0.15, 0.14, 0.01);
    dull.Run(0.4f * v);
    return dull.Low;
  });
}

// ---- Events on the map ----------------------------------------------------------------------

// A struck piece of metal: a few inharmonic partials, the higher ones dying first.
float Clank(double u, double base) {
  static const double kRatio[4] = {1.0, 2.27, 3.54, 5.03};
  if (u < 0) return 0.0f;
  float v = 0;
  for (double r : kRatio)
    v += float(std::sin(TWO_PI * base * r * u)) * Decay(u, 0.1 / std::sqrt(r)) / float(r);
  return v * Ramp(u, 0.001);
}

Wave Build() {
  Osc whine;
  Svf band;
  band.Set(900.0f, 2.0f);
  return Mono(0.85, [&](int, double t) {
    float v = 0.6f * Clank(t, 523) + 0.5f * Clank(t - 0.18, 587);
    if (t > 0.3 && t < 0.62) {
      band.Run(whine.Saw(Glide(t - 0.3, 0.3, 300, 520)));
      v += 0.35f * band.Band * Window(t, 0.3, 0.32, 0.03);
    }
    double u = t - 0.62;
    if (u >= 0) v += 0.35f * float(std::sin(TWO_PI * 1568.0 * u)) * Decay(u, 0.08) * Ramp(u, 0.002);
    return v;
  });
}

Wave BuildingCollapse() {
  SynthRandom rnd(21);
  OnePole rumbleL, rumbleR;
  rumbleL.Set(140.0f);
  rumbleR.Set(150.0f);
  Osc groan;
  Svf dull;
  dull.Set(400.0f, 0.8f);
  Wave w = Stereo(1.5, [&](int, double t, float* l, float* r) {
    float env = Ramp(t, 0.02) * Decay(t, 0.5);
    dull.Run(groan.Saw(Glide(t, 1.2, 110, 45)));
    float g = 0.5f * dull.Low * Ramp(t, 0.1) * Decay(t, 0.6);
    *l = 6.0f * rumbleL.Low(rnd.Uniform()) * env + g;
    *r = 6.0f * rumbleR.Low(rnd.Uniform()) * env + g;
  });
  AddGrains(w, {45, 0.02, 1.1, 700, 3200, 0.05, 0.8f, 0.01}, rnd);
  return w;
}

Wave Colonize() {
  SynthRandom rnd(23);
  Svf air;
  Osc low, fifth;
  Wave w = Stereo(1.3, [&](int i, double t, float* l, float* r) {
    if (i % 32 == 0) air.Set(float(Glide(t, 0.45, 400, 3000)), 1.2f);
    air.Run(rnd.Uniform());
    float rise = 0.3f * air.Band * Window(t, 0, 0.5, 0.2);
    float warm = 0.25f * (low.Sine(130.81) + 0.7f * fifth.Sine(196.0)) * Window(t, 0.1, 1.15, 0.25);
    *l = rise + warm;
    *r = rise + warm;
  });
  static const float kArpeggio[4] = {72, 76, 79, 84};
  PlayRun(w, PlayBell, kArpeggio, 4, Struck(0.15, 1.0, 0.6f, -0.45f, 0.35f), 0.09, 0.3f, false);
  return Roomy(w, 0.5, 0.5f, 0.4f);
}

Wave EndTurn() {
  SynthRandom rnd(25);
  Svf air;
  Wave w = Stereo(1.2, [&](int i, double t, float* l, float* r) {
    if (i % 32 == 0) air.Set(float(Glide(t, 0.5, 2500, 300)), 1.0f);
    air.Run(rnd.Uniform());
    float whoosh = 0.35f * air.Band * Window(t, 0, 0.55, 0.05);
    *l = whoosh;
    *r = whoosh;
  });
  static const float kLow[1] = {45}, kHigh[1] = {57};
  PlayRun(w, PlayBell, kLow, 1, Struck(0, 1.15, 0.9f, 0, 0.5f), 0, 0, false);
  PlayRun(w, PlayBell, kHigh, 1, Struck(0.01, 1.15, 0.35f, 0, 0.2f), 0, 0, false);
  return Roomy(w, 0.5, 0.6f, 0.35f);
}

Wave FleetArrive() {
  SynthRandom rnd(27);
  Svf band, dull;
  dull.Set(600.0f, 0.9f);
  Osc hum, thunk;
  return Mono(0.8, [&](int i, double t) {
    if (i % 32 == 0) band.Set(float(Glide(t, 0.45, 1800, 300)), 1.4f);
    band.Run(rnd.Uniform());
    float wind = 0.6f * band.Band * Window(t, 0, 0.5, 0.04);
    dull.Run(hum.Saw(Glide(t, 0.5, 160, 80)));
    float engine = 0.35f * dull.Low * Window(t, 0, 0.55, 0.05);
    double u = t - 0.46;
    float dock = u < 0 ? 0.0f : 0.8f * thunk.Sine(90.0 * (1.0 + 0.5 * std::exp(-u / 0.01))) * Decay(u, 0.08);
    return wind + engine + dock;
  });
}

Wave FleetSelect() {
  Osc chirp, hum, sub;
  Svf dull;
  dull.Set(900.0f, 1.0f);
  return Mono(0.36, [&](int, double t) {
    float c = 0.6f * chirp.Sine(Glide(t, 0.07, 700, 1400)) * Decay(t, 0.05);
    dull.Run(hum.Saw(110));
    float body = (0.5f * dull.Low + 0.3f * sub.Sine(55)) * Ramp(t, 0.02) * Decay(t, 0.12);
    return c + body;
  });
}

Wave LaunchColoniser() {
  SynthRandom rnd(29);
  Svf roar;
  Osc whine;
  const double length = 1.5;
  return Stereo(length, [&](int i, double t, float* l, float* r) {
    if (i % 32 == 0) roar.Set(float(Glide(t, 1.0, 200, 2000)), 0.7f);
    roar.Run(rnd.Uniform());
    float env = Ramp(t, 0.12) * Ramp(length - t, 0.6);
    float v = (1.2f * roar.Low + 0.25f * whine.Sine(Glide(t, 1.1, 180, 900))) * env;
    float gl, gr;
    Pan(float(-0.6 + 1.2 * t / length), &gl, &gr);
    *l = v * gl;
    *r = v * gr;
  });
}

Wave PlanetSelect() {
  SynthRandom rnd(31);
  Osc body, overtone;
  Svf air;
  air.Set(1200.0f, 2.0f);
  return Mono(0.5, [&](int, double t) {
    double hz = 320.0 * (1.0 + 0.25 * std::exp(-t / 0.03));
    float v = body.Sine(hz) * Decay(t, 0.18) + 0.3f * overtone.Sine(hz * 3.0) * Decay(t, 0.05);
    air.Run(rnd.Uniform());
    return 0.7f * v + 0.25f * air.Band * Decay(t, 0.1);
  });
}

Wave ResearchComplete() {
  Wave w = StereoWave(1.5);
  // Three quick notes up to a held one, the held one with its chord below it.
  static const float kPickup[3] = {67, 72, 76};
  static const float kChord[3] = {72, 79, 76};
  PlayRun(w, PlayBrass, kPickup, 3, Struck(0, 0.1, 0.8f, 0, 0.75f), 0.12, 0, false);
  PlayRun(w, PlayBrass, kChord, 1, Struck(0.36, 0.75, 0.45f, -0.4f, 0.75f), 0, 0, false);
  PlayRun(w, PlayBrass, kChord + 1, 1, Struck(0.36, 0.75, 0.8f, 0, 0.75f), 0, 0, false);
  PlayRun(w, PlayBrass, kChord + 2, 1, Struck(0.36, 0.75, 0.45f, 0.4f, 0.75f), 0, 0, false);
  static const float kSparkle[3] = {84, 88, 91};
  PlayRun(w, PlayBell, kSparkle, 3, Struck(0.36, 0.9, 0.35f, -0.5f, 0.4f), 0.06, 0.5f, false);
  return Roomy(w, 0.5, 0.5f, 0.35f);
}

// One step of a fleet's move, started again every third of a second while the fleet flies: a
// quick whoosh that is loud at once, gone before the next step, and sweeps left to right in
// its own time, over a short low push.
Wave SpaceshipMove() {
  SynthRandom rnd(33);
  Svf band, dull;
  dull.Set(400.0f, 0.9f);
  Osc hum;
  const double length = 0.27, sweep = 0.12;
  return Stereo(length, [&](int i, double t, float* l, float* r) {
    if (i % 32 == 0) band.Set(float(Glide(t, sweep, 1800, 600)), 1.2f);
    band.Run(rnd.Uniform());
    dull.Run(hum.Saw(Glide(t, sweep, 140, 90)));
    float env = Ramp(t, 0.004) * Decay(t, 0.055) * Ramp(length - t, 0.06);
    float v = (0.5f * band.Band + 0.6f * dull.Low) * env;
    float gl, gr;
    Pan(float(-0.5 + std::min(t / sweep, 1.0)), &gl, &gr);
    *l = v * gl;
    *r = v * gr;
  });
}

// ---- Battles --------------------------------------------------------------------------------

Wave Laser1() {  // the classic falling "pew"
  double carrier = 0;
  Osc mod;
  return Mono(0.3, [&](int, double t) {
    double hz = Glide(t, 0.25, 1800, 220);
    carrier += hz / SYNTH_RATE;
    float m = mod.Sine(hz * 2.0) * 2.0f * Decay(t, 0.08);
    return float(std::sin(TWO_PI * carrier + m)) * Decay(t, 0.09);
  });
}

Wave Laser2() {  // a pulsing beam
  Osc beam;
  Svf soft;
  soft.Set(4000.0f, 0.8f);
  return Mono(0.38, [&](int, double t) {
    soft.Run(beam.Square(Glide(t, 0.3, 2600, 300), 0.3));
    float pulse = float(0.6 + 0.4 * std::sin(TWO_PI * 45.0 * t));
    return 0.6f * soft.Low * pulse * Decay(t, 0.12);
  });
}

Wave Laser3() {  // a thin, sizzling zap
  double carrier = 0;
  Osc mod;
  SynthRandom rnd(43);
  Svf fizz;
  fizz.Set(4500.0f, 0.9f);
  return Mono(0.24, [&](int, double t) {
    double hz = Glide(t, 0.18, 3200, 900);
    carrier += hz / SYNTH_RATE;
    float m = mod.Sine(hz * 1.41) * 2.5f * Decay(t, 0.05);
    fizz.Run(rnd.Uniform());
    return float(std::sin(TWO_PI * carrier + m)) * Decay(t, 0.06) + 0.3f * fizz.Band * Decay(t, 0.03);
  });
}

Wave Laser4() {  // a heavy blaster with a thump
  Osc a, b, ring, thump;
  Svf body;
  return Mono(0.48, [&](int i, double t) {
    double hz = Glide(t, 0.35, 1100, 110);
    if (i % 32 == 0) body.Set(float(Glide(t, 0.35, 6000, 600)), 1.2f);
    body.Run(0.5f * (a.Saw(hz) + b.Saw(hz * 1.01)));
    float v = body.Low * (0.5f + 0.5f * ring.Sine(70)) * Decay(t, 0.14);
    return v + 0.8f * thump.Sine(80.0 * (1.0 + std::exp(-t / 0.01))) * Decay(t, 0.05);
  });
}

struct Blast {
  double Length, Fall, Tau;
  float BoomHz, CutFrom, CutTo;
  int Debris;
  double SecondAt;  // a second blast this late, 0 for none
  uint64_t Seed;
};

// The dry part of an explosion fades out over its last DRY_FADE seconds, then the room rings on.
Wave Burst(Wave dry, double tail, float size, float wet) {
  FadeEdges(dry, 0, DRY_FADE);
  return Roomy(dry, tail, size, wet);
}

// Fire and air: noise whose filter closes as the blast dies, the crack and body of the blast
// in the low middle, a short falling boom under it, debris.
Wave HumanExplosion(const Blast& b) {
  SynthRandom rnd(b.Seed);
  Svf left, right, bodyL, bodyR;
  bodyL.Set(180.0f, 1.1f);
  bodyR.Set(200.0f, 1.1f);
  Osc boom;
  auto blast = [&](double u) { return u < 0 ? 0.0f : Ramp(u, 0.004) * Decay(u, b.Tau); };
  Wave w = Stereo(b.Length, [&](int i, double t, float* l, float* r) {
    if (i % 32 == 0) {
      float cut = float(Glide(t, b.Fall, b.CutFrom, b.CutTo));
      left.Set(cut, 0.7f);
      right.Set(cut * 1.05f, 0.7f);
    }
    float nl = rnd.Uniform(), nr = rnd.Uniform();
    left.Run(nl);
    right.Run(nr);
    bodyL.Run(nl);
    bodyR.Run(nr);
    float env = blast(t) + (b.SecondAt > 0 ? 0.7f * blast(t - b.SecondAt) : 0.0f);
    float sub = 0.45f * boom.Sine(b.BoomHz * (1.0 + 1.5 * std::exp(-t / 0.04))) * Decay(t, 0.2);
    *l = (1.6f * left.Low + 1.4f * bodyL.Band) * env + sub;
    *r = (1.6f * right.Low + 1.4f * bodyR.Band) * env + sub;
  });
  AddGrains(w, {b.Debris, 0.03, b.Length * 0.7, 1500, 5000, 0.06, 0.5f, 0.035}, rnd);
  return Burst(w, 0.5, 0.5f, 0.3f);
}

struct AlienBlast {
  double Length, Fall, Tau;
  float From, To, Ratio, WobbleHz, RingHz;
  int Bubbles;
  uint64_t Seed;
};

// Something not of this world: a wobbling, falling FM voice, ring-modulated noise and a froth
// of rising blips.
Wave AlienExplosion(const AlienBlast& a) {
  SynthRandom rnd(a.Seed);
  double carrier = 0;
  Osc mod, ring;
  Svf left, right;
  left.Set(1200.0f, 1.5f);
  right.Set(1500.0f, 1.5f);
  Wave w = Stereo(a.Length, [&](int, double t, float* l, float* r) {
    double hz = Glide(t, a.Fall, a.From, a.To) * (1.0 + 0.08 * std::sin(TWO_PI * a.WobbleHz * t));
    carrier += hz / SYNTH_RATE;
    float m = mod.Sine(hz * a.Ratio) * 3.0f * Decay(t, a.Tau * 0.6);
    float voice = float(std::sin(TWO_PI * carrier + m));
    float rm = ring.Sine(a.RingHz);
    left.Run(rnd.Uniform());
    right.Run(rnd.Uniform());
    float env = Ramp(t, 0.006) * Decay(t, a.Tau);
    *l = (0.6f * voice + 1.2f * left.Band * rm) * env;
    *r = (0.6f * voice + 1.2f * right.Band * rm) * env;
  });
  for (int k = 0; k < a.Bubbles; k++) {
    double start = rnd.Range(0.05f, float(a.Length * 0.75));
    double hz = rnd.Range(700, 2400), length = rnd.Range(0.05f, 0.09f);
    float amp = 0.25f * rnd.Range(0.4f, 1.0f) * Decay(start, a.Tau * 1.5);
    float gl, gr;
    Pan(rnd.Range(-0.8f, 0.8f), &gl, &gr);
    Osc blip;
    for (int i = 0; i < Frames(length); i++) {
      double t = double(i) / SYNTH_RATE;
      float v = blip.Sine(hz * (1.0 + 2.0 * t / length)) * amp * Ramp(t, 0.004) * Ramp(length - t, 0.03);
      AddAt(w, Frames(start) + i, v * gl, v * gr, false);
    }
  }
  return Burst(w, 0.6, 0.6f, 0.4f);
}

}  // namespace

namespace {

struct Recipe {
  const char* Name;
  Wave (*Make)();
  float Lufs;
};

void EmitAll(DataSet& out, const Recipe* recipes, int count) {
  for (int i = 0; i < count; i++) Emit(out, recipes[i].Name, recipes[i].Make(), recipes[i].Lufs);
}

// A shot: its top above 8 kHz taken off, so that a volley of them does not hiss.
template <Wave (*Make)()>
Wave Softened() {
  Wave w = Make();
  LowPass(w, SHOT_SOFTEN_HZ, false);
  LowPass(w, SHOT_SOFTEN_HZ, false);
  return w;
}

Wave MenuIn() { return Swoosh(true, 15); }
Wave MenuOut() { return Swoosh(false, 16); }

}  // namespace

void GenerateInterfaceSounds(const GenContext&, DataSet& out) {
  static const Recipe kRecipes[] = {
      {"click_button", ClickButton, CLICK_LUFS}, {"click_selection", ClickSelection, INTERFACE_LUFS},
      {"mouseover", Mouseover, HOVER_LUFS},      {"type", Type, INTERFACE_LUFS - 0.5f},
      {"menu_in", MenuIn, INTERFACE_LUFS},       {"menu_out", MenuOut, INTERFACE_LUFS},
      {"error", Error, INTERFACE_LUFS + 0.5f},
  };
  EmitAll(out, kRecipes, int(std::size(kRecipes)));
}

void GenerateEventSounds(const GenContext&, DataSet& out) {
  static const Recipe kRecipes[] = {
      {"build", Build, EVENT_LUFS},
      {"building_collapse", BuildingCollapse, EVENT_LUFS},
      {"colonize", Colonize, REWARD_LUFS},
      {"end_turn", EndTurn, EVENT_LUFS},
      {"fleet_arrive", FleetArrive, EVENT_LUFS},
      {"fleet_select", FleetSelect, SELECTION_LUFS},
      {"launch_coloniser", LaunchColoniser, EVENT_LUFS},
      {"planet_select", PlanetSelect, SELECTION_LUFS},
      {"research_complete", ResearchComplete, REWARD_LUFS},
      {"spaceship_move", SpaceshipMove, MOVE_LUFS},
  };
  EmitAll(out, kRecipes, int(std::size(kRecipes)));
}

void GenerateBattleSounds(const GenContext&, DataSet& out) {
  static const Recipe kLasers[] = {{"laser_01", Softened<Laser1>, SHOT_LUFS},
                                   {"laser_02", Softened<Laser2>, SHOT_LUFS},
                                   {"laser_03", Softened<Laser3>, SHOT_LUFS},
                                   {"laser_04", Softened<Laser4>, SHOT_LUFS}};
  EmitAll(out, kLasers, int(std::size(kLasers)));
  // clang-format off
  static const Blast kHuman[4] = {
      {1.15, 0.8, 0.40, 62, 6000, 500, 25, 0, 61},
      {1.0, 0.6, 0.28, 75, 4000, 600, 12, 0, 62},
      {1.2, 1.0, 0.50, 58, 7000, 400, 40, 0, 63},
      {1.15, 0.8, 0.35, 68, 5000, 500, 20, 0.25, 64},
  };
  static const AlienBlast kAlien[4] = {
      {1.2, 1.0, 0.45, 900, 60, 1.5f, 7, 90, 18, 71},
      {1.1, 0.9, 0.36, 600, 40, 2.7f, 11, 140, 10, 72},
      {1.2, 1.1, 0.50, 1400, 90, 0.51f, 5, 60, 26, 73},
      {1.15, 0.8, 0.32, 400, 55, 3.3f, 15, 110, 14, 74},
  };
  // clang-format on
  char name[32];
  for (int k = 0; k < 4; k++) {
    snprintf(name, sizeof name, "human_explo_%02d", k + 1);
    Emit(out, name, HumanExplosion(kHuman[k]), EXPLOSION_LUFS);
    snprintf(name, sizeof name, "alien_explo_%02d", k + 1);
    Emit(out, name, AlienExplosion(kAlien[k]), EXPLOSION_LUFS);
  }
}

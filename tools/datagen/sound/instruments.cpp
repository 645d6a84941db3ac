/*
 * Synthesises single notes sample by sample and adds them to a wave, so notes that overlap simply
 * sum. An instrument sets up its own oscillators, filters and seeded noise, then hands a lambda to
 * a shared render loop, which calls it once per sample in time order and applies pan, velocity and
 * start time. The lambdas keep their state in captured locals, so they depend on that order, and
 * nothing carries over from one note to the next.
 */
#include "tools/datagen/sound/instruments.h"

#include <algorithm>

namespace {

// Sample 0 also counts as an update, so a moving filter gets its cutoff before its first Run.
constexpr int FILTER_UPDATE = 32;  // samples between updates of a moving filter
constexpr double TWO_PI = 2.0 * SYNTH_PI;

// Adds `seconds` of a voice with two sides, panned: voice(i, t, &left, &right) gives sample i
// at t seconds.
template <class Voice>
void RenderStereo(Wave& w, const Note& n, double seconds, bool wrap, Voice&& voice) {
  float gl, gr;
  Pan(n.Pan, &gl, &gr);
  // Rounded to the nearest sample once; the loop then counts whole samples from there, so no
  // timing error builds up within a note.
  int64_t start = std::llround(n.Start * SYNTH_RATE);
  int count = Frames(seconds);
  for (int i = 0; i < count; i++) {
    float l, r;
    voice(i, double(i) / SYNTH_RATE, &l, &r);
    AddAt(w, start + i, l * gl * n.Velocity, r * gr * n.Velocity, wrap);
  }
}

// The same for a mono voice: voice(i, t) gives sample i.
template <class Voice>
void Render(Wave& w, const Note& n, double seconds, bool wrap, Voice&& voice) {
  RenderStereo(w, n, seconds, wrap, [&](int i, double t, float* l, float* r) { *l = *r = voice(i, t); });
}

// Falls to 1/e, about 0.37, after `tau` seconds. It never reaches zero, which is why many voices
// also multiply by Tail.
float Decay(double t, double tau) { return float(std::exp(-t / tau)); }

// A gentle end, so that nothing is cut off where a rendering stops.
float Tail(double t, double total) { return Ramp(total - t, 0.02); }

}  // namespace

void PlayPad(Wave& w, const Note& n, bool wrap) {
  const double attack = 0.7, decay = 1.2, release = 1.8;
  double hz = MidiHz(n.Pitch);
  SynthRandom rnd(n.Seed);
  Osc a, b, c, sub;
  a.Phase = 0.5 + 0.5 * rnd.Uniform();
  b.Phase = 0.5 + 0.5 * rnd.Uniform();
  c.Phase = 0.5 + 0.5 * rnd.Uniform();
  double lfoPhase = rnd.Uniform() * SYNTH_PI;
  Svf left, right;
  // The rendering outlasts the held length by the release, so the envelope can finish.
  RenderStereo(w, n, n.Length + release, wrap, [&](int i, double t, float* l, float* r) {
    if (i % FILTER_UPDATE == 0) {
      // The sweep stays between 0.75 and 1.25. At Bright 0.5 the cutoff therefore moves between
      // 4.5 and 7.5 times the note's frequency.
      float sweep = float(1.0 + 0.25 * std::sin(TWO_PI * 0.15 * t + lfoPhase));
      float cutoff = float(hz) * (2.0f + 8.0f * n.Bright) * sweep;
      left.Set(cutoff, 0.8f);
      right.Set(cutoff * 1.07f, 0.8f);
    }
    float env = Adsr(t, n.Length, attack, decay, 0.8f, release);
    // Each oscillator is read once per sample and the results are shared: the centre saw and the
    // sub go to both sides, while the flat saw is heard only left and the sharp one only right,
    // which makes the width.
    float sa = a.Saw(hz * 0.9965), sb = b.Saw(hz), sc = c.Saw(hz * 1.0035), s = sub.Sine(hz * 0.5);
    left.Run(0.8f * sa + 0.5f * sb + 0.12f * s);
    right.Run(0.8f * sc + 0.5f * sb + 0.12f * s);
    *l = left.Low * env * 0.3f;
    *r = right.Low * env * 0.3f;
  });
}

void PlayBass(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  Osc saw, sub;
  Svf filter;
  Render(w, n, n.Length + 0.12, wrap, [&](int i, double t) {
    // The pluck is in the cutoff: at Bright 0.5 it starts at 6.3 times the note's frequency, is
    // near 3.1 times after 0.09 s and settles towards 1.3 times.
    if (i % FILTER_UPDATE == 0) filter.Set(float(hz) * (1.3f + 10.0f * n.Bright * Decay(t, 0.09)), 1.1f);
    filter.Run(0.7f * saw.Saw(hz) + 0.3f * sub.Square(hz * 0.5));
    return filter.Low * Adsr(t, n.Length, 0.004, 0.25, 0.75f, 0.1) * 0.55f;
  });
}

void PlayPluck(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  double delay = SYNTH_RATE / hz - 0.5;  // the averaging in the loop adds half a sample
  // The spare slots keep both interpolated reads clear of the slot about to be written. A period
  // of 100 samples gives a delay of 99.5 and a size of 103.
  int size = int(delay) + 4;
  std::vector<float> line(size_t(size), 0.0f);
  SynthRandom rnd(n.Seed);
  OnePole tone;
  tone.Set(600.0f + 7000.0f * n.Bright);
  double ring = n.Length;
  // A trip lasts one period, so there are ring * hz trips and the level ends at 10^-3, or -60 dB.
  // For 440 Hz and 0.6 s that is 264 trips at about 0.974 each. The averaging makes high partials
  // die sooner still.
  float loss = float(std::pow(10.0, -3.0 / (ring * hz)));  // per trip round the loop
  // Noise feeds the string for about one period; after that only the loop sounds.
  int burst = int(delay) + 1;
  int pos = 0;
  float previous = 0;
  Render(w, n, ring, wrap, [&](int i, double t) {
    float excite = i < burst ? tone.Low(rnd.Uniform()) : 0.0f;
    // The read point lies between two slots. With pos 0, delay 99.5 and size 103 it is 3.5,
    // halfway between slots 3 and 4. Rounding it to a whole slot would put high notes audibly out
    // of tune.
    double read = pos - delay;
    if (read < 0) read += size;
    int i0 = int(read), i1 = (i0 + 1) % size;
    float frac = float(read - i0);
    float y = line[size_t(i0)] + (line[size_t(i1)] - line[size_t(i0)]) * frac;
    float out = excite + 0.5f * (y + previous) * loss;
    // Keeps the delayed sample before averaging; storing `out` here would change both the tuning
    // and the decay.
    previous = y;
    line[size_t(pos)] = out;
    pos = (pos + 1) % size;
    return out * Tail(t, ring) * 0.9f;
  });
}

void PlayBell(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  double ring = n.Length;
  double carrier = 0, shimmer = 0;
  Osc modulator;
  Render(w, n, ring, wrap, [&](int, double t) {
    // The modulation fades faster than the tone, so the strike is rich in partials and the end is
    // nearly a pure sine.
    float index = (0.4f + 3.0f * n.Bright) * Decay(t, 0.2 * ring);
    float m = modulator.Sine(hz * 3.5) * index;
    carrier += hz / SYNTH_RATE;
    shimmer += 2.0 * hz / SYNTH_RATE;
    // exp(-6.9) is about 0.001, so the main tone is 60 dB down when the ring ends; the octave
    // above fades about twice as fast.
    float v = float(std::sin(TWO_PI * carrier + m)) * Decay(t, ring / 6.9);
    v += 0.25f * float(std::sin(TWO_PI * shimmer)) * Decay(t, ring / 14.0);
    return v * Ramp(t, 0.002) * Tail(t, ring) * 0.5f;
  });
}

void PlayLead(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  Osc triangle, saw;
  Svf filter;
  Render(w, n, n.Length + 0.3, wrap, [&](int i, double t) {
    // The depth of 0.6 percent moves a 440 Hz note by about 2.6 Hz either way.
    double vibrato = 1.0 + 0.006 * Ramp(t - 0.25, 0.3) * std::sin(TWO_PI * 5.3 * t);
    double f = hz * vibrato;
    if (i % FILTER_UPDATE == 0) filter.Set(float(f) * (2.5f + 5.0f * n.Bright), 0.7f);
    filter.Run(0.55f * triangle.Triangle(f) + 0.45f * saw.Saw(f));
    return filter.Low * Adsr(t, n.Length, 0.05, 0.25, 0.8f, 0.3) * 0.7f;
  });
}

void PlayBrass(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  Osc a, b, low;
  Svf filter;
  Render(w, n, n.Length + 0.2, wrap, [&](int i, double t) {
    if (i % FILTER_UPDATE == 0) {
      // This envelope rises more slowly than the loudness below, so the tone goes on brightening
      // after the note has spoken. At Bright 0.5 the cutoff peaks at 7 times the note's frequency
      // and holds at 4.3 times.
      float open = Adsr(t, n.Length, 0.06, 0.35, 0.55f, 0.2);
      filter.Set(float(hz) * (1.0f + (2.0f + 8.0f * n.Bright) * open), 0.9f);
    }
    filter.Run(0.5f * a.Saw(hz * 0.998) + 0.5f * b.Saw(hz * 1.002) + 0.2f * low.Square(hz * 0.5));
    return filter.Low * Adsr(t, n.Length, 0.025, 0.2, 0.8f, 0.18) * 0.45f;
  });
}

void PlayKick(Wave& w, const Note& n, bool wrap) {
  // Shorter lengths are raised to 0.2 s, and the body's decay follows the raised value.
  double ring = std::max(0.2, n.Length);
  Osc body, punch;
  SynthRandom rnd(n.Seed);
  // The fundamental settles at 58 Hz, where small speakers still give it; the punch an octave
  // and a half up gives the body between 100 and 150 Hz.
  Render(w, n, ring, wrap, [&](int, double t) {
    // The pitch drops from 168 Hz to about 98 Hz within 0.03 s.
    double f = 58.0 + 110.0 * std::exp(-t / 0.03);
    float v = body.Sine(f) * Decay(t, ring * 0.3);
    float p = 0.45f * punch.Sine(f * 2.1) * Decay(t, 0.05);
    float click = rnd.Uniform() * Decay(t, 0.002) * 0.3f * n.Bright;
    return (v + p + click) * Tail(t, ring) * 0.9f;
  });
}

void PlaySnare(Wave& w, const Note& n, bool wrap) {
  double ring = n.Length;
  Osc tone;
  Svf filter;
  filter.Set(2500.0f + 3000.0f * n.Bright, 0.6f);
  SynthRandom rnd(n.Seed);
  Render(w, n, ring, wrap, [&](int, double t) {
    filter.Run(rnd.Uniform());
    float noise = (0.8f * filter.Band + 0.4f * filter.High) * Decay(t, ring * 0.3);
    // The drum's body starts at 247 Hz, drops to 190 Hz and fades at a fixed rate, whereas the
    // noise scales with Length.
    float body = tone.Sine(190.0 * (1.0 + 0.3 * std::exp(-t / 0.01))) * Decay(t, 0.06) * 0.6f;
    return (noise + body) * Ramp(t, 0.0005) * Tail(t, ring);
  });
}

void PlayHat(Wave& w, const Note& n, bool wrap) {
  double ring = n.Length;
  Svf filter;
  filter.Set(7000.0f + 3000.0f * n.Bright, 0.7f);
  SynthRandom rnd(n.Seed);
  Render(w, n, ring, wrap, [&](int, double t) {
    filter.Run(rnd.Uniform());
    return filter.High * Decay(t, ring * 0.3) * 0.5f * Ramp(t, 0.0005) * Tail(t, ring);
  });
}

void PlayTom(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  double ring = n.Length;
  Osc body;
  SynthRandom rnd(n.Seed);
  OnePole thud;
  thud.Set(1200.0f);
  Render(w, n, ring, wrap, [&](int, double t) {
    // The strike starts at 1.6 times the tuned pitch and falls back to it.
    float v = body.Sine(hz * (1.0 + 0.6 * std::exp(-t / 0.04))) * Decay(t, ring * 0.3);
    float skin = thud.Low(rnd.Uniform()) * Decay(t, 0.015) * 0.8f;
    return (v + skin) * Tail(t, ring) * 0.8f;
  });
}

void PlayTimpani(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  double ring = n.Length;
  Osc p1, p2, p3;
  SynthRandom rnd(n.Seed);
  OnePole mallet;
  mallet.Set(900.0f);
  Render(w, n, ring, wrap, [&](int, double t) {
    double bend = 1.0 + 0.04 * std::exp(-t / 0.08);
    // The higher the partial, the sooner it fades, leaving the fundamental to ring.
    float v = p1.Sine(hz * bend) * Decay(t, ring * 0.3) +
              0.5f * p2.Sine(hz * 1.5 * bend) * Decay(t, ring * 0.18) +
              0.25f * p3.Sine(hz * 1.98 * bend) * Decay(t, ring * 0.1);
    float hit = mallet.Low(rnd.Uniform()) * Decay(t, 0.02) * 1.5f;
    return (v * 0.6f + hit) * Ramp(t, 0.001) * Tail(t, ring);
  });
}

void PlayCymbal(Wave& w, const Note& n, bool wrap) {
  static const double kPartials[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  double ring = n.Length;
  Osc metal[6];
  Svf bright, noise;
  bright.Set(7500.0f, 0.6f);
  noise.Set(9000.0f, 0.5f);
  SynthRandom rnd(n.Seed);
  Render(w, n, ring, wrap, [&](int, double t) {
    float m = 0;
    // The partials are not multiples of one another, so they sound as metal and not as a note.
    // Bright shifts them together, from 2 to 3 times the table; Pitch is not used.
    for (int k = 0; k < 6; k++) m += metal[k].Square(kPartials[k] * (2.0 + n.Bright));
    bright.Run(m * 0.15f);
    noise.Run(rnd.Uniform());
    float v = (bright.High + 0.6f * noise.Band + 0.3f * noise.High) * Decay(t, ring * 0.25);
    return v * Ramp(t, 0.001) * Tail(t, ring) * 0.6f;
  });
}

void PlayWind(Wave& w, const Note& n, bool wrap) {
  double hz = MidiHz(n.Pitch);
  SynthRandom rnd(n.Seed);
  double phase = rnd.Uniform() * SYNTH_PI;
  Svf left, right;
  double swell = n.Length * 0.35;
  RenderStereo(w, n, n.Length, wrap, [&](int i, double t, float* l, float* r) {
    if (i % FILTER_UPDATE == 0) {
      double wobble = std::sin(TWO_PI * 0.07 * t + phase);
      left.Set(float(hz * (1.0 + 0.5 * wobble)), 2.5f);
      // Moves against the left side: when the left centre is at 1.5 times the pitch, this one is
      // at 0.6 times.
      right.Set(float(hz * (1.0 - 0.4 * wobble)), 2.5f);
    }
    // Each side takes its own noise draw, so the two differ even where their filters meet.
    left.Run(rnd.Uniform());
    right.Run(rnd.Uniform());
    float env = Ramp(t, swell) * Ramp(n.Length - t, swell);
    *l = left.Band * env * 0.5f;
    *r = right.Band * env * 0.5f;
  });
}

void PlayRun(Wave& w, Instrument play, const float* pitches, int count, const Note& first, double step,
             float panStep, bool wrap) {
  for (int k = 0; k < count; k++) {
    Note n = first;
    n.Start += step * k;
    n.Pitch = pitches[k];
    // The pan is not limited here, so the caller keeps the last note's in range: five notes from
    // -0.6 with a step of 0.3 end at 0.6. The seed stays the same for the whole run.
    n.Pan += panStep * float(k);
    play(w, n, wrap);
  }
}

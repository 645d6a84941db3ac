// The instruments of the generated music: each adds one note, with its tail, into a wave. With
// `wrap` what rings past the end of the wave is heard at its start, so that a piece loops
// without a seam.
#pragma once
#include <cstdint>

#include "tools/datagen/sound/synth.h"

struct Note {
  double Start = 0;   // seconds
  double Length = 1;  // seconds held (drums: how long they ring)
  float Pitch = 60;   // MIDI note number, 69 = A4
  float Velocity = 1;
  float Pan = 0;        // -1 left .. 1 right
  float Bright = 0.5f;  // 0 dull .. 1 bright
  uint32_t Seed = 1;    // for the instruments that use noise
};

void PlayPad(Wave& w, const Note& n, bool wrap);    // detuned saws, slow swell, soft filter
void PlayBass(Wave& w, const Note& n, bool wrap);   // saw and sub square, plucked filter
void PlayPluck(Wave& w, const Note& n, bool wrap);  // plucked string (delay line)
void PlayBell(Wave& w, const Note& n, bool wrap);   // two-operator FM bell, rings for Length
void PlayLead(Wave& w, const Note& n, bool wrap);   // soft lead with delayed vibrato
void PlayBrass(Wave& w, const Note& n, bool wrap);  // saws with an opening filter
void PlayKick(Wave& w, const Note& n, bool wrap);
void PlaySnare(Wave& w, const Note& n, bool wrap);
void PlayHat(Wave& w, const Note& n, bool wrap);  // Length: closed (short) or open
void PlayTom(Wave& w, const Note& n, bool wrap);  // Pitch sets the drum's tuning
void PlayTimpani(Wave& w, const Note& n, bool wrap);
void PlayCymbal(Wave& w, const Note& n, bool wrap);  // Length: how long it rings
void PlayWind(Wave& w, const Note& n, bool wrap);    // breathing filtered noise around Pitch

using Instrument = void (*)(Wave&, const Note&, bool);

// Notes one after another `step` seconds apart, each like `first` but for its pitch and for a
// pan moving by `panStep`.
void PlayRun(Wave& w, Instrument play, const float* pitches, int count, const Note& first, double step,
             float panStep, bool wrap);

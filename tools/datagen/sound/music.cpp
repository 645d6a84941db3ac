// The five music tracks, composed here note by note and played by the instruments of
// instruments.cpp. Every track loops: what rings past its end is heard at its start, and the
// room and the echo run through it twice, so the end joins the start without a seam. The game
// track and the battle layer share key, tempo, chords and length, because the game cross-fades
// between them while both play from the same moment.
#include <iterator>
#include <vector>

#include "tools/datagen/sound/instruments.h"
#include "tools/datagen/sound/oggio.h"
#include "tools/datagen/sound/sounds.h"

namespace {

constexpr float MUSIC_QUALITY = 0.4f;
constexpr float MUSIC_RMS_DB = -19.0f;
constexpr int CHORD_TONES = 4;

struct Song {
  double Bpm;
  int Bars;
  int BeatsPerBar;
  double Beat() const { return 60.0 / Bpm; }
  double At(double bar, double beat = 0) const { return (bar * BeatsPerBar + beat) * Beat(); }
  double Length() const { return At(Bars); }
};

struct Chord {
  int Root;                // the bass note
  int Tones[CHORD_TONES];  // the voicing above it
};

struct Step {
  float Pitch;  // 0: a rest
  float Beats;
};

// The dry sum of a piece and what it sends into the room and the echo.
struct Mixdown {
  Wave Dry, Room, Delay;
  explicit Mixdown(const Song& s) : Dry(StereoWave(s.Length())), Room(Dry), Delay(Dry) {}
};

Wave Part(const Song& s) { return StereoWave(s.Length()); }

// How much of a part goes into the dry sum, the room and the echo.
struct Sends {
  float Level, Room, Delay;
};

// One part of a piece: compose(part) plays its notes into a wave of its own, which then joins
// the mix.
template <class Compose>
void Layer(Mixdown& mix, const Song& s, Sends sends, Compose&& compose) {
  Wave part = Part(s);
  compose(part);
  for (size_t i = 0; i < part.L.size(); i++) {
    float l = part.L[i], r = part.R[i];
    mix.Dry.L[i] += l * sends.Level;
    mix.Dry.R[i] += r * sends.Level;
    mix.Room.L[i] += l * sends.Room;
    mix.Room.R[i] += r * sends.Room;
    mix.Delay.L[i] += l * sends.Delay;
    mix.Delay.R[i] += r * sends.Delay;
  }
}

struct Space {
  float RoomSize, Damping, RoomWet;
  double EchoBeats;
  float EchoFeedback;
};

void FinishTrack(DataSet& out, const char* name, const Song& s, Mixdown& mix, const Space& space) {
  AddEcho(mix.Room, mix.Delay, s.Beat() * space.EchoBeats, space.EchoFeedback, 0.5f, true);
  AddEcho(mix.Dry, mix.Delay, s.Beat() * space.EchoBeats, space.EchoFeedback, 1.0f, true);
  AddReverb(mix.Dry, mix.Room, space.RoomSize, space.Damping, space.RoomWet, true);
  Brighten(mix.Dry, 1200.0f, 0.8f, true);
  FinishMusic(mix.Dry, MUSIC_RMS_DB);
  AddOgg(out, name, mix.Dry, MUSIC_QUALITY);
}

const Chord& ChordAt(const Chord* chords, int count, int barsEach, int bar) {
  return chords[(bar / barsEach) % count];
}

// Each chord held for `barsEach` bars, its tones spread from left to right.
void PadChords(Wave& part, const Song& s, const Chord* chords, int count, int barsEach, float velocity,
               float bright, int transpose, uint32_t seed) {
  for (int bar = 0; bar < s.Bars; bar += barsEach) {
    const Chord& c = ChordAt(chords, count, barsEach, bar);
    for (int k = 0; k < CHORD_TONES; k++) {
      Note n;
      n.Start = s.At(bar);
      n.Length = s.At(barsEach) - 0.1;
      n.Pitch = float(c.Tones[k] + transpose);
      n.Velocity = velocity;
      n.Pan = -0.6f + 0.4f * float(k);
      n.Bright = bright;
      n.Seed = seed + uint32_t(bar * 7 + k);
      PlayPad(part, n, true);
    }
  }
}

// A tune: steps one after another from `startBar`, each note held a little short of its steps.
void PlayTune(Wave& part, const Song& s, double startBar, const Step* steps, int count, Instrument play,
              const Note& style) {
  double beat = 0;
  for (int i = 0; i < count; i++) {
    if (steps[i].Pitch > 0) {
      Note n = style;
      n.Start = s.At(startBar, beat);
      n.Length = steps[i].Beats * s.Beat() * 0.92;
      n.Pitch = steps[i].Pitch;
      n.Seed = style.Seed + uint32_t(i);
      play(part, n, true);
    }
    beat += steps[i].Beats;
  }
}

// Bass notes on the given beats of every bar (octave: 12 on the beats marked so).
void BassLine(Wave& part, const Song& s, const Chord* chords, int count, int barsEach, const Step* pattern,
              int steps, float velocity, float bright) {
  for (int bar = 0; bar < s.Bars; bar++) {
    const Chord& c = ChordAt(chords, count, barsEach, bar);
    double beat = 0;
    for (int i = 0; i < steps; i++) {
      Note n;
      n.Start = s.At(bar, beat);
      n.Length = pattern[i].Beats * s.Beat() * 0.8;
      n.Pitch = float(c.Root) + pattern[i].Pitch;
      n.Velocity = velocity;
      n.Bright = bright;
      PlayBass(part, n, true);
      beat += pattern[i].Beats;
    }
  }
}

// Broken chords in notes of `beats`, up and down over two octaves of the voicing, from
// `fromBar` on.
void Arpeggio(Wave& part, const Song& s, const Chord* chords, int count, int barsEach, int fromBar,
              double beats, Instrument play, const Note& style, SynthRandom& rnd) {
  static const int kOrder[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  int perBar = int(s.BeatsPerBar / beats + 0.5);
  for (int bar = fromBar; bar < s.Bars; bar++) {
    const Chord& c = ChordAt(chords, count, barsEach, bar);
    for (int i = 0; i < perBar; i++) {
      int k = kOrder[i % 8];
      Note n = style;
      n.Start = s.At(bar, i * beats);
      n.Pitch = float(k < CHORD_TONES ? c.Tones[k] + 12 : c.Tones[0] + 24);
      n.Velocity = style.Velocity * rnd.Range(0.8f, 1.0f);
      n.Pan = (i % 2 ? 0.35f : -0.35f);
      n.Seed = uint32_t(bar * 64 + i);
      play(part, n, true);
    }
  }
}

// A drum hit on every `every` beats from `fromBar` to `toBar` (exclusive), starting at `offset`.
void DrumRow(Wave& part, const Song& s, int fromBar, int toBar, double offset, double every, Instrument play,
             const Note& style, SynthRandom& rnd) {
  for (double t = s.At(fromBar, offset); t < s.At(toBar) - 1e-6; t += every * s.Beat()) {
    Note n = style;
    n.Start = t;
    n.Velocity = style.Velocity * rnd.Range(0.8f, 1.0f);
    n.Seed = rnd.Next();
    play(part, n, true);
  }
}

Note Style(float velocity, float bright, float pan, double length = 1, float pitch = 60) {
  Note n;
  n.Velocity = velocity;
  n.Bright = bright;
  n.Pan = pan;
  n.Length = length;
  n.Pitch = pitch;
  return n;
}

// A note at the start of every `every` bars (plus `beat`); adjust(bar, note) changes it per bar.
template <class Adjust>
void EveryBars(Wave& part, const Song& s, int every, double beat, Instrument play, const Note& style,
               Adjust&& adjust) {
  for (int bar = 0; bar < s.Bars; bar += every) {
    Note n = style;
    n.Start = s.At(bar, beat);
    n.Seed = style.Seed + uint32_t(bar);
    adjust(bar, n);
    play(part, n, true);
  }
}

void Unchanged(int, Note&) {}

template <int N>
constexpr int CountOf(const Step (&)[N]) {
  return N;
}

}  // namespace

// ---- Title: calm and wide, slow chords under drifting bells ---------------------------------

void GenerateTitleMusic(const GenContext&, DataSet& out) {
  const Song s{80, 32, 4};
  static const Chord kChords[] = {
      {38, {53, 57, 60, 64}},  // Dm9
      {34, {50, 53, 57, 60}},  // Bbmaj9
      {41, {57, 60, 64, 67}},  // Fmaj9
      {36, {52, 55, 57, 62}},  // C6/9
      {31, {50, 53, 57, 58}},  // Gm9
      {34, {50, 53, 57, 64}},  // Bbmaj7#11
      {33, {52, 57, 59, 62}},  // Asus
      {33, {52, 55, 61, 64}},  // A7
  };
  static const Step kTune[] = {
      {69, 2}, {72, 1}, {74, 1}, {76, 3}, {74, 1},  // Dm
      {77, 2}, {76, 1}, {74, 1}, {72, 4},           // Bb
      {69, 2}, {72, 2}, {76, 2}, {79, 1}, {77, 1},  // F
      {76, 4}, {74, 2}, {72, 2},                    // C
      {74, 2}, {70, 2}, {69, 2}, {67, 1}, {69, 1},  // Gm
      {65, 2}, {69, 2}, {74, 4},                    // Bb
      {76, 3}, {74, 1}, {76, 4},                    // Asus
      {73, 2}, {76, 2}, {69, 4},                    // A
  };
  SynthRandom rnd(501);
  Mixdown mix(s);
  Layer(mix, s, {0.9f, 0.5f, 0.0f},
        [&](Wave& part) { PadChords(part, s, kChords, 8, 2, 0.5f, 0.35f, 0, 11); });
  Layer(mix, s, {0.8f, 0.1f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 2, 0, PlayBass, Style(0.7f, 0.05f, 0, s.At(2) - 0.2),
              [&](int bar, Note& n) { n.Pitch = float(ChordAt(kChords, 8, 2, bar).Root + 12); });
  });
  Layer(mix, s, {0.5f, 0.6f, 0.35f}, [&](Wave& part) {
    for (int eighth = 0; eighth < s.Bars * 8; eighth++) {
      if (rnd.Range(0, 1) > 0.45f) continue;
      const Chord& c = ChordAt(kChords, 8, 2, eighth / 8);
      Note n = Style(rnd.Range(0.2f, 0.4f), 0.3f, rnd.Range(-0.7f, 0.7f), 2.5);
      n.Start = s.At(0, eighth * 0.5);
      n.Pitch = float(c.Tones[rnd.Below(CHORD_TONES)] + 12 * (1 + rnd.Below(2)));
      PlayBell(part, n, true);
    }
  });
  Layer(mix, s, {0.4f, 0.8f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 8, 0, PlayWind, Style(0.3f, 0, 0, s.At(12), 86),
              [](int bar, Note& n) { n.Pan = bar % 16 ? 0.4f : -0.4f; });
  });
  Layer(mix, s, {0.6f, 0.5f, 0.25f}, [&](Wave& part) {
    PlayTune(part, s, 16, kTune, CountOf(kTune), PlayLead, Style(0.55f, 0.3f, 0.1f));
  });
  FinishTrack(out, "music\\05_Quillmar_-_Enter_HyperSpace.ogg", s, mix, {0.85f, 0.5f, 1.0f, 1.5, 0.45f});
}

// ---- Game and battle: A minor at 96 beats a minute, one chord a bar ------------------------

static const Song kGameSong{96, 32, 4};
static const Chord kGameChords[] = {
    {45, {57, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {48, {52, 55, 60, 64}},  // C
    {43, {50, 55, 59, 62}},  // G
    {45, {57, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 65}},  // F
    {38, {50, 53, 57, 60}},  // Dm7
    {40, {52, 56, 59, 62}},  // E7
};

void GenerateGameMusic(const GenContext&, DataSet& out) {
  const Song& s = kGameSong;
  static const Step kBass[] = {{0, 1}, {0, 0.5f}, {0, 0.5f}, {12, 1}, {0, 0.5f}, {7, 0.5f}};
  static const Step kTune[] = {
      {69, 1},    {72, 1},    {76, 1.5f}, {74, 0.5f},  // Am
      {72, 2},    {69, 1},    {72, 1},                 // F
      {67, 1},    {72, 1},    {76, 1},    {79, 1},     // C
      {77, 1.5f}, {76, 0.5f}, {74, 2},                 // G
      {76, 1},    {72, 1},    {69, 2},                 // Am
      {69, 1},    {72, 1},    {77, 2},                 // F
      {76, 1},    {74, 1},    {72, 1},    {74, 1},     // Dm
      {71, 2},    {68, 2},                             // E
      {69, 1},    {72, 1},    {76, 1.5f}, {74, 0.5f},  // Am
      {72, 2},    {69, 1},    {72, 1},                 // F
      {67, 1},    {72, 1},    {76, 1},    {79, 1},     // C
      {79, 1.5f}, {77, 0.5f}, {74, 2},                 // G
      {76, 1},    {81, 1},    {79, 1},    {76, 1},     // Am
      {77, 2},    {72, 2},                             // F
      {77, 1},    {76, 1},    {74, 1},    {72, 1},     // Dm
      {71, 3},    {0, 1},                              // E
  };
  SynthRandom rnd(601);
  Mixdown mix(s);
  Layer(mix, s, {0.6f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, kGameChords, 8, 1, 0.4f, 0.35f, 0, 21); });
  Layer(mix, s, {0.55f, 0.05f, 0.0f},
        [&](Wave& part) { BassLine(part, s, kGameChords, 8, 1, kBass, 6, 0.6f, 0.45f); });
  Layer(mix, s, {0.7f, 0.3f, 0.25f}, [&](Wave& part) {
    Arpeggio(part, s, kGameChords, 8, 1, 8, 0.25, PlayPluck, Style(0.35f, 0.7f, 0, 0.6), rnd);
  });
  Layer(mix, s, {0.6f, 0.15f, 0.0f}, [&](Wave& part) {
    DrumRow(part, s, 0, s.Bars, 0.5, 1, PlayHat, Style(0.35f, 0.4f, 0.3f, 0.08), rnd);
    DrumRow(part, s, 8, s.Bars, 0, 2, PlayKick, Style(0.7f, 0.3f, 0, 0.45), rnd);
    DrumRow(part, s, 16, s.Bars, 1, 2, PlaySnare, Style(0.35f, 0.3f, -0.1f, 0.25), rnd);
  });
  Layer(mix, s, {0.7f, 0.4f, 0.2f}, [&](Wave& part) {
    PlayTune(part, s, 16, kTune, CountOf(kTune), PlayLead, Style(0.5f, 0.5f, 0.15f));
  });
  FinishTrack(out, "music\\01_Quillmar_-_Fade_to_Black.ogg", s, mix, {0.7f, 0.5f, 0.6f, 0.75, 0.3f});
}

void GenerateBattleMusic(const GenContext&, DataSet& out) {
  const Song& s = kGameSong;
  static const Step kBass[] = {{0, 0.25f},  {0, 0.25f}, {12, 0.25f}, {0, 0.25f}, {0, 0.25f},  {0, 0.25f},
                               {12, 0.25f}, {0, 0.25f}, {0, 0.25f},  {0, 0.25f}, {12, 0.25f}, {0, 0.25f},
                               {7, 0.25f},  {0, 0.25f}, {10, 0.25f}, {12, 0.25f}};
  static const Step kMotif[] = {
      {69, 1.5f}, {76, 0.5f}, {76, 1}, {74, 1},  // Am
      {72, 1.5f}, {77, 0.5f}, {76, 1}, {72, 1},  // F
      {67, 1.5f}, {72, 0.5f}, {76, 2},           // C
      {74, 1.5f}, {71, 0.5f}, {67, 2},           // G
      {69, 1},    {72, 1},    {76, 1}, {81, 1},  // Am
      {81, 1.5f}, {79, 0.5f}, {77, 2},           // F
      {77, 1},    {76, 1},    {74, 1}, {77, 1},  // Dm
      {76, 2},    {68, 2},                       // E
  };
  SynthRandom rnd(701);
  Mixdown mix(s);
  Layer(mix, s, {0.55f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, kGameChords, 8, 1, 0.3f, 0.75f, 12, 31); });
  Layer(mix, s, {0.7f, 0.05f, 0.0f},
        [&](Wave& part) { BassLine(part, s, kGameChords, 8, 1, kBass, 16, 0.55f, 0.8f); });
  Layer(mix, s, {0.5f, 0.25f, 0.0f}, [&](Wave& part) {
    static const double kStabBeats[] = {0, 1.5, 3};
    for (int bar = 0; bar < s.Bars; bar++) {
      const Chord& c = ChordAt(kGameChords, 8, 1, bar);
      for (double beat : kStabBeats) {
        for (int k = 0; k < CHORD_TONES; k++) {
          Note n = Style(beat == 0 ? 0.45f : 0.3f, 0.8f, -0.45f + 0.3f * float(k), s.Beat() * 0.35);
          n.Start = s.At(bar, beat);
          n.Pitch = float(c.Tones[k]);
          PlayBrass(part, n, true);
        }
      }
    }
  });
  Layer(mix, s, {0.65f, 0.2f, 0.0f}, [&](Wave& part) {
    DrumRow(part, s, 0, s.Bars, 0, 1, PlayKick, Style(0.8f, 0.6f, 0, 0.4), rnd);
    DrumRow(part, s, 0, s.Bars, 1, 2, PlaySnare, Style(0.5f, 0.6f, -0.1f, 0.3), rnd);
    DrumRow(part, s, 0, s.Bars, 0, 0.25, PlayHat, Style(0.25f, 0.6f, 0.35f, 0.05), rnd);
    for (int bar = 3; bar < s.Bars; bar += 4) {
      static const float kFill[] = {52, 52, 48, 48, 45, 45, 41, 41};
      for (int i = 0; i < 8; i++) {
        Note n = Style(0.55f, 0.5f, 0.5f - 0.14f * float(i), 0.5);
        n.Start = s.At(bar, 2 + 0.25 * i);
        n.Pitch = kFill[i];
        PlayTom(part, n, true);
      }
    }
    EveryBars(part, s, 2, 0, PlayTimpani, Style(0.7f, 0.5f, 0, 2.0),
              [](int bar, Note& n) { n.Pitch = float(ChordAt(kGameChords, 8, 1, bar).Root + 12); });
    EveryBars(part, s, 8, 0, PlayCymbal, Style(0.35f, 0.5f, 0.3f, 2.5), Unchanged);
  });
  Layer(mix, s, {0.6f, 0.35f, 0.1f}, [&](Wave& part) {
    PlayTune(part, s, 16, kMotif, CountOf(kMotif), PlayBrass, Style(0.6f, 0.7f, 0.1f));
    PlayTune(part, s, 24, kMotif, CountOf(kMotif), PlayBrass, Style(0.6f, 0.8f, -0.1f));
  });
  FinishTrack(out, "music\\02_Quillmar_-_Minus_Emptyness.ogg", s, mix, {0.6f, 0.5f, 0.5f, 0.75, 0.25f});
}

// ---- Defeat: slow, low and dark, a lament over a falling bass -------------------------------

void GenerateDefeatMusic(const GenContext&, DataSet& out) {
  const Song s{60, 16, 4};
  static const Chord kChords[] = {
      {36, {55, 60, 63, 67}},  // Cm
      {34, {55, 58, 63, 67}},  // Cm/Bb
      {32, {56, 60, 63, 67}},  // Abmaj7
      {31, {55, 60, 62, 67}},  // Gsus4
      {36, {55, 60, 63, 67}},  // Cm
      {34, {55, 58, 63, 67}},  // Cm/Bb
      {29, {56, 60, 65, 68}},  // Fm
      {31, {55, 59, 62, 67}},  // G
  };
  static const Step kTune[] = {
      {67, 2}, {75, 2},           // Cm
      {74, 3}, {72, 1},           // Cm/Bb
      {72, 2}, {68, 2},           // Fm
      {71, 4},                    // G
      {67, 1}, {72, 1}, {75, 2},  // Cm
      {77, 2}, {74, 2},           // Cm/Bb
      {75, 2}, {72, 1}, {70, 1},  // Ab
      {67, 4},                    // Gsus
      {75, 3}, {74, 1},           // Cm
      {72, 2}, {70, 2},           // Cm/Bb
      {68, 4},                    // Fm
      {67, 4},                    // G
  };
  Mixdown mix(s);
  Layer(mix, s, {0.8f, 0.6f, 0.0f}, [&](Wave& part) {
    PadChords(part, s, kChords, 8, 1, 0.45f, 0.2f, -12, 41);
    PadChords(part, s, kChords, 8, 1, 0.3f, 0.35f, 0, 47);
  });
  Layer(mix, s, {0.8f, 0.2f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 1, 0, PlayBass, Style(0.75f, 0.1f, 0, s.At(1) - 0.3),
              [&](int bar, Note& n) { n.Pitch = float(ChordAt(kChords, 8, 1, bar).Root + 12); });
  });
  Layer(mix, s, {0.6f, 0.6f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 2, 0, PlayTimpani, Style(0.8f, 0.3f, -0.2f, 3.0), [&](int bar, Note& n) {
      n.Pitch = float(ChordAt(kChords, 8, 1, bar).Root + 12);
      if (bar % 8) n.Velocity = 0.45f;
    });
    EveryBars(part, s, 4, 0.02, PlayBell, Style(0.35f, 0.1f, 0.3f, 6.0, 48), Unchanged);
  });
  Layer(mix, s, {0.5f, 0.5f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 4, 0, PlayWind, Style(0.35f, 0, 0, s.At(7), 55),
              [](int bar, Note& n) { n.Pan = bar % 8 ? 0.3f : -0.3f; });
  });
  Layer(mix, s, {0.6f, 0.6f, 0.2f},
        [&](Wave& part) { PlayTune(part, s, 4, kTune, CountOf(kTune), PlayLead, Style(0.6f, 0.35f, 0.1f)); });
  FinishTrack(out, "music\\03_Quillmar_-_Terrible_End.ogg", s, mix, {0.9f, 0.6f, 1.0f, 1.0, 0.35f});
}

// ---- Victory: D major fanfare over a march -------------------------------------------------

void GenerateVictoryMusic(const GenContext&, DataSet& out) {
  const Song s{112, 32, 4};
  static const Chord kChords[] = {
      {38, {57, 62, 66, 69}},  // D
      {43, {59, 62, 67, 71}},  // G
      {42, {57, 62, 66, 69}},  // D/F#
      {45, {57, 61, 64, 69}},  // A
      {47, {59, 62, 66, 71}},  // Bm
      {43, {59, 62, 67, 71}},  // G
      {45, {57, 61, 64, 69}},  // A
      {38, {57, 62, 66, 69}},  // D
      {43, {59, 62, 67, 71}},  // G
      {45, {57, 61, 64, 69}},  // A
      {42, {57, 61, 66, 69}},  // F#m
      {47, {59, 62, 66, 71}},  // Bm
      {43, {59, 62, 67, 71}},  // G
      {40, {59, 64, 67, 71}},  // Em
      {45, {57, 61, 64, 69}},  // A
      {45, {55, 61, 64, 67}},  // A7
  };
  static const Step kFanfare[] = {
      {69, 0.5f}, {74, 0.5f}, {78, 1},    {81, 2},           // D
      {79, 1},    {78, 0.5f}, {76, 0.5f}, {74, 1}, {71, 1},  // G
      {69, 1},    {74, 1},    {78, 1},    {81, 1},           // D/F#
      {76, 3},    {69, 1},                                   // A
      {78, 1.5f}, {76, 0.5f}, {74, 1},    {78, 1},           // Bm
      {79, 2},    {83, 2},                                   // G
      {81, 1},    {79, 0.5f}, {78, 0.5f}, {76, 1}, {73, 1},  // A
      {74, 4},                                               // D
      {74, 1},    {79, 1},    {83, 2},                       // G
      {81, 1.5f}, {79, 0.5f}, {78, 1},    {76, 1},           // A
      {73, 1},    {78, 1},    {81, 2},                       // F#m
      {83, 3},    {78, 1},                                   // Bm
      {79, 1},    {78, 1},    {76, 1},    {74, 1},           // G
      {76, 1},    {79, 1},    {83, 2},                       // Em
      {81, 2},    {76, 1},    {73, 1},                       // A
      {76, 2},    {79, 1},    {73, 1},                       // A7
  };
  static const Step kBass[] = {{0, 1}, {7, 1}, {12, 1}, {7, 1}};
  SynthRandom rnd(901);
  Mixdown mix(s);
  Layer(mix, s, {0.7f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, kChords, 16, 1, 0.35f, 0.6f, 0, 51); });
  Layer(mix, s, {0.7f, 0.1f, 0.0f},
        [&](Wave& part) { BassLine(part, s, kChords, 16, 1, kBass, 4, 0.6f, 0.5f); });
  Layer(mix, s, {0.45f, 0.4f, 0.2f}, [&](Wave& part) {
    Arpeggio(part, s, kChords, 16, 1, 16, 0.5, PlayBell, Style(0.2f, 0.6f, 0, 1.2), rnd);
  });
  Layer(mix, s, {0.55f, 0.3f, 0.0f}, [&](Wave& part) {
    // A march: the snare's figure of sixteenths, accented on the beat.
    static const double kSnare[] = {0, 0.75, 1, 1.5, 2, 2.75, 3, 3.25, 3.5, 3.75};
    for (int bar = 0; bar < s.Bars; bar++) {
      for (double beat : kSnare) {
        Note n = Style(beat == std::floor(beat) ? 0.4f : 0.22f, 0.7f, -0.15f, 0.2);
        n.Start = s.At(bar, beat);
        n.Seed = rnd.Next();
        PlaySnare(part, n, true);
      }
      Note timp = Style(0.7f, 0.5f, 0.2f, 1.5);
      timp.Start = s.At(bar);
      timp.Pitch = float(ChordAt(kChords, 16, 1, bar).Root + 12);
      timp.Seed = rnd.Next();
      PlayTimpani(part, timp, true);
    }
    DrumRow(part, s, 0, s.Bars, 2, 4, PlayKick, Style(0.5f, 0.3f, 0, 0.4), rnd);
    EveryBars(part, s, 8, 0, PlayCymbal, Style(0.45f, 0.7f, 0.35f, 3.0), Unchanged);
  });
  Layer(mix, s, {0.6f, 0.35f, 0.1f}, [&](Wave& part) {
    PlayTune(part, s, 0, kFanfare, CountOf(kFanfare), PlayBrass, Style(0.6f, 0.65f, 0.1f));
    PlayTune(part, s, 16, kFanfare, CountOf(kFanfare), PlayBrass, Style(0.6f, 0.75f, 0.15f));
    Note low = Style(0.4f, 0.5f, -0.3f);
    std::vector<Step> octaveDown(std::begin(kFanfare), std::end(kFanfare));
    for (Step& step : octaveDown) step.Pitch -= 12;
    PlayTune(part, s, 16, octaveDown.data(), int(octaveDown.size()), PlayBrass, low);
  });
  FinishTrack(out, "music\\04_Quillmar_-_Glorious_Victory.ogg", s, mix, {0.75f, 0.4f, 0.7f, 0.75, 0.25f});
}

// The five music tracks, composed here note by note and played by the instruments of
// instruments.cpp. Every track loops: what rings past its end is heard at its start, and the
// room and the echo run through it twice, so the end joins the start without a seam. The game
// track and the battle layer share key, tempo, chords and length, because the game cross-fades
// between them while both play from the same moment.
#include <algorithm>
#include <iterator>
#include <vector>

#include "tools/datagen/sound/instruments.h"
#include "tools/datagen/sound/oggio.h"
#include "tools/datagen/sound/sounds.h"

namespace {

constexpr float MUSIC_QUALITY = 0.4f;
constexpr float MUSIC_LUFS = -22.5f;  // integrated: some 4.5 LU under the map's events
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
  FinishMusic(mix.Dry, MUSIC_LUFS);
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

// Broken chords in notes of `beats`, up and down over two octaves of the voicing, in the bars
// from `fromBar` up to `toBar` (exclusive).
void Arpeggio(Wave& part, const Song& s, const Chord* chords, int count, int barsEach, int fromBar, int toBar,
              double beats, Instrument play, const Note& style, SynthRandom& rnd) {
  static const int kOrder[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  int perBar = int(s.BeatsPerBar / beats + 0.5);
  for (int bar = fromBar; bar < toBar; bar++) {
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

// The chords of a piece, section after section, each section a progression of eight.
std::vector<Chord> ChordPlan(std::initializer_list<const Chord*> sections) {
  std::vector<Chord> plan;
  for (const Chord* c : sections) plan.insert(plan.end(), c, c + 8);
  return plan;
}

}  // namespace

// ---- Title: calm and wide, slow chords under drifting bells ---------------------------------
// A, a second tune over a brighter progression, and A again with its tune varied.

void GenerateTitleMusic(const GenContext&, DataSet& out) {
  const Song s{80, 48, 4};
  static const Chord kChords[8] = {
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
  static const Chord kSecond[8] = {
      {34, {50, 53, 57, 62}},  // Bbmaj7
      {36, {52, 55, 60, 64}},  // C
      {33, {52, 55, 60, 64}},  // Am7
      {38, {53, 57, 62, 65}},  // Dm
      {31, {50, 53, 58, 62}},  // Gm7
      {33, {53, 57, 60, 65}},  // F/A
      {34, {50, 53, 58, 62}},  // Bb
      {33, {52, 55, 61, 64}},  // A7
  };
  static const Step kSecondTune[] = {
      {74, 3}, {72, 1}, {69, 4},           // Bb
      {72, 2}, {76, 2}, {79, 3}, {77, 1},  // C
      {76, 4}, {72, 2}, {69, 2},           // Am
      {74, 6}, {0, 2},                     // Dm
      {70, 2}, {74, 2}, {77, 3}, {74, 1},  // Gm
      {72, 4}, {69, 2}, {72, 2},           // F/A
      {74, 2}, {77, 2}, {81, 3}, {79, 1},  // Bb
      {76, 4}, {73, 4},                    // A7
  };
  static const Step kTuneVaried[] = {
      {69, 2}, {74, 1}, {76, 1}, {77, 3}, {76, 1},  // Dm
      {74, 2}, {72, 1}, {70, 1}, {69, 4},           // Bb
      {72, 2}, {76, 2}, {79, 2}, {81, 1}, {79, 1},  // F
      {79, 4}, {76, 2}, {74, 2},                    // C
      {74, 2}, {77, 2}, {74, 2}, {70, 1}, {72, 1},  // Gm
      {74, 2}, {77, 2}, {81, 4},                    // Bb
      {79, 3}, {76, 1}, {74, 4},                    // Asus
      {73, 2}, {76, 2}, {69, 4},                    // A
  };
  const std::vector<Chord> plan = ChordPlan({kChords, kSecond, kChords});  // two bars a chord
  const Chord* chords = plan.data();
  const int n = int(plan.size());
  SynthRandom rnd(501);
  Mixdown mix(s);
  Layer(mix, s, {0.9f, 0.5f, 0.0f},
        [&](Wave& part) { PadChords(part, s, chords, n, 2, 0.5f, 0.35f, 0, 11); });
  Layer(mix, s, {0.8f, 0.1f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 2, 0, PlayBass, Style(0.7f, 0.05f, 0, s.At(2) - 0.2),
              [&](int bar, Note& note) { note.Pitch = float(ChordAt(chords, n, 2, bar).Root + 12); });
  });
  Layer(mix, s, {0.5f, 0.6f, 0.35f}, [&](Wave& part) {
    for (int eighth = 0; eighth < s.Bars * 8; eighth++) {
      if (rnd.Range(0, 1) > 0.45f) continue;
      const Chord& c = ChordAt(chords, n, 2, eighth / 8);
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
    PlayTune(part, s, 0, kTune, CountOf(kTune), PlayLead, Style(0.55f, 0.3f, 0.1f));
    PlayTune(part, s, 16, kSecondTune, CountOf(kSecondTune), PlayPluck, Style(0.6f, 0.5f, -0.15f, 1.0));
    PlayTune(part, s, 32, kTuneVaried, CountOf(kTuneVaried), PlayLead, Style(0.55f, 0.4f, 0.1f));
  });
  FinishTrack(out, "music\\05_Quillmar_-_Enter_HyperSpace.ogg", s, mix, {0.85f, 0.5f, 1.0f, 1.5, 0.45f});
}

// ---- Game and battle: A minor at 96 beats a minute, one chord a bar -------------------------
// A form of six sections: A on the first progression, B on a second one, a bridge, A varied,
// B varied, and A once more, so that the loop runs from a full section into a full one.

static const Song kGameSong{96, 80, 4};
static const Chord kGameA[8] = {
    {45, {57, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {48, {52, 55, 60, 64}},  // C
    {43, {50, 55, 59, 62}},  // G
    {45, {57, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 65}},  // F
    {38, {50, 53, 57, 60}},  // Dm7
    {40, {52, 56, 59, 62}},  // E7
};
// The first progression coloured two more ways, so that its returns differ from its first
// statement.
static const Chord kGameAColour[8] = {
    {45, {57, 60, 64, 71}},  // Am9
    {41, {53, 57, 60, 67}},  // Fadd9
    {48, {52, 55, 60, 62}},  // Cadd9
    {43, {50, 55, 59, 64}},  // G6
    {45, {57, 60, 62, 64}},  // Am(add11)
    {41, {50, 53, 57, 62}},  // Dm/F
    {38, {50, 53, 57, 64}},  // Dm9
    {40, {52, 56, 59, 65}},  // E7b9
};
static const Chord kGameAShade[8] = {
    {45, {57, 60, 64, 66}},  // Am6
    {41, {53, 57, 59, 64}},  // Fmaj7#11
    {48, {52, 55, 57, 60}},  // C6
    {43, {50, 55, 60, 62}},  // Gsus4
    {43, {57, 60, 64, 67}},  // Am/G
    {41, {53, 57, 62, 65}},  // F6
    {38, {50, 53, 57, 59}},  // Dm6
    {40, {52, 56, 59, 62}},  // E7
};
static const Chord kGameB[8] = {
    {38, {50, 53, 57, 60}},  // Dm7
    {43, {50, 55, 59, 62}},  // G
    {48, {52, 55, 59, 64}},  // Cmaj7
    {45, {52, 55, 57, 60}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {38, {53, 57, 60, 62}},  // Dm7
    {47, {50, 53, 57, 59}},  // Bm7b5
    {40, {52, 56, 59, 62}},  // E7
};
static const Chord kGameBColour[8] = {
    {38, {53, 57, 60, 64}},  // Dm9
    {43, {50, 53, 55, 59}},  // G7
    {48, {52, 55, 59, 62}},  // Cmaj9
    {45, {55, 59, 60, 64}},  // Am9
    {41, {53, 57, 59, 64}},  // Fmaj7#11
    {38, {50, 53, 55, 60}},  // Dm7sus
    {47, {50, 53, 57, 62}},  // Bm7b5
    {40, {52, 56, 59, 65}},  // E7b9
};
static const Chord kGameBridge[8] = {
    {41, {53, 57, 60, 65}},  // F
    {43, {50, 55, 59, 62}},  // G
    {40, {50, 55, 59, 64}},  // Em7
    {45, {52, 57, 60, 64}},  // Am
    {38, {53, 57, 60, 62}},  // Dm7
    {40, {50, 55, 59, 64}},  // Em7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {40, {52, 56, 59, 62}},  // E7
};

// Eight bars of tune each.
static const Step kTuneA1[] = {
    {69, 1}, {72, 1}, {76, 1.5f}, {74, 0.5f}, {72, 2}, {69, 1}, {72, 1}, {67, 1}, {72, 1},
    {76, 1}, {79, 1}, {77, 1.5f}, {76, 0.5f}, {74, 2}, {76, 1}, {72, 1}, {69, 2}, {69, 1},
    {72, 1}, {77, 2}, {76, 1},    {74, 1},    {72, 1}, {74, 1}, {71, 2}, {68, 2},
};
static const Step kTuneA2[] = {
    {81, 1.5f}, {79, 0.5f}, {76, 1}, {72, 1},    {77, 1},    {76, 1}, {72, 1}, {69, 1}, {72, 1.5f},
    {74, 0.5f}, {76, 1},    {79, 1}, {79, 1.5f}, {77, 0.5f}, {74, 2}, {76, 1}, {81, 1}, {79, 1},
    {76, 1},    {77, 2},    {72, 2}, {77, 1},    {76, 1},    {74, 1}, {72, 1}, {71, 3}, {0, 1},
};
static const Step kTuneB1[] = {
    {74, 2},    {77, 1},    {76, 1}, {74, 1.5f}, {71, 0.5f}, {67, 2}, {72, 1}, {76, 1},
    {79, 1.5f}, {77, 0.5f}, {76, 3}, {72, 1},    {77, 2},    {81, 1}, {79, 1}, {77, 1.5f},
    {76, 0.5f}, {74, 2},    {74, 1}, {77, 1},    {76, 1},    {74, 1}, {71, 2}, {76, 2},
};
static const Step kTuneB2[] = {
    {77, 2}, {76, 1}, {74, 1}, {79, 2}, {74, 2}, {76, 1}, {79, 1},    {83, 1.5f}, {81, 0.5f},
    {81, 2}, {76, 2}, {72, 1}, {77, 1}, {81, 1}, {84, 1}, {81, 1.5f}, {77, 0.5f}, {74, 2},
    {77, 1}, {74, 1}, {71, 1}, {74, 1}, {68, 2}, {71, 1}, {76, 1},
};
static const Step kTuneBridge[] = {
    {72, 3}, {74, 1}, {74, 2}, {71, 2}, {71, 3}, {67, 1}, {69, 4}, {69, 3},
    {72, 1}, {71, 2}, {67, 2}, {65, 1}, {69, 1}, {72, 1}, {77, 1}, {76, 4},
};
static const Step kTuneA1Varied[] = {
    {69, 0.5f}, {71, 0.5f}, {72, 1},    {76, 1}, {77, 0.5f}, {76, 0.5f}, {72, 1.5f}, {74, 0.5f}, {72, 1},
    {69, 1},    {67, 0.5f}, {69, 0.5f}, {72, 1}, {76, 1},    {79, 1},    {81, 1},    {79, 0.5f}, {77, 0.5f},
    {74, 2},    {76, 0.5f}, {74, 0.5f}, {72, 1}, {69, 1},    {72, 1},    {69, 1},    {72, 1},    {77, 1.5f},
    {76, 0.5f}, {74, 1},    {72, 1},    {71, 1}, {72, 1},    {71, 2},    {64, 2},
};
static const Step kTuneA2Varied[] = {
    {76, 1},    {81, 1},    {84, 1.5f}, {83, 0.5f}, {81, 1}, {77, 1}, {72, 2}, {79, 1}, {76, 1},
    {72, 1},    {76, 1},    {74, 1.5f}, {79, 0.5f}, {83, 2}, {84, 1}, {83, 1}, {81, 1}, {76, 1},
    {77, 1.5f}, {81, 0.5f}, {77, 2},    {74, 1},    {77, 1}, {76, 1}, {74, 1}, {76, 3}, {0, 1},
};
static const Step kTuneB3[] = {
    {74, 1}, {72, 1}, {74, 1}, {77, 1}, {79, 2}, {83, 1}, {79, 1}, {79, 1}, {76, 1},
    {72, 2}, {72, 1}, {76, 1}, {81, 2}, {81, 1}, {77, 1}, {72, 1}, {77, 1}, {74, 2},
    {77, 1}, {81, 1}, {77, 2}, {74, 2}, {76, 2}, {71, 1}, {68, 1},
};
// The last section's second half, which runs up into the start again.
static const Step kTuneA2Last[] = {
    {81, 1.5f}, {79, 0.5f}, {76, 1}, {72, 1},    {77, 1},    {76, 1},    {72, 1}, {69, 1},
    {72, 1.5f}, {74, 0.5f}, {76, 1}, {79, 1},    {79, 1.5f}, {77, 0.5f}, {74, 2}, {76, 1},
    {81, 1},    {79, 1},    {76, 1}, {77, 2},    {72, 2},    {77, 1},    {76, 1}, {74, 1},
    {72, 1},    {71, 2},    {76, 1}, {74, 0.5f}, {71, 0.5f},
};
static const Step kTuneA1Last[] = {
    {69, 1}, {72, 1}, {76, 1},    {81, 1},    {81, 1.5f}, {77, 0.5f}, {76, 1}, {72, 1}, {72, 1}, {76, 1},
    {79, 1}, {84, 1}, {83, 1.5f}, {81, 0.5f}, {79, 2},    {81, 1},    {76, 1}, {72, 1}, {76, 1}, {77, 1},
    {81, 1}, {84, 2}, {81, 1},    {77, 1},    {74, 1},    {77, 1},    {76, 2}, {80, 2},
};

struct GameSection {
  const Chord* Chords;  // eight, one a bar
  const Step* Tune;     // eight bars
  int TuneSteps;
  bool Bridge;  // the lighter section: half-time drums, bells instead of the plucked arpeggio
};

#define TUNE(t) t, CountOf(t)
static const GameSection kGameForm[] = {
    {kGameA, TUNE(kTuneA1), false},
    {kGameA, TUNE(kTuneA2), false},  // A
    {kGameB, TUNE(kTuneB1), false},
    {kGameBColour, TUNE(kTuneB2), false},    // B
    {kGameBridge, TUNE(kTuneBridge), true},  // bridge
    {kGameAShade, TUNE(kTuneA1Varied), false},
    {kGameAColour, TUNE(kTuneA2Varied), false},  // A varied
    {kGameB, TUNE(kTuneB3), false},              // B varied
    {kGameAColour, TUNE(kTuneA1Last), false},
    {kGameAShade, TUNE(kTuneA2Last), false},  // A again
};
#undef TUNE
constexpr int GAME_SECTION_BARS = 8;

// The chord of every bar of the game track (the battle layer plays the same).
static std::vector<Chord> GameChords() {
  std::vector<Chord> plan;
  for (const GameSection& section : kGameForm) plan.insert(plan.end(), section.Chords, section.Chords + 8);
  return plan;
}

static bool InBridge(int bar) { return kGameForm[bar / GAME_SECTION_BARS].Bridge; }

// The last bar of each section ends on a short run of snare hits into the next.
static void SectionFills(Wave& part, const Song& s, float velocity, SynthRandom& rnd) {
  for (int bar = GAME_SECTION_BARS - 1; bar < s.Bars; bar += GAME_SECTION_BARS)
    DrumRow(part, s, bar, bar + 1, 3, 0.25, PlaySnare, Style(velocity, 0.4f, -0.1f, 0.2), rnd);
}

void GenerateGameMusic(const GenContext&, DataSet& out) {
  const Song& s = kGameSong;
  const std::vector<Chord> chords = GameChords();
  const int n = int(chords.size());
  static const Step kBass[] = {{0, 1}, {0, 0.5f}, {0, 0.5f}, {12, 1}, {0, 0.5f}, {7, 0.5f}};
  SynthRandom rnd(601);
  Mixdown mix(s);
  Layer(mix, s, {0.6f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, chords.data(), n, 1, 0.4f, 0.35f, 0, 21); });
  Layer(mix, s, {0.55f, 0.05f, 0.0f},
        [&](Wave& part) { BassLine(part, s, chords.data(), n, 1, kBass, 6, 0.6f, 0.45f); });
  Layer(mix, s, {0.7f, 0.3f, 0.25f}, [&](Wave& part) {
    // The bridge trades the plucked sixteenths for bells in eighths.
    for (int k = 0; k < int(std::size(kGameForm)); k++) {
      int from = k * GAME_SECTION_BARS, to = from + GAME_SECTION_BARS;
      if (kGameForm[k].Bridge)
        Arpeggio(part, s, chords.data(), n, 1, from, to, 0.5, PlayBell, Style(0.3f, 0.5f, 0, 1.0), rnd);
      else
        Arpeggio(part, s, chords.data(), n, 1, from, to, 0.25, PlayPluck, Style(0.35f, 0.7f, 0, 0.6), rnd);
    }
  });
  Layer(mix, s, {0.6f, 0.15f, 0.0f}, [&](Wave& part) {
    DrumRow(part, s, 0, s.Bars, 0.5, 1, PlayHat, Style(0.35f, 0.4f, 0.3f, 0.08), rnd);
    for (int bar = 0; bar < s.Bars; bar++) {
      bool light = InBridge(bar);
      DrumRow(part, s, bar, bar + 1, 0, light ? 4 : 2, PlayKick, Style(0.7f, 0.3f, 0, 0.45), rnd);
      DrumRow(part, s, bar, bar + 1, light ? 2 : 1, light ? 4 : 2, PlaySnare, Style(0.35f, 0.3f, -0.1f, 0.25),
              rnd);
    }
    SectionFills(part, s, 0.22f, rnd);
  });
  Layer(mix, s, {0.7f, 0.4f, 0.2f}, [&](Wave& part) {
    for (int k = 0; k < int(std::size(kGameForm)); k++) {
      const GameSection& section = kGameForm[k];
      PlayTune(part, s, k * GAME_SECTION_BARS, section.Tune, section.TuneSteps, PlayLead,
               Style(0.5f, section.Bridge ? 0.35f : 0.5f, 0.15f));
    }
  });
  FinishTrack(out, "music\\01_Quillmar_-_Fade_to_Black.ogg", s, mix, {0.7f, 0.5f, 0.6f, 0.75, 0.3f});
}

// The battle layer: the game track's chords bar by bar under its own brass theme, which takes
// the notes of each bar of the game's tune in a driving rhythm of its own (two figures taking
// turns), over drums, stabs and a running bass that stay under the brass.
static void BattleTheme(Wave& part, const Song& s, const Note& style) {
  static const float kFigures[2][4] = {{1.5f, 0.5f, 1, 1}, {0.75f, 0.75f, 0.5f, 2}};
  for (int k = 0; k < int(std::size(kGameForm)); k++) {
    const GameSection& section = kGameForm[k];
    double beat = 0;
    std::vector<float> pitches[GAME_SECTION_BARS];
    for (int i = 0; i < section.TuneSteps; i++) {
      int bar = std::min(GAME_SECTION_BARS - 1, int(beat / s.BeatsPerBar));
      if (section.Tune[i].Pitch > 0) pitches[bar].push_back(section.Tune[i].Pitch - 12);
      beat += section.Tune[i].Beats;
    }
    for (int b = 0; b < GAME_SECTION_BARS; b++) {
      if (pitches[b].empty()) continue;
      const float* figure = kFigures[(k + b) % 2];
      double at = 0;
      for (int i = 0; i < 4; i++) {
        Note n = style;
        n.Start = s.At(k * GAME_SECTION_BARS + b, at);
        n.Length = figure[i] * s.Beat() * 0.85;
        n.Pitch = pitches[b][size_t(i) % pitches[b].size()];
        n.Velocity = style.Velocity * (i == 0 ? 1.0f : 0.85f);
        n.Seed = style.Seed + uint32_t(b * 4 + i);
        PlayBrass(part, n, true);
        at += figure[i];
      }
    }
  }
}

void GenerateBattleMusic(const GenContext&, DataSet& out) {
  const Song& s = kGameSong;
  const std::vector<Chord> chords = GameChords();
  const int n = int(chords.size());
  static const Step kBass[] = {{0, 0.25f},  {0, 0.25f}, {12, 0.25f}, {0, 0.25f}, {0, 0.25f},  {0, 0.25f},
                               {12, 0.25f}, {0, 0.25f}, {0, 0.25f},  {0, 0.25f}, {12, 0.25f}, {0, 0.25f},
                               {7, 0.25f},  {0, 0.25f}, {10, 0.25f}, {12, 0.25f}};
  SynthRandom rnd(701);
  Mixdown mix(s);
  Layer(mix, s, {0.55f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, chords.data(), n, 1, 0.3f, 0.75f, 12, 31); });
  Layer(mix, s, {0.4f, 0.05f, 0.0f},
        [&](Wave& part) { BassLine(part, s, chords.data(), n, 1, kBass, 16, 0.55f, 0.8f); });
  Layer(mix, s, {0.35f, 0.25f, 0.0f}, [&](Wave& part) {
    static const double kStabBeats[] = {0, 1.5, 3};
    for (int bar = 0; bar < s.Bars; bar++) {
      const Chord& c = chords[size_t(bar)];
      for (double beat : kStabBeats) {
        for (int k = 0; k < CHORD_TONES; k++) {
          Note note = Style(beat == 0 ? 0.45f : 0.3f, 0.8f, -0.45f + 0.3f * float(k), s.Beat() * 0.35);
          note.Start = s.At(bar, beat);
          note.Pitch = float(c.Tones[k]);
          PlayBrass(part, note, true);
        }
      }
    }
  });
  Layer(mix, s, {0.4f, 0.2f, 0.0f}, [&](Wave& part) {
    DrumRow(part, s, 0, s.Bars, 0, 1, PlayKick, Style(0.8f, 0.6f, 0, 0.4), rnd);
    DrumRow(part, s, 0, s.Bars, 1, 2, PlaySnare, Style(0.5f, 0.6f, -0.1f, 0.3), rnd);
    DrumRow(part, s, 0, s.Bars, 0, 0.25, PlayHat, Style(0.25f, 0.6f, 0.35f, 0.05), rnd);
    for (int bar = GAME_SECTION_BARS - 1; bar < s.Bars; bar += GAME_SECTION_BARS / 2) {
      static const int kFill[] = {7, 7, 3, 3, 0, 0, -4, -4};  // down from the chord's root
      for (int i = 0; i < 8; i++) {
        Note note = Style(0.5f, 0.5f, 0.5f - 0.14f * float(i), 0.5);
        note.Start = s.At(bar, 2 + 0.25 * i);
        note.Pitch = float(chords[size_t(bar)].Root + kFill[i]);
        PlayTom(part, note, true);
      }
    }
    EveryBars(part, s, 2, 0, PlayTimpani, Style(0.7f, 0.5f, 0, 2.0),
              [&](int bar, Note& note) { note.Pitch = float(chords[size_t(bar)].Root + 12); });
    EveryBars(part, s, 8, 0, PlayCymbal, Style(0.35f, 0.5f, 0.3f, 2.5), Unchanged);
  });
  Layer(mix, s, {0.85f, 0.35f, 0.1f}, [&](Wave& part) { BattleTheme(part, s, Style(0.8f, 0.75f, 0.1f)); });
  FinishTrack(out, "music\\02_Quillmar_-_Minus_Emptyness.ogg", s, mix, {0.6f, 0.5f, 0.5f, 0.75, 0.25f});
}

// ---- Defeat: slow, low and dark, a lament over a falling bass -------------------------------
// The lament, a second strain over the flat side of the key, and the lament's first half varied.

void GenerateDefeatMusic(const GenContext&, DataSet& out) {
  const Song s{60, 32, 4};
  static const Chord kChords[8] = {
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
  static const Chord kSecond[8] = {
      {32, {56, 60, 63, 67}},  // Abmaj7
      {29, {56, 60, 65, 68}},  // Fm
      {37, {53, 56, 61, 65}},  // Db
      {31, {55, 59, 62, 67}},  // G
      {36, {55, 60, 63, 67}},  // Cm
      {36, {56, 60, 63, 68}},  // Ab/C
      {29, {56, 60, 62, 65}},  // Fm6
      {31, {53, 59, 62, 67}},  // G7
  };
  static const Step kSecondTune[] = {
      {72, 3}, {70, 1},           // Ab
      {68, 2}, {65, 2},           // Fm
      {68, 2}, {73, 2},           // Db
      {71, 4},                    // G
      {67, 2}, {72, 1}, {75, 1},  // Cm
      {75, 2}, {72, 2},           // Ab/C
      {74, 2}, {72, 1}, {68, 1},  // Fm6
      {67, 4},                    // G7
  };
  static const Step kTuneVaried[] = {
      {72, 2}, {75, 2},  // Cm
      {74, 2}, {70, 2},  // Cm/Bb
      {72, 3}, {68, 1},  // Ab
      {67, 2}, {72, 2},  // Gsus
      {75, 3}, {77, 1},  // Cm
      {79, 2}, {74, 2},  // Cm/Bb
      {72, 2}, {68, 2},  // Fm
      {71, 3}, {0, 1},   // G
  };
  const std::vector<Chord> plan = ChordPlan({kChords, kChords, kSecond, kChords});
  const Chord* chords = plan.data();
  const int n = int(plan.size());
  Mixdown mix(s);
  Layer(mix, s, {0.8f, 0.6f, 0.0f}, [&](Wave& part) {
    PadChords(part, s, chords, n, 1, 0.45f, 0.2f, -12, 41);
    PadChords(part, s, chords, n, 1, 0.3f, 0.35f, 0, 47);
  });
  Layer(mix, s, {0.8f, 0.2f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 1, 0, PlayBass, Style(0.75f, 0.1f, 0, s.At(1) - 0.3),
              [&](int bar, Note& note) { note.Pitch = float(chords[bar].Root + 12); });
  });
  Layer(mix, s, {0.6f, 0.6f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 2, 0, PlayTimpani, Style(0.8f, 0.3f, -0.2f, 3.0), [&](int bar, Note& note) {
      note.Pitch = float(chords[bar].Root + 12);
      if (bar % 8) note.Velocity = 0.45f;
    });
    EveryBars(part, s, 4, 0.02, PlayBell, Style(0.35f, 0.1f, 0.3f, 6.0, 48), Unchanged);
  });
  Layer(mix, s, {0.5f, 0.5f, 0.0f}, [&](Wave& part) {
    EveryBars(part, s, 4, 0, PlayWind, Style(0.35f, 0, 0, s.At(7), 55),
              [](int bar, Note& n) { n.Pan = bar % 8 ? 0.3f : -0.3f; });
  });
  Layer(mix, s, {0.6f, 0.6f, 0.2f}, [&](Wave& part) {
    PlayTune(part, s, 4, kTune, CountOf(kTune), PlayLead, Style(0.6f, 0.35f, 0.1f));
    PlayTune(part, s, 16, kSecondTune, CountOf(kSecondTune), PlayBell, Style(0.45f, 0.3f, -0.2f, 3.0));
    PlayTune(part, s, 24, kTuneVaried, CountOf(kTuneVaried), PlayLead, Style(0.55f, 0.3f, 0.15f));
  });
  FinishTrack(out, "music\\03_Quillmar_-_Terrible_End.ogg", s, mix, {0.9f, 0.6f, 1.0f, 1.0, 0.35f});
}

// ---- Victory: D major fanfare over a march -------------------------------------------------
// The fanfare, a lyrical trio in G, and the fanfare again doubled an octave down.

void GenerateVictoryMusic(const GenContext&, DataSet& out) {
  const Song s{112, 48, 4};
  static const Chord kChords[16] = {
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
  static const Chord kTrio[16] = {
      {43, {59, 62, 67, 71}},  // G
      {42, {57, 62, 66, 69}},  // D/F#
      {40, {59, 64, 67, 71}},  // Em
      {47, {59, 62, 66, 71}},  // Bm
      {48, {60, 64, 67, 72}},  // C
      {47, {59, 62, 67, 71}},  // G/B
      {45, {57, 60, 64, 67}},  // Am7
      {38, {57, 60, 62, 66}},  // D7
      {43, {59, 62, 67, 71}},  // G
      {47, {59, 63, 66, 69}},  // B7
      {40, {59, 64, 67, 71}},  // Em
      {48, {60, 64, 67, 72}},  // C
      {38, {59, 62, 67, 71}},  // G/D
      {38, {57, 60, 62, 66}},  // D7
      {43, {59, 62, 67, 71}},  // G
      {45, {55, 61, 64, 67}},  // A7
  };
  static const Step kTrioTune[] = {
      {71, 2},    {74, 2},                       // G
      {74, 1.5f}, {72, 0.5f}, {69, 2},           // D/F#
      {71, 1},    {67, 1},    {71, 1}, {74, 1},  // Em
      {78, 3},    {74, 1},                       // Bm
      {76, 2},    {79, 2},                       // C
      {79, 1},    {78, 1},    {76, 1}, {74, 1},  // G/B
      {72, 2},    {76, 1},    {74, 1},           // Am7
      {74, 2},    {72, 1},    {69, 1},           // D7
      {71, 2},    {74, 1},    {79, 1},           // G
      {78, 2},    {75, 2},                       // B7
      {76, 1},    {79, 1},    {83, 2},           // Em
      {81, 1.5f}, {79, 0.5f}, {76, 2},           // C
      {74, 1},    {79, 1},    {83, 1}, {79, 1},  // G/D
      {81, 2},    {78, 2},                       // D7
      {79, 4},                                   // G
      {76, 2},    {73, 2},                       // A7
  };
  const std::vector<Chord> plan = ChordPlan({kChords, kChords + 8, kTrio, kTrio + 8, kChords, kChords + 8});
  const Chord* chords = plan.data();
  const int n = int(plan.size());
  static const Step kBass[] = {{0, 1}, {7, 1}, {12, 1}, {7, 1}};
  SynthRandom rnd(901);
  Mixdown mix(s);
  Layer(mix, s, {0.7f, 0.4f, 0.0f},
        [&](Wave& part) { PadChords(part, s, chords, n, 1, 0.35f, 0.6f, 0, 51); });
  Layer(mix, s, {0.7f, 0.1f, 0.0f},
        [&](Wave& part) { BassLine(part, s, chords, n, 1, kBass, 4, 0.6f, 0.5f); });
  Layer(mix, s, {0.45f, 0.4f, 0.2f}, [&](Wave& part) {
    Arpeggio(part, s, chords, n, 1, 16, s.Bars, 0.5, PlayBell, Style(0.2f, 0.6f, 0, 1.2), rnd);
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
      timp.Pitch = float(chords[bar].Root + 12);
      timp.Seed = rnd.Next();
      PlayTimpani(part, timp, true);
    }
    DrumRow(part, s, 0, s.Bars, 2, 4, PlayKick, Style(0.5f, 0.3f, 0, 0.4), rnd);
    EveryBars(part, s, 8, 0, PlayCymbal, Style(0.45f, 0.7f, 0.35f, 3.0), Unchanged);
  });
  Layer(mix, s, {0.6f, 0.35f, 0.1f}, [&](Wave& part) {
    PlayTune(part, s, 0, kFanfare, CountOf(kFanfare), PlayBrass, Style(0.6f, 0.65f, 0.1f));
    PlayTune(part, s, 16, kTrioTune, CountOf(kTrioTune), PlayLead, Style(0.6f, 0.5f, 0.15f));
    PlayTune(part, s, 32, kFanfare, CountOf(kFanfare), PlayBrass, Style(0.6f, 0.75f, 0.15f));
    Note low = Style(0.4f, 0.5f, -0.3f);
    std::vector<Step> octaveDown(std::begin(kFanfare), std::end(kFanfare));
    for (Step& step : octaveDown) step.Pitch -= 12;
    PlayTune(part, s, 32, octaveDown.data(), int(octaveDown.size()), PlayBrass, low);
  });
  FinishTrack(out, "music\\04_Quillmar_-_Glorious_Victory.ogg", s, mix, {0.75f, 0.4f, 0.7f, 0.75, 0.25f});
}

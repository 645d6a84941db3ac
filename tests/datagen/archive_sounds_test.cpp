// The generated sounds as the game finds them in orbelune.pak: every effect and track decodes
// with its channels and length, nothing clips, effects start and end in silence at the
// loudness of their kind (BS.1770 momentary loudness, true peak, no offset), the fleet-move
// sound is made to be started again every third of a second, the battle sets are four
// different sounds each, the music sits under the effects, and every track's end joins its
// start without a jump in sample or in level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/fake_audio.h"
#include "tests/datagen/archive_pictures.h"
#include "tools/datagen/sound/oggio.h"

namespace {

struct SoundSpec {
  const char* Name;
  int Channels;
  double MinSeconds, MaxSeconds;
};

// clang-format off
const SoundSpec kEffects[] = {
    {"sfx\\build.ogg", 1, 0.5, 1.2},             {"sfx\\building_collapse.ogg", 2, 1.0, 2.0},
    {"sfx\\click_button.ogg", 1, 0.03, 0.15},     {"sfx\\click_selection.ogg", 1, 0.1, 0.3},
    {"sfx\\colonize.ogg", 2, 1.0, 2.5},           {"sfx\\end_turn.ogg", 2, 1.0, 2.5},
    {"sfx\\error.ogg", 1, 0.2, 0.5},              {"sfx\\fleet_arrive.ogg", 1, 0.5, 1.2},
    {"sfx\\fleet_select.ogg", 1, 0.2, 0.6},       {"sfx\\launch_coloniser.ogg", 2, 1.0, 2.0},
    {"sfx\\menu_in.ogg", 1, 0.2, 0.5},            {"sfx\\menu_out.ogg", 1, 0.2, 0.5},
    {"sfx\\mouseover.ogg", 1, 0.03, 0.1},         {"sfx\\planet_select.ogg", 1, 0.3, 0.8},
    {"sfx\\research_complete.ogg", 2, 1.2, 2.5},  {"sfx\\spaceship_move.ogg", 2, 0.2, 0.32},
    {"sfx\\type.ogg", 1, 0.03, 0.1},
    {"sfx\\laser_01.ogg", 1, 0.15, 0.6},          {"sfx\\laser_02.ogg", 1, 0.15, 0.6},
    {"sfx\\laser_03.ogg", 1, 0.15, 0.6},          {"sfx\\laser_04.ogg", 1, 0.15, 0.6},
    {"sfx\\human_explo_01.ogg", 2, 1.2, 3.0},     {"sfx\\human_explo_02.ogg", 2, 1.2, 3.0},
    {"sfx\\human_explo_03.ogg", 2, 1.2, 3.0},     {"sfx\\human_explo_04.ogg", 2, 1.2, 3.0},
    {"sfx\\alien_explo_01.ogg", 2, 1.2, 3.0},     {"sfx\\alien_explo_02.ogg", 2, 1.2, 3.0},
    {"sfx\\alien_explo_03.ogg", 2, 1.2, 3.0},     {"sfx\\alien_explo_04.ogg", 2, 1.2, 3.0},
};

const SoundSpec kTracks[] = {
    {"music\\05_Quillmar_-_Enter_HyperSpace.ogg", 2, 90, 180},
    {"music\\01_Quillmar_-_Fade_to_Black.ogg", 2, 180, 240},  // three to four minutes
    {"music\\02_Quillmar_-_Minus_Emptyness.ogg", 2, 180, 240},
    {"music\\03_Quillmar_-_Terrible_End.ogg", 2, 90, 180},
    {"music\\04_Quillmar_-_Glorious_Victory.ogg", 2, 90, 180},
};

// Momentary loudness (M-max, LUFS) by kind of effect, as the game plays them (a mono effect on
// both sides): the interface quietest, the shots under the explosions, the map's events, the
// rewards loudest.
struct Kind {
  const char* Name;
  double Low, High;
  std::vector<const char*> Members;
};
const Kind kKinds[] = {
    {"interface", -22, -20,
     {"click_button", "click_selection", "type", "menu_in", "menu_out", "error", "fleet_select", "planet_select"}},
    {"hover", -24, -22, {"mouseover"}},
    {"map events", -19, -17, {"build", "building_collapse", "end_turn", "fleet_arrive", "launch_coloniser", "spaceship_move"}},
    {"rewards", -17, -15, {"research_complete", "colonize"}},
    {"explosions", -18, -16,
     {"human_explo_01", "human_explo_02", "human_explo_03", "human_explo_04", "alien_explo_01", "alien_explo_02",
      "alien_explo_03", "alien_explo_04"}},
    {"shots", -22, -20, {"laser_01", "laser_02", "laser_03", "laser_04"}},
};
// clang-format on

const Pcm& Sound(const std::string& name) {
  static std::map<std::string, Pcm> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  Pcm& p = cache[name];
  auto file = Archive().find(name);
  if (file != Archive().end()) DecodeOgg(file->second, &p);
  return p;
}

std::string EffectFile(const char* name) { return std::string("sfx\\") + name + ".ogg"; }

// The energy below `hz` as a share of all, by a fourth-order Butterworth low pass.
double ShareBelow(const Pcm& p, double hz) {
  double k = std::tan(3.14159265358979 * hz / p.Rate), q = std::sqrt(0.5), norm = 1 / (1 + k / q + k * k);
  const double b0 = k * k * norm, b1 = 2 * b0, a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
  double low = 0, all = 0;
  for (int c = 0; c < p.Channels; c++) {
    double x[2][2] = {}, y[2][2] = {};
    for (int f = 0; f < p.Frames(); f++) {
      double v = p.Samples[size_t(f * p.Channels + c)] / 32768.0;
      all += v * v;
      for (int stage = 0; stage < 2; stage++) {
        double out = b0 * v + b1 * x[stage][0] + b0 * x[stage][1] - a1 * y[stage][0] - a2 * y[stage][1];
        x[stage][1] = x[stage][0];
        x[stage][0] = v;
        y[stage][1] = y[stage][0];
        y[stage][0] = out;
        v = out;
      }
      low += v * v;
    }
  }
  return low / all;
}

// The RMS of each 10 ms of the sound (both channels), in dB of full scale.
std::vector<double> Envelope(const Pcm& p) {
  const int window = p.Rate / 100;
  std::vector<double> db;
  for (int from = 0; from + window <= p.Frames(); from += window) {
    double e = 0;
    for (int f = from; f < from + window; f++)
      for (int c = 0; c < p.Channels; c++) e += std::pow(p.Samples[size_t(f * p.Channels + c)] / 32768.0, 2);
    db.push_back(10 * std::log10(e / (window * p.Channels) + 1e-15));
  }
  return db;
}

int PeakOver(const Pcm& p, int fromFrame, int frames) {
  int peak = 0;
  for (int f = fromFrame; f < fromFrame + frames; f++)
    for (int c = 0; c < p.Channels; c++)
      peak = std::max(peak, std::abs(int(p.Samples[size_t(f * p.Channels + c)])));
  return peak;
}

TEST(ArchiveSounds, EveryFileDecodesWithItsChannelsAndLengthAndNeverClips) {
  std::vector<SoundSpec> all(std::begin(kEffects), std::end(kEffects));
  all.insert(all.end(), std::begin(kTracks), std::end(kTracks));
  for (const SoundSpec& spec : all) {
    const Pcm& p = Sound(spec.Name);
    ASSERT_GT(p.Frames(), 0) << spec.Name << " is missing or does not decode";
    EXPECT_EQ(p.Rate, 44100) << spec.Name;
    EXPECT_EQ(p.Channels, spec.Channels) << spec.Name;
    double seconds = double(p.Frames()) / p.Rate;
    EXPECT_GE(seconds, spec.MinSeconds) << spec.Name;
    EXPECT_LE(seconds, spec.MaxSeconds) << spec.Name;
    int16_t low = *std::min_element(p.Samples.begin(), p.Samples.end());
    int16_t high = *std::max_element(p.Samples.begin(), p.Samples.end());
    EXPECT_GT(low, -32768) << spec.Name << " clips";
    EXPECT_LT(high, 32767) << spec.Name << " clips";
  }
}

TEST(ArchiveSounds, EffectsStartAndEndInSilence) {
  for (const SoundSpec& spec : kEffects) {
    const Pcm& p = Sound(spec.Name);
    ASSERT_GT(p.Frames(), p.Rate / 100) << spec.Name;
    int ms = p.Rate / 1000;
    EXPECT_LT(PeakOver(p, 0, ms), 328) << spec.Name << " starts with a click";  // -40 dB
    EXPECT_LT(PeakOver(p, p.Frames() - ms, ms), 328) << spec.Name << " ends with a click";
  }
}

// Each effect within its kind's range, every file's true peak at -1 dBTP or under, no offset
// above -60 dBFS; the hover sound 3 LU under the click; human and alien explosions alike.
TEST(ArchiveSounds, EffectsSitAtTheLoudnessOfTheirKind) {
  int counted = 0;
  for (const Kind& kind : kKinds) {
    for (const char* name : kind.Members) {
      const Pcm& p = Sound(EffectFile(name));
      ASSERT_GT(p.Frames(), 0) << name;
      LoudnessReading r = MeasurePcm(p);
      EXPECT_GE(r.MomentaryMax, kind.Low) << name << " (" << kind.Name << ")";
      EXPECT_LE(r.MomentaryMax, kind.High) << name << " (" << kind.Name << ")";
      counted++;
    }
  }
  EXPECT_EQ(counted, int(std::size(kEffects)));  // every effect has its kind
  for (const SoundSpec& spec : kEffects) {
    const Pcm& p = Sound(spec.Name);
    EXPECT_LE(MeasurePcm(p).TruePeak, -1.0) << spec.Name;
    for (int c = 0; c < p.Channels; c++) {
      double sum = 0;
      for (int f = 0; f < p.Frames(); f++) sum += p.Samples[size_t(f * p.Channels + c)] / 32768.0;
      EXPECT_LT(20 * std::log10(std::fabs(sum / p.Frames()) + 1e-12), -60.0) << spec.Name << " has an offset";
    }
  }
  double click = MeasurePcm(Sound(EffectFile("click_button"))).MomentaryMax;
  EXPECT_NEAR(MeasurePcm(Sound(EffectFile("mouseover"))).MomentaryMax, click - 3.0, 0.5);
  double human = 0, alien = 0;
  for (int k = 1; k <= 4; k++) {
    char name[32];
    snprintf(name, sizeof name, "human_explo_%02d", k);
    human += MeasurePcm(Sound(EffectFile(name))).MomentaryMax / 4;
    snprintf(name, sizeof name, "alien_explo_%02d", k);
    alien += MeasurePcm(Sound(EffectFile(name))).MomentaryMax / 4;
  }
  EXPECT_NEAR(human, alien, 1.0);
}

// Explosions have their weight above the sub-bass, and none stops dead: from 10 ms to the next
// the level never falls by more than 6 dB while it is still above -45 dBFS.
TEST(ArchiveSounds, ExplosionsHaveBodyAndDieAway) {
  for (const char* set : {"human_explo", "alien_explo"}) {
    for (int k = 1; k <= 4; k++) {
      char name[32];
      snprintf(name, sizeof name, "%s_%02d", set, k);
      const Pcm& p = Sound(EffectFile(name));
      ASSERT_GT(p.Frames(), 0) << name;
      EXPECT_LT(ShareBelow(p, 120), 0.5) << name;
      std::vector<double> level = Envelope(p);
      for (size_t i = 1; i < level.size(); i++)
        if (level[i - 1] > -45) {
          EXPECT_GT(level[i], level[i - 1] - 6) << name << " at " << i * 10 << " ms";
        }
    }
  }
}

// The shots lose their hiss: little of their energy above 8 kHz.
TEST(ArchiveSounds, ShotsAreSoftAtTheTop) {
  for (int k = 1; k <= 4; k++) {
    char name[32];
    snprintf(name, sizeof name, "laser_%02d", k);
    const Pcm& p = Sound(EffectFile(name));
    ASSERT_GT(p.Frames(), 0) << name;
    EXPECT_GT(ShareBelow(p, 8000), 0.95) << name;
  }
}

// A step of a fleet's move starts again every 33 logic steps: the sound is loud at once, has
// most of its energy in its first 120 ms and has died away before the next start, so that the
// mixer playing it every 0.33 s (as the sound requests restart an effect) never jumps between
// two samples by more than the sound does itself.
TEST(ArchiveSounds, TheFleetMoveSoundRepeatsWithoutClicks) {
  const Pcm& p = Sound("sfx\\spaceship_move.ogg");
  ASSERT_EQ(p.Rate, MIXER_RATE);
  std::vector<double> level = Envelope(p);
  double loudest = *std::max_element(level.begin(), level.end());
  EXPECT_GT(level[0], loudest - 12) << "a slow attack";  // within the first 10 ms (of which 3 ms silence)
  double early = 0, all = 0;
  for (size_t i = 0; i < level.size(); i++) {
    double e = std::pow(10.0, level[i] / 10);
    all += e;
    if (i < 12) early += e;
  }
  EXPECT_GT(early / all, 0.8);
  EXPECT_LT(PeakOver(p, p.Rate * 28 / 100 - p.Rate / 100, p.Frames() - (p.Rate * 28 / 100 - p.Rate / 100)),
            328);

  InstallFakeAudio();
  uint32_t bytes = uint32_t(p.Samples.size() * 2);
  int buffer = MixerCreateBuffer(p.Channels, p.Rate, bytes);
  memcpy(MixerBufferBytes(buffer, 0, bytes), p.Samples.data(), bytes);
  const int repeat = MIXER_RATE * 33 / 100;
  std::vector<int16_t> out(size_t(repeat) * 2 * 4);
  for (int k = 0; k < 4; k++) {
    MixerStop(buffer);
    MixerSetPosition(buffer, 0);
    MixerPlay(buffer, false);
    FakeAudioPull(out.data() + size_t(k) * repeat * 2, repeat);
  }
  MixerReleaseAll();
  RestoreAudio();
  int own = 0;
  for (int f = 1; f < p.Frames(); f++)
    for (int c = 0; c < 2; c++)
      own = std::max(own, std::abs(p.Samples[size_t(f * 2 + c)] - p.Samples[size_t((f - 1) * 2 + c)]));
  for (int k = 1; k < 4; k++) {
    for (int f = k * repeat - 64; f < k * repeat + 64; f++)
      for (int c = 0; c < 2; c++)
        ASSERT_LE(std::abs(out[size_t(f * 2 + c)] - out[size_t((f - 1) * 2 + c)]), own) << "restart " << k;
  }
}

// Two members of a battle set played one after the other must not sound alike: their
// waveforms hardly correlate.
TEST(ArchiveSounds, TheBattleSetsHoldFourDifferentSounds) {
  for (const char* set : {"laser", "human_explo", "alien_explo"}) {
    std::vector<std::vector<double>> members;
    for (int k = 1; k <= 4; k++) {
      char name[64];
      snprintf(name, sizeof name, "sfx\\%s_%02d.ogg", set, k);
      const Pcm& p = Sound(name);
      std::vector<double> mono(size_t(p.Frames()));
      for (int f = 0; f < p.Frames(); f++)
        for (int c = 0; c < p.Channels; c++) mono[size_t(f)] += p.Samples[size_t(f * p.Channels + c)];
      members.push_back(mono);
    }
    for (int a = 0; a < 4; a++) {
      for (int b = a + 1; b < 4; b++) {
        size_t n = std::min(members[size_t(a)].size(), members[size_t(b)].size());
        double ab = 0, aa = 0, bb = 0;
        for (size_t i = 0; i < n; i++) {
          ab += members[size_t(a)][i] * members[size_t(b)][i];
          aa += members[size_t(a)][i] * members[size_t(a)][i];
          bb += members[size_t(b)][i] * members[size_t(b)][i];
        }
        EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb + 1), 0.5) << set << " " << a + 1 << " and " << b + 1;
      }
    }
  }
}

// The jump from the last sample back to the first is no larger than the steps the track makes
// anyway (its 99.9th percentile): the loop is not heard as a click.
TEST(ArchiveSounds, EveryTrackEndJoinsItsStart) {
  for (const SoundSpec& spec : kTracks) {
    const Pcm& p = Sound(spec.Name);
    ASSERT_GT(p.Frames(), p.Rate) << spec.Name;
    for (int c = 0; c < p.Channels; c++) {
      std::vector<int> steps;
      for (int f = 1; f < p.Frames(); f++)
        steps.push_back(
            std::abs(p.Samples[size_t(f * p.Channels + c)] - p.Samples[size_t((f - 1) * p.Channels + c)]));
      std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
      int usual = steps[steps.size() * 999 / 1000];
      int seam = std::abs(p.Samples[size_t(c)] - p.Samples[size_t((p.Frames() - 1) * p.Channels + c)]);
      EXPECT_LE(seam, usual) << spec.Name << " channel " << c;
    }
  }
  // The battle layer is cross-faded over the game track while both play from the same moment.
  EXPECT_EQ(Sound("music\\01_Quillmar_-_Fade_to_Black.ogg").Frames(),
            Sound("music\\02_Quillmar_-_Minus_Emptyness.ogg").Frames());
}

// The level runs on across the loop: the three seconds before the end and the three after the
// start of the game and battle tracks (which loop for a whole game) differ by 1 LU at most.
TEST(ArchiveSounds, TheGameTracksLoopWithoutALevelDrop) {
  for (const char* name :
       {"music\\01_Quillmar_-_Fade_to_Black.ogg", "music\\02_Quillmar_-_Minus_Emptyness.ogg"}) {
    const Pcm& p = Sound(name);
    ASSERT_GT(p.Frames(), 6 * p.Rate) << name;
    double end = MeasurePcm(p, p.Frames() - 3 * p.Rate, 3 * p.Rate).Integrated;
    double start = MeasurePcm(p, 0, 3 * p.Rate).Integrated;
    EXPECT_NEAR(start, end, 1.0) << name;
  }
}

// Music at -22 LUFS integrated (+-1), 4 to 6 LU under the map's events, peaks under -1 dBTP.
TEST(ArchiveSounds, MusicSitsUnderTheEffects) {
  double events = 0;
  const Kind& mapEvents = kKinds[2];
  for (const char* name : mapEvents.Members) events += MeasurePcm(Sound(EffectFile(name))).MomentaryMax;
  events /= double(mapEvents.Members.size());
  for (const SoundSpec& spec : kTracks) {
    LoudnessReading r = MeasurePcm(Sound(spec.Name));
    EXPECT_NEAR(r.Integrated, -22.0, 1.0) << spec.Name;
    EXPECT_GE(events - r.Integrated, 4.0) << spec.Name;
    EXPECT_LE(events - r.Integrated, 6.0) << spec.Name;
    EXPECT_LE(r.TruePeak, -1.0) << spec.Name;
  }
}

}  // namespace

// The generated sounds as the game finds them in orbelune.pak: every effect and track decodes
// with its channels and length, nothing clips, effects start and end in silence at one
// loudness, the battle sets are four different sounds each, and every track's end joins its
// start without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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
    {"sfx\\research_complete.ogg", 2, 1.2, 2.5},  {"sfx\\spaceship_move.ogg", 2, 0.4, 1.0},
    {"sfx\\type.ogg", 1, 0.03, 0.1},
    {"sfx\\laser_01.ogg", 1, 0.15, 0.6},          {"sfx\\laser_02.ogg", 1, 0.15, 0.6},
    {"sfx\\laser_03.ogg", 1, 0.15, 0.6},          {"sfx\\laser_04.ogg", 1, 0.15, 0.6},
    {"sfx\\human_explo_01.ogg", 2, 1.2, 3.0},     {"sfx\\human_explo_02.ogg", 2, 1.2, 3.0},
    {"sfx\\human_explo_03.ogg", 2, 1.2, 3.0},     {"sfx\\human_explo_04.ogg", 2, 1.2, 3.0},
    {"sfx\\alien_explo_01.ogg", 2, 1.2, 3.0},     {"sfx\\alien_explo_02.ogg", 2, 1.2, 3.0},
    {"sfx\\alien_explo_03.ogg", 2, 1.2, 3.0},     {"sfx\\alien_explo_04.ogg", 2, 1.2, 3.0},
};

const SoundSpec kTracks[] = {
    {"music\\05_Quillmar_-_Enter_HyperSpace.ogg", 2, 60, 120},
    {"music\\01_Quillmar_-_Fade_to_Black.ogg", 2, 60, 120},
    {"music\\02_Quillmar_-_Minus_Emptyness.ogg", 2, 60, 120},
    {"music\\03_Quillmar_-_Terrible_End.ogg", 2, 60, 120},
    {"music\\04_Quillmar_-_Glorious_Victory.ogg", 2, 60, 120},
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

int PeakOver(const Pcm& p, int fromFrame, int frames) {
  int peak = 0;
  for (int f = fromFrame; f < fromFrame + frames; f++)
    for (int c = 0; c < p.Channels; c++)
      peak = std::max(peak, std::abs(int(p.Samples[size_t(f * p.Channels + c)])));
  return peak;
}

// The loudest 50 ms: RMS of both channels together, in dB of full scale.
double LoudestWindowDb(const Pcm& p) {
  const int window = p.Rate / 20, hop = p.Rate / 100;
  std::vector<double> sum(size_t(p.Frames()) + 1, 0.0);
  for (int f = 0; f < p.Frames(); f++) {
    double e = 0;
    for (int c = 0; c < p.Channels; c++) e += std::pow(p.Samples[size_t(f * p.Channels + c)] / 32768.0, 2);
    sum[size_t(f) + 1] = sum[size_t(f)] + e / p.Channels;
  }
  // A sound shorter than the window counts as that window with silence after it.
  double best = p.Frames() < window ? sum.back() : 0.0;
  for (int f = 0; f + window <= p.Frames(); f += hop)
    best = std::max(best, sum[size_t(f + window)] - sum[size_t(f)]);
  return 10 * std::log10(best / window + 1e-12);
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

TEST(ArchiveSounds, EffectsStartAndEndInSilenceAtOneLoudness) {
  std::vector<double> loudness;
  for (const SoundSpec& spec : kEffects) {
    const Pcm& p = Sound(spec.Name);
    ASSERT_GT(p.Frames(), p.Rate / 100) << spec.Name;
    int ms = p.Rate / 1000;
    EXPECT_LT(PeakOver(p, 0, ms), 328) << spec.Name << " starts with a click";  // -40 dB
    EXPECT_LT(PeakOver(p, p.Frames() - ms, ms), 328) << spec.Name << " ends with a click";
    loudness.push_back(LoudestWindowDb(p));
  }
  std::vector<double> sorted = loudness;
  std::sort(sorted.begin(), sorted.end());
  double median = sorted[sorted.size() / 2];
  EXPECT_GT(median, -20.0);
  EXPECT_LT(median, -10.0);
  for (size_t i = 0; i < loudness.size(); i++) EXPECT_NEAR(loudness[i], median, 1.5) << kEffects[i].Name;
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

}  // namespace

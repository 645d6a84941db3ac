// The sound device's mixer at work: five music tracks (44.1 kHz stereo, looping) and eight
// effects (stereo at 44.1 kHz and mono at 22.05 kHz, so half of them are resampled), all
// audible, mixed in blocks of 1024 frames as the device asks for them. One iteration is one
// second of sound; "core_percent" is the share of one core that mixing in real time takes.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio.h"
#include "platform/fake_audio.h"

constexpr int TRACKS = 5;
constexpr int EFFECTS = 8;
constexpr int DEVICE_FRAMES = 1024;
constexpr uint32_t TRACK_BYTES = 655360;

// A buffer of changing, never silent samples.
static int NoisyBuffer(int channels, int rate, uint32_t bytes, uint32_t seed) {
  int b = MixerCreateBuffer(channels, rate, bytes);
  auto* s = reinterpret_cast<int16_t*>(MixerBufferBytes(b, 0, bytes));
  for (uint32_t i = 0; i < bytes / 2; i++) {
    seed = seed * 1103515245u + 12345u;
    s[i] = int16_t((seed >> 16) & 0x3FFF) - 0x2000;
  }
  return b;
}

static void BM_MixOneSecond(benchmark::State& state) {
  InstallFakeAudio();
  for (int t = 0; t < TRACKS; t++) {
    int b = NoisyBuffer(2, 44100, TRACK_BYTES, uint32_t(t + 1));
    MixerSetVolume(b, -602);
    MixerPlay(b, true);
  }
  for (int e = 0; e < EFFECTS; e++) {
    bool mono = e % 2 == 1;
    int b = NoisyBuffer(mono ? 1 : 2, mono ? 22050 : 44100, 88200, uint32_t(100 + e));
    MixerSetVolume(b, -300);
    MixerPlay(b, true);
  }
  std::vector<int16_t> out(DEVICE_FRAMES * 2);
  for (auto _ : state) {
    for (int done = 0; done < MIXER_RATE; done += DEVICE_FRAMES) MixSound(out.data(), DEVICE_FRAMES);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["core_percent"] = benchmark::Counter(
      double(state.iterations()) / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  MixerReleaseAll();
  RestoreAudio();
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

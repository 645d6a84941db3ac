// The sound device's mixer, pulled by the test: volumes, looping and one-shot buffers, the
// play cursor, resampling, mono on both sides, clipping; and the SDL device under the dummy
// driver handing out and taking back a locked range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/fake_audio.h"

namespace {

// A buffer whose frames hold 1, 2, 3 ... (both channels alike when stereo).
int RampBuffer(int channels, int rate, int frames) {
  int b = MixerCreateBuffer(channels, rate, uint32_t(frames * channels * 2));
  auto* samples = reinterpret_cast<int16_t*>(MixerBufferBytes(b, 0, uint32_t(frames * channels * 2)));
  for (int f = 0; f < frames; f++)
    for (int c = 0; c < channels; c++) samples[f * channels + c] = int16_t(100 * (f + 1));
  return b;
}

std::vector<int16_t> Pull(int frames) {
  std::vector<int16_t> out(size_t(frames) * 2);
  FakeAudioPull(out.data(), frames);
  return out;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallFakeAudio(); }
  void TearDown() override {
    MixerReleaseAll();
    RestoreAudio();
  }
};

TEST(VolumeToGain, HundredthsOfADecibel) {
  const struct {
    int Volume;
    float Gain;
  } cases[] = {{-10000, 0.0f}, {-20000, 0.0f},  {-9999, 1.0011e-5f}, {-4000, 0.01f},
               {-2000, 0.1f},  {-602, 0.5000f}, {0, 1.0f},           {500, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(VolumeToGain(c.Volume), c.Gain, c.Gain * 1e-3f + 1e-9f) << c.Volume;
  EXPECT_EQ(VolumeToGain(VOLUME_SILENT), 0.0f);  // exactly nothing, not a whisper
}

TEST_F(MixerTest, LoopingBufferWrapsAndOneShotStopsAtItsStart) {
  int loop = RampBuffer(2, MIXER_RATE, 10);
  MixerPlay(loop, true);
  std::vector<int16_t> out = Pull(25);
  for (int i = 0; i < 25; i++) {
    EXPECT_EQ(out[size_t(2 * i)], 100 * (i % 10 + 1)) << i;
    EXPECT_EQ(out[size_t(2 * i + 1)], 100 * (i % 10 + 1)) << i;
  }
  EXPECT_EQ(MixerGetPosition(loop), 5u * 4u);  // bytes: frame 5 of stereo 16-bit
  EXPECT_TRUE(MixerIsPlaying(loop));
  MixerReleaseBuffer(loop);

  int once = RampBuffer(2, MIXER_RATE, 10);
  MixerPlay(once, false);
  out = Pull(25);
  EXPECT_EQ(out[18], 1000);
  for (int i = 10; i < 25; i++) EXPECT_EQ(out[size_t(2 * i)], 0) << i;
  EXPECT_FALSE(MixerIsPlaying(once));
  EXPECT_EQ(MixerGetPosition(once), 0u);
  MixerPlay(once, false);  // played again, it starts from its beginning
  out = Pull(2);
  EXPECT_EQ(out[0], 100);
  EXPECT_EQ(out[2], 200);
}

TEST_F(MixerTest, StopKeepsThePositionAndSetPositionMovesIt) {
  int b = RampBuffer(1, MIXER_RATE, 100);
  MixerPlay(b, true);
  Pull(30);
  MixerStop(b);
  Pull(300);                            // past the stop's fade-out
  EXPECT_EQ(MixerGetPosition(b), 60u);  // mono: two bytes a frame
  MixerSetPosition(b, 20);
  MixerPlay(b, true);
  EXPECT_EQ(Pull(1)[0], 1100);
  MixerSetPosition(b, 100000);  // beyond the end: the last frame
  EXPECT_EQ(MixerGetPosition(b), 198u);
}

// An effect started again while it is heard, as the sound requests do it (stop, rewind, play):
// the old voice fades out over 5 ms under the new start instead of breaking off, so the output
// never jumps by more than the sound's own steps; after the fade only the new start is heard,
// and a plain stop falls silent the same way.
TEST_F(MixerTest, ARestartFadesTheOldVoiceOutInsteadOfClicking) {
  const int frames = 20000, attack = 200;
  const double hz = 500, amplitude = 20000;
  int b = MixerCreateBuffer(1, MIXER_RATE, uint32_t(frames * 2));
  auto* samples = reinterpret_cast<int16_t*>(MixerBufferBytes(b, 0, uint32_t(frames * 2)));
  for (int f = 0; f < frames; f++) {
    double rise = f < attack ? double(f) / attack : 1.0;
    samples[f] = int16_t(lrint(amplitude * rise * std::sin(2 * 3.14159265358979 * hz * f / MIXER_RATE)));
  }
  const int ownStep = int(amplitude * 2 * 3.14159265358979 * hz / MIXER_RATE) + 2;
  MixerPlay(b, false);
  std::vector<int16_t> before = Pull(993);  // stops at a crest of the wave
  MixerStop(b);
  MixerSetPosition(b, 0);
  MixerPlay(b, false);
  std::vector<int16_t> after = Pull(600);
  int largest = std::abs(after[0] - before[before.size() - 2]);
  for (size_t i = 2; i < after.size(); i += 2) largest = std::max(largest, std::abs(after[i] - after[i - 2]));
  EXPECT_LE(largest, ownStep);
  EXPECT_GT(std::abs(before[before.size() - 2]), 10000);  // without the fade, a jump of that much
  for (int f = MIXER_RATE / 200; f < 600; f++) ASSERT_EQ(after[size_t(2 * f)], samples[f]) << f;

  MixerStop(b);
  std::vector<int16_t> stopped = Pull(400);
  EXPECT_NE(stopped[0], 0);
  for (int f = MIXER_RATE / 200; f < 400; f++) ASSERT_EQ(stopped[size_t(2 * f)], 0) << f;
}

TEST_F(MixerTest, MonoIsHeardOnBothSidesAndOtherRatesAreResampled) {
  int b = RampBuffer(1, MIXER_RATE / 2, 8);
  MixerPlay(b, false);
  std::vector<int16_t> out = Pull(16);
  // Every source frame, then the point half way to the next one.
  const int16_t want[] = {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 400};
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(out[size_t(2 * i)], want[i]) << i;
    EXPECT_EQ(out[size_t(2 * i + 1)], want[i]) << i;
  }
  EXPECT_FALSE(MixerIsPlaying(b));  // 8 frames at half the rate last 16 output frames

  int fast = RampBuffer(2, 2 * MIXER_RATE, 100);
  MixerPlay(fast, true);
  out = Pull(10);
  EXPECT_EQ(out[2], 300);  // every other source frame
  EXPECT_EQ(MixerGetPosition(fast), 20u * 4u);
}

TEST_F(MixerTest, VolumesSilenceGlideAndClip) {
  int b = MixerCreateBuffer(2, MIXER_RATE, 4000 * 4);
  auto* s = reinterpret_cast<int16_t*>(MixerBufferBytes(b, 0, 4000 * 4));
  for (int i = 0; i < 8000; i++) s[i] = 20000;
  MixerSetVolume(b, VOLUME_SILENT);
  MixerPlay(b, true);
  for (int16_t v : Pull(600)) ASSERT_EQ(v, 0);

  MixerSetVolume(b, -602);  // half: the change glides over the next pull, then holds
  std::vector<int16_t> glide = Pull(512);
  EXPECT_LT(glide[0], 200);
  EXPECT_NEAR(glide[1022], 10000, 100);
  for (int16_t v : Pull(100)) ASSERT_NEAR(v, 10000, 2);
  EXPECT_EQ(MixerGetVolume(b), -602);

  int second = MixerCreateBuffer(2, MIXER_RATE, 4000 * 4);
  auto* t = reinterpret_cast<int16_t*>(MixerBufferBytes(second, 0, 4000 * 4));
  for (int i = 0; i < 8000; i++) t[i] = 30000;
  MixerPlay(second, true);  // at full volume at once: a start does not glide
  for (int16_t v : Pull(100)) ASSERT_EQ(v, 32767);
}

TEST_F(MixerTest, RefusesWhatItCannotPlay) {
  const struct {
    int Channels, Rate;
    uint32_t Bytes;
  } bad[] = {{0, 44100, 100}, {9, 44100, 100}, {2, 500, 100}, {2, 400000, 100}, {2, 44100, 3}};
  for (const auto& c : bad)
    EXPECT_EQ(MixerCreateBuffer(c.Channels, c.Rate, c.Bytes), AUDIO_NO_BUFFER) << c.Channels;
  int b = MixerCreateBuffer(2, 44100, 100);
  EXPECT_NE(MixerBufferBytes(b, 96, 4), nullptr);
  EXPECT_EQ(MixerBufferBytes(b, 97, 4), nullptr);
  EXPECT_EQ(MixerBufferBytes(b, 0xFFFFFFF0u, 0x20), nullptr);  // no wrap-round of the end
  EXPECT_EQ(MixerBufferBytes(b + 1, 0, 1), nullptr);
  for (int i = 1; i < MAX_SOUND_BUFFERS; i++) ASSERT_NE(MixerCreateBuffer(1, 44100, 2), AUDIO_NO_BUFFER);
  EXPECT_EQ(MixerCreateBuffer(1, 44100, 2), AUDIO_NO_BUFFER);  // the table is full
  EXPECT_EQ(MixerBufferCount(), MAX_SOUND_BUFFERS);
  MixerReleaseAll();
  EXPECT_EQ(MixerBufferCount(), 0);
}

// The real device on SDL's dummy driver (the tests' environment): a locked range comes back
// with what the buffer holds and goes into the buffer on Unlock.
TEST(SdlAudio, LockedRangeIsWrittenBackOnUnlock) {
  char error[AUDIO_ERROR_SIZE] = "";
  ASSERT_TRUE(gSdlAudio.Open(error, sizeof error)) << error;
  EXPECT_STRNE(gSdlAudio.DriverName(), "");
  int b = gSdlAudio.CreateBuffer(2, 22050, 4096);
  ASSERT_NE(b, AUDIO_NO_BUFFER);
  uint8_t* p = gSdlAudio.Lock(b, 1024, 2048);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], 0);
  memset(p, 0x5A, 2048);
  gSdlAudio.Unlock(b);
  p = gSdlAudio.Lock(b, 0, 4096);
  EXPECT_EQ(p[1023], 0);
  EXPECT_EQ(p[1024], 0x5A);
  EXPECT_EQ(p[3071], 0x5A);
  EXPECT_EQ(p[3072], 0);
  gSdlAudio.Unlock(b);
  EXPECT_EQ(gSdlAudio.Lock(b, 4000, 200), nullptr);
  gSdlAudio.SetVolume(b, -602);
  gSdlAudio.Play(b, true);
  EXPECT_TRUE(gSdlAudio.IsPlaying(b));
  gSdlAudio.Close();
  EXPECT_EQ(MixerBufferCount(), 0);
}

}  // namespace

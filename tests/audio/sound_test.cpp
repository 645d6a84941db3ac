// Sound effects and streamed music over the pulled mixer: the volume conversion, streaming
// equal to decoding the whole track, cross-fades over time, stop-when-silent, effect restarts, broken files,
// the silent game without a device, and the real device under SDL's dummy driver.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/random.h"
#include "app/settings.h"
#include "audio/soundsystem.h"
#include "frame/frame.h"
#include "gfx/filetable.h"
#include "platform/audio.h"
#include "platform/fake_audio.h"
#include "support/test_support.h"
#include "tools/datagen/sound/oggio.h"

namespace {

// A stereo piece that changes all the time, so that any sample out of place shows.
std::string Piece(double seconds, double hz) {
  Wave w = StereoWave(seconds);
  for (int i = 0; i < w.Frames(); i++) {
    double t = double(i) / SYNTH_RATE;
    double swell = 0.5 + 0.5 * std::sin(2 * SYNTH_PI * 0.7 * t);
    w.L[size_t(i)] =
        float(0.3 * std::sin(2 * SYNTH_PI * hz * t) * swell + 0.1 * std::sin(2 * SYNTH_PI * 3.1 * hz * t));
    w.R[size_t(i)] = float(0.3 * std::sin(2 * SYNTH_PI * hz * 1.5 * t + 1) * (1 - swell));
  }
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(EncodeOgg(w, 0.4f, 9, &bytes));
  return std::string(bytes.begin(), bytes.end());
}

std::vector<int16_t> Decoded(const std::string& ogg) {
  Pcm pcm;
  EXPECT_TRUE(DecodeOgg(std::vector<uint8_t>(ogg.begin(), ogg.end()), &pcm));
  return pcm.Samples;
}

std::vector<int16_t> Pull(int frames) {
  std::vector<int16_t> out(size_t(frames) * 2);
  FakeAudioPull(out.data(), frames);
  return out;
}

// Full volumes, so that a track at volume 100 is mixed at 0 dB: the output is its samples.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFakeAudio();
    gSettings = DEFAULT_SETTINGS;
    gSettings.MusicVolume = 100;
    gSettings.SoundVolume = 100;
    ASSERT_TRUE(InitSound());
    streams.reserve(64);  // the effects and tracks keep pointers to them
    for (int e = 0; e < SOUND_EFFECTS; e++) effects[e] = nullptr;
    for (int t = 0; t < MUSIC_TRACKS; t++) music[t] = nullptr;
  }
  void TearDown() override {
    ShutdownSound();
    RestoreAudio();
    fStepFraction = 1;
  }
  // A loaded stream over a copy of the bytes that lives as long as the test.
  FileStream* Keep(const std::string& bytes, const char* name) {
    files.push_back(bytes);
    streams.push_back(StreamOver(files.back(), name));
    return &streams.back();
  }
  void GiveTrack(int track, const std::string& bytes, const char* name = "music\\test.ogg") {
    music[track] = Keep(bytes, name);
    BindSoundStreams(effects, music);
    OpenMusic(track);
  }
  void GiveEffect(int effect, const std::string& bytes, const char* name = "sfx\\test.ogg") {
    effects[effect] = Keep(bytes, name);
    BindSoundStreams(effects, music);
    LoadSound(effect);
  }
  static void FadeSteps(int n) {
    for (int i = 0; i < n; i++) MusicFadeStep();
  }
  static int TrackVolume(int track) { return MixerGetVolume(gMusicTrack[track].Buffer); }

  CapturedLog log;
  std::list<std::string> files;  // the bytes the streams read, kept for the whole test
  std::vector<FileStream> streams;
  FileStream* effects[SOUND_EFFECTS];
  FileStream* music[MUSIC_TRACKS];
};

TEST(ToBufferVolume, HundredthsOfADecibelOfALinearFactor) {
  const struct {
    float X;
    int Want;
  } cases[] = {{-0.1f, -10000}, {0.0f, -10000}, {0.01f, -4000}, {0.25f, -1204},
               {0.5f, -602},    {1.0f, 0},      {1.5f, 0},      {0.0001f, -8000}};
  for (const auto& c : cases) EXPECT_EQ(ToBufferVolume(c.X), c.Want) << c.X;
  EXPECT_EQ(ToBufferVolume(100.0f * 50.0f / 10000.0f), -602);  // music 50, track at 100
}

TEST(SoundFiles, EveryEffectAndTrackIsAFileOfTheTableUnderItsOwnName) {
  const struct {
    int Effect;
    const char* Name;
  } cases[] = {
      {SND_BUILD, "sfx\\build.ogg"},
      {SND_ERROR, "sfx\\error.ogg"},
      {SND_SPACESHIP_MOVE, "sfx\\spaceship_move.ogg"},
      {SND_TYPE, "sfx\\type.ogg"},
      {GroupEffect(SNDGROUP_LASER, 0), "sfx\\laser_01.ogg"},
      {GroupEffect(SNDGROUP_HUMAN_EXPLOSION, 1), "sfx\\human_explo_02.ogg"},
      {GroupEffect(SNDGROUP_ALIEN_EXPLOSION, 3), "sfx\\alien_explo_04.ogg"},
  };
  for (const auto& c : cases) EXPECT_STREQ(SOUND_EFFECT_FILES[c.Effect], c.Name);
  EXPECT_STREQ(MUSIC_FILES[MUSIC_BATTLE], "music\\02_Quillmar_-_Minus_Emptyness.ogg");
  EXPECT_STREQ(MUSIC_FILES[MUSIC_VICTORY], "music\\04_Quillmar_-_Glorious_Victory.ogg");
  for (const char* name : SOUND_EFFECT_FILES) EXPECT_GE(FindFileRecord(name), 0) << name;
  for (const char* name : MUSIC_FILES) EXPECT_GE(FindFileRecord(name), 0) << name;
}

// The play cursor pulled in chunks, the one-second timer every `timerEvery` chunks: what is
// heard is the track, and after its end the track again, sample for sample.
TEST_F(SoundTest, StreamingGivesTheWholeTrackAndLoopsWithoutAGap) {
  const struct {
    double Seconds;  // of the track: longer than the buffer, and shorter than one half
    int Chunk;       // frames pulled at a time
    int TimerEvery;  // chunks between timer ticks (a tick per second or a little less)
  } cases[] = {{5.0, 4410, 10}, {5.0, 777, 50}, {0.6, 1024, 43}};
  for (const auto& c : cases) {
    std::string ogg = Piece(c.Seconds, 330);
    std::vector<int16_t> whole = Decoded(ogg);
    GiveTrack(MUSIC_GAME, ogg);
    gMusicTrack[MUSIC_GAME].Volume.Value = 100;
    PlayMusic(MUSIC_GAME, true);
    size_t heard = 0, mismatches = 0;
    for (int chunk = 1; heard < 12 * 44100 * 2; chunk++) {
      std::vector<int16_t> out = Pull(c.Chunk);
      for (int16_t v : out) mismatches += v != whole[heard++ % whole.size()];
      if (chunk % c.TimerEvery == 0) UpdateMusicStreams();
    }
    EXPECT_EQ(mismatches, 0u) << c.Seconds << " s in chunks of " << c.Chunk;
    EXPECT_TRUE(MusicPlaying(MUSIC_GAME));
    StopMusic(MUSIC_GAME);
  }
}

TEST_F(SoundTest, NoRefillWhileTheCursorStaysInItsHalf) {
  GiveTrack(MUSIC_TITLE, Piece(5.0, 220));
  StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
  int locks = gFakeAudio.LockCount;
  Pull(44100);  // 1 s: still in the first half (1.86 s)
  UpdateMusicStreams();
  EXPECT_EQ(gFakeAudio.LockCount, locks);
  Pull(44100);
  const WindowMessage tick{MSG_TIMER, 1, 0, 0, 0};  // the window's one-second timer
  FrameWindowProc(&tick);                           // now in the second half: the first is refilled once
  EXPECT_EQ(gFakeAudio.LockCount, locks + 1);
  EXPECT_EQ(gMusicTrack[MUSIC_TITLE].FilledHalf, 1);
  UpdateMusicStreams();
  EXPECT_EQ(gFakeAudio.LockCount, locks + 1);
}

TEST_F(SoundTest, CrossFadeLevelsOverTime) {
  std::string ogg = Piece(5.0, 440);
  GiveTrack(MUSIC_GAME, ogg);
  GiveTrack(MUSIC_BATTLE, ogg);
  gSettings.MusicVolume = 50;
  StartMusic(MUSIC_GAME, MUSIC_FADE_SPEED, false);
  StartMusic(MUSIC_BATTLE, 0, false);
  fStepFraction = 1;
  const struct {
    int Steps;  // since the previous row
    float Game, Battle;
  } startRows[] = {{0, 0, 0}, {1, 0.75f, 0}, {66, 50.25f, 0}, {66, 99.75f, 0}, {1, 100, 0}, {50, 100, 0}};
  for (const auto& r : startRows) {
    FadeSteps(r.Steps);
    EXPECT_FLOAT_EQ(gMusicTrack[MUSIC_GAME].Volume.Value, r.Game);
    EXPECT_EQ(TrackVolume(MUSIC_GAME), ToBufferVolume(r.Game * 50 / 10000));
    EXPECT_EQ(TrackVolume(MUSIC_BATTLE), VOLUME_SILENT);
  }
  FadeToBattleMusic();
  const struct {
    int Steps;
    float Game, Battle;
  } battleRows[] = {{1, 99.25f, 0.75f}, {66, 49.75f, 50.25f}, {67, 0, 100}, {100, 0, 100}};
  for (const auto& r : battleRows) {
    FadeSteps(r.Steps);
    EXPECT_FLOAT_EQ(gMusicTrack[MUSIC_GAME].Volume.Value, r.Game);
    EXPECT_FLOAT_EQ(gMusicTrack[MUSIC_BATTLE].Volume.Value, r.Battle);
    EXPECT_EQ(TrackVolume(MUSIC_BATTLE), ToBufferVolume(r.Battle * 50 / 10000));
  }
  // Silent, but both run on: the game track comes back where it has got to.
  EXPECT_TRUE(MusicPlaying(MUSIC_GAME));
  EXPECT_EQ(TrackVolume(MUSIC_GAME), VOLUME_SILENT);
  Pull(20000);
  uint32_t cursor = gAudio.GetPosition(gMusicTrack[MUSIC_GAME].Buffer);
  EXPECT_EQ(cursor, 20000u * 4);
  FadeToGameMusic();
  FadeSteps(134);
  EXPECT_FLOAT_EQ(gMusicTrack[MUSIC_GAME].Volume.Value, 100);
  EXPECT_EQ(TrackVolume(MUSIC_GAME), -602);
  EXPECT_EQ(gAudio.GetPosition(gMusicTrack[MUSIC_GAME].Buffer), cursor);

  // A slider change is heard at once.
  gSettings.MusicVolume = 100;
  ApplyMusicVolumes();
  EXPECT_EQ(TrackVolume(MUSIC_GAME), 0);
}

TEST_F(SoundTest, ATrackThatMayStopStopsWhenSilentAndStartsAgainFromItsBeginning) {
  GiveTrack(MUSIC_TITLE, Piece(5.0, 220));
  StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
  FadeSteps(50);
  Pull(30000);
  FadeOutMusic(MUSIC_TITLE, true);
  FadeSteps(49);
  EXPECT_TRUE(MusicPlaying(MUSIC_TITLE));
  FadeSteps(1);  // 37.5 down by 0.75 fifty times: the bound
  EXPECT_FALSE(MusicPlaying(MUSIC_TITLE));
  int buffer = gMusicTrack[MUSIC_TITLE].Buffer;
  ASSERT_NE(buffer, AUDIO_NO_BUFFER);  // opened again at once, ready to play
  EXPECT_FALSE(gAudio.IsPlaying(buffer));
  EXPECT_EQ(gAudio.GetPosition(buffer), 0u);
  StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
  EXPECT_TRUE(MusicPlaying(MUSIC_TITLE));
  EXPECT_FLOAT_EQ(gMusicTrack[MUSIC_TITLE].Volume.Value, 0);

  // Starting a track that plays only sets its level and speed.
  Pull(1000);
  StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, false);
  EXPECT_EQ(gAudio.GetPosition(gMusicTrack[MUSIC_TITLE].Buffer), 1000u * 4);
  EXPECT_FALSE(gMusicTrack[MUSIC_TITLE].StopWhenSilent);
}

TEST_F(SoundTest, AnEffectPlayedAgainStartsOverInsteadOfDoubling) {
  std::string ogg = Piece(0.3, 600);
  std::vector<int16_t> whole = Decoded(ogg);
  GiveEffect(SND_CLICK_BUTTON, ogg);
  PlayGameSound(SND_CLICK_BUTTON);
  Pull(3000);
  PlayGameSound(SND_CLICK_BUTTON);
  std::vector<int16_t> out = Pull(int(whole.size() / 2) + 100);
  // The old start fades out under the new one over the first 5 ms, then only the new is heard.
  const size_t fade = 2 * MIXER_RATE / 200;
  for (size_t i = 0; i < fade; i++) ASSERT_LE(std::abs(out[i] - whole[i]), 32768 * (fade - i) / fade) << i;
  for (size_t i = fade; i < whole.size(); i++) ASSERT_EQ(out[i], whole[i]) << i;
  for (size_t i = whole.size(); i < out.size(); i++) ASSERT_EQ(out[i], 0) << i;

  gSettings.SoundVolume = 25;  // the slider: every effect follows at once
  ApplySoundVolumes();
  EXPECT_EQ(MixerGetVolume(gSoundEffect[SND_CLICK_BUTTON].Buffer), -1204);
}

// A shot plays the laser its caller picked, without a draw from the game's generator; a
// fleet's arrival plays its own sound.
TEST_F(SoundTest, ShotsPlayThePickedLaserAndArrivalsTheirSound) {
  std::string ogg = Piece(0.2, 900);
  for (int m = 0; m < GROUP_MEMBERS; m++) GiveEffect(GroupEffect(SNDGROUP_LASER, m), ogg);
  GiveEffect(SND_FLEET_ARRIVE, ogg);
  SRand(5);
  uint32_t state = RandState();
  int shots = gGroupRequests[SNDGROUP_LASER];
  for (int m = 0; m < GROUP_MEMBERS; m++) {
    PlayBattleShot(m);
    for (int k = 0; k < GROUP_MEMBERS; k++)
      EXPECT_EQ(gAudio.IsPlaying(gSoundEffect[GroupEffect(SNDGROUP_LASER, k)].Buffer), k <= m)
          << m << " " << k;
  }
  PlayBattleShot(-1);  // no such member: nothing
  PlayBattleShot(GROUP_MEMBERS);
  EXPECT_EQ(gGroupRequests[SNDGROUP_LASER], shots + GROUP_MEMBERS);
  EXPECT_EQ(RandState(), state);
  int arrivals = gSoundRequests[SND_FLEET_ARRIVE];
  PlayFleetArrive();
  EXPECT_TRUE(gAudio.IsPlaying(gSoundEffect[SND_FLEET_ARRIVE].Buffer));
  EXPECT_EQ(gSoundRequests[SND_FLEET_ARRIVE], arrivals + 1);
}

TEST_F(SoundTest, BrokenFilesAreLoggedAndStaySilent) {
  std::string good = Piece(0.5, 500);
  Wave nothing = StereoWave(0);
  std::vector<uint8_t> emptyOgg;
  ASSERT_TRUE(EncodeOgg(nothing, 0.4f, 3, &emptyOgg));
  const struct {
    std::string Bytes;
    const char* Reason;
  } cases[] = {
      {"", "OV_"},
      {"OggS but not really an Ogg Vorbis file at all", "OV_"},
      {good.substr(0, 60), "OV_"},
      {std::string(emptyOgg.begin(), emptyOgg.end()), "\xfcres"},  // "üres" in the log's code page
  };
  for (const auto& c : cases) {
    GiveEffect(SND_ERROR, c.Bytes, "sfx\\error.ogg");
    GiveTrack(MUSIC_VICTORY, c.Bytes, "music\\victory.ogg");
    EXPECT_EQ(gSoundEffect[SND_ERROR].Buffer, AUDIO_NO_BUFFER);
    EXPECT_EQ(gMusicTrack[MUSIC_VICTORY].Buffer, AUDIO_NO_BUFFER);
    PlayGameSound(SND_ERROR);
    StartMusic(MUSIC_VICTORY, MUSIC_FADE_SPEED, true);
    UpdateMusicStreams();
    EXPECT_FALSE(MusicPlaying(MUSIC_VICTORY));
    for (int16_t v : Pull(2000)) ASSERT_EQ(v, 0);
  }
  std::string text = log.Text();
  EXPECT_NE(text.find("* 'sfx\\error.ogg' hangf\xe1jl hib\xe1s! (OV_"), std::string::npos) << text;
  EXPECT_NE(text.find("* 'music\\victory.ogg' hangf\xe1jl hib\xe1s! (\xfcres)"), std::string::npos) << text;
  EXPECT_NE(text.find("* 'sfx\\error.ogg' hangf\xe1jl hib\xe1s! (\xfcres)"), std::string::npos) << text;
}

TEST_F(SoundTest, PreparedFromTheFileTableAndAllReleasedAtShutdown) {
  DefineFileTable();
  std::string effect = Piece(0.2, 700), track = Piece(3.0, 300);
  FileStream& error = gFileStream[FindFileRecord("sfx\\error.ogg")];
  FileStream& title = gFileStream[FindFileRecord("music\\05_Quillmar_-_Enter_HyperSpace.ogg")];
  error = StreamOver(effect, "sfx\\error.ogg");
  title = StreamOver(track, "music\\05_Quillmar_-_Enter_HyperSpace.ogg");
  PrepareSounds();
  EXPECT_EQ(MixerBufferCount(), 2);  // the files not loaded make nothing
  PlayGameSound(SND_ERROR);
  EXPECT_TRUE(gAudio.IsPlaying(gSoundEffect[SND_ERROR].Buffer));
  StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
  EXPECT_TRUE(MusicPlaying(MUSIC_TITLE));
  EXPECT_FALSE(MusicPlaying(MUSIC_GAME));
  ShutdownSound();
  EXPECT_EQ(MixerBufferCount(), 0);
  EXPECT_FALSE(MusicPlaying(MUSIC_TITLE));
  error.Data = title.Data = nullptr;
  DefineFileTable();
}

// Without a device everything is silent, and the group draw still takes exactly one number.
TEST(SilentGame, NoDeviceMeansNoSoundAndTheSameRandomNumbers) {
  for (bool device : {true, false}) {
    InstallFakeAudio();
    gFakeAudio.OpenFails = !device;
    CapturedLog log;
    EXPECT_EQ(InitSound(), device);
    PrepareSounds();
    for (int group = -1; group <= SOUND_GROUPS; group++) {
      SRand(77);
      Rand();
      uint32_t afterOne = RandState();
      SRand(77);
      PlaySoundGroup(group);
      EXPECT_EQ(RandState(), afterOne) << group << (device ? " with" : " without") << " a device";
    }
    StartMusic(MUSIC_TITLE, MUSIC_FADE_SPEED, true);
    FadeToBattleMusic();
    MusicFadeStep();
    UpdateMusicStreams();
    EXPECT_FALSE(MusicPlaying(MUSIC_TITLE));
    EXPECT_EQ(MixerBufferCount(), 0);
    std::string text = log.Text();
    EXPECT_EQ(text.find("*** DirectSoundCreate8: Hiba! (no audio device)") != std::string::npos, !device)
        << text;
    ShutdownSound();
    RestoreAudio();
  }
}

TEST(RealDevice, OpensUnderTheDummyDriverAndLogsIt) {
  CapturedLog log;
  ASSERT_TRUE(InitSound());
  EXPECT_NE(log.Text().find("# Hangeszk\xf6z: dummy, 44100 Hz"), std::string::npos) << log.Text();
  PrepareSounds();  // nothing loaded: nothing to decode
  ShutdownSound();
  EXPECT_EQ(MixerBufferCount(), 0);
}

}  // namespace

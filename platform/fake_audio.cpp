#include "platform/fake_audio.h"

#include <cstdio>
#include <cstring>

FakeAudioState gFakeAudio;

static bool FakeOpen(char* error, int errorSize) {
  if (gFakeAudio.OpenFails) {
    snprintf(error, size_t(errorSize), "%s", gFakeAudio.OpenError);
    return false;
  }
  // Opening starts from an empty mixer, so buffers left by an earlier session take up no slots.
  MixerReleaseAll();
  gFakeAudio.Open = true;
  return true;
}

static void FakeClose() {
  MixerReleaseAll();
  gFakeAudio.Open = false;
}

static const char* FakeDriverName() { return "fake"; }

static uint8_t* FakeLock(int buffer, uint32_t offset, uint32_t length) {
  // Counts every request, also one that the mixer answers with nullptr because its range lies
  // outside the buffer.
  gFakeAudio.LockCount++;
  return MixerBufferBytes(buffer, offset, length);
}

static void FakeUnlock(int) {}

void InstallFakeAudio() {
  memset(&gFakeAudio, 0, sizeof gFakeAudio);
  snprintf(gFakeAudio.OpenError, sizeof gFakeAudio.OpenError, "no audio device");
  MixerReleaseAll();
  gAudio = AudioApi{FakeOpen,         FakeClose,      FakeDriverName, MixerCreateBuffer, MixerReleaseBuffer,
                    FakeLock,         FakeUnlock,     MixerPlay,      MixerStop,         MixerSetPosition,
                    MixerGetPosition, MixerIsPlaying, MixerSetVolume};
}

void RestoreAudio() { gAudio = gSdlAudio; }

void FakeAudioPull(int16_t* out, int frames) { MixSound(out, frames); }

// A sound device for tests and headless runs: the mixer runs only when the caller pulls frames,
// so play cursors move exactly as far as the caller says; opening can be made to fail.
#pragma once
#include <cstdint>

#include "platform/audio.h"

struct FakeAudioState {
  bool OpenFails;
  char OpenError[AUDIO_ERROR_SIZE];  // the reason given when opening fails
  bool Open;
  int LockCount;
};

extern FakeAudioState gFakeAudio;

void InstallFakeAudio();                       // resets gFakeAudio and the mixer; gAudio = the fake table
void RestoreAudio();                           // gAudio = the SDL table
void FakeAudioPull(int16_t* out, int frames);  // mixes `frames` stereo frames

// The sound device on SDL2: one stereo 16-bit output at 44.1 kHz whose callback runs the mixer
// on SDL's audio thread. Every call from the game holds the device's lock while it touches the
// mixer. A locked range is handed out as a copy and written back on Unlock, so that decoding
// into it never keeps the audio thread waiting.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/audio.h"

namespace {

constexpr int DEVICE_FRAMES = 1024;  // frames per callback, about 23 ms

SDL_AudioDeviceID gDevice = 0;
std::vector<uint8_t> gLockCopy;
int gLockedBuffer = AUDIO_NO_BUFFER;
uint32_t gLockedOffset = 0;
uint32_t gLockedLength = 0;

void LockDevice() {
  if (gDevice) SDL_LockAudioDevice(gDevice);
}

void UnlockDevice() {
  if (gDevice) SDL_UnlockAudioDevice(gDevice);
}

void SDLCALL FillStream(void*, Uint8* stream, int length) {
  MixSound(reinterpret_cast<int16_t*>(stream), length / 4);
}

bool SdlAudioOpen(char* error, int errorSize) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    snprintf(error, size_t(errorSize), "%s", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = MIXER_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = DEVICE_FRAMES;
  want.callback = FillStream;
  // No changes allowed: SDL converts to whatever the hardware takes.
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (gDevice == 0) {
    snprintf(error, size_t(errorSize), "%s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  MixerReleaseAll();
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

void SdlAudioClose() {
  if (gDevice) SDL_CloseAudioDevice(gDevice);  // waits for the callback to finish
  if (gDevice) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gDevice = 0;
  MixerReleaseAll();
  gLockedBuffer = AUDIO_NO_BUFFER;
}

const char* SdlAudioDriverName() {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

int SdlCreateBuffer(int channels, int rate, uint32_t bytes) {
  LockDevice();
  int buffer = MixerCreateBuffer(channels, rate, bytes);
  UnlockDevice();
  return buffer;
}

void SdlReleaseBuffer(int buffer) {
  LockDevice();
  MixerReleaseBuffer(buffer);
  UnlockDevice();
  if (buffer == gLockedBuffer) gLockedBuffer = AUDIO_NO_BUFFER;
}

uint8_t* SdlLock(int buffer, uint32_t offset, uint32_t length) {
  LockDevice();
  const uint8_t* bytes = MixerBufferBytes(buffer, offset, length);
  if (bytes) {
    gLockCopy.resize(length > 0 ? length : 1);
    memcpy(gLockCopy.data(), bytes, length);
  }
  UnlockDevice();
  if (!bytes) return nullptr;
  gLockedBuffer = buffer;
  gLockedOffset = offset;
  gLockedLength = length;
  return gLockCopy.data();
}

void SdlUnlock(int buffer) {
  if (buffer != gLockedBuffer) return;
  LockDevice();
  if (uint8_t* bytes = MixerBufferBytes(buffer, gLockedOffset, gLockedLength))
    memcpy(bytes, gLockCopy.data(), gLockedLength);
  UnlockDevice();
  gLockedBuffer = AUDIO_NO_BUFFER;
}

void SdlPlay(int buffer, bool loop) {
  LockDevice();
  MixerPlay(buffer, loop);
  UnlockDevice();
}

void SdlStop(int buffer) {
  LockDevice();
  MixerStop(buffer);
  UnlockDevice();
}

void SdlSetPosition(int buffer, uint32_t bytes) {
  LockDevice();
  MixerSetPosition(buffer, bytes);
  UnlockDevice();
}

uint32_t SdlGetPosition(int buffer) {
  LockDevice();
  uint32_t position = MixerGetPosition(buffer);
  UnlockDevice();
  return position;
}

bool SdlIsPlaying(int buffer) {
  LockDevice();
  bool playing = MixerIsPlaying(buffer);
  UnlockDevice();
  return playing;
}

void SdlSetVolume(int buffer, int hundredthsDb) {
  LockDevice();
  MixerSetVolume(buffer, hundredthsDb);
  UnlockDevice();
}

}  // namespace

AudioApi gAudio = {
    SdlAudioOpen,     SdlAudioClose,  SdlAudioDriverName, SdlCreateBuffer,
    SdlReleaseBuffer, SdlLock,        SdlUnlock,          SdlPlay,
    SdlStop,          SdlSetPosition, SdlGetPosition,     SdlIsPlaying,
    SdlSetVolume,
};
const AudioApi gSdlAudio = gAudio;

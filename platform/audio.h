// The sound device: one output stream that our own mixer fills from sound buffers of 16-bit
// PCM (any rate, mono or stereo), each played once or looping with its own volume, reached
// through one table of calls (gAudio) so that tests can drive the mixer themselves. The mixer
// runs on the device's thread; every call here takes the device's lock inside the layer, so
// the game stays single-threaded and lock-free.
#pragma once
#include <cstdint>

constexpr int MIXER_RATE = 44100;      // frames per second of the output, always stereo
constexpr int MAX_SOUND_BUFFERS = 64;  // 29 effects and 5 music tracks need 34
constexpr int AUDIO_NO_BUFFER = -1;
constexpr int VOLUME_SILENT = -10000;  // hundredths of a decibel: nothing is heard
constexpr int VOLUME_FULL = 0;
constexpr int AUDIO_ERROR_SIZE = 256;

struct AudioApi {
  // The default output device; false (with the reason in error) when there is none.
  bool (*Open)(char* error, int errorSize);
  void (*Close)();  // every buffer released, then the device
  const char* (*DriverName)();

  // A buffer of 16-bit signed little-endian PCM, channels interleaved; stopped, at position 0,
  // at full volume. Returns AUDIO_NO_BUFFER when the format is unusable or the table is full.
  int (*CreateBuffer)(int channels, int rate, uint32_t bytes);
  void (*ReleaseBuffer)(int buffer);
  // Bytes offset .. offset + length of a buffer to write into, until Unlock. nullptr when the
  // range lies outside the buffer. One range at a time.
  uint8_t* (*Lock)(int buffer, uint32_t offset, uint32_t length);
  void (*Unlock)(int buffer);
  // Plays from the current position. A buffer played once stops at its end and goes back to
  // the start; a looping one wraps round.
  void (*Play)(int buffer, bool loop);
  void (*Stop)(int buffer);  // keeps the position; what was heard fades out over 5 ms
  void (*SetPosition)(int buffer, uint32_t bytes);
  uint32_t (*GetPosition)(int buffer);  // the play cursor in bytes of the buffer
  bool (*IsPlaying)(int buffer);
  void (*SetVolume)(int buffer, int hundredthsDb);  // VOLUME_SILENT .. VOLUME_FULL
};

extern AudioApi gAudio;           // the table in use
extern const AudioApi gSdlAudio;  // the real one, on SDL2's audio callback

// ---- The mixer, shared by the backends (no locking of its own) ------------------------------

// Linear gain of a volume in hundredths of a decibel: 0 at VOLUME_SILENT or below, 1 at 0.
float VolumeToGain(int hundredthsDb);

int MixerCreateBuffer(int channels, int rate, uint32_t bytes);
void MixerReleaseBuffer(int buffer);
void MixerReleaseAll();
uint8_t* MixerBufferBytes(int buffer, uint32_t offset, uint32_t length);  // nullptr outside
void MixerPlay(int buffer, bool loop);
void MixerStop(int buffer);
void MixerSetPosition(int buffer, uint32_t bytes);
uint32_t MixerGetPosition(int buffer);
bool MixerIsPlaying(int buffer);
void MixerSetVolume(int buffer, int hundredthsDb);
int MixerGetVolume(int buffer);
int MixerBufferCount();  // buffers in use

// Mixes every playing buffer into `frames` stereo frames at MIXER_RATE (interleaved left,
// right), advancing their play cursors. Each buffer is resampled to the mixer's rate; a mono
// buffer is heard on both sides; of more channels the first two are heard. A change of volume
// glides over one call instead of jumping, so that fades do not crackle; a buffer stopped (or
// moved) while it is heard fades out from where it stood over 5 ms, so that an effect started
// again does not click.
void MixSound(int16_t* out, int frames);

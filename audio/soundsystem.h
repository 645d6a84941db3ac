// Sound effects decoded whole and music streamed through two buffer halves, over the sound
// device of the platform layer: the records, their operations, and the reader that hands the
// Ogg Vorbis bytes held in memory to the decoder.
#pragma once
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

#include "app/tween.h"
#include "audio/sound.h"
#include "data/filestream.h"

// Effects: the single ones in the order of SoundId (typing included), then the three groups of
// four in the order of SoundGroup.
constexpr int SOUND_EFFECTS = SOUND_IDS + SOUND_GROUPS * GROUP_MEMBERS;

constexpr uint32_t MUSIC_BUFFER_SIZE = 0xA0000;  // 655360 bytes
constexpr uint32_t MUSIC_HALF_SIZE = 0x50000;    // 327680 bytes
constexpr float MUSIC_VOLUME_MAX = 100.0f;

// The file bytes as the decoder reads them.
struct MemSource {
  const uint8_t* Data;
  uint32_t Size;
  uint32_t ReadPos;
};

struct SoundEffect {
  FileStream* Stream;  // its .ogg file; nullptr when the file table lacks it
  OggVorbis_File Decoder;
  bool DecoderOpen;
  MemSource Source;
  int Buffer;  // AUDIO_NO_BUFFER when none
};

struct MusicTrack {
  uint8_t CurrentHalf;  // the half the play cursor was in at the last check
  uint8_t FilledHalf;   // CurrentHalf after the last refill
  uint8_t Loop;
  uint8_t EndReached;
  uint8_t Playing;
  FileStream* Stream;
  OggVorbis_File Decoder;
  bool DecoderOpen;
  MemSource Source;
  int Buffer;
  Tween Volume;  // 0..100
  bool StopWhenSilent;
};

extern bool gbSoundOn;  // InitSound succeeded
extern SoundEffect gSoundEffect[SOUND_EFFECTS];
extern MusicTrack gMusicTrack[MUSIC_TRACKS];
extern const char* const SOUND_EFFECT_FILES[SOUND_EFFECTS];
extern const char* const MUSIC_FILES[MUSIC_TRACKS];

int GroupEffect(int group, int member);  // the effect number of a group's member

// Hundredths of a decibel of a linear factor: -10000 at 0 or below, 0 at 1 or above.
int ToBufferVolume(float x);

// The decoder's callbacks over a MemSource.
size_t VorbisRead(void* destination, size_t itemSize, size_t itemCount, void* source);
int VorbisSeek(void* source, ogg_int64_t offset, int origin);
int VorbisClose(void* source);
long VorbisTell(void* source);

// Ties the effects and tracks to their streams, all without buffers.
void BindSoundStreams(FileStream* effects[SOUND_EFFECTS], FileStream* music[MUSIC_TRACKS]);
void BindFileTableSounds();  // the streams of the file table

void LoadSound(int effect);
void PlaySound(int effect);
void OpenMusic(int track);
void PlayMusic(int track, bool loop);
void StopMusic(int track);
void UpdateMusicStream(int track);

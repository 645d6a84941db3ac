/*
 * Decodes Ogg Vorbis effects whole into device buffers and streams music through looping buffers,
 * refilled one half at a time. InitSound clears the records and opens the device; then the streams
 * are bound, and LoadSound and OpenMusic build the decoders and buffers that PlaySound and
 * PlayMusic need. While music plays, UpdateMusicStream has to be called regularly to refill the
 * half already heard, and MusicFadeStep moves the volumes and stops faded tracks. The playing
 * functions return early when gbSoundOn is false or a record has no buffer, so a missing file
 * silences just its own sound.
 */
#include "audio/soundsystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/log.h"
#include "app/settings.h"
#include "gfx/filetable.h"
#include "platform/audio.h"

bool gbSoundOn = false;
SoundEffect gSoundEffect[SOUND_EFFECTS];
MusicTrack gMusicTrack[MUSIC_TRACKS];

// clang-format off
const char* const SOUND_EFFECT_FILES[SOUND_EFFECTS] = {
    "sfx\\build.ogg", "sfx\\building_collapse.ogg", "sfx\\click_button.ogg", "sfx\\click_selection.ogg",
    "sfx\\colonize.ogg", "sfx\\end_turn.ogg", "sfx\\error.ogg", "sfx\\fleet_arrive.ogg",
    "sfx\\fleet_select.ogg", "sfx\\launch_coloniser.ogg", "sfx\\menu_in.ogg", "sfx\\menu_out.ogg",
    "sfx\\mouseover.ogg", "sfx\\planet_select.ogg", "sfx\\research_complete.ogg",
    "sfx\\spaceship_move.ogg", "sfx\\type.ogg",
    "sfx\\laser_01.ogg", "sfx\\laser_02.ogg", "sfx\\laser_03.ogg", "sfx\\laser_04.ogg",
    "sfx\\human_explo_01.ogg", "sfx\\human_explo_02.ogg", "sfx\\human_explo_03.ogg", "sfx\\human_explo_04.ogg",
    "sfx\\alien_explo_01.ogg", "sfx\\alien_explo_02.ogg", "sfx\\alien_explo_03.ogg", "sfx\\alien_explo_04.ogg",
};

// Indexed by MusicTrackId, so the order of the lines counts and not the numbers in the names:
// MUSIC_TITLE is 0 and plays the file numbered 05.
const char* const MUSIC_FILES[MUSIC_TRACKS] = {
    "music\\05_Quillmar_-_Enter_HyperSpace.ogg",
    "music\\01_Quillmar_-_Fade_to_Black.ogg",
    "music\\02_Quillmar_-_Minus_Emptyness.ogg",
    "music\\03_Quillmar_-_Terrible_End.ogg",
    "music\\04_Quillmar_-_Glorious_Victory.ogg",
};
// clang-format on

// An effect longer than this is taken for a broken file rather than decoded (about three
// minutes of 48 kHz stereo).
constexpr uint64_t MAX_EFFECT_BYTES = 32u << 20;
constexpr int DECODE_WORD = 2;  // 16-bit samples
static_assert(SOUND_EFFECTS + MUSIC_TRACKS <= OGG_DECODERS, "a decoder for every effect and track");

// The groups follow the single effects in SOUND_EFFECT_FILES: after the 17 single ones, member 2
// of group 1 is 17 + 4 + 2 = 23, human_explo_03. The arguments are not checked here;
// PlayGroupMember does that.
int GroupEffect(int group, int member) { return SOUND_IDS + group * GROUP_MEMBERS + member; }

// A factor of 0.5 gives 2000 * log10(0.5) = -602. The bounds are handled first because the
// logarithm has no finite value at 0 and turns positive above 1.
int ToBufferVolume(float x) {
  if (x <= 0) return VOLUME_SILENT;
  if (x >= 1) return VOLUME_FULL;
  return int(2000.0 * std::log10(double(x)));
}

// ---- Decoding -------------------------------------------------------------------------------

static void LogBrokenFile(const FileStream* fs, const char* reason) {
  WriteLogF(true, "* '%s' hangfájl hibás! (%s)\n", fs->Name, reason);
}

// Also false for nullptr, which TableStream returns for a file the table lacks, so callers need no
// test of their own.
static bool StreamLoaded(const FileStream* fs) { return fs && fs->State == FS_LOADED; }

static OggDecoder* OpenDecoder(FileStream* fs) {
  const char* error = "";
  OggDecoder* decoder = OggOpen(fs->Data, fs->Size, &error);
  if (!decoder) LogBrokenFile(fs, error);
  return decoder;
}

// 2 bytes for mono, 4 for stereo. The result must not be 0, or the loop condition in DecodePcm
// would still hold with the buffer full.
static uint32_t FrameBytes(OggDecoder* decoder) {
  int channels = OggChannels(decoder);
  return channels > 0 ? uint32_t(channels) * DECODE_WORD : DECODE_WORD;
}

// Decodes 16-bit little-endian PCM into out until it is full (to the last whole frame) or the
// decoder gives no more, which sets *finished. An error inside the stream ends it too.
static uint32_t DecodePcm(OggDecoder* decoder, uint8_t* out, uint32_t length, bool* finished) {
  *finished = false;
  uint32_t done = 0;
  while (length - done >= FrameBytes(decoder)) {
    // One read may return less than was asked for, hence the loop; the request is capped at 1 MiB
    // to fit the int parameter.
    long n = OggRead(decoder, out + done, int(std::min<uint32_t>(length - done, 1u << 20)));
    if (n <= 0) {
      *finished = true;
      break;
    }
    done += uint32_t(n);
  }
  return done;
}

// Fills out from the track's decoder; the rest after its end is silence. A looping track whose
// decoder reaches the end goes on from the start of the track in the same fill, so that the
// loop is heard without a gap. *ended: the decoder could give no more (a track played once,
// or one that cannot be rewound or gives nothing after a rewind). Returns the bytes decoded.
static uint32_t FillFromTrack(MusicTrack& m, uint8_t* out, uint32_t length, bool* ended) {
  *ended = false;
  uint32_t done = 0;
  bool rewound = false;
  while (done < length) {
    bool finished;
    uint32_t n = DecodePcm(m.Decoder, out + done, length - done, &finished);
    done += n;
    // The buffer is full to the last whole frame and the decoder still has data: the usual way
    // out.
    if (!finished) break;
    // With 327680 bytes to fill and 100000 left in the track, a looping track rewinds and takes
    // the other 227680 from its start. A very short one may rewind several times; a rewind that
    // yields nothing ends the fill, which would otherwise never finish.
    if (!m.Loop || (rewound && n == 0) || !OggRewind(m.Decoder)) {
      *ended = true;
      break;
    }
    rewound = true;
  }
  memset(out + done, 0, length - done);
  return done;
}

// ---- Records --------------------------------------------------------------------------------

static void ReleaseBuffer(int* buffer) {
  if (*buffer == AUDIO_NO_BUFFER) return;
  gAudio.Stop(*buffer);
  gAudio.ReleaseBuffer(*buffer);
  *buffer = AUDIO_NO_BUFFER;
}

static void CloseDecoder(OggDecoder** decoder) {
  OggClose(*decoder);
  *decoder = nullptr;
}

// A record starts afresh: its old buffer and decoder go, a new decoder opens over its bytes.
static bool ReopenDecoder(FileStream* fs, OggDecoder** decoder, int* buffer) {
  ReleaseBuffer(buffer);
  CloseDecoder(decoder);
  *decoder = OpenDecoder(fs);
  return *decoder != nullptr;
}

// Forgets buffers and decoders without releasing them, so it must not run while the records still
// own any; ShutdownSound has to come first.
static void ResetSoundRecords() {
  for (SoundEffect& s : gSoundEffect) {
    s.Stream = nullptr;
    s.Decoder = nullptr;
    s.Buffer = AUDIO_NO_BUFFER;
  }
  for (MusicTrack& m : gMusicTrack) {
    m.CurrentHalf = m.FilledHalf = 0;
    // OpenMusic fills the buffer before PlayMusic sets this flag, so a track shorter than the
    // buffer is repeated in that first fill.
    m.Loop = 1;
    m.EndReached = m.Playing = 0;
    m.Stream = nullptr;
    m.Decoder = nullptr;
    m.Buffer = AUDIO_NO_BUFFER;
    SetTween(&m.Volume, 0, MUSIC_VOLUME_MAX, 0, 0, false);
    m.StopWhenSilent = true;
  }
}

// Changes the stream pointers alone; LoadSound and OpenMusic must run afterwards for new streams
// to be heard.
void BindSoundStreams(FileStream* effects[SOUND_EFFECTS], FileStream* music[MUSIC_TRACKS]) {
  for (int e = 0; e < SOUND_EFFECTS; e++) gSoundEffect[e].Stream = effects[e];
  for (int t = 0; t < MUSIC_TRACKS; t++) gMusicTrack[t].Stream = music[t];
}

static FileStream* TableStream(const char* name) {
  int record = FindFileRecord(name);
  return record < 0 ? nullptr : &gFileStream[record];
}

void BindFileTableSounds() {
  FileStream* effects[SOUND_EFFECTS];
  FileStream* music[MUSIC_TRACKS];
  for (int e = 0; e < SOUND_EFFECTS; e++) effects[e] = TableStream(SOUND_EFFECT_FILES[e]);
  for (int t = 0; t < MUSIC_TRACKS; t++) music[t] = TableStream(MUSIC_FILES[t]);
  BindSoundStreams(effects, music);
}

// ---- The device -----------------------------------------------------------------------------

bool InitSound() {
  // Done before the device is tried, so that the records are empty even when opening it fails.
  ResetSoundRecords();
  char error[AUDIO_ERROR_SIZE] = "";
  if (!gAudio.Open(error, sizeof error)) {
    WriteLogF(true, "*** DirectSoundCreate8: Hiba! (%s)\n", error);
    gbSoundOn = false;
    return false;
  }
  // Initialising the device object and its cooperative level cannot fail on this device.
  WriteLogF(true, "# Hangeszköz: %s, %d Hz, 16 bit, sztereó\n", gAudio.DriverName(), MIXER_RATE);
  gbSoundOn = true;
  return true;
}

void ShutdownSound() {
  if (!gbSoundOn) return;
  for (SoundEffect& s : gSoundEffect) {
    ReleaseBuffer(&s.Buffer);
    CloseDecoder(&s.Decoder);
  }
  // StopMusic would open each track again, so the records are emptied directly, before the device
  // closes.
  for (MusicTrack& m : gMusicTrack) {
    ReleaseBuffer(&m.Buffer);
    CloseDecoder(&m.Decoder);
    m.Playing = 0;
  }
  gAudio.Close();
  gbSoundOn = false;
}

// ---- Effects --------------------------------------------------------------------------------

void LoadSound(int effect) {
  SoundEffect& s = gSoundEffect[effect];
  if (!gbSoundOn || !StreamLoaded(s.Stream)) return;
  if (!ReopenDecoder(s.Stream, &s.Decoder, &s.Buffer)) return;
  int channels = OggChannels(s.Decoder);
  int64_t samples = OggTotalFrames(s.Decoder);
  if (samples <= 0) {
    LogBrokenFile(s.Stream, "üres");
    return;
  }
  // One second of 44.1 kHz stereo is 44100 * 2 * 2 = 176400 bytes. The size is kept in 64 bits
  // until the limit is checked, since the casts below cut it to 32.
  uint64_t bytes = uint64_t(samples) * uint64_t(channels) * DECODE_WORD;
  if (bytes > MAX_EFFECT_BYTES) {
    LogBrokenFile(s.Stream, "túl hosszú");
    return;
  }
  s.Buffer = gAudio.CreateBuffer(channels, OggRate(s.Decoder), uint32_t(bytes));
  if (s.Buffer == AUDIO_NO_BUFFER) return;
  uint8_t* out = gAudio.Lock(s.Buffer, 0, uint32_t(bytes));
  if (!out) return;
  bool finished;
  uint32_t done = DecodePcm(s.Decoder, out, uint32_t(bytes), &finished);
  // The decoder may give less than the frame count promised; the remainder becomes silence.
  memset(out + done, 0, bytes - done);
  gAudio.Unlock(s.Buffer);
}

void PlaySound(int effect) {
  SoundEffect& s = gSoundEffect[effect];
  if (!gbSoundOn || !StreamLoaded(s.Stream) || s.Buffer == AUDIO_NO_BUFFER) return;
  gAudio.SetVolume(s.Buffer, ToBufferVolume(float(gSettings.SoundVolume) / 100.0f));
  // A replay starts the sound again instead of adding a second copy.
  gAudio.Stop(s.Buffer);
  gAudio.SetPosition(s.Buffer, 0);
  gAudio.Play(s.Buffer, false);
}

void ApplySoundVolumes() {
  if (!gbSoundOn) return;
  // PlaySound sets the volume at each start anyway; this reaches the effects that are already
  // sounding.
  int volume = ToBufferVolume(float(gSettings.SoundVolume) / 100.0f);
  for (SoundEffect& s : gSoundEffect)
    if (s.Buffer != AUDIO_NO_BUFFER) gAudio.SetVolume(s.Buffer, volume);
}

// ---- Music ----------------------------------------------------------------------------------

static void ApplyMusicVolume(const MusicTrack& m) {
  if (m.Buffer == AUDIO_NO_BUFFER) return;
  // Both factors run from 0 to 100, hence the 10000: a fade at 50 with the setting at 80 gives
  // 0.4, which becomes -795.
  float x = m.Volume.Value * float(gSettings.MusicVolume) / 10000.0f;
  gAudio.SetVolume(m.Buffer, ToBufferVolume(x));
}

void OpenMusic(int track) {
  MusicTrack& m = gMusicTrack[track];
  if (!gbSoundOn || !StreamLoaded(m.Stream)) return;
  if (!ReopenDecoder(m.Stream, &m.Decoder, &m.Buffer)) return;
  m.Buffer = gAudio.CreateBuffer(OggChannels(m.Decoder), OggRate(m.Decoder), MUSIC_BUFFER_SIZE);
  if (m.Buffer == AUDIO_NO_BUFFER) return;
  uint8_t* out = gAudio.Lock(m.Buffer, 0, MUSIC_BUFFER_SIZE);
  if (!out) return;
  bool ended;
  // Both halves are filled in advance, so playback can begin without waiting for
  // UpdateMusicStream.
  uint32_t done = FillFromTrack(m, out, MUSIC_BUFFER_SIZE, &ended);
  gAudio.Unlock(m.Buffer);
  m.EndReached = ended;
  m.CurrentHalf = m.FilledHalf = 0;
  m.Playing = 0;
  // A track that decoded to nothing loses its buffer again, which makes PlayMusic refuse it.
  if (done > 0) return;
  LogBrokenFile(m.Stream, "üres");
  ReleaseBuffer(&m.Buffer);
  CloseDecoder(&m.Decoder);
}

// Expects the state OpenMusic leaves: a filled buffer and both half markers at 0. Only the play
// cursor is reset here, not the decoder, so a track that is already playing has to go through
// StopMusic first.
void PlayMusic(int track, bool loop) {
  MusicTrack& m = gMusicTrack[track];
  if (!gbSoundOn || !StreamLoaded(m.Stream) || m.Buffer == AUDIO_NO_BUFFER) return;
  m.Loop = loop;
  ApplyMusicVolume(m);
  gAudio.Stop(m.Buffer);
  gAudio.SetPosition(m.Buffer, 0);
  gAudio.Play(m.Buffer, true);  // the buffer always loops; Loop is about the track
  m.EndReached = 0;
  m.Playing = 1;
}

// Stopping reopens the track: a new decoder and a refilled buffer make the next PlayMusic start
// from the beginning.
void StopMusic(int track) {
  MusicTrack& m = gMusicTrack[track];
  if (!gbSoundOn) return;
  CloseDecoder(&m.Decoder);
  ReleaseBuffer(&m.Buffer);
  OpenMusic(track);
  // OpenMusic can return before it clears the flag, so it is cleared here in any case.
  m.Playing = 0;
}

void UpdateMusicStream(int track) {
  MusicTrack& m = gMusicTrack[track];
  if (!gbSoundOn || m.Buffer == AUDIO_NO_BUFFER) return;
  // At position 400000 the cursor is in half 1; with FilledHalf still 0, half 0 is refilled and
  // FilledHalf becomes 1. Calls must come more often than a half lasts, about 1.86 seconds at 44.1
  // kHz stereo, or a change of half goes unnoticed.
  m.CurrentHalf = gAudio.GetPosition(m.Buffer) >= MUSIC_HALF_SIZE ? 1 : 0;
  if (m.CurrentHalf == m.FilledHalf || !m.Playing) return;
  // FillFromTrack rewinds looping tracks itself, so this is reached when the rewind failed or gave
  // no data; a new decoder is tried instead. If that fails too, the track stays stopped.
  if (m.EndReached && m.Loop) {
    StopMusic(track);
    PlayMusic(track, true);
    return;
  }
  // The half the cursor has just left.
  uint8_t* out = gAudio.Lock(m.Buffer, m.FilledHalf * MUSIC_HALF_SIZE, MUSIC_HALF_SIZE);
  // FilledHalf is unchanged, so the next call tries the same half again while the cursor stays in
  // the other one.
  if (!out) return;
  bool ended;
  FillFromTrack(m, out, MUSIC_HALF_SIZE, &ended);
  if (ended) m.EndReached = 1;
  gAudio.Unlock(m.Buffer);
  m.FilledHalf = m.CurrentHalf;
}

void MusicFadeStep() {
  if (!gbSoundOn) return;
  for (int t = 0; t < MUSIC_TRACKS; t++) {
    MusicTrack& m = gMusicTrack[t];
    // UpdateTween also reports the upper bound, and does so on every step spent there, so the
    // value is compared with 0. The exact comparison works because a tween that does not loop is
    // set to Start itself. Testing Playing keeps a silent track from being reopened on each step.
    if (UpdateTween(&m.Volume) && m.StopWhenSilent && m.Volume.Value == 0 && m.Playing) StopMusic(t);
  }
  ApplyMusicVolumes();
}

void ApplyMusicVolumes() {
  if (!gbSoundOn) return;
  for (const MusicTrack& m : gMusicTrack) ApplyMusicVolume(m);
}

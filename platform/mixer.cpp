// The software mixer behind the sound device: a fixed table of PCM buffers, each with its play
// cursor, loop flag and gain, summed into the stereo output. A buffer stopped while it is heard
// (an effect started again is stopped first) keeps sounding from where it was for a few
// milliseconds, fading to nothing, so that the cut is not heard as a click. The backends take
// care of locking.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"

namespace {

constexpr int MIN_RATE = 1000;
constexpr int MAX_RATE = 192000;
constexpr int MAX_CHANNELS = 8;
constexpr int MIX_CHUNK = 512;  // frames summed at a time
constexpr double FRACTION_ONE = 4294967296.0;
constexpr int STOP_FADE_FRAMES = MIXER_RATE / 200;  // 5 ms

struct MixerBuffer {
  bool Used;
  uint8_t* Data;
  uint32_t Size;  // bytes
  int32_t Channels;
  uint32_t BlockAlign;  // bytes per frame
  uint32_t Frames;
  uint64_t Step;  // source frames per output frame, 32.32 fixed point
  bool Playing;
  bool Loop;
  uint64_t Position;  // source frame, 32.32 fixed point
  int32_t Volume;
  float Gain;         // what the volume asks for
  float CurrentGain;  // where the glide towards Gain stands
  // The fade of the voice that was stopped: its cursor, the gain it had, the frames still due.
  uint64_t TailPosition;
  float TailGain;
  int32_t TailLeft;
};

MixerBuffer gBuffer[MAX_SOUND_BUFFERS];
float gSum[MIX_CHUNK * 2];

MixerBuffer* Find(int buffer) {
  if (buffer < 0 || buffer >= MAX_SOUND_BUFFERS || !gBuffer[buffer].Used) return nullptr;
  return &gBuffer[buffer];
}

float SampleAt(const MixerBuffer& b, uint32_t frame, int channel) {
  const uint8_t* p = b.Data + frame * b.BlockAlign + channel * 2;
  return float(int16_t(uint16_t(p[0] | (p[1] << 8))));
}

// Moves a cursor by `frames` output frames without reading the samples; false when a buffer
// played once has reached its end.
bool Advance(const MixerBuffer& b, uint64_t* position, uint64_t frames) {
  uint64_t end = uint64_t(b.Frames) << 32;
  *position += b.Step * frames;
  if (*position < end) return true;
  if (!b.Loop) return false;
  *position %= end;
  return true;
}

// Adds `frames` frames of the buffer from `*position` to the sum, the gain moving by `glide`
// a frame, with linear interpolation between source frames; a looping buffer interpolates from
// its last frame to its first. Returns false when a buffer played once has reached its end.
bool AddFrames(const MixerBuffer& b, uint64_t* position, float gain, float glide, float* sum, int frames) {
  if (gain == 0 && glide == 0) return Advance(b, position, uint64_t(frames));
  int right = b.Channels > 1 ? 1 : 0;
  for (int i = 0; i < frames; i++) {
    uint32_t f0 = uint32_t(*position >> 32);
    float fraction = float(double(uint32_t(*position)) / FRACTION_ONE);
    float l = SampleAt(b, f0, 0), r = SampleAt(b, f0, right);
    if (fraction > 0) {
      uint32_t f1 = f0 + 1 < b.Frames ? f0 + 1 : 0;
      bool hasNext = f0 + 1 < b.Frames || b.Loop;
      float l1 = hasNext ? SampleAt(b, f1, 0) : 0, r1 = hasNext ? SampleAt(b, f1, right) : 0;
      l += (l1 - l) * fraction;
      r += (r1 - r) * fraction;
    }
    sum[2 * i] += l * gain;
    sum[2 * i + 1] += r * gain;
    gain += glide;
    if (!Advance(b, position, 1)) return false;
  }
  return true;
}

// The playing voice, its gain gliding to the asked volume over the call.
void MixBuffer(MixerBuffer& b, float* sum, int frames) {
  float gain = b.CurrentGain;
  b.CurrentGain = b.Gain;
  if (AddFrames(b, &b.Position, gain, (b.Gain - gain) / float(frames), sum, frames)) return;
  b.Playing = false;
  b.Position = 0;
}

// The stopped voice fading out.
void MixTail(MixerBuffer& b, float* sum, int frames) {
  int n = frames < b.TailLeft ? frames : b.TailLeft;
  float step = b.TailGain / float(STOP_FADE_FRAMES);
  float gain = step * float(b.TailLeft);
  b.TailLeft -= n;
  if (!AddFrames(b, &b.TailPosition, gain, -step, sum, n)) b.TailLeft = 0;
}

// A voice that is heard and stops fades out from where it stands.
void StartTail(MixerBuffer& b) {
  if (!b.Playing || b.CurrentGain == 0) return;
  b.TailPosition = b.Position;
  b.TailGain = b.CurrentGain;
  b.TailLeft = STOP_FADE_FRAMES;
}

int16_t ToSample(float v) {
  if (v >= 32767.0f) return 32767;
  if (v <= -32768.0f) return -32768;
  return int16_t(lrintf(v));
}

}  // namespace

float VolumeToGain(int hundredthsDb) {
  if (hundredthsDb <= VOLUME_SILENT) return 0.0f;
  if (hundredthsDb >= VOLUME_FULL) return 1.0f;
  return float(std::pow(10.0, double(hundredthsDb) / 2000.0));
}

int MixerCreateBuffer(int channels, int rate, uint32_t bytes) {
  if (channels < 1 || channels > MAX_CHANNELS || rate < MIN_RATE || rate > MAX_RATE) return AUDIO_NO_BUFFER;
  uint32_t blockAlign = uint32_t(channels) * 2;
  if (bytes < blockAlign) return AUDIO_NO_BUFFER;
  for (int i = 0; i < MAX_SOUND_BUFFERS; i++) {
    if (gBuffer[i].Used) continue;
    auto* data = static_cast<uint8_t*>(calloc(bytes, 1));
    if (!data) return AUDIO_NO_BUFFER;
    MixerBuffer& b = gBuffer[i];
    b = MixerBuffer{};
    b.Used = true;
    b.Data = data;
    b.Size = bytes;
    b.Channels = channels;
    b.BlockAlign = blockAlign;
    b.Frames = bytes / blockAlign;
    b.Step = (uint64_t(rate) << 32) / uint64_t(MIXER_RATE);
    b.Volume = VOLUME_FULL;
    b.Gain = b.CurrentGain = 1.0f;
    return i;
  }
  return AUDIO_NO_BUFFER;
}

void MixerReleaseBuffer(int buffer) {
  MixerBuffer* b = Find(buffer);
  if (!b) return;
  free(b->Data);
  *b = MixerBuffer{};
}

void MixerReleaseAll() {
  for (int i = 0; i < MAX_SOUND_BUFFERS; i++) MixerReleaseBuffer(i);
}

uint8_t* MixerBufferBytes(int buffer, uint32_t offset, uint32_t length) {
  MixerBuffer* b = Find(buffer);
  if (!b || uint64_t(offset) + length > b->Size) return nullptr;
  return b->Data + offset;
}

void MixerPlay(int buffer, bool loop) {
  MixerBuffer* b = Find(buffer);
  if (!b) return;
  if (!b->Playing) b->CurrentGain = b->Gain;  // a start is heard at its volume at once
  b->Playing = true;
  b->Loop = loop;
}

void MixerStop(int buffer) {
  MixerBuffer* b = Find(buffer);
  if (!b) return;
  StartTail(*b);
  b->Playing = false;
}

void MixerSetPosition(int buffer, uint32_t bytes) {
  MixerBuffer* b = Find(buffer);
  if (!b) return;
  StartTail(*b);  // a jump of a playing buffer fades out the voice it leaves
  uint32_t frame = bytes / b->BlockAlign;
  if (frame >= b->Frames) frame = b->Frames - 1;
  b->Position = uint64_t(frame) << 32;
}

uint32_t MixerGetPosition(int buffer) {
  MixerBuffer* b = Find(buffer);
  return b ? uint32_t(b->Position >> 32) * b->BlockAlign : 0;
}

bool MixerIsPlaying(int buffer) {
  MixerBuffer* b = Find(buffer);
  return b && b->Playing;
}

void MixerSetVolume(int buffer, int hundredthsDb) {
  MixerBuffer* b = Find(buffer);
  if (!b) return;
  b->Volume = hundredthsDb;
  b->Gain = VolumeToGain(hundredthsDb);
  if (!b->Playing) b->CurrentGain = b->Gain;
}

int MixerGetVolume(int buffer) {
  MixerBuffer* b = Find(buffer);
  return b ? b->Volume : VOLUME_SILENT;
}

int MixerBufferCount() {
  int count = 0;
  for (const MixerBuffer& b : gBuffer) count += b.Used ? 1 : 0;
  return count;
}

void MixSound(int16_t* out, int frames) {
  while (frames > 0) {
    int n = frames < MIX_CHUNK ? frames : MIX_CHUNK;
    memset(gSum, 0, sizeof(float) * 2 * size_t(n));
    for (MixerBuffer& b : gBuffer) {
      if (!b.Used) continue;
      if (b.TailLeft > 0) MixTail(b, gSum, n);
      if (b.Playing) MixBuffer(b, gSum, n);
    }
    for (int i = 0; i < 2 * n; i++) out[i] = ToSample(gSum[i]);
    out += 2 * n;
    frames -= n;
  }
}

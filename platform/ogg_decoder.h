// Ogg Vorbis decoding over file bytes held in memory, for the sound system: a decoder taken from
// a fixed pool opens over bytes the caller keeps, tells the channels, rate and length of the
// sound, and gives 16-bit little-endian PCM from the start or after a rewind.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int OGG_DECODERS = 64;  // open at the same time: every effect and track has one

struct OggDecoder;  // one decoder of the pool

// Opens a decoder over the `size` bytes at `data`, which stay in place until OggClose. On
// failure returns nullptr with *error the decoder's name of it ("OV_ENOTVORBIS", ...;
// "OV_EFAULT" when every decoder of the pool is open).
OggDecoder* OggOpen(const uint8_t* data, uint32_t size, const char** error);
void OggClose(OggDecoder* decoder);  // gives the decoder back to the pool; nullptr does nothing

int OggChannels(OggDecoder* decoder);
int OggRate(OggDecoder* decoder);             // frames per second
int64_t OggTotalFrames(OggDecoder* decoder);  // 0 or less when unknown
// Decodes up to `length` bytes of 16-bit little-endian signed PCM into out; returns the bytes
// decoded, 0 at the end of the sound and less than 0 for an error inside the stream.
long OggRead(OggDecoder* decoder, uint8_t* out, int length);
bool OggRewind(OggDecoder* decoder);  // back to the first frame; false when it cannot seek

// The bytes in memory as the decoder reads them, and the reader's callbacks over them (offsets
// are clamped to the bytes; origin is SEEK_SET, SEEK_CUR or SEEK_END).
struct MemSource {
  const uint8_t* Data;
  uint32_t Size;
  uint32_t ReadPos;
};
size_t VorbisRead(void* destination, size_t itemSize, size_t itemCount, void* source);
int VorbisSeek(void* source, int64_t offset, int origin);
int VorbisClose(void* source);
long VorbisTell(void* source);

/*
 * Lets vorbisfile decode a sound from memory by giving it callbacks that read, seek and tell over
 * a MemSource instead of a file. OggOpen claims a free slot of the static pool, and the other Ogg
 * calls work on that slot until OggClose frees it. The library holds a pointer to the slot's
 * Source, so a slot must not be moved or copied while it is open.
 */
#include "platform/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/log.h"

constexpr int DECODE_WORD = 2;  // 16-bit samples
constexpr int DECODE_SIGNED = 1;
constexpr int DECODE_BIG_ENDIAN = 0;

struct OggDecoder {
  OggVorbis_File File;
  MemSource Source;
  bool Used;
};

static OggDecoder fDecoders[OGG_DECODERS];

static const ov_callbacks kMemoryCallbacks = {VorbisRead, VorbisSeek, VorbisClose, VorbisTell};

// ---- The reader over the bytes in memory ----------------------------------------------------

size_t VorbisRead(void* destination, size_t itemSize, size_t itemCount, void* source) {
  auto* s = static_cast<MemSource*>(source);
  // A read past the end is cut to the bytes left, so at the end it gives 0, which vorbisfile takes
  // as the end of the file.
  size_t n = std::min(itemSize * itemCount, size_t(s->Size - s->ReadPos));
  if (n > 0) memcpy(destination, s->Data + s->ReadPos, n);
  s->ReadPos += uint32_t(n);
  return n;
}

int VorbisSeek(void* source, int64_t offset, int origin) {
  auto* s = static_cast<MemSource*>(source);
  int64_t size = s->Size;
  int64_t position;
  switch (origin) {
    case SEEK_SET: position = std::min(offset, size); break;
    case SEEK_CUR: position = s->ReadPos + offset; break;
    case SEEK_END: position = size + offset; break;
    default: WriteLog("*** ERROR *** Unknown seek command in VorbisSeek\n", true); return 0;
  }
  // With 100 bytes, SEEK_END and -30 give 70; SEEK_CUR and 50 from there give 120, which becomes
  // 100.
  s->ReadPos = uint32_t(std::clamp<int64_t>(position, 0, size));
  return 0;
}

int VorbisClose(void*) { return 0; }  // the bytes belong to the caller

long VorbisTell(void* source) { return long(static_cast<MemSource*>(source)->ReadPos); }

// ---- Decoders -------------------------------------------------------------------------------

static const char* DecoderErrorName(int result) {
  switch (result) {
    case OV_EREAD: return "OV_EREAD";
    case OV_ENOTVORBIS: return "OV_ENOTVORBIS";
    case OV_EVERSION: return "OV_EVERSION";
    case OV_EBADHEADER: return "OV_EBADHEADER";
    case OV_EFAULT: return "OV_EFAULT";
    default: return "OV_EINVAL";
  }
}

OggDecoder* OggOpen(const uint8_t* data, uint32_t size, const char** error) {
  OggDecoder* d =
      std::find_if(fDecoders, fDecoders + OGG_DECODERS, [](const OggDecoder& x) { return !x.Used; });
  if (d == fDecoders + OGG_DECODERS) {
    *error = DecoderErrorName(OV_EFAULT);
    return nullptr;
  }
  d->Source = MemSource{data, size, 0};
  int result = ov_open_callbacks(&d->Source, &d->File, nullptr, 0, kMemoryCallbacks);
  if (result != 0) {
    *error = DecoderErrorName(result);
    return nullptr;
  }
  // Marked only after success: a failed open leaves the slot free, and vorbisfile has already
  // cleared File by then.
  d->Used = true;
  return d;
}

void OggClose(OggDecoder* decoder) {
  if (!decoder) return;
  // This also calls VorbisClose, which leaves the caller's bytes alone.
  ov_clear(&decoder->File);
  decoder->Used = false;
}

int OggChannels(OggDecoder* decoder) {
  vorbis_info* info = ov_info(&decoder->File, -1);
  return info ? info->channels : 0;
}

int OggRate(OggDecoder* decoder) {
  vorbis_info* info = ov_info(&decoder->File, -1);
  return info ? int(info->rate) : 0;
}

// Here -1 means the whole stream with its chained sections, while in ov_info it means the current
// section.
int64_t OggTotalFrames(OggDecoder* decoder) { return ov_pcm_total(&decoder->File, -1); }

long OggRead(OggDecoder* decoder, uint8_t* out, int length) {
  int section = 0;
  // One call may give fewer bytes than asked well before the end, so a full buffer takes repeated
  // calls.
  return ov_read(&decoder->File, reinterpret_cast<char*>(out), length, DECODE_BIG_ENDIAN, DECODE_WORD,
                 DECODE_SIGNED, &section);
}

bool OggRewind(OggDecoder* decoder) { return ov_pcm_seek(&decoder->File, 0) == 0; }

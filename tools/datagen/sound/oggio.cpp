/*
 * Turns waves into Ogg Vorbis bytes and back, working in memory throughout. EncodeOgg feeds a wave
 * to libvorbis in chunks, and after each one Drain carries finished blocks through packets into
 * Ogg pages appended to the output. DecodeOgg runs vorbisfile over a byte vector through read,
 * seek and tell callbacks that share one MemoryFile position. AddOgg wraps the encoder for the
 * data set, while WavBytes and MeasurePcm take PCM in the form DecodeOgg fills in.
 */
#include "tools/datagen/sound/oggio.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int ENCODE_CHUNK = 1024;

void AppendPage(const ogg_page& page, std::vector<uint8_t>* out) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

// Moves every finished block of the encoder into pages.
void Drain(vorbis_dsp_state* dsp, vorbis_block* block, ogg_stream_state* stream, std::vector<uint8_t>* out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(dsp, block) == 1) {
    vorbis_analysis(block, nullptr);
    vorbis_bitrate_addblock(block);
    while (vorbis_bitrate_flushpacket(dsp, &packet)) {
      // ogg_stream_pageout gives only pages that libogg considers full, so a remainder stays in
      // the stream until a later packet or the final flush in EncodeOgg.
      ogg_stream_packetin(stream, &packet);
      while (ogg_stream_pageout(stream, &page)) AppendPage(page, out);
    }
  }
}

struct MemoryFile {
  const std::vector<uint8_t>* Bytes;
  size_t Pos;
};

size_t MemoryRead(void* to, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryFile*>(source);
  size_t n = std::min(size * count, m->Bytes->size() - m->Pos);
  memcpy(to, m->Bytes->data() + m->Pos, n);
  m->Pos += n;
  return n;
}

// The clamp keeps Pos within 0 and the size, so the subtraction in MemoryRead can't wrap. With 100
// bytes, seeking 10 past the end lands on 100, and the next read returns 0.
int MemorySeek(void* source, ogg_int64_t offset, int origin) {
  auto* m = static_cast<MemoryFile*>(source);
  ogg_int64_t base = origin == SEEK_SET   ? 0
                     : origin == SEEK_CUR ? ogg_int64_t(m->Pos)
                                          : ogg_int64_t(m->Bytes->size());
  m->Pos = size_t(std::clamp<ogg_int64_t>(base + offset, 0, ogg_int64_t(m->Bytes->size())));
  return 0;
}

long MemoryTell(void* source) { return long(static_cast<MemoryFile*>(source)->Pos); }

// Lowest byte first, as RIFF needs: 0x1234 in 2 bytes gives 0x34, 0x12.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; i++) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

bool EncodeOgg(const Wave& w, float quality, uint32_t serial, std::vector<uint8_t>* out) {
  int channels = w.Stereo() ? 2 : 1;
  vorbis_info info;
  vorbis_info_init(&info);
  // A refused setting returns before anything but info exists, and leaves out untouched.
  if (vorbis_encode_init_vbr(&info, channels, SYNTH_RATE, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // Dropping the top bit keeps the serial non-negative as an int: 2166136261 becomes 18652613.
  ogg_stream_init(&stream, int(serial & 0x7FFFFFFF));

  ogg_packet header, commentHeader, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
  // The three headers must go in this order. Flushing them before any audio makes the first audio
  // packet start on a new page, as Vorbis in Ogg requires.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  out->clear();
  while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

  for (int start = 0; start < w.Frames(); start += ENCODE_CHUNK) {
    // The last chunk is shorter: 2500 frames go in as 1024, 1024 and 452.
    int n = std::min(ENCODE_CHUNK, w.Frames() - start);
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    memcpy(buffer[0], w.L.data() + start, sizeof(float) * size_t(n));
    if (channels == 2) memcpy(buffer[1], w.R.data() + start, sizeof(float) * size_t(n));
    vorbis_analysis_wrote(&dsp, n);
    Drain(&dsp, &block, &stream, out);
  }
  // Writing zero samples marks the end of the stream, which lets the encoder release its last
  // blocks; the flush after it then emits the partly filled page.
  vorbis_analysis_wrote(&dsp, 0);
  Drain(&dsp, &block, &stream, out);
  while (ogg_stream_flush(&stream, &page)) AppendPage(page, out);

  // Torn down in reverse order, since the block refers to the dsp state and that to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return true;
}

bool DecodeOgg(const std::vector<uint8_t>& bytes, Pcm* out) {
  MemoryFile file{&bytes, 0};
  // No close callback, because the bytes belong to the caller.
  ov_callbacks callbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
  OggVorbis_File decoder;
  if (ov_open_callbacks(&file, &decoder, nullptr, 0, callbacks) != 0) return false;
  vorbis_info* info = ov_info(&decoder, -1);
  out->Channels = info->channels;
  out->Rate = int(info->rate);
  out->Samples.clear();
  std::vector<char> chunk(65536);
  for (;;) {
    int section = 0;
    // Asks for little-endian, 2-byte, signed samples. A call may return less than the chunk holds,
    // so the loop runs until 0; a negative result fails the decode, though samples read so far
    // stay in out.
    long n = ov_read(&decoder, chunk.data(), int(chunk.size()), 0, 2, 1, &section);
    if (n < 0) {
      ov_clear(&decoder);
      return false;
    }
    if (n == 0) break;
    size_t old = out->Samples.size();
    out->Samples.resize(old + size_t(n) / 2);
    memcpy(out->Samples.data() + old, chunk.data(), size_t(n));
  }
  ov_clear(&decoder);
  return true;
}

std::vector<uint8_t> WavBytes(const Pcm& pcm) {
  uint32_t dataBytes = uint32_t(pcm.Samples.size() * 2);
  uint32_t blockAlign = uint32_t(pcm.Channels) * 2;
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // header make 36.
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, uint32_t(pcm.Channels), 2);
  PutLe(out, uint32_t(pcm.Rate), 4);
  PutLe(out, uint32_t(pcm.Rate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  for (int16_t s : pcm.Samples) PutLe(out, uint16_t(s), 2);
  return out;
}

void AddOgg(DataSet& out, const std::string& name, const Wave& w, float quality) {
  uint32_t serial = 2166136261u;  // FNV-1a of the name
  // The unsigned product wraps at 32 bits, which the hash relies on.
  for (char c : name) serial = (serial ^ uint8_t(c)) * 16777619u;
  DataFile f;
  f.Name = name;
  f.IsSound = true;
  // On failure an error is recorded and no file is added.
  if (!EncodeOgg(w, quality, serial, &f.Bytes)) {
    AddError(out, name + ": encoding failed");
    return;
  }
  out.Files.push_back(std::move(f));
}

LoudnessReading MeasurePcm(const Pcm& pcm, int fromFrame, int frames) {
  if (frames < 0) frames = pcm.Frames() - fromFrame;
  std::vector<float> left, right;
  // The range isn't checked here, so fromFrame + frames must not exceed pcm.Frames().
  for (int f = fromFrame; f < fromFrame + frames; f++) {
    // Scales to -1 up to just under 1: -32768 gives -1.0, 16384 gives 0.5. Channels past the
    // second are ignored.
    left.push_back(pcm.Samples[size_t(f) * size_t(pcm.Channels)] / 32768.0f);
    if (pcm.Channels > 1) right.push_back(pcm.Samples[size_t(f) * size_t(pcm.Channels) + 1] / 32768.0f);
  }
  return MeasureLoudness(left.data(), right.empty() ? nullptr : right.data(), int(left.size()), pcm.Rate);
}

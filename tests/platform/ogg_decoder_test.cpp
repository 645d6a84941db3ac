// The Ogg Vorbis decoders over bytes in memory: the reader's seeks and reads within the bytes,
// a decoded file equal to the generator's own decoding, the rewind, the error names of broken
// files, and the fixed pool that every open takes from and every close gives back to.
#include "platform/ogg_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/datagen/sound/oggio.h"

namespace {

TEST(MemSource, SeeksAndReadsWithinTheBytes) {
  static const uint8_t kBytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const struct {
    uint32_t From;
    long long Offset;
    int Origin;
    uint32_t Want;
  } seeks[] = {
      {3, 4, SEEK_SET, 4},   {3, 20, SEEK_SET, 10}, {8, 3, SEEK_CUR, 10},
      {8, -20, SEEK_CUR, 0}, {2, 3, SEEK_CUR, 5},   {2, 0, SEEK_END, 10},
      {2, -4, SEEK_END, 6},  {2, 5, SEEK_END, 10},  {2, -30, SEEK_END, 0},
  };
  for (const auto& c : seeks) {
    MemSource s{kBytes, 10, c.From};
    EXPECT_EQ(VorbisSeek(&s, c.Offset, c.Origin), 0);
    EXPECT_EQ(VorbisTell(&s), long(c.Want)) << c.From << " " << c.Offset << " " << c.Origin;
  }
  MemSource s{kBytes, 10, 0};
  VorbisSeek(&s, 0, SEEK_END);
  uint8_t out[16] = {};
  EXPECT_EQ(VorbisRead(out, 1, 4, &s), 0u);  // at the end: nothing more
  VorbisSeek(&s, 6, SEEK_SET);
  EXPECT_EQ(VorbisRead(out, 2, 3, &s), 4u);  // only what is left
  EXPECT_EQ(out[0], 6);
  EXPECT_EQ(out[3], 9);
  EXPECT_EQ(VorbisClose(&s), 0);

  CapturedLog log;
  s.ReadPos = 3;
  EXPECT_EQ(VorbisSeek(&s, 1, 7), 0);
  EXPECT_EQ(s.ReadPos, 3u);
  EXPECT_NE(log.Text().find("*** ERROR *** Unknown seek command in VorbisSeek"), std::string::npos);
}

// A short stereo piece, and what the generator's decoder makes of it.
struct OggPiece {
  std::vector<uint8_t> Bytes;
  Pcm Decoded;
  OggPiece() {
    Wave w = StereoWave(0.3);
    for (int i = 0; i < w.Frames(); i++) {
      double t = double(i) / SYNTH_RATE;
      w.L[size_t(i)] = float(0.3 * std::sin(2 * SYNTH_PI * 440 * t));
      w.R[size_t(i)] = float(0.2 * std::sin(2 * SYNTH_PI * 660 * t + 1));
    }
    EXPECT_TRUE(EncodeOgg(w, 0.4f, 5, &Bytes));
    EXPECT_TRUE(DecodeOgg(Bytes, &Decoded));
  }
};

std::vector<int16_t> ReadAll(OggDecoder* d) {
  std::vector<int16_t> samples;
  int16_t chunk[1000];
  long n;
  while ((n = OggRead(d, reinterpret_cast<uint8_t*>(chunk), sizeof chunk)) > 0)
    samples.insert(samples.end(), chunk, chunk + n / 2);
  return samples;
}

TEST(OggDecoder, DecodesTheWholeFileAndAgainAfterARewind) {
  OggPiece piece;
  const char* error = "";
  OggDecoder* d = OggOpen(piece.Bytes.data(), uint32_t(piece.Bytes.size()), &error);
  ASSERT_NE(d, nullptr) << error;
  EXPECT_EQ(OggChannels(d), 2);
  EXPECT_EQ(OggRate(d), piece.Decoded.Rate);
  EXPECT_EQ(OggTotalFrames(d), piece.Decoded.Frames());
  EXPECT_EQ(ReadAll(d), piece.Decoded.Samples);
  EXPECT_EQ(OggRead(d, reinterpret_cast<uint8_t*>(&error), 2), 0);  // at the end: nothing more
  ASSERT_TRUE(OggRewind(d));
  EXPECT_EQ(ReadAll(d), piece.Decoded.Samples);
  OggClose(d);
  OggClose(nullptr);
}

TEST(OggDecoder, BrokenFilesGiveTheDecodersErrorName) {
  OggPiece piece;
  const std::string notVorbis = "OggS but not really an Ogg Vorbis file at all";
  const struct {
    std::string Bytes;
    const char* Want;
  } cases[] = {
      {"", "OV_ENOTVORBIS"},
      {notVorbis, "OV_ENOTVORBIS"},
      {std::string(piece.Bytes.begin(), piece.Bytes.begin() + 60), "OV_ENOTVORBIS"},
  };
  for (const auto& c : cases) {
    const char* error = "";
    EXPECT_EQ(OggOpen(reinterpret_cast<const uint8_t*>(c.Bytes.data()), uint32_t(c.Bytes.size()), &error),
              nullptr);
    EXPECT_STREQ(error, c.Want) << c.Bytes.size();
  }
}

TEST(OggDecoder, ThePoolGivesEachOpenItsOwnDecoderUntilItIsEmpty) {
  OggPiece piece;
  std::vector<OggDecoder*> open;
  const char* error = "";
  EXPECT_EQ(OggOpen(piece.Bytes.data(), 60, &error), nullptr);  // a failed open keeps none
  for (int i = 0; i < OGG_DECODERS; i++) {
    open.push_back(OggOpen(piece.Bytes.data(), uint32_t(piece.Bytes.size()), &error));
    ASSERT_NE(open.back(), nullptr) << i;
  }
  EXPECT_EQ(OggOpen(piece.Bytes.data(), uint32_t(piece.Bytes.size()), &error), nullptr);
  EXPECT_STREQ(error, "OV_EFAULT");
  OggClose(open[3]);  // a closed decoder is the next one handed out
  OggDecoder* again = OggOpen(piece.Bytes.data(), uint32_t(piece.Bytes.size()), &error);
  EXPECT_EQ(again, open[3]);
  // Decoders read their bytes apart from each other.
  EXPECT_EQ(ReadAll(open[0]), piece.Decoded.Samples);
  EXPECT_EQ(ReadAll(again), piece.Decoded.Samples);
  for (OggDecoder* d : open) OggClose(d);
}

}  // namespace

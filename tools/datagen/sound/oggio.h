// Sound files of the generator: waves encoded as Ogg Vorbis for the game, read back as 16-bit
// PCM for the sound sheet and the tests, and written as .wav files to listen to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/dataset.h"
#include "tools/datagen/loudness.h"
#include "tools/datagen/sound/synth.h"

struct Pcm {
  int Channels = 0;
  int Rate = 0;
  std::vector<int16_t> Samples;  // interleaved
  int Frames() const { return Channels ? int(Samples.size()) / Channels : 0; }
};

// Quality -0.1 .. 1 (Vorbis's own scale). The stream's serial number makes equal input give
// equal bytes.
bool EncodeOgg(const Wave& w, float quality, uint32_t serial, std::vector<uint8_t>* out);
bool DecodeOgg(const std::vector<uint8_t>& bytes, Pcm* out);
std::vector<uint8_t> WavBytes(const Pcm& pcm);
// The loudness of `frames` frames from `fromFrame` (-1: to the end), a mono sound counted on
// both sides as it is played.
LoudnessReading MeasurePcm(const Pcm& pcm, int fromFrame = 0, int frames = -1);

// Encodes a wave into the data set under its game name.
void AddOgg(DataSet& out, const std::string& name, const Wave& w, float quality);

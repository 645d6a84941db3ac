// The sounds checked by eye and by ear: a sheet with the waveform of every effect and the
// spectrogram of every music track, each decoded from its Ogg file, and .wav copies of them.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/datagen/sound/oggio.h"
#include "tools/datagen/sound/sounds.h"
#include "tools/datagen/textdraw.h"

namespace fs = std::filesystem;

namespace {

const int GAP = 16;
const int LABEL = 24;
const int WAVE_W = 440, WAVE_H = 100, WAVE_COLUMNS = 4;
// The four waveform columns and their three gaps give 4 * 440 + 3 * 16 = 1808 pixels, so a
// spectrogram is exactly as wide as a full row of effects.
const int SPECTRUM_W = WAVE_COLUMNS * WAVE_W + (WAVE_COLUMNS - 1) * GAP, SPECTRUM_H = 220;
// Must stay a power of two, because Fft halves its way through the data. A larger size separates
// low notes better but blurs short events in time.
const int FFT_SIZE = 2048;
const float LOWEST_HZ = 30.0f, HIGHEST_HZ = 20000.0f;
const float FLOOR_DB = -90.0f, TOP_DB = 0.0f;

const Rgba BACKGROUND = Hex(0x101418);
const Rgba PANEL = Hex(0x1A2028);
const Rgba LEFT_COLOUR = Hex(0x62E8FF);
const Rgba RIGHT_COLOUR = Hex(0xFFB060, 0.6f);
const Rgba TEXT_COLOUR = Hex(0xE0E6EE);

// Clips the box to the canvas first, so a box that lies partly or wholly outside draws what is
// visible or nothing.
void FillBox(Canvas& c, int x, int y, int w, int h, Rgba colour) {
  for (int py = std::max(0, y); py < std::min(c.Height, y + h); py++)
    for (int px = std::max(0, x); px < std::min(c.Width, x + w); px++)
      BlendPixel(c, px, py, colour, 1, BLEND_OVER);
}

// A channel past the last one reads the last one, so a mono sound answers for either side. The
// division brings 16-bit samples into -1 to just under 1.
float SampleAt(const Pcm& p, int frame, int channel) {
  return float(p.Samples[size_t(frame) * size_t(p.Channels) + size_t(std::min(channel, p.Channels - 1))]) /
         32768.0f;
}

// Each column shows the lowest and highest sample it covers, left channel over right.
void DrawWaveform(Canvas& c, const Pcm& p, int x, int y) {
  FillBox(c, x, y, WAVE_W, WAVE_H, PANEL);
  FillBox(c, x, y + WAVE_H / 2, WAVE_W, 1, Hex(0x384250));
  int frames = p.Frames();
  for (int channel = p.Channels > 1 ? 1 : 0; channel >= 0; channel--) {
    Rgba colour = channel == 0 ? LEFT_COLOUR : RIGHT_COLOUR;
    for (int col = 0; col < WAVE_W; col++) {
      // The product is taken in 64 bits, since a few minutes of frames times the column overflows
      // 32. A column covers at least one frame: with 100 frames, column 3 would run from 0 to 0
      // and is widened to 0 to 1.
      int from = int(int64_t(frames) * col / WAVE_W),
          to = std::max(from + 1, int(int64_t(frames) * (col + 1) / WAVE_W));
      // Starting both at 0 ties the bar to the centre line even where all samples have one sign.
      // An empty sound therefore draws a flat line.
      float low = 0, high = 0;
      for (int f = from; f < std::min(to, frames); f++) {
        low = std::min(low, SampleAt(p, f, channel));
        high = std::max(high, SampleAt(p, f, channel));
      }
      // Full scale up lands on the panel's first row, full scale down on its last (offset 99), and
      // silence on offset 49. The + 1 in the height keeps a silent column one pixel tall.
      int top = y + int((0.5f - 0.5f * high) * (WAVE_H - 1)),
          bottom = y + int((0.5f - 0.5f * low) * (WAVE_H - 1));
      FillBox(c, x + col, top, 1, bottom - top + 1, colour);
    }
  }
}

// Forward transform in place, radix 2 and unscaled: the size must be a power of two, and the
// caller divides by it as needed.
void Fft(std::vector<std::complex<float>>& a) {
  size_t n = a.size();
  // Puts the input into bit-reversed order, with j counting up from its top bit. For n = 8, i = 1
  // swaps with j = 4; the test i < j keeps i = 4 from swapping them back.
  for (size_t i = 1, j = 0; i < n; i++) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins pairs of finished half-length transforms into one of length len, from 2 up to n. The
  // factor w restarts at 1 in each block, so rounding errors don't build up across blocks.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<float> step = std::polar(1.0f, float(-2.0 * SYNTH_PI / double(len)));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> w(1.0f, 0.0f);
      for (size_t k = 0; k < len / 2; k++) {
        std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

// Dark blue through purple and orange to pale yellow.
Rgba HeatColour(float x) {
  static const Rgba kStops[5] = {Hex(0x05060C), Hex(0x1E2A78), Hex(0x8A2A8A), Hex(0xF08030), Hex(0xFFF0B0)};
  x = std::clamp(x, 0.0f, 1.0f) * 4.0f;
  // Five stops make four intervals. An input of 1 becomes 4.0, and the cap at 3 keeps i + 1 inside
  // the table while the last colour is still reached.
  int i = std::min(3, int(x));
  return Mix(kStops[i], kStops[i + 1], x - float(i));
}

// Time runs to the right, frequency upwards on a logarithmic scale.
void DrawSpectrogram(Canvas& c, const Pcm& p, int x, int y) {
  std::vector<std::complex<float>> bins(FFT_SIZE);
  std::vector<float> level(FFT_SIZE / 2);
  int frames = p.Frames();
  float binHz = float(p.Rate) / FFT_SIZE;
  for (int col = 0; col < SPECTRUM_W; col++) {
    // The window is centred on the column's own moment, and frames before the start or past the
    // end count as silence, so no column needs special treatment at the edges.
    int centre = int(int64_t(frames) * col / SPECTRUM_W);
    for (int k = 0; k < FFT_SIZE; k++) {
      int f = centre - FFT_SIZE / 2 + k;
      float s = 0;
      if (f >= 0 && f < frames)
        for (int ch = 0; ch < p.Channels; ch++) s += SampleAt(p, f, ch) / float(p.Channels);
      // The Hann window fades both ends of the slice to 0. Without it the cut edges would smear a
      // pure tone over many bins.
      float hann = 0.5f - 0.5f * std::cos(float(2.0 * SYNTH_PI * k / (FFT_SIZE - 1)));
      bins[size_t(k)] = {s * hann, 0.0f};
    }
    Fft(bins);
    // A sine of amplitude 1 gives a bin of about FFT_SIZE / 4: half is lost to the window and half
    // to the mirrored negative frequency. Times 4 / FFT_SIZE it reads 0 dB. The 1e-9 stops silence
    // from taking the logarithm of 0, and the mirrored upper half is left out.
    for (int k = 0; k < FFT_SIZE / 2; k++)
      level[size_t(k)] = 20.0f * std::log10(std::abs(bins[size_t(k)]) * 4.0f / FFT_SIZE + 1e-9f);
    for (int row = 0; row < SPECTRUM_H; row++) {
      // Equal steps in rows are equal ratios in pitch: row 0 is 20000 Hz, the last row 30 Hz, and
      // the middle about 775 Hz. Neighbouring rows at the bottom can share one bin.
      float hz = LOWEST_HZ * std::pow(HIGHEST_HZ / LOWEST_HZ, 1.0f - float(row) / float(SPECTRUM_H - 1));
      // The clamp matters when half the sample rate lies below HIGHEST_HZ: the top rows then
      // repeat the last bin.
      int bin = std::clamp(int(hz / binHz), 0, FFT_SIZE / 2 - 1);
      float db = level[size_t(bin)];
      BlendPixel(c, x + col, y + row, HeatColour((db - FLOOR_DB) / (TOP_DB - FLOOR_DB)), 1, BLEND_OVER);
    }
  }
}

// An effect's loudness, written over its waveform: the loudest 400 ms and the true peak.
std::string EffectLoudness(const Pcm& p) {
  LoudnessReading r = MeasurePcm(p);
  char text[64];
  snprintf(text, sizeof text, "M %.1f LUFS   TP %.1f dBTP", r.MomentaryMax, r.TruePeak);
  return text;
}

// Length alone picks the form. From a minute on, the loudness is measured and added, and 63.4 s
// reads 1:03.4; a shorter sound gets its seconds, whether effect or track.
std::string Describe(const DataFile& f, const Pcm& p) {
  double seconds = double(p.Frames()) / p.Rate;
  char text[256];
  if (seconds >= 60) {
    LoudnessReading r = MeasurePcm(p);
    snprintf(text, sizeof text, "%s   %d:%04.1f   %s %d Hz   I %.1f LUFS   M-max %.1f LUFS   TP %.1f dBTP",
             f.Name.c_str(), int(seconds) / 60, std::fmod(seconds, 60.0), p.Channels == 1 ? "mono" : "stereo",
             p.Rate, r.Integrated, r.MomentaryMax, r.TruePeak);
  } else
    snprintf(text, sizeof text, "%s   %.2f s   %s", f.Name.c_str(), seconds,
             p.Channels == 1 ? "mono" : "stereo");
  return text;
}

// Names in the data set use backslashes; rfind from position 0 tests the prefix without searching
// further.
bool IsMusic(const DataFile& f) { return f.Name.rfind("music\\", 0) == 0; }

}  // namespace

bool WriteSoundSheet(const std::string& path, const GenContext& ctx, const std::vector<DataFile>& files) {
  std::vector<const DataFile*> effects, tracks;
  for (const DataFile& f : files) {
    if (!f.IsSound) continue;
    (IsMusic(f) ? tracks : effects).push_back(&f);
  }
  // Rounds up, so 5 effects take 2 rows and none take 0.
  int effectRows = (int(effects.size()) + WAVE_COLUMNS - 1) / WAVE_COLUMNS;
  // Both pitches end in a GAP, which is why the canvas height adds just one more for the top
  // margin.
  int effectPitch = WAVE_H + LABEL + GAP, trackPitch = SPECTRUM_H + LABEL + GAP;
  Canvas sheet =
      NewCanvas(GAP * 2 + SPECTRUM_W, GAP + effectRows * effectPitch + int(tracks.size()) * trackPitch);
  Fill(sheet, BACKGROUND);
  TextStyle label;
  label.FontFile = ctx.FontsDir + "/DejaVuSans.ttf";
  label.Size = 13.0f;
  Pcm pcm;
  for (size_t i = 0; i < effects.size(); i++) {
    // Fills row by row: effect 5 goes to column 1 of row 1, at x = 16 + 456 = 472 and y = 16 + 140
    // = 156.
    int x = GAP + int(i % WAVE_COLUMNS) * (WAVE_W + GAP), y = GAP + int(i / WAVE_COLUMNS) * effectPitch;
    // One sound that can't be decoded gives up the whole sheet. The output file is opened after
    // all drawing, so an earlier sheet is still there then.
    if (!DecodeOgg(effects[i]->Bytes, &pcm)) return false;
    DrawWaveform(sheet, pcm, x, y);
    DrawTextLine(sheet, label, EffectLoudness(pcm), float(x + 6), float(y + 15), 0, TEXT_COLOUR);
    DrawTextLine(sheet, label, Describe(*effects[i], pcm), float(x), float(y + WAVE_H + 17), 0, TEXT_COLOUR);
  }
  for (size_t i = 0; i < tracks.size(); i++) {
    int y = GAP + effectRows * effectPitch + int(i) * trackPitch;
    if (!DecodeOgg(tracks[i]->Bytes, &pcm)) return false;
    DrawSpectrogram(sheet, pcm, GAP, y);
    DrawTextLine(sheet, label, Describe(*tracks[i], pcm), float(GAP), float(y + SPECTRUM_H + 17), 0,
                 TEXT_COLOUR);
  }
  std::vector<uint8_t> png;
  if (!EncodePng(ToImage8(sheet, false), false, &png)) return false;
  std::ofstream o(path, std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(o);
}

// Stops at the first sound that fails to decode or write; the files written before it stay on
// disk.
bool WriteListenFiles(const std::string& dir, const std::vector<DataFile>& files) {
  for (const DataFile& f : files) {
    if (!f.IsSound) continue;
    Pcm pcm;
    if (!DecodeOgg(f.Bytes, &pcm)) return false;
    std::string rel = f.Name;
    // With forward slashes the prefix becomes a real subfolder on any platform.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    fs::path path = fs::path(dir) / fs::path(rel).replace_extension(".wav");
    // The error code keeps a failure from throwing. It isn't read, as a missing folder shows up
    // when the stream below can't open.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::vector<uint8_t> wav = WavBytes(pcm);
    std::ofstream o(path, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    if (!o) return false;
  }
  return true;
}

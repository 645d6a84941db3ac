// A loudness meter after ITU-R BS.1770: K-weighting (a high shelf and a high pass), momentary
// loudness over 400 ms windows, integrated loudness of 400 ms blocks with the absolute
// (-70 LUFS) and relative (-10 LU) gates, and the true peak found by 4x oversampling. The
// generator levels its sounds with it and the tests measure the generated files with it.
#pragma once
#include <vector>

struct LoudnessReading {
  double MomentaryMax;  // LUFS: the loudest 400 ms window
  double Integrated;    // LUFS: gated over the whole sound
  double TruePeak;      // dBTP: the highest value between the samples, 4x oversampled
  double SamplePeak;    // dBFS: the highest sample
};

constexpr double LOUDNESS_SILENT = -120.0;  // what silence reads, LUFS or dB

// Measures one or two channels of `frames` samples, full scale +-1, at `rate` frames a second.
// A sound with no right channel (right = nullptr) is counted as it is played: on both sides.
// The momentary windows step by 10 ms and reach into silence before the start and after the
// end, so that a sound shorter than a window reads as that window with silence round it.
// Without `withTruePeak` the true peak (the costly part) is left at LOUDNESS_SILENT.
LoudnessReading MeasureLoudness(const float* left, const float* right, int frames, int rate,
                                bool withTruePeak = true);

// For each frame i the highest magnitude from sample i up to sample i + 1, the three values
// between them included.
void InterSamplePeaks(const float* samples, int frames, std::vector<float>& peaks);
// The true peak of one channel alone (dBTP); MeasureLoudness takes the higher of both.
double TruePeakDb(const float* samples, int frames);

#pragma once
// Sample buffers: mixing, levels and 16-bit mono WAV files.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hopscape::synth {

using Samples = std::vector<float>;  // full scale is +-1

// Adds src into dst starting at offset. With wrap, samples past the end of
// dst continue at its start (seamless loops); without, they are dropped.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, bool wrap);

double peakDb(const Samples& s);  // dBFS of the largest magnitude; -inf for silence
double rmsDb(const Samples& s);   // dBFS of the root mean square

struct LevelReport {
    double gainDb = 0.0;
    bool ceilingLimited = false;  // the RMS target would have pushed the peak over the ceiling
};

// Scales to the RMS target when one is given, but never lets the peak rise
// above ceilingDb; also scales down anything already louder than the ceiling.
LevelReport applyLevel(Samples& s, std::optional<double> targetRmsDb, double ceilingDb);

// Writes 44100 Hz mono 16-bit PCM. Returns false if the file cannot be written.
bool writeWav(const std::string& path, const Samples& s, int sampleRate);
// Reads a file written by writeWav (for checks); nullopt if it is not one.
std::optional<Samples> readWav(const std::string& path);

}  // namespace hopscape::synth

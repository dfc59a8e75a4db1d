#pragma once
// A sound effect file: a few layered voices plus file-wide settings.
//
// Voice keys before the first [voice] section are defaults for every voice;
// a file without [voice] sections is a single voice. File-wide keys:
//   length = s      fixed output length (default: until the last voice ends)
//   loop = true     tails past the length wrap to the start, so the file loops
//   rms = dBFS      level the file to this RMS (the peak stays below -1 dBFS)

#include <optional>
#include <string>
#include <vector>

#include "ParamReader.hpp"
#include "Pcm.hpp"
#include "Voice.hpp"

namespace hopscape::synth {

// A little under -1 dBFS so 16-bit rounding can never reach it.
inline constexpr double PeakCeilingDb = -1.1;

struct SfxPatch {
    double length = 0.0;  // 0 = from the voices
    bool loop = false;
    std::optional<double> rms;
    std::vector<Voice> voices;
};

SfxPatch parseSfx(const ParamDocument& doc);  // throws ParseError
SfxPatch loadSfx(const std::string& path);

struct RenderedSfx {
    Samples samples;
    LevelReport level;
};

RenderedSfx renderSfx(const SfxPatch& patch);

}  // namespace hopscape::synth

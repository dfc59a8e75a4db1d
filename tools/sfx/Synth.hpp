#pragma once
// Renders one Voice to mono float samples, scaled by its volume.

#include <cstdint>
#include <vector>

#include "Voice.hpp"

namespace hopscape::synth {

inline constexpr int SampleRate = 44100;

class Synth {
public:
    explicit Synth(const Voice& voice) : voice_(voice) {}

    // Exactly round(voice.length() * SampleRate) samples, fading to silence.
    std::vector<float> render();

private:
    double envelope(double t) const;
    double oscillator(double phase, double dt, double duty);
    std::uint32_t nextRandom();

    Voice voice_;
    std::uint32_t rng_ = 1;
    double noiseValue_ = 0.0;
    double noiseClock_ = 1.0;  // phase of the noise hold; >= 1 means draw a new value
};

}  // namespace hopscape::synth

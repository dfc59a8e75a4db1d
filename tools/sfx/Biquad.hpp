#pragma once
// Second-order low- or high-pass filter (direct form I).

namespace hopscape::synth {

class Biquad {
public:
    enum class Kind { LowPass, HighPass };

    Biquad(Kind kind, double sampleRate) : kind_(kind), sampleRate_(sampleRate) {}

    // Cheap enough to call every sample while a cut-off slides.
    void setCutoff(double hz, double q);
    double process(double x);

private:
    Kind kind_;
    double sampleRate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace hopscape::synth

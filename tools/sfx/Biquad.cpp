/*
 * Turns a cut-off and Q into second-order filter coefficients and runs samples through them one at
 * a time. Changing the cut-off replaces only the coefficients and keeps the sample history, so a
 * sliding filter continues without a restart.
 */
#include "Biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hopscape::synth {

void Biquad::setCutoff(double hz, double q) {
    // Keep the cut-off safely below Nyquist so the filter stays stable.
    const double f = std::clamp(hz, 10.0, sampleRate_ * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sampleRate_;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    // Dividing each coefficient by a0 here lets process do without a division per sample.
    const double a0 = 1.0 + alpha;
    if (kind_ == Kind::LowPass) {
        b0_ = (1.0 - c) / 2.0 / a0;
        b1_ = (1.0 - c) / a0;
    } else {
        b0_ = (1.0 + c) / 2.0 / a0;
        b1_ = -(1.0 + c) / a0;
    }
    b2_ = b0_;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older sample must be shifted before the newer one overwrites it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace hopscape::synth

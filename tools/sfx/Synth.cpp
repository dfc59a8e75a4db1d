/*
 * Generates a voice sample by sample: pitch movement sets the frequency, the oscillator produces a
 * wave, the optional filters shape it, and envelope and volume scale the result. Phase, slide and
 * repeat timing live in the render loop, while the noise generator keeps its state in the object.
 * Envelope, vibrato, duty and filter slides follow the time since the voice began, so a repeat
 * restarts only slide and pitch jump.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.hpp"

namespace hopscape::synth {

namespace {

// Band-limits the jumps of square and saw waves so high notes do not alias.
double polyBlep(double t, double dt) {
    // Just after a jump the correction runs from -1 up to 0. With dt = 0.01 and t = 0.005 it is
    // -0.25, which softens a square's 1 to 0.75.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the jump the mirrored curve rises from 0 towards 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

std::uint32_t Synth::nextRandom() {
    // xorshift32: the same seed gives the same noise on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

double Synth::envelope(double t) const {
    const Voice& v = voice_;
    // A stage of zero length fails its comparison and is skipped, so its division by zero is never
    // reached.
    if (t < v.attack) return t / v.attack;
    t -= v.attack;
    // With punch 0.5 the level starts at 1.5 and falls to 1 by the end of the sustain.
    if (t < v.sustain) return 1.0 + v.punch * (1.0 - t / v.sustain);
    t -= v.sustain;
    if (t < v.decay) {
        const double left = 1.0 - t / v.decay;
        return left * left;
    }
    return 0.0;
}

double Synth::oscillator(double phase, double dt, double duty) {
    switch (voice_.wave) {
        case Wave::Square: {
            // The duty slide can carry the value outside the range allowed for the key.
            duty = std::clamp(duty, 0.01, 0.99);
            double s = phase < duty ? 1.0 : -1.0;
            s += polyBlep(phase, dt);
            // Shifting the phase by the duty puts the falling edge at 0, where polyBlep expects a
            // jump.
            s -= polyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            // Remove the DC offset of uneven duty cycles, then scale the taller
            // side back to full scale.
            const double offset = 2.0 * duty - 1.0;
            // For duty 0.25 the offset is -0.5: the high side becomes 1.5 / 1.5 = 1 and the low
            // side -0.5 / 1.5 = -1/3, which averages to zero over a period.
            return (s - offset) / (1.0 + std::abs(offset));
        }
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Noise:
            // A held random value, refreshed 16 times per period: pitch sets the colour.
            noiseClock_ += 16.0 * dt;
            if (noiseClock_ >= 1.0) {
                // Keeping the fraction preserves the average refresh rate; at most one value is
                // drawn per sample.
                noiseClock_ -= std::floor(noiseClock_);
                noiseValue_ = static_cast<double>(nextRandom()) / 2147483647.5 - 1.0;
            }
            return noiseValue_;
    }
    return 0.0;
}

std::vector<float> Synth::render() {
    const Voice& v = voice_;
    const auto count = static_cast<std::size_t>(std::lround(v.length() * SampleRate));
    std::vector<float> out(count, 0.0f);
    // Xorshift never leaves a state of zero, so seed 0 needs a nonzero substitute.
    rng_ = v.seed == 0 ? 0x9e3779b9u : v.seed;

    Biquad low(Biquad::Kind::LowPass, SampleRate);
    Biquad high(Biquad::Kind::HighPass, SampleRate);
    if (v.highpass > 0) high.setCutoff(v.highpass, 0.707);

    const double step = 1.0 / SampleRate;
    double phase = 0.0;
    double octaves = 0.0;  // pitch offset from slides since the last repeat
    double slide = v.slide;
    double sinceRepeat = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * step;
        if (v.repeat > 0 && sinceRepeat >= v.repeat) {
            // Subtracting instead of zeroing carries the overshoot into the next cycle, so repeats
            // do not drift.
            sinceRepeat -= v.repeat;
            octaves = 0.0;
            slide = v.slide;
        }
        double semis = 0.0;
        if (v.arpTime > 0 && sinceRepeat >= v.arpTime) semis += v.arpSemitones;
        if (v.vibratoDepth > 0) semis += v.vibratoDepth * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t);
        double freq = v.freq * std::exp2(octaves + semis / 12.0);
        // Only the resulting frequency is limited. octaves keeps moving, so a slide that turns
        // back must first make up the excess.
        freq = std::clamp(freq, v.freqMin, 20000.0);

        const double dt = freq * step;
        double s = oscillator(phase, dt, v.duty + v.dutySlide * t);
        phase += dt;
        // Wrapping to [0, 1) is what the oscillator's shapes and polyBlep rely on.
        phase -= std::floor(phase);

        if (v.lowpass > 0) {
            low.setCutoff(v.lowpass * std::exp2(v.lowpassSlide * t), v.resonance);
            s = low.process(s);
        }
        if (v.highpass > 0) s = high.process(s);
        out[i] = static_cast<float>(s * envelope(t) * v.volume);

        slide += v.deltaSlide * step;
        octaves += slide * step;
        sinceRepeat += step;
    }
    return out;
}

}  // namespace hopscape::synth

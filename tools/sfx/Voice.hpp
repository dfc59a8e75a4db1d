#pragma once
// One synthesized voice: an oscillator shaped by an envelope, pitch
// movement and filters. Times are seconds, pitches Hz, slides octaves.

#include <cstdint>

#include "ParamReader.hpp"

namespace hopscape::synth {

enum class Wave { Square, Saw, Sine, Triangle, Noise };

struct Voice {
    Wave wave = Wave::Square;
    double duty = 0.5;       // square: fraction of the period that is high
    double dutySlide = 0.0;  // duty change per second

    double freq = 440.0;        // Hz at the start
    double freqMin = 20.0;      // Hz; slides stop here instead of going inaudible
    double slide = 0.0;         // octaves per second
    double deltaSlide = 0.0;    // change of slide, octaves per second per second
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 0.0;   // Hz
    double arpTime = 0.0;       // s after the start (or repeat) of the pitch jump; 0 = none
    double arpSemitones = 0.0;

    double attack = 0.005;  // s, linear rise
    double sustain = 0.05;  // s at full level
    double punch = 0.0;     // extra level at the start of the sustain, fading over it
    double decay = 0.15;    // s, curved fall to silence

    double lowpass = 0.0;       // Hz cut-off; 0 = off
    double lowpassSlide = 0.0;  // octaves per second
    double resonance = 0.707;   // lowpass Q
    double highpass = 0.0;      // Hz cut-off; 0 = off

    double repeat = 0.0;  // s: restart pitch, slide and jump this often; 0 = never
    double volume = 0.5;  // linear gain
    double delay = 0.0;   // s: where the voice starts within its file
    std::uint32_t seed = 1;

    double length() const { return attack + sustain + decay; }
};

// Applies one "key = value" to a voice. Returns false for a key that is not
// a voice key, so callers can accept their own keys before failing.
bool applyVoiceKey(Voice& voice, const ParamDocument& doc, const ParamEntry& entry);

}  // namespace hopscape::synth

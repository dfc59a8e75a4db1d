/*
 * Maps the textual keys of a voice to its fields and checks their values. Wave and seed need their
 * own conversion; the other keys share one table that gives the target field and its inclusive
 * range. An unknown key is reported by returning false, while a bad value for a known key throws,
 * so a caller can tell the two apart.
 */
#include "Voice.hpp"

#include <map>

namespace hopscape::synth {

namespace {

// A pointer to member lets one line of code assign whichever double field the key selects; a new
// numeric key needs just a table row.
struct NumberKey {
    double Voice::*field;
    double lo;
    double hi;
};

const std::map<std::string, NumberKey>& numberKeys() {
    // Built once, on the first call. Some limits protect the synthesis: resonance stays above zero
    // because the filter divides by it, and freq_min cannot exceed the 20000 that render uses as
    // its upper clamp.
    static const std::map<std::string, NumberKey> keys = {
        {"duty", {&Voice::duty, 0.01, 0.99}},
        {"duty_slide", {&Voice::dutySlide, -10, 10}},
        {"freq", {&Voice::freq, 10, 20000}},
        {"freq_min", {&Voice::freqMin, 10, 20000}},
        {"slide", {&Voice::slide, -100, 100}},
        {"delta_slide", {&Voice::deltaSlide, -1000, 1000}},
        {"vibrato_depth", {&Voice::vibratoDepth, 0, 12}},
        {"vibrato_rate", {&Voice::vibratoRate, 0, 100}},
        {"arp_time", {&Voice::arpTime, 0, 60}},
        {"arp_semitones", {&Voice::arpSemitones, -48, 48}},
        {"attack", {&Voice::attack, 0, 60}},
        {"sustain", {&Voice::sustain, 0, 60}},
        {"punch", {&Voice::punch, 0, 4}},
        {"decay", {&Voice::decay, 0, 60}},
        {"lowpass", {&Voice::lowpass, 0, 20000}},
        {"lowpass_slide", {&Voice::lowpassSlide, -100, 100}},
        {"resonance", {&Voice::resonance, 0.1, 20}},
        {"highpass", {&Voice::highpass, 0, 20000}},
        {"repeat", {&Voice::repeat, 0, 60}},
        {"volume", {&Voice::volume, 0, 4}},
        {"delay", {&Voice::delay, 0, 60}},
    };
    return keys;
}

}  // namespace

bool applyVoiceKey(Voice& voice, const ParamDocument& doc, const ParamEntry& entry) {
    if (entry.key == "wave") {
        static const std::map<std::string, Wave> waves = {{"square", Wave::Square},
                                                          {"saw", Wave::Saw},
                                                          {"sine", Wave::Sine},
                                                          {"triangle", Wave::Triangle},
                                                          {"noise", Wave::Noise}};
        const auto it = waves.find(entry.value);
        if (it == waves.end())
            doc.fail(entry.line, "unknown wave '" + entry.value + "' (square, saw, sine, triangle, noise)");
        voice.wave = it->second;
        return true;
    }
    if (entry.key == "seed") {
        // A double holds every 32-bit integer exactly, so large seeds survive; a fraction is
        // dropped, making 2.7 a seed of 2.
        voice.seed = static_cast<std::uint32_t>(parseNumberInRange(doc, entry, 0, 4294967295.0));
        return true;
    }
    const auto it = numberKeys().find(entry.key);
    if (it == numberKeys().end()) return false;
    // The range check throws before the assignment, so a rejected value leaves the field as it
    // was.
    voice.*(it->second.field) = parseNumberInRange(doc, entry, it->second.lo, it->second.hi);
    return true;
}

}  // namespace hopscape::synth

/*
 * Builds a sound effect from a parsed document and mixes its voices into one buffer. The entries
 * before the first header are read first, since they set both the file-wide options and the
 * defaults copied into each voice. Rendering synthesizes the voices separately, settles the output
 * length, adds each part at its delay and finally levels the sum.
 */
#include "SfxPatch.hpp"

#include <algorithm>
#include <cmath>

#include "Synth.hpp"

namespace hopscape::synth {

namespace {

// File-wide keys; only allowed before the first section.
bool applyFileKey(SfxPatch& patch, const ParamDocument& doc, const ParamEntry& e) {
    if (e.key == "length") {
        patch.length = parseNumberInRange(doc, e, 0.001, 600);
    } else if (e.key == "loop") {
        patch.loop = parseBool(doc, e);
    } else if (e.key == "rms") {
        patch.rms = parseNumberInRange(doc, e, -60, -3);
    } else {
        return false;
    }
    return true;
}

}  // namespace

SfxPatch parseSfx(const ParamDocument& doc) {
    SfxPatch patch;
    Voice defaults;
    for (const ParamEntry& e : doc.sections.front().entries) {
        // File-wide keys are tried first; only a key that neither function recognizes is an error.
        if (!applyFileKey(patch, doc, e) && !applyVoiceKey(defaults, doc, e))
            doc.fail(e.line, "unknown key '" + e.key + "'");
    }
    for (std::size_t i = 1; i < doc.sections.size(); ++i) {
        const ParamSection& section = doc.sections[i];
        if (section.kind != "voice") doc.fail(section.line, "unknown section [" + section.kind + "], expected [voice]");
        // Starting from a copy keeps one section's overrides out of the next voice.
        Voice voice = defaults;
        for (const ParamEntry& e : section.entries) {
            if (!applyVoiceKey(voice, doc, e)) doc.fail(e.line, "unknown voice key '" + e.key + "'");
        }
        patch.voices.push_back(voice);
    }
    if (patch.voices.empty()) patch.voices.push_back(defaults);
    if (patch.loop && patch.length <= 0) doc.fail(0, "'loop = true' needs a 'length'");
    return patch;
}

SfxPatch loadSfx(const std::string& path) { return parseSfx(readParamFile(path)); }

RenderedSfx renderSfx(const SfxPatch& patch) {
    std::vector<Samples> parts;
    std::size_t end = 0;
    for (const Voice& v : patch.voices) {
        parts.push_back(Synth(v).render());
        end = std::max(end, static_cast<std::size_t>(std::lround(v.delay * SampleRate)) + parts.back().size());
    }
    // A fixed length replaces the computed end, whether shorter or longer. Parts running past it
    // are wrapped when looping and cut otherwise.
    if (patch.length > 0) end = static_cast<std::size_t>(std::lround(patch.length * SampleRate));

    RenderedSfx out;
    out.samples.assign(end, 0.0f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto offset = static_cast<std::size_t>(std::lround(patch.voices[i].delay * SampleRate));
        mixInto(out.samples, parts[i], offset, patch.loop);
    }
    // Levelling has to follow the mix, because overlapping voices can add up to a higher peak than
    // each has alone.
    out.level = applyLevel(out.samples, patch.rms, PeakCeilingDb);
    return out;
}

}  // namespace hopscape::synth

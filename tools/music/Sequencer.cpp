/*
 * Turns a parsed song into samples by synthesising every pitch of every note separately and adding
 * it to one buffer of the song's exact length. Tracks shorter than the song are played again until
 * they fill it. The level is set once at the end, over the finished mix, so track volumes act as
 * relative balance. It relies on the checks in parseSong: known instruments, and tracks that
 * divide the song evenly.
 */
#include "Sequencer.hpp"

#include <algorithm>
#include <cmath>

#include "SfxPatch.hpp"
#include "Synth.hpp"

namespace hopscape::music {

using synth::SampleRate;

synth::Samples renderSong(const Song& song) {
    const double beat = song.beatSeconds();
    const auto total = static_cast<std::size_t>(std::lround(song.seconds() * SampleRate));
    synth::Samples mix(total, 0.0f);
    const double songBeats = song.bars * song.beatsPerBar;

    for (const Track& track : song.tracks) {
        const Instrument& inst = song.instruments.at(track.instrument);
        const int passes = static_cast<int>(std::lround(songBeats / track.beats));
        // Set once per track and carried on through its passes, so repeats differ too, yet every
        // render gives the same result.
        std::uint32_t seed = inst.voice.seed;
        for (int pass = 0; pass < passes; ++pass) {
            for (const Note& note : track.notes) {
                const double start = (pass * track.beats + note.start) * beat;
                for (double freq : note.freqs) {
                    synth::Voice v = inst.voice;
                    v.freq = freq;
                    // Attack counts as part of the held time: at tempo 120 a one-beat note with
                    // gate 0.9 and attack 0.01 sustains for 0.5 * 0.9 - 0.01 = 0.44 s. A gate of
                    // 0, or an attack longer than the held time, is clamped to no sustain.
                    v.sustain = std::max(0.0, note.beats * beat * inst.gate - v.attack);
                    v.volume *= track.volume;
                    v.seed = seed++;  // each hit of a noise drum sounds a little different
                    synth::mixInto(mix, synth::Synth(v).render(),
                                   static_cast<std::size_t>(std::lround(start * SampleRate)), true);
                }
            }
        }
    }
    synth::applyLevel(mix, song.rms, synth::PeakCeilingDb);
    return mix;
}

}  // namespace hopscape::music

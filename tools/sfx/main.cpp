// hopscape-sfx PARAMS.sfx OUT.wav: renders one sound effect.

#include <cstdio>
#include <iostream>

#include "SfxPatch.hpp"
#include "Synth.hpp"

// Loads and renders the effect completely before opening the output, so a ParseError leaves an
// existing file alone. The exit code is 2 for wrong usage and 1 for parse or write failures.
int main(int argc, char** argv) {
    using namespace hopscape::synth;
    if (argc != 3) {
        std::cerr << "usage: hopscape-sfx PARAMS.sfx OUT.wav\n";
        return 2;
    }
    try {
        const RenderedSfx sound = renderSfx(loadSfx(argv[1]));
        // This is only a warning: the sound is still written and the exit code stays 0 if that
        // succeeds.
        if (sound.level.ceilingLimited)
            std::cerr << argv[1] << ": warning: RMS target not reached, peak held at " << PeakCeilingDb << " dBFS\n";
        if (!writeWav(argv[2], sound.samples, SampleRate)) {
            std::cerr << argv[2] << ": cannot write file\n";
            return 1;
        }
    } catch (const ParseError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

// hopscape-music SONG.song OUT.wav: renders one looping music track.

#include <iostream>

#include "Sequencer.hpp"
#include "Synth.hpp"

// Loads the song named by the first argument, renders it in memory and then writes the WAV, so a
// ParseError leaves the output untouched. Usage errors return 2, parse and write failures 1.
int main(int argc, char** argv) {
    using namespace hopscape;
    if (argc != 3) {
        std::cerr << "usage: hopscape-music SONG.song OUT.wav\n";
        return 2;
    }
    try {
        const synth::Samples mix = music::renderSong(music::loadSong(argv[1]));
        if (!synth::writeWav(argv[2], mix, synth::SampleRate)) {
            std::cerr << argv[2] << ": cannot write file\n";
            return 1;
        }
    } catch (const synth::ParseError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

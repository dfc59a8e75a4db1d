#pragma once
// A song file: tempo, instruments, reusable patterns and tracks of notes.
//
//   tempo = 120            beats (quarter notes) per minute
//   beats_per_bar = 4
//   bars = 16              optional; default is the longest track
//   rms = -20              level of the mix in dBFS
//   [instrument lead]      voice keys of the synth, plus gate = 0.9
//   [pattern verse]        notes = ...
//   [track melody]         instrument = lead, volume = 0.5, notes = ...
//
// Notes: C4/4 (quarter), F#5/8. (dotted eighth), Bb3+D4+F4/2 (chord),
// r/4 (rest), G2/8*4 (four times), @verse or @verse*2 (a pattern), | (bar line,
// checked to fall on a bar). Tracks shorter than the song repeat.

#include <map>
#include <string>
#include <vector>

#include "ParamReader.hpp"
#include "Voice.hpp"

namespace hopscape::music {

struct Instrument {
    synth::Voice voice;
    double gate = 0.9;  // share of the note held before the decay; 0 for drums
};

struct Note {
    double start = 0.0;  // beats from the track start
    double beats = 0.0;
    std::vector<double> freqs;  // empty for a rest
};

struct Track {
    std::string name;
    int line = 0;  // of its section header, for errors
    std::string instrument;
    double volume = 0.5;
    double beats = 0.0;  // length of one pass
    std::vector<Note> notes;
};

struct Song {
    double tempo = 120.0;
    int beatsPerBar = 4;
    int bars = 0;
    double rms = -20.0;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;

    double beatSeconds() const { return 60.0 / tempo; }
    double seconds() const { return bars * beatsPerBar * beatSeconds(); }
};

Song parseSong(const synth::ParamDocument& doc);  // throws synth::ParseError
Song loadSong(const std::string& path);

// Frequency in Hz of a note name such as "A4" or "C#5"; 0 if malformed.
double noteFrequency(const std::string& name);

}  // namespace hopscape::music

/*
 * Parses a song document into tracks of timed notes and checks that the result can loop. Global
 * keys are read first, then the named sections in file order, so instruments and patterns must be
 * defined before they are used. A running beat count turns the written sequence of notes into
 * start times, and patterns are expanded into copies of their notes. Once all sections are read,
 * the song length is settled and every track is checked against it. Errors go through the
 * document's fail, and the code after such a call relies on it not returning.
 */
#include "Song.hpp"

#include <cmath>
#include <sstream>

namespace hopscape::music {

using synth::ParamDocument;
using synth::ParamEntry;
using synth::ParamSection;

namespace {

constexpr double BeatEpsilon = 1e-9;

// Compares with a tolerance, since the quotient is floating point. Zero counts as a multiple, so a
// bar line before the first note is accepted.
bool isWholeMultiple(double value, double unit) {
    const double n = value / unit;
    return std::abs(n - std::round(n)) < 1e-6;
}

// Holds references, so doc and patterns must outlive it, and patterns added later are visible to
// it. The bar length is a copy and must be final before construction.
struct NoteParser {
    const ParamDocument& doc;
    const std::map<std::string, std::vector<Note>>& patterns;
    int beatsPerBar;

    // Appends the notes of one "notes = ..." line to out, which already holds `beats`.
    void parseLine(const ParamEntry& e, std::vector<Note>& out, double& beats) const {
        std::istringstream tokens(e.value);
        std::string token;
        while (tokens >> token) {
            // Takes up no time, it just checks the count so far. That count runs on over several
            // notes lines of one section, so bars are measured from the start of the section, not
            // of the line.
            if (token == "|") {
                if (!isWholeMultiple(beats, beatsPerBar))
                    doc.fail(e.line, "bar line at beat " + format(beats) + " is not on a bar");
                continue;
            }
            if (token.front() == '@') {
                std::string name = token.substr(1);
                int times = 1;
                // For @verse*2 the count is read from the text after the star, then the name is
                // cut back to verse.
                if (const auto star = name.find('*'); star != std::string::npos) {
                    times = parseCount(e, token, name.substr(star + 1));
                    name.resize(star);
                }
                const auto it = patterns.find(name);
                if (it == patterns.end()) doc.fail(e.line, "unknown pattern '" + name + "'");
                for (int i = 0; i < times; ++i) {
                    // Note starts in a pattern count from its own beginning, so each copy is
                    // shifted by the current position. With 8 beats already written, a pattern of
                    // 4 beats used twice starts at 8 and 12 and leaves the count at 16.
                    for (Note n : it->second) {
                        n.start += beats;
                        out.push_back(std::move(n));
                    }
                    beats += patternBeats(it->second);
                }
                continue;
            }
            parseNote(e, token, out, beats);
        }
    }

    // Notes are appended one after another, so the end of the last one is the length of the whole
    // pattern. Rests are stored as notes and count too.
    static double patternBeats(const std::vector<Note>& notes) {
        return notes.empty() ? 0.0 : notes.back().start + notes.back().beats;
    }

    static std::string format(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    // Takes the token apart from its end: first the repeat count, then the dot, then the
    // denominator. C4+E4/8.*3 is a chord of 4 / 8 * 1.5 = 0.75 beats played three times, 2.25
    // beats in all. The dot must come before the star.
    void parseNote(const ParamEntry& e, const std::string& token, std::vector<Note>& out, double& beats) const {
        const auto slash = token.find('/');
        if (slash == std::string::npos) doc.fail(e.line, "note '" + token + "' needs a duration such as /4");
        std::string length = token.substr(slash + 1);
        int times = 1;
        if (const auto star = length.find('*'); star != std::string::npos) {
            times = parseCount(e, token, length.substr(star + 1));
            length.resize(star);
        }
        const bool dotted = !length.empty() && length.back() == '.';
        if (dotted) length.pop_back();
        const int denominator = parseCount(e, token, length);
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8 && denominator != 16 &&
            denominator != 32)
            doc.fail(e.line, "duration of '" + token + "' must be 1, 2, 4, 8, 16 or 32");
        const double noteBeats = 4.0 / denominator * (dotted ? 1.5 : 1.0);

        Note note;
        note.beats = noteBeats;
        const std::string pitches = token.substr(0, slash);
        // A rest keeps its empty list of frequencies but is still appended, because it holds time
        // in the track.
        if (pitches != "r") {
            std::istringstream parts(pitches);
            std::string name;
            while (std::getline(parts, name, '+')) {
                const double f = noteFrequency(name);
                if (f <= 0) doc.fail(e.line, "bad note name '" + name + "' in '" + token + "'");
                note.freqs.push_back(f);
            }
        }
        for (int i = 0; i < times; ++i) {
            note.start = beats;
            out.push_back(note);
            beats += noteBeats;
        }
    }

    // Accepts 1 to 999, digits only. The conditions run in order, so stoi sees nothing but short
    // digit strings and cannot throw or overflow. Refusing 0 also protects the division by the
    // denominator.
    int parseCount(const ParamEntry& e, const std::string& token, const std::string& digits) const {
        if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(digits) == 0)
            doc.fail(e.line, "bad count or duration in '" + token + "'");
        return std::stoi(digits);
    }
};

// The first section holds the keys for the whole song, which is why parseSong starts its own loop
// at 1.
void parseGlobals(Song& song, const ParamDocument& doc) {
    for (const ParamEntry& e : doc.sections.front().entries) {
        if (e.key == "tempo") {
            song.tempo = synth::parseNumberInRange(doc, e, 30, 300);
        } else if (e.key == "beats_per_bar") {
            song.beatsPerBar = static_cast<int>(synth::parseNumberInRange(doc, e, 1, 16));
        } else if (e.key == "bars") {
            song.bars = static_cast<int>(synth::parseNumberInRange(doc, e, 1, 1000));
        } else if (e.key == "rms") {
            song.rms = synth::parseNumberInRange(doc, e, -60, -3);
        } else {
            doc.fail(e.line, "unknown key '" + e.key + "'");
        }
    }
}

Instrument parseInstrument(const ParamDocument& doc, const ParamSection& section) {
    Instrument inst;
    for (const ParamEntry& e : section.entries) {
        if (e.key == "gate") {
            inst.gate = synth::parseNumberInRange(doc, e, 0, 4);
        } else if (e.key == "freq" || e.key == "delay") {
            doc.fail(e.line, "'" + e.key + "' comes from the notes, not the instrument");
        } else if (!synth::applyVoiceKey(inst.voice, doc, e)) {
            doc.fail(e.line, "unknown instrument key '" + e.key + "'");
        }
    }
    return inst;
}

}  // namespace

// Builds a MIDI note number, where A4 is 69 and tuned to 440 Hz. A4 gives 12 * (4 + 1) + 9 = 69,
// and C4 gives 60, about 261.6 Hz. Letters must be capitals and octaves run from 0 to 8.
double noteFrequency(const std::string& name) {
    static const int semitoneOf[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return 0.0;
    int semis = semitoneOf[name[0] - 'A'];
    std::size_t i = 1;
    // The accidental shifts the number without wrapping, so Cb4 becomes 59, the same pitch as B3.
    if (name[i] == '#') {
        ++semis, ++i;
    } else if (name[i] == 'b') {
        --semis, ++i;
    }
    // Exactly one character must be left. The length is compared first, so a name such as C# is
    // refused before its missing octave is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0.0;
    const int midi = 12 * (name[i] - '0' + 1) + semis;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

Song parseSong(const ParamDocument& doc) {
    Song song;
    // Must come before the note parser is built, which copies beatsPerBar.
    parseGlobals(song, doc);
    std::map<std::string, std::vector<Note>> patterns;
    const NoteParser notes{doc, patterns, song.beatsPerBar};

    for (std::size_t i = 1; i < doc.sections.size(); ++i) {
        const ParamSection& s = doc.sections[i];
        if (s.name.empty()) doc.fail(s.line, "[" + s.kind + "] needs a name");
        if (s.kind == "instrument") {
            if (!song.instruments.emplace(s.name, parseInstrument(doc, s)).second)
                doc.fail(s.line, "instrument '" + s.name + "' defined twice");
        } else if (s.kind == "pattern" || s.kind == "track") {
            Track track;
            track.name = s.name;
            track.line = s.line;
            for (const ParamEntry& e : s.entries) {
                if (e.key == "notes") {
                    notes.parseLine(e, track.notes, track.beats);
                } else if (s.kind == "track" && e.key == "instrument") {
                    if (!song.instruments.count(e.value)) doc.fail(e.line, "unknown instrument '" + e.value + "'");
                    track.instrument = e.value;
                } else if (s.kind == "track" && e.key == "volume") {
                    track.volume = synth::parseNumberInRange(doc, e, 0, 4);
                } else {
                    doc.fail(e.line, "unknown " + s.kind + " key '" + e.key + "'");
                }
            }
            // Also keeps zero lengths away from the divisions by track.beats, below and in
            // renderSong.
            if (track.beats <= BeatEpsilon) doc.fail(s.line, s.kind + " '" + s.name + "' has no notes");
            if (s.kind == "pattern") {
                // A trailing rest keeps a pattern's full length when it is reused.
                if (!patterns.emplace(s.name, track.notes).second)
                    doc.fail(s.line, "pattern '" + s.name + "' defined twice");
                continue;
            }
            if (track.instrument.empty()) doc.fail(s.line, "track '" + s.name + "' needs an instrument");
            song.tracks.push_back(std::move(track));
        } else {
            doc.fail(s.line, "unknown section [" + s.kind + "]");
        }
    }

    if (song.tracks.empty()) doc.fail(0, "a song needs at least one [track]");
    double longest = 0.0;
    for (const Track& t : song.tracks) longest = std::max(longest, t.beats);
    // Zero means the key was not given, as its range starts at 1. The longest track then sets the
    // length: 32 beats at 4 per bar make 8 bars.
    if (song.bars == 0) {
        if (!isWholeMultiple(longest, song.beatsPerBar))
            doc.fail(0, "the longest track is not a whole number of bars; set 'bars'");
        song.bars = static_cast<int>(std::lround(longest / song.beatsPerBar));
    }
    const double songBeats = song.bars * song.beatsPerBar;
    // In a song of 16 beats a track of 4 plays four times, while one of 6 is refused because 16 /
    // 6 is not whole. The separate length test is needed because a quotient very close to 0 would
    // pass as whole.
    for (const Track& t : song.tracks) {
        // Tracks repeat to fill the song, so each must fit it a whole number of times.
        if (t.beats > songBeats + BeatEpsilon || !isWholeMultiple(songBeats, t.beats))
            doc.fail(t.line, "track '" + t.name + "' (" + NoteParser::format(t.beats) +
                                 " beats) does not divide the song (" + NoteParser::format(songBeats) + " beats)");
    }
    return song;
}

Song loadSong(const std::string& path) { return parseSong(synth::readParamFile(path)); }

}  // namespace hopscape::music

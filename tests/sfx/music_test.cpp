// The song parser and sequencer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Sequencer.hpp"
#include "Song.hpp"
#include "Synth.hpp"

using namespace hopscape;
using namespace hopscape::music;

namespace {

Song songFrom(const std::string& text) { return parseSong(synth::parseParams(text, "test.song")); }

// Six lines with [instrument tone] still open at the end, so a body can go on with instrument keys
// or start a section of its own. At 120 beats a minute a beat lasts 0.5 s and a four-beat bar 2 s.
const std::string Header =
    "tempo = 120\nbeats_per_bar = 4\n"
    "[instrument tone]\nwave = sine\nattack = 0.01\ndecay = 0.1\n";

}  // namespace

TEST(SongParsing, NoteNamesGiveEqualTemperedPitches) {
    EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440.0);
    EXPECT_NEAR(noteFrequency("C4"), 261.626, 0.001);
    EXPECT_NEAR(noteFrequency("C#4"), noteFrequency("Db4"), 1e-9);
    EXPECT_NEAR(noteFrequency("A5"), 880.0, 1e-9);
    // A name that does not parse gives 0.0, not an exception: a missing octave, one out of range,
    // a small letter, or a character left over as in Ab44.
    for (const char* bad : {"H4", "A", "A9", "a4", "A#", "Ab44", ""}) EXPECT_EQ(noteFrequency(bad), 0.0) << bad;
}

// Bar one is 1.5 + 0.5 + 2 beats. In bar two @riff*2 gives 2 x (0.5 + 0.5) and G2/8*4 gives 4 x
// 0.5; the rest fills bar three. That makes 12 beats, and 12 x 0.5 s = 6 s.
TEST(SongParsing, NotationCoversDotsChordsRepeatsAndPatterns) {
    const Song s = songFrom(Header +
                            "[pattern riff]\nnotes = C4/8 r/8\n"
                            "[track t]\ninstrument = tone\n"
                            "notes = C4/4. D4/8 E4+G4/2 | @riff*2 G2/8*4 |\n"
                            "notes = r/1\n");
    const Track& t = s.tracks.at(0);
    EXPECT_DOUBLE_EQ(t.beats, 12.0);
    EXPECT_EQ(s.bars, 3);
    ASSERT_EQ(t.notes.size(), 3u + 4u + 4u + 1u);
    EXPECT_DOUBLE_EQ(t.notes[0].beats, 1.5);
    EXPECT_DOUBLE_EQ(t.notes[1].start, 1.5);
    EXPECT_EQ(t.notes[2].freqs.size(), 2u);
    EXPECT_DOUBLE_EQ(t.notes[5].start, 5.0);  // second pass of the pattern
    // A rest stays in the list as a note without frequencies, which is why the doubled riff adds
    // four entries and not two.
    EXPECT_TRUE(t.notes[6].freqs.empty());
    EXPECT_DOUBLE_EQ(t.notes[10].start, 7.5);
    EXPECT_DOUBLE_EQ(s.seconds(), 6.0);
}

struct BadSong {
    std::string body;
    int line;  // 0 for whole-song problems
    const char* says;
};

TEST(SongParsing, ErrorsNameFileAndLine) {
    // Header lines 1 to 6 are valid; the bodies start at line 7.
    const BadSong cases[] = {
        {"[track t]\ninstrument = tone\nnotes = C4/4 H4/4\n", 9, "bad note name 'H4'"},
        {"[track t]\ninstrument = tone\nnotes = C4/3\n", 9, "must be 1, 2, 4"},
        {"[track t]\ninstrument = tone\nnotes = C4\n", 9, "needs a duration"},
        {"[track t]\ninstrument = tone\nnotes = C4/4 | C4/1\n", 9, "not on a bar"},
        {"[track t]\ninstrument = flute\n", 8, "unknown instrument"},
        {"[track t]\ninstrument = tone\nnotes = @chorus\n", 9, "unknown pattern"},
        {"[track t]\ninstrument = tone\nnotes = C4/8*0\n", 9, "bad count"},
        {"[track a]\ninstrument = tone\nnotes = C4/1*2\n[track b]\ninstrument = tone\nnotes = C4/1*3\n", 7,
         "does not divide"},
        {"[track t]\ninstrument = tone\nnotes = C4/1 C4/2\n", 0, "not a whole number of bars"},
        {"[track t]\nnotes = C4/1\n", 7, "needs an instrument"},
        {"[track t]\ninstrument = tone\n", 7, "has no notes"},
        {"[instrument x]\nfreq = 300\n", 8, "comes from the notes"},
        {"[instrument tone]\n", 7, "defined twice"},
        {"[drums x]\n", 7, "unknown section"},
        {"bars = 2\n[track t]\ninstrument = tone\nnotes = C4/1\n", 7, "key 'bars'"},
        {"", 0, "at least one [track]"},
    };
    for (const BadSong& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            songFrom(Header + c.body);
            // FAIL returns from the test at once, so an accepted body ends the loop; a wrong line
            // or text below still lets the remaining cases run.
            FAIL() << "accepted";
        } catch (const synth::ParseError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Sequencer, LengthIsWholeBarsAndShortTracksRepeat) {
    // A one-bar track in a two-bar song: both halves must be identical.
    const Song s = songFrom(
        "tempo = 100\nbars = 2\n[instrument tone]\nwave = triangle\ndecay = 0.05\n"
        "[track t]\ninstrument = tone\nnotes = C5/4 E5/4 G5/4 r/4\n");
    const synth::Samples mix = renderSong(s);
    // 60 / 100 = 0.6 s a beat, with four beats to the bar although the text does not set them.
    const std::size_t bar = std::lround(4 * 0.6 * synth::SampleRate);
    ASSERT_EQ(mix.size(), 2 * bar);
    for (std::size_t i = 0; i < bar; i += 97) ASSERT_FLOAT_EQ(mix[i], mix[i + bar]) << i;
    // The text sets no rms either, so the mix is held against the level the parser filled in.
    EXPECT_NEAR(synth::rmsDb(mix), s.rms, 0.01);
}

TEST(Sequencer, TailsPastTheEndWrapToTheStart) {
    // The last note rings for a second past the end of a silent first half.
    const Song s = songFrom(Header + "decay = 1.0\n[track t]\ninstrument = tone\nnotes = r/2. A4/4\n");
    const synth::Samples mix = renderSong(s);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(2 * synth::SampleRate));
    const std::size_t lastBeat = std::lround(1.5 * synth::SampleRate);
    auto energy = [&](std::size_t a, std::size_t b) {
        double e = 0;
        for (std::size_t i = a; i < b; ++i) e += mix[i] * mix[i];
        return e;
    };
    // The song opens with three beats of rest, so energy in its first 4410 samples can only come
    // from the wrapped tail.
    EXPECT_GT(energy(0, 4410), 0.1 * energy(lastBeat, lastBeat + 4410));
    // A large step from the last sample to the first would click each time the song loops.
    EXPECT_LT(std::abs(mix.back() - mix.front()), 0.02);
}

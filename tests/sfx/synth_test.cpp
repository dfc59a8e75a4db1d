// The synth library: parameter parsing, rendering, levels and WAV files.

#include "Synth.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ParamReader.hpp"
#include "Pcm.hpp"
#include "SfxPatch.hpp"

using namespace hopscape::synth;

namespace {

// The name given here is the one the error tests expect in front of the line number.
SfxPatch patchFrom(const std::string& text) { return parseSfx(parseParams(text, "test.sfx")); }

// Average frequency from rising zero crossings between two times.
double measuredHz(const Samples& s, double from, double to) {
    // The window has to lie inside the sound, as the samples are read without a bounds check. The
    // count is a whole number, so the result moves in steps of 1 / (to - from): 1.25 Hz for a 0.8
    // s window, 10 Hz for 0.1 s.
    const auto a = static_cast<std::size_t>(from * SampleRate);
    const auto b = static_cast<std::size_t>(to * SampleRate);
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0 && s[i] >= 0);
    return crossings / (to - from);
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("hopscape_synth_test_" + name)).string();
}

}  // namespace

struct BadSfx {
    const char* text;
    // Counted from 1, with blank lines and comments included.
    int line;
    const char* says;
};

// Among the less obvious cases, 1e999 is well formed but too large for a double, and rms is a key
// of the whole patch that a [voice] section must refuse.
TEST(SfxParsing, ErrorsNameFileAndLine) {
    const BadSfx cases[] = {
        {"# ok\nfreq = 440\nfrobnicate = 1\n", 3, "unknown key 'frobnicate'"},
        {"freq = 44o\n", 1, "needs a number"},
        {"freq = 1e999\n", 1, "needs a number"},
        {"\n\nduty = 1.5\n", 3, "between"},
        {"wave = organ\n", 1, "unknown wave"},
        {"[voice]\nfreq = 100\n[voise]\n", 3, "unknown section"},
        {"[voice]\nrms = -12\n", 2, "unknown voice key 'rms'"},
        {"freq 440\n", 1, "expected 'key = value'"},
        {"freq =\n", 1, "missing value"},
        {"[voice\n", 1, "must end with ']'"},
        {"loop = maybe\n", 1, "true or false"},
    };
    for (const BadSfx& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            patchFrom(c.text);
            FAIL() << "accepted";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find("test.sfx:" + std::to_string(c.line) + ": "), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(SfxParsing, MissingFileAndLoopWithoutLengthAreErrors) {
    EXPECT_THROW(loadSfx("/nonexistent/Nope.sfx"), ParseError);
    // EXPECT_THROW does not hand over the exception, so a second call catches it to read the text.
    // This block alone would pass if nothing were thrown.
    try {
        loadSfx("/nonexistent/Nope.sfx");
    } catch (const ParseError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/Nope.sfx"), std::string::npos);
    }
    EXPECT_THROW(patchFrom("loop = true\n"), ParseError);
}

TEST(SfxParsing, TopLevelVoiceKeysAreDefaultsForEachVoice) {
    const SfxPatch p = patchFrom(
        "wave = sine  # shared\nfreq = 300\ndecay = 0.5\n"
        "[voice]\n"
        "[voice]\nfreq = 600\ndelay = 0.1\n");
    // The first [voice] is empty and still counts, made up wholly of the shared keys.
    ASSERT_EQ(p.voices.size(), 2u);
    EXPECT_EQ(p.voices[0].wave, Wave::Sine);
    EXPECT_EQ(p.voices[1].wave, Wave::Sine);
    EXPECT_DOUBLE_EQ(p.voices[0].freq, 300);
    EXPECT_DOUBLE_EQ(p.voices[1].freq, 600);
    EXPECT_DOUBLE_EQ(p.voices[1].decay, 0.5);
    // With no [voice] section at all, the top-level keys themselves make the one voice.
    EXPECT_EQ(patchFrom("freq = 200\n").voices.size(), 1u);
}

TEST(Synth, PitchFollowsFrequencyJumpAndSlide) {
    Voice v;
    v.wave = Wave::Sine;
    v.freq = 440;
    v.attack = 0.001;
    v.sustain = 1.0;
    v.decay = 0.01;
    // The window starts after the attack and ends before the decay, where the sine is at a steady
    // level.
    EXPECT_NEAR(measuredHz(Synth(v).render(), 0.1, 0.9), 440, 3);

    Voice jump = v;
    // Twelve semitones double the pitch from 0.5 s on. Both windows stay 0.05 s clear of the jump
    // so that neither mixes the two pitches.
    jump.arpTime = 0.5;
    jump.arpSemitones = 12;
    const Samples j = Synth(jump).render();
    EXPECT_NEAR(measuredHz(j, 0.05, 0.45), 440, 5);
    EXPECT_NEAR(measuredHz(j, 0.55, 0.95), 880, 5);

    Voice slide = v;
    slide.slide = 1.0;  // one octave per second
    const Samples s = Synth(slide).render();
    // Halfway through, the slide has risen half an octave, to 440 x 1.414 = 622.3 Hz. A 0.1 s
    // window can only read multiples of 10 Hz, and the tolerance of 8 admits both neighbours, 620
    // and 630.
    EXPECT_NEAR(measuredHz(s, 0.45, 0.55), 440 * std::exp2(0.5), 8);

    // A repeat restarts the slide, so each repeat period sounds the same pitch.
    Voice rep = slide;
    // Both windows begin 0.05 s into a period, the second at 2 x 0.25 + 0.05. Without the restart
    // it would read half an octave higher.
    rep.repeat = 0.25;
    const Samples r = Synth(rep).render();
    EXPECT_NEAR(measuredHz(r, 0.05, 0.2), measuredHz(r, 0.55, 0.7), 10);

    Voice low = slide;
    // Falling eight octaves a second, 440 Hz gets to 100 Hz after log2(4.4) / 8 = 0.27 s, well
    // before the window opens at 0.6 s.
    low.slide = -8;
    low.freqMin = 100;  // held at the floor instead of sliding into silence
    EXPECT_NEAR(measuredHz(Synth(low).render(), 0.6, 0.95), 100, 4);
}

TEST(Synth, EveryWaveHasExactLengthSilentEndsAndStaysInRange) {
    for (Wave w : {Wave::Square, Wave::Saw, Wave::Sine, Wave::Triangle, Wave::Noise}) {
        Voice v;
        v.wave = w;
        v.freq = 3000;
        v.duty = 0.2;
        v.volume = 1.0;
        v.attack = 0.01;
        v.sustain = 0.1;
        v.punch = 0.0;
        v.decay = 0.1;
        const Samples s = Synth(v).render();
        // Attack, sustain and decay add up to 0.01 + 0.1 + 0.1 = 0.21 s, rounded to the nearest
        // sample.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(0.21 * SampleRate)));
        EXPECT_LT(std::abs(s.front()), 1e-3);
        EXPECT_LT(std::abs(s.back()), 1e-3);
        EXPECT_LT(peakDb(s), 1.0);  // band-limited edges overshoot only slightly
    }
}

TEST(Synth, NoiseIsSeededAndLowpassDarkensIt) {
    Voice v;
    v.wave = Wave::Noise;
    v.freq = 2000;
    v.sustain = 0.2;
    v.seed = 7;
    const Samples a = Synth(v).render();
    EXPECT_EQ(a, Synth(v).render());
    v.seed = 8;
    EXPECT_NE(a, Synth(v).render());

    // High-frequency content shows as large steps between neighbouring samples.
    auto roughness = [](const Samples& s) {
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
        return sum;
    };
    // Both copies keep seed 8, so the filters work on the same noise and the unscaled sums can be
    // compared.
    Voice dark = v;
    dark.lowpass = 400;
    Voice thin = v;
    thin.highpass = 8000;
    const Samples d = Synth(dark).render();
    EXPECT_LT(roughness(d), roughness(Synth(v).render()) * 0.2);
    EXPECT_GT(roughness(Synth(thin).render()), roughness(d) * 2);
}

TEST(Pcm, MixWrapsTailsOnlyWhenLooping) {
    Samples dst(4, 0.0f);
    // Starting at index 2 there is room for 1 and 2; the 3 is dropped and the buffer does not
    // grow.
    mixInto(dst, {1, 2, 3}, 2, false);
    EXPECT_EQ(dst, (Samples{0, 0, 1, 2}));
    dst.assign(4, 0.0f);
    // Sample i lands on (2 + i) mod 4, so the source goes round more than once: 5 adds to the 1 at
    // index 2, and 6 to the 2 at index 3.
    mixInto(dst, {1, 2, 3, 4, 5, 6}, 2, true);
    EXPECT_EQ(dst, (Samples{3 + 0, 4, 1 + 5, 2 + 6}));
}

TEST(Pcm, LevelReachesTargetButNeverPassesTheCeiling) {
    Samples sine(SampleRate);
    for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.1f * std::sin(i * 0.05f);
    Samples a = sine;
    // A sine of amplitude 0.1 has an RMS of about -23 dBFS. The 8 dB it needs lift its peak from
    // -20 to -12, far below the ceiling.
    EXPECT_FALSE(applyLevel(a, -15.0, -1.0).ceilingLimited);
    EXPECT_NEAR(rmsDb(a), -15.0, 0.01);

    Samples b = sine;
    // The spike is at -6 dBFS, so the gain stops near 5 dB, where the spike meets the ceiling, and
    // the RMS target is missed.
    b[100] = 0.5f;  // one spike: reaching -4 dBFS RMS would clip it
    EXPECT_TRUE(applyLevel(b, -4.0, -1.0).ceilingLimited);
    EXPECT_NEAR(peakDb(b), -1.0, 0.01);

    Samples loud = {1.5f, -2.0f};  // no target: only pulled under the ceiling
    applyLevel(loud, std::nullopt, -1.0);
    EXPECT_NEAR(peakDb(loud), -1.0, 0.01);
    // Silence has no finite level to scale from; it has to come back as zeros, since a NaN would
    // fail the comparison.
    Samples silence(10, 0.0f);
    applyLevel(silence, -15.0, -1.0);
    EXPECT_EQ(silence, Samples(10, 0.0f));
}

TEST(Pcm, WavRoundTripSaturatesInsteadOfWrapping) {
    const std::string path = tempPath("roundtrip.wav");
    ASSERT_TRUE(writeWav(path, {0.0f, 0.5f, -0.5f, 1.7f, -1.7f}, SampleRate));
    // A 44-byte header and five samples of two bytes each.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 10u);
    const auto back = readWav(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 5u);
    // One 16-bit step is about 3e-5, so the tolerance leaves room for rounding.
    EXPECT_NEAR((*back)[1], 0.5f, 1e-4);
    EXPECT_NEAR((*back)[2], -0.5f, 1e-4);
    EXPECT_FLOAT_EQ((*back)[3], 1.0f);
    EXPECT_FLOAT_EQ((*back)[4], -1.0f);
    std::filesystem::remove(path);
    EXPECT_FALSE(readWav(path).has_value());
}

TEST(SfxTool, BadInputExitsWithStatusOneAndNamesTheLine) {
    const std::string params = tempPath("bad.sfx");
    const std::string err = tempPath("bad.err");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tool reads it.
    std::ofstream(params) << "freq = 440\nvolum = 0.5\n";
    const std::string cmd = std::string(HOPSCAPE_SFX_TOOL) + " " + params + " " + tempPath("bad.wav") + " 2>" + err;
    const int status = std::system(cmd.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so a tool ended by a signal must stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find(params + ":2:"), std::string::npos) << message;
    std::filesystem::remove(params);
    std::filesystem::remove(err);
}

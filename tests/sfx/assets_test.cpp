// Every shipped sound and song: present, clean, balanced and loop-safe.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Sequencer.hpp"
#include "SfxPatch.hpp"
#include "Synth.hpp"

using namespace hopscape;

namespace {

// The folder comes from a macro set outside this code; it must hold the sounds and music folders.
const std::string Sources = HOPSCAPE_SOUND_SOURCES;

// Each name is also the file's name without its extension, and only names listed here are checked,
// so a new effect needs an entry.
const std::vector<std::string> EffectSlots = {
    "BlockBreaking", "BlockFalling", "BulletLauncher", "BulletHitting", "EnemyDie", "StoneFalling", "Click",
    "Shop",          "Ananas",       "Chest",          "Coin",          "Life",     "Jump",         "Feder",
    "GameOver",      "Boost",        "LostLife",       "LevelComplete", "IncSum",   "Star"};
const std::vector<std::string> MusicSlots = {"Levels", "GameLoopBasic", "GameLoopCastle"};

double seconds(const synth::Samples& s) { return static_cast<double>(s.size()) / synth::SampleRate; }

// The jump from the last sample back to the first, compared with the steps
// that happen inside the file anyway: a click would stand far above them.
void expectSeamless(const synth::Samples& s) {
    // Needs at least two samples, as a single one gives no steps to compare with.
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99th percentile in its place without a full sort. Of 1000 steps, index 990 is used,
    // so up to nine sharper ones, such as note attacks, do not loosen the limit.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float typical = steps[steps.size() * 99 / 100];
    // The floor of 0.001 keeps a nearly silent or very smooth sound from failing over a tiny step.
    EXPECT_LE(std::abs(s.back() - s.front()), std::max(typical, 1e-3f));
}

}  // namespace

TEST(ShippedSounds, EveryEffectIsShortCleanAndLevelled) {
    for (const std::string& name : EffectSlots) {
        SCOPED_TRACE(name);
        const std::string path = Sources + "/sounds/" + name + ".sfx";
        // A missing file ends the whole test here, so the slots after it go unchecked until it is
        // back.
        ASSERT_TRUE(std::filesystem::exists(path));
        const synth::RenderedSfx r = synth::renderSfx(synth::loadSfx(path));
        EXPECT_FALSE(r.level.ceilingLimited);
        EXPECT_LT(synth::peakDb(r.samples), -1.0);
        // Loudness must lie in a 6 dB window, so no effect stands far above or below the others.
        EXPECT_GE(synth::rmsDb(r.samples), -18.0);
        EXPECT_LE(synth::rmsDb(r.samples), -12.0);
        EXPECT_LE(seconds(r.samples), name == "LevelComplete" ? 3.0 : 2.0);
        EXPECT_LT(std::abs(r.samples.back()), 0.01);  // no cut-off tail
    }
}

TEST(ShippedSounds, TimedSlotsFitTheirMoments) {
    const auto render = [](const char* name) {
        return synth::renderSfx(synth::loadSfx(Sources + "/sounds/" + name + ".sfx")).samples;
    };
    // The jingle's length is the wait before the score panel.
    const double jingle = seconds(render("LevelComplete"));
    EXPECT_GE(jingle, 2.0);
    EXPECT_LE(jingle, 3.0);
    // One star every 0.6 s: each must finish before the next.
    EXPECT_LE(seconds(render("Star")), 0.6);

    // The patch is kept apart from its samples because the loop flag is on the patch. The tick
    // repeats, so its seam is checked as a song's is.
    const synth::SfxPatch tick = synth::loadSfx(Sources + "/sounds/IncSum.sfx");
    EXPECT_TRUE(tick.loop);
    const synth::Samples t = synth::renderSfx(tick).samples;
    EXPECT_LE(seconds(t), 0.2);
    expectSeamless(t);
}

TEST(ShippedMusic, EverySongLoopsSeamlesslyAndSitsUnderTheEffects) {
    for (const std::string& name : MusicSlots) {
        SCOPED_TRACE(name);
        const music::Song song = music::loadSong(Sources + "/music/" + name + ".song");
        const synth::Samples mix = music::renderSong(song);
        // A song must last a whole number of bars, or its repeat would fall off the beat. With 4
        // beats of 0.5 s a bar is 2 s, so 16 bars must give 32 s, to within 0.2 ms.
        const double barSeconds = song.beatsPerBar * song.beatSeconds();
        EXPECT_NEAR(seconds(mix) / barSeconds, song.bars, 1e-4);
        EXPECT_GE(seconds(mix), 30.0);
        EXPECT_LE(seconds(mix), 60.0);
        EXPECT_LT(synth::peakDb(mix), -1.0);
        // The loudest song allowed, at -19 dB, is still 1 dB below the quietest effect allowed, at
        // -18 dB; change the two limits together.
        EXPECT_LE(synth::rmsDb(mix), -19.0);
        EXPECT_GE(synth::rmsDb(mix), -24.0);
        expectSeamless(mix);
    }
}

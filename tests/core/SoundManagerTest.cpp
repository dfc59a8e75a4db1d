/*
 * Checks the game's audio object, its sound and music switches, the choice of level track, and the
 * configuration that starts a scene. The fixture writes silent clips into a temporary directory,
 * points HOPSCAPE_GENERATED at it and connects an in-memory store and a silent AudioSystem to the
 * engine. LoadAudio then builds a scene with the audio object and a player, and the tests ask the
 * sources whether they play. The switches are static and mirrored in the settings, so tests set
 * them in memory or in the store, depending on which side they examine.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/GameConfiguration.hpp"
#include "core/GameLoopController.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/GameContext.hpp"
#include "support/EngineFixture.hpp"
#include "support/SilentClip.hpp"

namespace hop::test {
namespace {

// Shortens the shared helper's name for the fixture's constructor.
void WriteSilence(const std::filesystem::path& file) { WriteSilentClip(file); }

// A scene with the game's audio object on a silent back end (sources still
// report playing) and a fresh in-memory settings store.
class SoundManagerTest : public EngineFixture {
protected:
    SoundManagerTest() {
        dir = std::filesystem::temp_directory_path() / ("hopscape-sound-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "sounds");
        std::filesystem::create_directories(dir / "music");
        WriteSilence(dir / "sounds" / "Click.wav");
        for (const char* track : {"Levels", "GameLoopBasic", "GameLoopCastle"})
            WriteSilence(dir / "music" / (std::string(track) + ".wav"));
        // This must be set before a scene loads its sounds; the final 1 replaces a value that is
        // already in the environment.
        setenv("HOPSCAPE_GENERATED", dir.c_str(), 1);
        store = SettingsStore::Open(":memory:");
        context.emplace(store.get());
        engine->AddSystem(&audio);
    }
    ~SoundManagerTest() override {
        // The engine belongs to the base class and would outlive this class's members, yet it
        // holds a pointer to audio. It is therefore destroyed first, and the context goes before
        // the store it uses.
        engine.reset();
        context.reset();
        unsetenv("HOPSCAPE_GENERATED");
        std::filesystem::remove_all(dir);
    }
    // Loads a scene with a new audio object and a player. The scene name matters because the level
    // number, and with it the track, is taken from it. Take the returned reference again after
    // each load.
    SoundManager& LoadAudio(const std::string& scene = "Level1") {
        Load(scene, [](Scene& s) {
            SoundManager::CreateAudio(s.Create("Audio"));
            s.Create("player").Add<GameLoopController>();
        });
        return *SoundManager::Instance;
    }
    // The Ref is tested first, so a source that no longer exists counts as not playing.
    static bool Playing(const Ref<AudioSource>& s) { return s && s->IsPlaying(); }
    // Needs a scene made by LoadAudio, since neither the player nor its component is checked for
    // null.
    GameLoopController& Loop() { return *engine->scene().Find("player")->Get<GameLoopController>(); }

    std::filesystem::path dir;
    std::unique_ptr<SettingsStore> store;
    std::optional<GameContext> context;  // uses the store as the settings
    AudioSystem audio{false};
};

TEST_F(SoundManagerTest, OneSourcePerSlotPlayingTheClipOfItsName) {
    SoundManager& sm = LoadAudio();
    std::vector<AudioSource*> sources;
    sm.gameObject().GetAll(sources);
    ASSERT_EQ(sources.size(), static_cast<size_t>(SoundManager::SlotCount));
    // GetAll returns the sources in slot order, from BlockBreaking to Star.
    EXPECT_EQ(sources.front(), sm.BlockBreaking.get());
    EXPECT_EQ(sources.back(), sm.Star.get());
    EXPECT_EQ(sm.Levels->clip, "Levels");
    EXPECT_EQ(sm.LostLife->clip, "LostLife");
    EXPECT_TRUE(sm.GameLoopCastle->loop());
    EXPECT_FALSE(sm.Click->loop());
}

TEST_F(SoundManagerTest, TheSwitchesAreStoredAndSilenceTheirOwnKindOnly) {
    SoundManager::Activate();  // a first start: both on
    EXPECT_TRUE(SoundManager::soundEnabled);
    EXPECT_TRUE(SoundManager::musicEnabled);
    SoundManager::SoundSettingsChange();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Settings::GetInt("soundEnabled", -1), 0);
    SoundManager& sm = LoadAudio();
    // Sound is off and music is on, so the same kind of call must fail for Click and work for
    // Levels.
    SoundManager::PlaySound(sm.Click.get());
    SoundManager::PlayMusic(sm.Levels.get());
    EXPECT_FALSE(Playing(sm.Click));
    EXPECT_TRUE(Playing(sm.Levels));
    // The stored switches come back on the next start.
    SoundManager::soundEnabled = true;
    // The switch was just forced to true in memory, so reading false afterwards proves that
    // Activate takes it from the store.
    SoundManager::Activate();
    EXPECT_FALSE(SoundManager::soundEnabled);
    SoundManager::MusicSettingsChange();
    EXPECT_EQ(Settings::GetInt("musicEnabled", -1), 0);
}

TEST_F(SoundManagerTest, EveryFifthLevelLoopsTheCastleTrack) {
    struct Case {
        const char* scene;
        Ref<AudioSource> SoundManager::*track;
        Ref<AudioSource> SoundManager::*other;
    };
    // 10 is a multiple of 5 and gets the castle track, while 11 gets the basic one. The other
    // track must stay silent in both cases.
    for (const Case c : {Case{"Level10", &SoundManager::GameLoopCastle, &SoundManager::GameLoopBasic},
                         Case{"Level11", &SoundManager::GameLoopBasic, &SoundManager::GameLoopCastle}}) {
        SoundManager& sm = LoadAudio(c.scene);
        (sm.*c.track)->SetLoop(false);
        // Looping was turned off just before, so the loop flag expected below must come from
        // PlayGameLoop itself.
        Loop().PlayGameLoop();
        EXPECT_TRUE(Playing(sm.*c.track)) << c.scene;
        EXPECT_TRUE((sm.*c.track)->loop()) << c.scene;
        EXPECT_FALSE(Playing(sm.*c.other)) << c.scene;
        Loop().StopGameLoop();
        EXPECT_FALSE(Playing(sm.*c.track)) << c.scene;
    }
}

TEST_F(SoundManagerTest, WithMusicOffTheLevelPlaysNoTrack) {
    SoundManager::musicEnabled = false;
    SoundManager& sm = LoadAudio("Level11");
    Loop().PlayGameLoop();
    EXPECT_FALSE(Playing(sm.GameLoopBasic));
    // The music switch holds back the playing, not the loop flag.
    EXPECT_TRUE(sm.GameLoopBasic->loop());
}

TEST(GameConfigurationTest, ATallerScreenThanTheLimitBlendsWidthAndHeight) {
    struct Case {
        int w, h;
        float match;
    };
    // The limit is a height of 0.66 times the width: 660/1000 still gives 1.0, while 661/1000
    // already gives 0.5. 1280x720 is 0.5625 and stays below it.
    for (const Case c : {Case{1000, 660, 1.0f}, Case{1000, 750, 0.5f}, Case{1280, 720, 1.0f}, Case{1000, 661, 0.5f}})
        EXPECT_FLOAT_EQ(GameConfiguration::MatchFor(c.w, c.h, 1.0f), c.match) << c.w << "x" << c.h;
}

TEST_F(SoundManagerTest, TheConfigurationStartsTheSceneFromTheStoredSwitches) {
    Settings::SetInt("musicEnabled", 1);
    Settings::SetInt("soundEnabled", 0);
    // Set to true so that the false expected below proves the configuration clears it.
    SceneLoader::isSceneLoading = true;
    Screen::SetSize(1000, 750);
    Load("Levels", [](Scene& s) {
        SoundManager::CreateAudio(s.Create("Audio"));
        GameObject& canvas = s.Create("Canvas");
        canvas.Add<Canvas>();
        // The canvas component must exist by now, because the configuration is handed a pointer to
        // it.
        s.Create("Levels").Add<GameConfiguration>().CanvasScaler = canvas.Get<Canvas>();
    });
    Frames(1);
    EXPECT_FALSE(SceneLoader::isSceneLoading);
    EXPECT_FALSE(SoundManager::soundEnabled);
    EXPECT_TRUE(Playing(SoundManager::Instance->Levels));
    // 750/1000 is above the 0.66 limit, so the configuration sets the blended match of 0.5.
    EXPECT_FLOAT_EQ(engine->scene().Find("Canvas")->Get<Canvas>()->match, 0.5f);
    EXPECT_EQ(Time::targetFrameRate, 60);
    EXPECT_EQ(Time::vSyncCount, 0);
}

}  // namespace
}  // namespace hop::test

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/FirstLevelTutorial.hpp"
#include "player/Restore.hpp"
#include "player/TimeController.hpp"
#include "support/GameLevelFixture.hpp"

namespace hop::test {
namespace {

// A flat floor one unit thick, top at y = 1.
std::vector<std::string> Floor(int width) { return {std::string(static_cast<size_t>(width), '#')}; }

// The banner, the tutorial, and the start of play, in a level as the game
// builds it; the banner's animation takes 2.3 s (115 steps).
class StartSequenceTest : public GameLevelFixture {
protected:
    void StartLevel1() {
        LoadLevel(Floor(80), {{"PlayerStart", {3.0f, 2.25f}}, {"Finish", {60.0f, 1.5f}}});
        Take();
    }
    // Another level: the same template under another scene name.
    void StartLevel(int number) {
        Load("Level" + std::to_string(number), [&](Scene& s) {
            TiledMap map;
            LevelContext level(s, map, number);
            std::string error;
            ASSERT_TRUE(LevelTemplate::Build(level, error)) << error;
            TerrainRows::Build(s, Floor(80));
            MapObject& m = map.objects.emplace_back();
            m.kind = "PlayerStart";
            m.position = {3.0f, 2.25f};
            const ObjectKind* kind = context.kinds().Find(m.kind);
            MapProperties values;
            ASSERT_TRUE(KindRegistry::Check(*kind, m, values, error)) << error;
            ASSERT_TRUE(kind->build(level, PlacedObject(m, std::move(values)), error)) << error;
        });
        playerObject = GameObjects::Instance->Player.get();
        life = playerObject->Get<playerLife>();
        body = playerObject->Get<Rigidbody>();
        Take();
    }
    void Take() {
        time = playerObject->Get<TimeController>();
        banner = playerObject->Get<Restore>()->movement.get();
        overlay = Named("tutorial");
        tutorial = overlay->Get<FirstLevelTutorial>();
    }
    // Steps until the banner has gone; returns the steps taken.
    int UntilBannerEnds() {
        return StepUntil([&] { return !banner->activeSelf(); }, 400);
    }
    bool MusicPlaying() const { return SoundManager::Instance->GameLoopBasic->IsPlaying(); }
    std::string Hint() { return overlay->GetChild(FirstLevelTutorial::TextChildIndex)->Get<UiText>()->text(); }
    void Tap() { overlay->Get<UiButton>()->FireClick(); }
    void Seconds(double s) { Steps(static_cast<int>(s / Time::FixedDeltaTime + 0.5)); }

    TimeController* time = nullptr;
    GameObject* banner = nullptr;
    GameObject* overlay = nullptr;
    FirstLevelTutorial* tutorial = nullptr;
};

TEST_F(StartSequenceTest, PlayStartsWhenTheBannerEndsOnLevelsWithoutTheTutorial) {
    for (int number : {1, 7}) {
        Settings::SetInt("FirstLevelTutorial", 1);  // level 1 once finished
        if (number == 1)
            StartLevel1();
        else
            StartLevel(number);
        EXPECT_EQ(banner->GetInChildren<UiText>()->text(), "LEVEL " + std::to_string(number));
        Steps(100);
        EXPECT_FALSE(MusicPlaying());
        EXPECT_FALSE(time->counterStarted);
        EXPECT_EQ(time->secondsLeft, 300);
        const int took = UntilBannerEnds();
        EXPECT_GT(took, 10);
        EXPECT_TRUE(MusicPlaying()) << number;
        EXPECT_TRUE(time->counterStarted) << number;
        EXPECT_FALSE(overlay->activeSelf());
    }
}

TEST_F(StartSequenceTest, Level1ShowsTheThreeHintsOnceBeforePlayStarts) {
    StartLevel1();
    UntilBannerEnds();
    ASSERT_TRUE(overlay->activeSelf());
    EXPECT_EQ(Hint(), "Use the navigation buttons to move left and right");
    Steps(500);  // the hints wait for taps; the timer waits for them
    EXPECT_EQ(time->secondsLeft, 300);
    EXPECT_FALSE(time->counterStarted);
    EXPECT_FALSE(MusicPlaying());

    Tap();
    Seconds(0.3);
    Tap();  // 0.3 s after the last advancing tap: ignored
    Steps(2);
    EXPECT_EQ(tutorial->animationIndex, 2);
    EXPECT_EQ(Hint(), "Hold the jump button down for higher jumps");
    Seconds(0.4);
    Tap();
    Steps(2);
    EXPECT_EQ(Hint(), "Shot at enemies with pineapple");
    Seconds(0.5);
    Tap();  // "Finish"
    EXPECT_EQ(tutorial->animationIndex, 4);
    Seconds(0.5);
    Tap();  // nothing is left to fire
    EXPECT_EQ(tutorial->animationIndex, 4);
    StepUntil([&] { return !overlay->activeSelf(); }, 100);
    EXPECT_TRUE(time->counterStarted);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(PlayerInfo::Instance->FirstLevelTutorialCompleted());
    EXPECT_EQ(Settings::GetInt("FirstLevelTutorial", 0), 1);

    // The next start of level 1 goes straight to play.
    StartLevel1();
    UntilBannerEnds();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(time->counterStarted);
}

TEST_F(StartSequenceTest, APlayerOutOfTheRunGetsNoMusicWhenTheBannerOrTheTutorialEnds) {
    Settings::SetInt("FirstLevelTutorial", 1);
    StartLevel(4);
    Steps(20);
    life->Deactivate();  // died or finished while the banner runs
    UntilBannerEnds();
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(time->counterStarted);
    Steps(200);
    EXPECT_EQ(time->secondsLeft, 300);  // stands while the player is out

    Settings::SetInt("FirstLevelTutorial", 0);
    PlayerInfo::Instance->firstLevelTutorial = 0;
    StartLevel1();
    UntilBannerEnds();
    life->Deactivate();
    tutorial->TutorialEndEvent();
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(time->counterStarted);
}

}  // namespace
}  // namespace hop::test

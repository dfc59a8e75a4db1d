// How a run ends in a level as the game builds it: the rating prompt, the
// level-complete panel's buttons, the game-over panel's controls and home,
// a finish and a hit in one step, and a video reward with no loss to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameLinks.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/GameOverController.hpp"
#include "flow/LevelCompleteController.hpp"
#include "flow/Scores.hpp"
#include "player/TimeController.hpp"
#include "support/GameLevelFixture.hpp"
#include "ui/AdMobController.hpp"

namespace hop::test {
namespace {

std::vector<std::string> Floor(int width) { return {std::string(static_cast<size_t>(width), '#')}; }

class LevelEndTest : public GameLevelFixture {
protected:
    LevelEndTest() {
        GameLinks::opener = [this](const std::string& url) { opened.push_back(url); };
        // Where the panels lead: scenes that only need to exist.
        for (const char* name : {"Levels", "Level2", "Level4", "Level10"})
            engine->RegisterScene(name, [](Scene& s, std::string&) {
                s.Create("Empty");
                return true;
            });
    }
    ~LevelEndTest() override { GameLinks::opener = nullptr; }
    // Level `number`: a floor, the start at x 3, and whatever else is placed.
    void StartLevel(int number, std::vector<Place> objects = {}) {
        objects.insert(objects.begin(), Place{"PlayerStart", {3.0f, 2.25f}});
        Load("Level" + std::to_string(number), [&](Scene& s) {
            TiledMap map;
            LevelContext level(s, map, number);
            std::string error;
            ASSERT_TRUE(LevelTemplate::Build(level, error)) << error;
            TerrainRows::Build(s, Floor(80));
            for (const Place& p : objects) {
                MapObject& m = map.objects.emplace_back();
                m.kind = p.kind;
                m.position = p.at;
                m.size = p.size;
                const ObjectKind* kind = context.kinds().Find(p.kind);
                ASSERT_NE(kind, nullptr) << p.kind;
                MapProperties values;
                ASSERT_TRUE(KindRegistry::Check(*kind, m, values, error)) << error;
                ASSERT_TRUE(kind->build(level, PlacedObject(m, std::move(values)), error)) << error;
            }
            for (auto& finish : level.finishers) finish(level);
        });
        playerObject = GameObjects::Instance->Player.get();
        life = playerObject->Get<playerLife>();
        body = playerObject->Get<Rigidbody>();
        scores = playerObject->Get<Scores>();
        complete = playerObject->Get<LevelCompleteController>();
        gameOver = playerObject->Get<GameOverController>();
        Steps(200);  // past the banner: the player is in play
    }
    // Ends the level with a result of `base` gems before any rating bonus:
    // no gem placed, all three chests and the full 300 s give 2 x gems + 70.
    void Finish(int base) {
        scores->coinsSum = (base - 70) / 2;
        scores->diamondSum = 3;
        scores->coinsInLevel = 0;
        playerObject->Get<TimeController>()->secondsLeft = 300;
        complete->LevelComplete();
        // After the completion jingle: the prompt or the panel.
        StepUntil([&] { return Shown("RatePanel") || Shown("LevelCompletePanel"); }, 600);
    }
    bool Shown(const char* name) {
        GameObject* o = Named(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    static bool Tap(const char* binding) { return UiEventSystem::Instance()->ClickNamed(binding); }
    std::string ScoreText() { return Named("Score")->Get<UiText>()->text(); }

    std::vector<std::string> opened;
    Scores* scores = nullptr;
    LevelCompleteController* complete = nullptr;
    GameOverController* gameOver = nullptr;
};

TEST_F(LevelEndTest, RatingOnLevelThreePaysFifteenHundredMoreAndCountsUpBySix) {
    StartLevel(3);
    const int wallet = PlayerInfo::Instance->coins;
    Finish(150);
    ASSERT_TRUE(Shown("RatePanel"));
    EXPECT_FALSE(Shown("LevelCompletePanel"));
    EXPECT_FALSE(scores->scoreStored);  // the scoring waits for the prompt
    ASSERT_TRUE(Tap("rate"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(PlayerInfo::Instance->RatedGame());
    EXPECT_EQ(Settings::GetInt("RatedGame", 0), 1);
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_TRUE(Shown("LevelCompletePanel"));
    EXPECT_EQ(PlayerInfo::Instance->coins, wallet + 1650);
    // 0.5 s, three stars of 0.6 s, then 0.1 s: the count starts after 2.4 s.
    std::vector<int> shown;
    for (int i = 0; i < 600 && !scores->scoreAnimationFinished; ++i) {
        Steps(1);
        const std::string t = ScoreText();
        if (!t.empty() && (shown.empty() || std::stoi(t) != shown.back())) shown.push_back(std::stoi(t));
    }
    ASSERT_TRUE(scores->scoreAnimationFinished);
    ASSERT_EQ(shown.size(), 1650u / 6u);
    for (size_t i = 0; i < shown.size(); ++i) ASSERT_EQ(shown[i], static_cast<int>(6 * (i + 1))) << i;
}

TEST_F(LevelEndTest, ThePromptComesBackOnLevelNineUntilTheGameIsRated) {
    struct Case {
        const char* name;
        const char* onLevel3;  // the prompt's button pressed on level 3
        bool promptOnLevel9;
    };
    for (const Case c : {Case{"closed", "rate-close", true}, Case{"rated", "rate", false}}) {
        SCOPED_TRACE(c.name);
        StartLevel(3);
        Settings::SetInt("RatedGame", 0);
        PlayerInfo::Instance->ratedGame = 0;
        const int wallet = PlayerInfo::Instance->coins;
        Finish(150);
        ASSERT_TRUE(Tap(c.onLevel3));
        EXPECT_TRUE(Shown("LevelCompletePanel"));
        EXPECT_EQ(PlayerInfo::Instance->coins, wallet + (c.promptOnLevel9 ? 150 : 1650));

        StartLevel(9);
        Finish(150);
        EXPECT_EQ(Shown("RatePanel"), c.promptOnLevel9);
        EXPECT_EQ(Shown("LevelCompletePanel"), !c.promptOnLevel9);
        EXPECT_EQ(scores->scoreStored, !c.promptOnLevel9);
    }
}

// The panel's buttons refuse until the count-up has ended; then next loads
// the next level and home the menu, both clearing the checkpoint.
TEST_F(LevelEndTest, TheLevelCompletePanelLeadsToTheNextLevelOrHome) {
    struct Case {
        int level;
        const char* button;
        const char* scene;
    };
    // After the last level the next button goes home.
    for (const Case c : {Case{3, "next", "Level4"}, Case{9, "home", "Levels"}, Case{100, "next", "Levels"}}) {
        SCOPED_TRACE(c.button);
        StartLevel(c.level);
        PlayerInfo::Instance->Rate();
        PlayerInfo::Instance->SetCurrentLevel(c.level);
        PlayerInfo::Instance->SetCheckPoint(10.0f, 1.0f);
        Finish(100);
        ASSERT_TRUE(Shown("LevelCompletePanel"));
        Tap(c.button);
        Steps(120);
        EXPECT_EQ(engine->activeSceneName(), "Level" + std::to_string(c.level));  // still counting up
        StepUntil([&] { return scores->scoreAnimationFinished; }, 600);
        ASSERT_TRUE(Tap(c.button));
        EXPECT_FALSE(PlayerInfo::Instance->CheckPointExists());
        StepUntil([&] { return engine->activeSceneName() == c.scene; }, 300);
    }
}

// Stars not earned show the empty-star picture, not a black silhouette.
TEST_F(LevelEndTest, UnearnedStarsShowTheEmptyStar) {
    StartLevel(4);
    PlayerInfo::Instance->Rate();
    scores->coinsSum = 0;  // none of the level's gems, no chest, little time
    scores->diamondSum = 0;
    scores->coinsInLevel = 40;
    playerObject->Get<TimeController>()->secondsLeft = 10;
    complete->LevelComplete();
    StepUntil([&] { return Shown("LevelCompletePanel"); }, 600);
    StepUntil([&] { return scores->scoreAnimationFinished; }, 600);
    Frames(1);
    int earned = 0;
    for (const Ref<UiImage>& star : scores->starImages) {
        const bool white = star->color == Color{1, 1, 1, 1};
        earned += white ? 1 : 0;
        EXPECT_EQ(star->enabled(), white);
        EXPECT_EQ(star->gameObject().FindChild("Empty")->activeSelf(), !white);
    }
    EXPECT_LT(earned, 3);
}

// Game over: the controls slide out, and the panel's home button stores the
// boost counts as the pause's home does.
TEST_F(LevelEndTest, GameOverHidesTheControlsAndItsHomeKeepsTheBoostsUsed) {
    StartLevel(4);
    PlayerInfo::Instance->boostAnanas -= 1;  // a pineapple boost used in play
    gameOver->GameOverAnimation();
    Frames(30);
    for (const char* group : {"topLeft", "topRight", "bottomLeft", "bottomRight"})
        EXPECT_EQ(Named(group)->localScale(), (Vec2{0, 0})) << group;
    StepUntil([&] { return gameOver->showedGameOverPanel; }, 400);
    EXPECT_NE(Settings::GetInt("BoostAnanas", -1), 2);  // a time-out or a hit stores nothing
    ASSERT_TRUE(Tap("home"));
    EXPECT_EQ(Settings::GetInt("BoostAnanas", -1), 2);
    StepUntil([&] { return engine->activeSceneName() == "Levels"; }, 300);
}

// A hazard in front of the finish: touched in the same step, one of the two
// ends the run and the other does nothing.
TEST_F(LevelEndTest, AFinishAndAHitInTheSameStepEndTheRunOnce) {
    StartLevel(4, {{"Finish", {8.0f, 1.5f}}, {"DamageTrigger", {8.0f, 2.0f}, {}, {1.0f, 2.0f}}});
    Press("right");
    StepUntil([&] { return !life->IsActive(); }, 300);
    Steps(300);
    EXPECT_NE(complete->completed, gameOver->lossPending);
    EXPECT_EQ(Shown("LevelCompletePanel"), complete->completed);
    EXPECT_EQ(Shown("GameOverPanel"), gameOver->lossPending);
}

// A video's completion that arrives while no loss waits on the panel (the
// run went on or the level was left) restores nothing.
TEST_F(LevelEndTest, AVideoRewardWithNoLossPendingChangesNothing) {
    StartLevel(4);
    Steps(100);
    const Vec2 at = playerObject->position();
    const int seconds = playerObject->Get<TimeController>()->secondsLeft;
    AdMobController::rewardPending = true;
    AdMobController::HandleShowComplete(AdMobController::rewardedPlacementId, AdShowCompletion::Completed);
    EXPECT_FALSE(AdMobController::rewardPending);
    EXPECT_EQ(playerObject->position(), at);
    EXPECT_EQ(playerObject->Get<TimeController>()->secondsLeft, seconds);
    EXPECT_TRUE(life->IsActive());
    AdMobController::ResetClassData();
}

}  // namespace
}  // namespace hop::test

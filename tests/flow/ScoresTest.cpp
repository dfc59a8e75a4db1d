#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AnalyticsController.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/platform/AnalyticsService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "flow/Scores.hpp"
#include "game/GameContext.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {

TEST(ScoresRuleTest, StarsAndGemsFromGemsChestsAndTimeLeft) {
    struct Case {
        int gems, placed, chests, seconds;
        bool rated;
        int stars, earned;
    };
    const Case cases[] = {
        {10, 10, 3, 100, false, 3, 56},
        {9, 10, 3, 100, false, 2, 53},  // mathematically 0.9, just under in single precision
        {6, 10, 3, 100, false, 2, 46},  // 0.6 lands just above
        {3, 10, 3, 100, false, 1, 40},  // 0.3 likewise
        {50, 50, 3, 150, false, 3, 145},
        {200, 200, 3, 300, false, 3, 300},  // clamped
        {0, 10, 0, 300, false, 0, 70},
        {10, 10, 0, 300, false, 0, 80},   // no chest, no star
        {10, 10, 2, 0, false, 2, 36},     // two chests cap the ratio at two thirds
        {0, 10, 0, 0, false, 0, 20},      // never below 20
        {30, 10, 3, 300, false, 3, 190},  // gems from bricks push the ratio past 1
        {10, 10, 3, 100, true, 3, 1556},  // the rating bonus comes after the clamp
        {300, 10, 3, 300, true, 3, 1800},
        // A level whose gems all come from bricks: the gem fraction is whole.
        {12, 0, 3, 100, false, 3, 60},
        {0, 0, 0, 0, false, 0, 20},
        {INT_MAX, 1, 3, 300, false, 3, 300},  // a huge count still converts within the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << "/" << c.placed << " chests " << c.chests << " " << c.seconds
                                        << " s");
        const Scores::ScoreInfo s = Scores::CalculateScore(c.gems, c.placed, c.chests, c.seconds, c.rated);
        EXPECT_EQ(s.starsEarned, c.stars);
        EXPECT_EQ(s.diamondsToAdd, c.earned);
    }
}

// A level scene with the progress store and a bare score keeper.
class ScoresTest : public EngineFixture {
protected:
    ScoresTest() {
        store = SettingsStore::Open(":memory:");
        context.emplace(store.get());
        AnalyticsController::UseService(&analytics);
    }
    ~ScoresTest() override {
        engine.reset();
        AnalyticsController::UseService(nullptr);
        context.reset();
    }
    void LoadLevel(const std::string& name) {
        Load(name, [this](Scene& s) {
            s.Create("PlayerInfo").Add<PlayerInfo>();
            scores = &s.Create("player").Add<Scores>();
        });
        Frames(1);
        info = PlayerInfo::Instance.get();
    }
    // The level-up events as lines of text.
    struct Recorder : AnalyticsService {
        void LevelUp(int level) override { events.push_back("level_up " + std::to_string(level)); }
        void ItemAcquired(Currency, const std::string&, float, const std::string&) override {}
        void ItemSpent(Currency, const std::string&, int, const std::string&) override {}
        void CustomEvent(const std::string& name, const std::map<std::string, int>& values) override {
            std::string line = name;
            for (const auto& [key, value] : values) line += " " + key + "=" + std::to_string(value);
            events.push_back(line);
        }
        std::vector<std::string> events;
    } analytics;
    std::unique_ptr<SettingsStore> store;
    std::optional<GameContext> context;  // uses the store as the settings
    Scores* scores = nullptr;
    PlayerInfo* info = nullptr;
};

TEST_F(ScoresTest, ACompletionPaysOnceEvenWhenAskedTwice) {
    LoadLevel("Level4");
    info->SetCurrentLevel(4);
    scores->LevelComplete();
    scores->LevelComplete();  // two taps on the rating prompt in one frame
    EXPECT_EQ(info->coins, 500 + 20);
    EXPECT_EQ(info->currentLevel, 5);
    Frames(60 * 2);
    EXPECT_TRUE(scores->scoreAnimationFinished);
    scores->Begin();  // a new run scores again
    EXPECT_FALSE(scores->scoreStored);
    scores->LevelComplete();
    EXPECT_EQ(info->coins, 500 + 40);
}

// Only the stored last level (120 unless set) unlocks nothing: level 100,
// the last the level select holds, unlocks 101 and reports it.
TEST_F(ScoresTest, TheFurthestLevelUnlocksTheNextUnlessItIsTheLastLevel) {
    struct Case {
        const char* scene;
        int current, maxLevel, currentAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Level100", 100, 120, 101, {"level_up 100", "level_up_100 attempts=4"}},
        {"Level99", 99, 120, 100, {"level_up 99", "level_up_099 attempts=4"}},
        {"Level7", 7, 7, 7, {}},  // the stored last level
        {"Level120", 120, 120, 120, {}},
        {"Level7", 9, 120, 9, {}},  // an earlier level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadLevel(c.scene);
        info->SetCurrentLevel(c.current);
        info->SetCurrentLevelAttempts(4);
        info->maxLevel = c.maxLevel;
        analytics.events.clear();
        scores->LevelComplete();
        EXPECT_EQ(info->currentLevel, c.currentAfter);
        EXPECT_EQ(Settings::GetInt("CurrentLevel", 0), c.currentAfter);
        EXPECT_EQ(info->currentLevelAttempts, c.events.empty() ? 4 : 0);
        EXPECT_EQ(analytics.events, c.events);
    }
}

}  // namespace
}  // namespace hop::test

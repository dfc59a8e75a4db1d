#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "sim/LevelRunner.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

const std::string Levels = std::string(HOPSCAPE_TEST_DATA) + "/../../levels";

// Whole runs of the first level, headless, on a data folder of their own:
// what a finished or a lost run leaves in the stored progress and in the
// analytics outbox.
class RunEndTest : public ::testing::Test {
protected:
    RunEndTest() {
        dir = fs::temp_directory_path() / ("hopscape-runend-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~RunEndTest() override { fs::remove_all(dir); }

    void Preset(const std::string& key, int value) {
        auto store = SettingsStore::Open(DataFolder::SettingsPath(dir.string()));
        GameContext context(store.get());
        Settings::SetInt(key, value);
    }
    int Stored(const std::string& key, int fallback = -1) {
        auto store = SettingsStore::Open(DataFolder::SettingsPath(dir.string()));
        GameContext context(store.get());
        const int v = Settings::GetInt(key, fallback);
        return v;
    }
    // Runs with `script` (or the shipped solution) and returns the summary.
    nlohmann::json Run(const std::string& script, const std::string& until = "", long steps = -1,
                       const std::string& map = Levels + "/Level1.tmj") {
        RunOptions o;
        o.level = map;
        o.dataDir = dir.string();
        if (script.empty()) {
            o.input = Levels + "/solutions/" + fs::path(map).stem().string() + ".txt";
        } else {
            o.input = (dir / "input.txt").string();
            std::ofstream(o.input) << script;
        }
        o.until = until;
        o.steps = steps;
        o.summary = true;
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        EXPECT_EQ(LevelRunner::Run(o, out, err), 0);
        std::string text;
        std::rewind(out);
        for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(out);
        std::fclose(err);
        return nlohmann::json::parse(text);
    }
    std::vector<std::string> EventNames() {
        auto outbox = AnalyticsOutbox::Open(AnalyticsOutbox::PathIn(dir.string()));
        std::vector<std::string> names;
        for (const auto& e : outbox->All()) names.push_back(e.name + " " + e.values);
        return names;
    }

    fs::path dir;
};

// Runs right into the first pit: the game-over panel opens near step 800.
constexpr const char* Fall = "0 right\n284 jump\n300 -jump\n";

TEST_F(RunEndTest, AFinishedRunStoresItsStarsAndGemsUnlocksTheNextLevelAndReportsIt) {
    Preset("CurrentLevelAttempts", 2);
    const auto summary = Run("", "finished");
    ASSERT_EQ(summary["outcome"], "finished");
    const int stars = summary["stars"], gems = summary["gems_earned"];
    EXPECT_GE(stars, 1);
    EXPECT_GE(gems, 20);
    EXPECT_EQ(Stored("Coins"), 500 + gems);
    EXPECT_EQ(Stored("CurrentLevel"), 2);
    EXPECT_EQ(Stored("CurrentLevelAttempts"), 0);
    const std::vector<std::string> expected{"levelUp {\"level\":1}", "level_up_001 {\"attempts\":2}"};
    EXPECT_EQ(EventNames(), expected);

    // Again: the gems are paid, nothing more is unlocked or reported.
    Run("", "finished");
    EXPECT_EQ(Stored("Coins"), 500 + 2 * gems);
    EXPECT_EQ(Stored("CurrentLevel"), 2);
    EXPECT_EQ(EventNames(), expected);
}

// Level 100 is the last the level select holds, not the last level: its
// finish unlocks 101 and reports the level-up.
TEST_F(RunEndTest, FinishingLevelHundredUnlocksTheNextAndReportsIt) {
    const std::string map = (dir / "Level100.tmj").string();
    fs::copy_file(std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj", map);
    Preset("CurrentLevel", 100);
    Preset("CurrentLevelAttempts", 2);
    const auto summary = Run("0 right\n", "finished", -1, map);
    ASSERT_EQ(summary["outcome"], "finished");
    EXPECT_EQ(summary["rate_prompt"], false);
    EXPECT_EQ(Stored("CurrentLevel"), 101);
    EXPECT_EQ(Stored("CurrentLevelAttempts"), 0);
    const std::vector<std::string> expected{"levelUp {\"level\":100}", "level_up_100 {\"attempts\":2}"};
    EXPECT_EQ(EventNames(), expected);
}

// On a fresh save the rating prompt holds level 3's scoring back: the run
// still stops as finished, and says the prompt waits.
TEST_F(RunEndTest, AFinishWaitingOnTheRatingPromptCountsAsFinished) {
    const auto summary = Run("", "finished", -1, Levels + "/Level3.tmj");
    ASSERT_EQ(summary["outcome"], "finished");
    EXPECT_EQ(summary["rate_prompt"], true);
    EXPECT_GE(summary["gems_earned"].get<int>(), 20);  // what closing the prompt would pay
    EXPECT_EQ(Stored("Coins"), -1);                    // nothing paid yet
}

TEST_F(RunEndTest, ALostRunCountsTheAttemptAndReportsWhereItFailed) {
    const auto summary = Run(Fall, "gameover");
    ASSERT_EQ(summary["outcome"], "gameover");
    EXPECT_EQ(Stored("CurrentLevelAttempts"), 1);
    const auto events = EventNames();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("level_fail_001 {\"position\":", 0), 0u) << events[0];
}

// Each continue brings the run back and pays its price; the panel's buttons
// of the other continues are not on screen and do nothing.
TEST_F(RunEndTest, EachContinuePaysItsPriceAndTheRunGoesOn) {
    struct Case {
        const char* name;
        int freeSkips, coins, adsFail;
        const char* press;
        const char* outcome;
        int freeSkipsAfter, coinsAfter;
    };
    const Case cases[] = {
        {"free", 4, 500, 0, "continue-free", "running", 3, 500},
        {"free button absent when none left", 0, 1400, 1, "continue-free", "gameover", 0, 1400},
        {"gems", 0, 1400, 1, "continue-gems", "running", 0, 0},
        {"too few gems", 0, 1399, 1, "continue-gems", "gameover", 0, 1399},
        // The video: shown at once, watched to its end, then the level goes on.
        {"video", 0, 0, 0, "continue-video", "running", 0, 0},
        {"no video loaded", 0, 0, 1, "continue-video", "gameover", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Preset("FreeSkips", c.freeSkips);
        Preset("Coins", c.coins);
        Preset("AdLoadsFail", c.adsFail);
        const std::string script = std::string(Fall) + "830 " + c.press + "\n";
        const auto summary = Run(script, "", 1300);
        EXPECT_EQ(summary["outcome"], c.outcome);
        EXPECT_EQ(Stored("FreeSkips"), c.freeSkipsAfter);
        EXPECT_EQ(Stored("Coins"), c.coinsAfter);
    }
}

TEST_F(RunEndTest, AReloadStartsTheLevelAgainAndAContinueDuringItIsRefused) {
    Preset("FreeSkips", 4);
    const auto summary = Run(std::string(Fall) + "830 reload\n835 continue-free\n", "", 1000);
    EXPECT_EQ(summary["outcome"], "running");
    EXPECT_LT(static_cast<float>(summary["x"]), 5.0f);  // back at the start
    EXPECT_EQ(Stored("FreeSkips"), 4);                  // nothing spent on the leaving scene
}

TEST_F(RunEndTest, ACheckpointIsStoredAtOnceAndTheLevelStartsThereAgain) {
    // Set while standing; refused in mid-jump, which uses nothing and reports nothing.
    Run("0 right\n150 -right\n200 boost-checkpoint\n260 jump\n270 boost-checkpoint\n", "", 300);
    EXPECT_EQ(Stored("BoostCheckPoint"), 2);
    const auto events = EventNames();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("CHECKPOINT"), std::string::npos);
    const auto again = Run("", "", 5);
    EXPECT_NEAR(static_cast<float>(again["x"]), 13.6f, 0.6f);
}

}  // namespace
}  // namespace hop::test

/*
 * Kills a child process at random moments while it finishes levels, then checks that the values it
 * left in the store agree with one another. CurrentLevel is the yardstick: it tells how many
 * finishes were stored, and gems, stars and attempts must all fit that number. The parent opens
 * the file only once the child is dead, and only for reading.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/PlayerInfo.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "flow/Scores.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// kill -9 at random moments while a player finishes level after level: the
// store must always show whole finishes, never gems without the stars or
// the unlock without the attempts reset.
class LevelFinishKillTest : public EngineFixture {
protected:
    LevelFinishKillTest() {
        dir = fs::temp_directory_path() / ("hopscape-finish-kill-" + std::to_string(::getpid()));
        path = (dir / "settings.db").string();
    }
    ~LevelFinishKillTest() override { fs::remove_all(dir); }

    // The child: finishes levels 1, 2, ... with all three chests, after
    // storing a failed attempt count at each, until it is killed.
    [[noreturn]] void FinishLevelsUntilKilled() {
        // Opened after the fork, so the child has a connection of its own, and made the current
        // store so that the game code writes to the file the parent checks.
        auto own = SettingsStore::Open(path);
        Settings::Use(own.get());
        for (int level = 1; level < 100; ++level) {
            Scores* scores = nullptr;
            const std::string name = "Level" + std::to_string(level);
            engine->RegisterScene(name, [&scores](Scene& s, std::string&) {
                s.Create("PlayerInfo").Add<PlayerInfo>();
                scores = &s.Create("player").Add<Scores>();
                return true;
            });
            if (!engine->LoadSceneNow(name) || !PlayerInfo::Instance || !scores) ::_exit(4);
            engine->RunFrame(1.0 / 60.0);
            // The count stored equals the level number, so a leftover shows where it came from: 4
            // attempts beside CurrentLevel 5 would be an unlock without its reset.
            PlayerInfo::Instance->SetCurrentLevelAttempts(level);
            scores->diamondSum = Scores::ChestsInLevel;
            scores->LevelComplete();
        }
        ::_exit(0);
    }

    fs::path dir;
    std::string path;
};

TEST_F(LevelFinishKillTest, AKillNeverLeavesAPartialFinish) {
    const int gems = Scores::CalculateScore(0, 0, Scores::ChestsInLevel, 0, false).diamondsToAdd;
    std::mt19937 random(7);
    int midway = 0;  // runs killed after some finishes and before the last
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // This call never returns, so the rest of the loop runs in the parent alone.
        if (child == 0) FinishLevelsUntilKilled();
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 150000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << "the child could not load a level";

        std::string error;
        auto store = SettingsStore::OpenForReading(path, error);
        ASSERT_TRUE(store) << error;
        // A child killed before its first finish has no such key and counts as level 1 with
        // nothing finished. With 5 stored, four finishes are expected: four times the gems, four
        // leading '3's, and 0 or 5 attempts.
        const int current = store->GetInt("CurrentLevel", 1);
        const int finished = current - 1;
        if (finished > 0 && finished < 99) ++midway;
        EXPECT_EQ(store->GetInt("Coins", PlayerInfo::CoinsDefault), PlayerInfo::CoinsDefault + finished * gems);
        const std::string stars = store->GetString("Stars", std::string(PlayerInfo::StarsLength, '0'));
        ASSERT_EQ(stars.size(), static_cast<size_t>(PlayerInfo::StarsLength));
        for (int i = 0; i < PlayerInfo::StarsLength; ++i)
            ASSERT_EQ(stars[static_cast<size_t>(i)], i < finished ? '3' : '0')
                << "level " << i + 1 << " of " << finished;
        const int attempts = store->GetInt("CurrentLevelAttempts", 0);
        EXPECT_TRUE(attempts == 0 || attempts == current) << attempts << " attempts at level " << current;
    }
    // Kills that all landed before the first finish or after the last would prove little, so more
    // than 10 of the 40 must fall in between.
    EXPECT_GT(midway, 10);
}

}  // namespace
}  // namespace hop::test

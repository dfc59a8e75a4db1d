// A headless run through every new enemy: the summary's count of enemies
// killed, and the same run giving the same trace twice.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {

// enemies.tmj is the flat map with a blue bug, a red bug, a turtle, a
// crocodile and both birds in the way of a player running right from x -3.5.
class EnemyRunTest : public RunnerFixture {
protected:
    std::string RunOnce(const std::string& input, nlohmann::json& summary) {
        RunOptions o = Map("enemies.tmj", input, 600);
        o.summary = true;
        EXPECT_EQ(Run(o), 0) << stderrText;
        summary = nlohmann::json::parse(stdoutText);
        std::ifstream in(o.trace);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(EnemyRunTest, TheSameRunGivesTheSameTraceTwice) {
    // Three lives, a run to the right and one early jump that lands on the
    // bugs coming the other way.
    const std::string input = "5 boost-life\n10 right\n25 jump\n28 -jump\n";
    nlohmann::json first, second;
    const std::string a = RunOnce(input, first);
    const std::string b = RunOnce(input, second);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
    EXPECT_GT(first["enemies_killed"].get<int>(), 0) << first;
}

TEST_F(EnemyRunTest, TheShieldsBubbleKillsWhatItRunsThroughAndTheSummaryCountsThem) {
    nlohmann::json summary;
    RunOnce("5 boost-shield\n10 right\n", summary);
    // All but the crocodile, which is down in the ground as the player passes.
    EXPECT_EQ(summary["enemies_killed"], 5) << summary;
    nlohmann::json idle;
    RunOnce("", idle);
    EXPECT_EQ(idle["enemies_killed"], 0) << idle;
}

}  // namespace
}  // namespace hop::test

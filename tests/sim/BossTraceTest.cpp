#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/LevelSolver.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {

// boss.tmj: a golem arena from x 20 to 44 with two arena pineapples; the
// player starts at x -1.5, within the golem's wake distance.
class BossTraceTest : public RunnerFixture {};

TEST_F(BossTraceTest, TheTraceAndSummaryCarryTheBoss) {
    RunOptions o = Map("boss.tmj", "0 right\n200 -right\n", 300);
    o.summary = true;
    ASSERT_EQ(Run(o), 0) << stderrText;
    const auto t = Trace(o.trace);
    ASSERT_EQ(t.size(), 300u);
    EXPECT_EQ(t[0]["boss_hits_left"], 5);
    EXPECT_EQ(t[0]["boss_state"], "running");
    EXPECT_EQ(t.back()["boss_hits_left"], 5);
    EXPECT_EQ(nlohmann::json::parse(stdoutText)["boss"], "alive");
}

// The golem takes only pineapples on its low band, more than the player
// starts with: the solver has to fight in the arena, fetch the arena's
// pineapples, and run on through the exit gate once it is dead.
TEST_F(BossTraceTest, TheSolverBeatsTheBossAndItsScriptReplaysToTheFinish) {
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/boss.tmj";
    const LevelSolver::Result r = LevelSolver::Solve(level, 2000, nullptr);
    ASSERT_TRUE(r.finished) << r.script;
    EXPECT_NE(r.script.find(" shoot\n"), std::string::npos) << r.script;
    RunOptions o = Map("boss.tmj", "", 3000);
    o.input = Write("solution.txt", r.script);
    o.summary = true;
    o.until = "finished";
    ASSERT_EQ(Run(o), 0) << stderrText;
    const auto summary = nlohmann::json::parse(stdoutText);
    EXPECT_EQ(summary["outcome"], "finished");
    EXPECT_EQ(summary["boss"], "dead");
    EXPECT_TRUE(summary["hits_taken"].empty()) << stdoutText;
}

TEST_F(BossTraceTest, ALevelWithoutABossSaysSo) {
    RunOptions o = Map("damage.tmj", "", 20);
    o.summary = true;
    ASSERT_EQ(Run(o), 0) << stderrText;
    const auto t = Trace(o.trace);
    EXPECT_TRUE(t.at(0)["boss_hits_left"].is_null());
    EXPECT_EQ(t.at(0)["boss_state"], "absent");
    EXPECT_EQ(nlohmann::json::parse(stdoutText)["boss"], "absent");
}

}  // namespace
}  // namespace hop::test

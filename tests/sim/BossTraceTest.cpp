#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
// damage.tmj is the flat map with two stacked damage triggers at x 2..3 and
// two more at x 26..27, in the way of a player running right from x -3.5.
class DamageTraceTest : public RunnerFixture {
protected:
    std::vector<nlohmann::json> RunTrace(const std::string& input, long steps) {
        const RunOptions o = Map("damage.tmj", input, steps);
        EXPECT_EQ(Run(o), 0) << stderrText;
        return Trace(o.trace);
    }
};

TEST_F(DamageTraceTest, EachStackOfHazardsCostsOneLifeAndABlink) {
    // Full lives from the LIFE boost, then a run through both stacks.
    const auto t = RunTrace("5 boost-life\n10 right\n", 350);
    ASSERT_EQ(t.size(), 350u);
    EXPECT_EQ(t[4]["lives"], 1);
    EXPECT_EQ(t[6]["lives"], 3);
    int previous = 3, hits = 0;
    size_t firstHit = 0;
    for (size_t s = 6; s < t.size(); ++s) {
        const int lives = t[s]["lives"];
        EXPECT_GE(lives, previous - 1) << "step " << s;  // never two at once
        if (lives < previous) {
            ++hits;
            if (!firstHit) firstHit = s;
            EXPECT_TRUE(t[s]["unstoppable"].get<bool>()) << "step " << s;
        }
        previous = lives;
        EXPECT_FALSE(t[s]["shield"].get<bool>());
    }
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(t.back()["lives"], 1);
    EXPECT_TRUE(t.back()["active"].get<bool>());
    // The blink lasts two seconds: 100 steps.
    ASSERT_GT(firstHit, 0u);
    EXPECT_TRUE(t[firstHit + 98]["unstoppable"].get<bool>());
    EXPECT_FALSE(t[firstHit + 101]["unstoppable"].get<bool>());
}

TEST_F(DamageTraceTest, TheSummaryCountsTheLivesLostByCause) {
    RunOptions o = Map("damage.tmj", "5 boost-life\n10 right\n", 350);
    o.summary = true;
    ASSERT_EQ(Run(o), 0) << stderrText;
    const auto summary = nlohmann::json::parse(stdoutText);
    EXPECT_EQ(summary["hits_taken"], nlohmann::json::parse(R"({"DamageTrigger":2})"));
    // With the shield on nothing is lost, and the field is still there.
    o.input = Write("shield.txt", "5 boost-shield\n10 right\n");
    ASSERT_EQ(Run(o), 0) << stderrText;
    EXPECT_EQ(nlohmann::json::parse(stdoutText)["hits_taken"], nlohmann::json::object());
}

TEST_F(DamageTraceTest, TheShieldCarriesThePlayerThroughUnhurt) {
    const auto t = RunTrace("5 boost-shield\n10 right\n", 300);
    ASSERT_EQ(t.size(), 300u);
    EXPECT_TRUE(t[6]["shield"].get<bool>());
    for (size_t s = 6; s < t.size(); ++s) EXPECT_EQ(t[s]["lives"], 1) << "step " << s;
    EXPECT_TRUE(t.back()["shield"].get<bool>());
}

TEST_F(DamageTraceTest, OneLifeAndTwoHazardsEndTheRunOnce) {
    const auto t = RunTrace("10 right\n", 150);
    size_t dead = 0;
    for (size_t s = 0; s < t.size() && !dead; ++s)
        if (!t[s]["active"].get<bool>()) dead = s;
    ASSERT_GT(dead, 0u);
    for (size_t s = dead; s < t.size(); ++s) {
        EXPECT_EQ(t[s]["lives"], 0) << "step " << s;
        EXPECT_FALSE(t[s]["unstoppable"].get<bool>()) << "step " << s;
    }
    EXPECT_LT(t.back()["y"].get<double>(), t[dead]["y"].get<double>());  // falling out of the world
}

}  // namespace
}  // namespace hop::test

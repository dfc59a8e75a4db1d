/*
 * Plays short input scripts through the fixture's Run and checks the per-step trace, the JSON
 * summary and the error text. Flat prepares the options, Run fills stdoutText and stderrText, and
 * Trace loads trace.jsonl, indexed by step. Runs within a test share that trace path, so a trace
 * must be read before the next run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
class LevelRunnerTest : public RunnerFixture {
protected:
    RunOptions Flat(const std::string& input, long steps) {
        RunOptions o = Map("flat.tmj", input, steps);
        // The summary is what puts JSON into stdoutText for the ramp test to parse.
        o.summary = true;
        return o;
    }
};

TEST_F(LevelRunnerTest, TraceShowsTheRunRampAndTheSlide) {
    ASSERT_EQ(Run(Flat("0 right\n40 -right\n", 70)), 0) << stderrText;
    auto t = Trace((dir / "trace.jsonl").string());
    ASSERT_EQ(t.size(), 70u);
    // Right is pressed at step 0, but the speed first shows at step 1.
    EXPECT_EQ(t[0]["vx"], 0.0);
    // The ramp adds 0.27 a step: 24 * 0.27 = 6.48 at step 24, then it holds at 25 * 0.27 = 6.75.
    EXPECT_NEAR(t[1]["vx"].get<double>(), 0.27, 1e-4);
    EXPECT_NEAR(t[24]["vx"].get<double>(), 6.48, 1e-4);
    for (int s = 25; s < 40; ++s) EXPECT_NEAR(t[s]["vx"].get<double>(), 6.75, 1e-4) << s;
    // Released before step 40: the factor falls by 0.05 a step, 20 steps to 0.
    EXPECT_NEAR(t[40]["horizontal"].get<double>(), 0.95, 1e-4);
    EXPECT_NEAR(t[59]["horizontal"].get<double>(), 0.0, 1e-4);
    // The factor reaches 0 at step 59, and the speed is exactly 0 one step later.
    EXPECT_EQ(t[60]["vx"], 0.0);
    EXPECT_EQ(t[69]["ground"], "ground");
    EXPECT_EQ(t[69]["active"], true);
    auto summary = nlohmann::json::parse(stdoutText);
    EXPECT_EQ(summary["steps"], 70);
    EXPECT_EQ(summary["outcome"], "running");
}

TEST_F(LevelRunnerTest, SameInputGivesTheSameTraceEveryTime) {
    const std::string input = "0 right\n30 jump\n45 -jump\n50 jump\n55 -jump\n120 left\n160 -left\n";
    ASSERT_EQ(Run(Flat(input, 250)), 0) << stderrText;
    std::stringstream first;
    // Copied into memory now, since the second run writes to the same file.
    first << std::ifstream(dir / "trace.jsonl").rdbuf();
    ASSERT_EQ(Run(Flat(input, 250)), 0) << stderrText;
    std::stringstream second;
    second << std::ifstream(dir / "trace.jsonl").rdbuf();
    EXPECT_EQ(first.str(), second.str());
    // Two empty or missing traces would also compare equal, so require real content.
    EXPECT_GT(first.str().size(), 1000u);
}

TEST_F(LevelRunnerTest, StopsOnTheBridgeAndStandsOnItsPlanks) {
    // The bridge spans x 20..24 over a pit; stop on it.
    ASSERT_EQ(Run(Flat("0 right\n185 -right\n", 260)), 0) << stderrText;
    auto t = Trace((dir / "trace.jsonl").string());
    const double x = t.back()["x"].get<double>();
    // Keeps the stop 0.3 inside either end of the bridge, so the ground check below can't be met
    // by the edge.
    ASSERT_GT(x, 20.3);
    ASSERT_LT(x, 23.7);
    EXPECT_EQ(t.back()["ground"], "bridge");
    EXPECT_NEAR(t.back()["y"].get<double>(), -3.25, 0.03);
}

TEST_F(LevelRunnerTest, BadInputIsAnErrorNamingItsSource) {
    RunOptions o = Flat("0 right\n12 hop\n", 10);
    EXPECT_EQ(Run(o), 1);
    // The 2 is the script's line number, counted from 1: "12 hop" is its second line.
    EXPECT_NE(stderrText.find("input.txt:2: unknown event \"hop\""), std::string::npos) << stderrText;

    // Fresh options drop the bad script, leaving the broken map as the only error.
    o = Flat("", 10);
    o.level = Write("Level7.tmj", "{ not json");
    EXPECT_EQ(Run(o), 1);
    EXPECT_NE(stderrText.find("Level7.tmj: not a valid map file"), std::string::npos) << stderrText;

    o.level = (dir / "missing.tmj").string();
    EXPECT_EQ(Run(o), 1);
    EXPECT_NE(stderrText.find("no such level number or map file"), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace hop::test

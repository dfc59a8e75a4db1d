#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/LevelLinter.hpp"
#include "sim/LevelSolver.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
// hopscape-sim on a level with a special area: the `down` tap at the
// entrance takes the player in, and the trace's `area` follows.
class SpecialAreaRunTest : public RunnerFixture {};

TEST_F(SpecialAreaRunTest, TheDownTapAtTheEntranceTakesThePlayerInsideAndTheTraceSaysSo) {
    // Runs right and stops within 0.7 of the entrance (x 10.5).
    const std::string walk = "100 right\n158 -right\n";
    struct Case {
        const char* input;
        const char* areaAt400;
        double xAt400;
    } cases[] = {
        {"200 down\n", "inside", 30.5}, {"120 down\n", "outside", 10.0},  // still running past: no button, no passage
    };
    for (const Case& c : cases) {
        RunOptions o = Map("special.tmj", walk + c.input, 401);
        ASSERT_EQ(Run(o), 0) << stderrText;
        const auto trace = Trace(o.trace);
        EXPECT_EQ(trace.at(150)["area"], "outside") << c.input;
        EXPECT_EQ(trace.at(400)["area"], c.areaAt400) << c.input;
        EXPECT_NEAR(trace.at(400)["x"].get<double>(), c.xAt400, 0.4) << c.input;
    }
}

// The solver goes down at the entrance and the inside exit as the button
// shows and runs on after each passage; what it writes replays to the finish.
TEST_F(SpecialAreaRunTest, TheSolverTakesThePassagesAndItsScriptReplaysToTheFinish) {
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/special.tmj";
    const LevelSolver::Result r = LevelSolver::Solve(level, 20, nullptr);
    ASSERT_TRUE(r.finished);
    size_t downs = 0;
    for (size_t at = r.script.find(" down\n"); at != std::string::npos; at = r.script.find(" down\n", at + 1)) ++downs;
    EXPECT_EQ(downs, 2u) << r.script;
    RunOptions o = Map("special.tmj", "", 2000);
    o.input = Write("solution.txt", r.script);
    o.summary = true;
    o.until = "finished";
    ASSERT_EQ(Run(o), 0) << stderrText;
    EXPECT_NE(stdoutText.find("\"outcome\":\"finished\""), std::string::npos) << stdoutText;
}

TEST_F(SpecialAreaRunTest, TheLinterFollowsThePassagesPastTheWallsWhereTheCameraStops) {
    for (const auto& f : LevelLinter::Lint(std::string(HOPSCAPE_TEST_DATA) + "/levels/special.tmj"))
        EXPECT_FALSE(f.error) << f.text;
}

}  // namespace
}  // namespace hop::test

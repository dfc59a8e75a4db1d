#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/LevelLinter.hpp"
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
        {"200 down\n", "inside", 30.5},
        {"120 down\n", "outside", 10.0},  // still running past: no button, no passage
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

TEST_F(SpecialAreaRunTest, TheLinterFollowsThePassagesPastTheWallsWhereTheCameraStops) {
    for (const auto& f : LevelLinter::Lint(std::string(HOPSCAPE_TEST_DATA) + "/levels/special.tmj"))
        EXPECT_FALSE(f.error) << f.text;
}

}  // namespace
}  // namespace hop::test

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/LevelSolver.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
// A flat run to the finish under a ledge holding a chest and two gems: the
// plain solve holds right and takes neither; the collecting phase jumps for
// them, and what it writes replays to the same haul.
class LevelSolverCollectTest : public RunnerFixture {
protected:
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/ledge.tmj";

    nlohmann::json Replay(const std::string& script) {
        RunOptions o = Map("ledge.tmj", "", 2000);
        o.input = Write("solution.txt", script);
        o.summary = true;
        o.until = "finished";
        EXPECT_EQ(Run(o), 0) << stderrText;
        return nlohmann::json::parse(stdoutText.substr(0, stdoutText.find('\n')));
    }
};

TEST_F(LevelSolverCollectTest, TheChestOnTheLedgeThePlainSolveSkipsIsTakenAndTheScriptReplays) {
    const LevelSolver::Result plain = LevelSolver::Solve(level, 50, nullptr);
    ASSERT_TRUE(plain.finished);
    EXPECT_EQ(plain.chests, 0);
    EXPECT_EQ(plain.stars, 0);

    const LevelSolver::Result r = LevelSolver::Collect(level, plain.script, 400, nullptr);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.chests, 1);
    EXPECT_GT(r.gems, plain.gems);
    EXPECT_EQ(r.gemsPlaced, 5);
    EXPECT_EQ(r.stars, 1);  // every gem and one chest of three
    EXPECT_LE(r.tries, 400);

    const auto end = Replay(r.script);
    EXPECT_EQ(end["outcome"], "finished");
    EXPECT_EQ(end["chests"], r.chests);
    EXPECT_EQ(end["gems"], r.gems);
    EXPECT_EQ(end["stars"], r.stars);

    // Deterministic: the same start finds the same script.
    EXPECT_EQ(LevelSolver::Collect(level, plain.script, 400, nullptr).script, r.script);
}

TEST_F(LevelSolverCollectTest, AStartThatDoesNotFinishOrDoesNotParseIsRefusedWithNothingTried) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"0 right\n20 -right\n20 left\n18500 -left\n18500 right\n", "does not finish"},  // back past the time
        {"0 right\n10 jump\n", "never released"},
        {"0 right\n10 -right\n", "never released"},
        {"0 rigth\n", "rigth"},
    };
    for (const Case& c : cases) {
        const LevelSolver::Result r = LevelSolver::Collect(level, c.script, 400, nullptr);
        EXPECT_FALSE(r.finished) << c.script;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.script << ": " << r.error;
        EXPECT_LE(r.tries, 1) << c.script;
    }
}

}  // namespace
}  // namespace hop::test

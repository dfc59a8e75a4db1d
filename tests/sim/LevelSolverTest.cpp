#include <gtest/gtest.h>

#include "sim/LevelSolver.hpp"
#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
class LevelSolverTest : public RunnerFixture {};

// A life pickup before a nail pit two deep: with the spare life a run can
// fall in, lose it and jump out to the finish. The solver must jump the
// pit instead, and its script replays to the finish without a hit.
TEST_F(LevelSolverTest, ASpareLifeIsNotSpentOnAPit) {
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/lifepit.tmj";
    const LevelSolver::Result r = LevelSolver::Solve(level, 60, nullptr);
    ASSERT_TRUE(r.finished) << r.script;
    RunOptions o = Map("lifepit.tmj", "", 2000);
    o.input = Write("solution.txt", r.script);
    o.summary = true;
    o.until = "finished";
    ASSERT_EQ(Run(o), 0) << stderrText;
    EXPECT_NE(stdoutText.find("\"outcome\":\"finished\""), std::string::npos) << stdoutText;
    EXPECT_NE(stdoutText.find("\"hits_taken\":{}"), std::string::npos) << r.script << stdoutText;
}

}  // namespace
}  // namespace hop::test

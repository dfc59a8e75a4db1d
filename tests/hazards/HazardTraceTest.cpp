// hazards.tmj is the flat map with a saw travelling across the running lane
// (x 4 to 12), moving nails at x 20 and a path platform "lift" above.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {

class HazardTraceTest : public RunnerFixture {
protected:
    std::string RunText(const std::string& input, long steps) {
        const RunOptions o = Map("hazards.tmj", input, steps);
        EXPECT_EQ(Run(o), 0) << stderrText;
        std::ifstream in(o.trace);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HazardTraceTest, TheSameRunGivesTheSameTraceTwice) {
    const std::string input = "5 boost-life\n10 right\n";
    const std::string first = RunText(input, 400);
    const std::string second = RunText(input, 400);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // The run met the saw on the way: it is not a run past nothing.
    const auto t = Trace((dir / "trace.jsonl").string());
    ASSERT_EQ(t.size(), 400u);
    EXPECT_LT(t.back()["lives"].get<int>(), 3);
    EXPECT_EQ(t.back()["platform"], "");
}

}  // namespace
}  // namespace hop::test

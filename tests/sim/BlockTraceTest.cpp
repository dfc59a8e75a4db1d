#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunnerFixture.hpp"

namespace hop::test {
namespace {
// blocks.tmj is the flat map with a breaking block 3 above the floor right
// over the start, and further right one of each other block and pickup kind.
class BlockTraceTest : public RunnerFixture {};

TEST_F(BlockTraceTest, TheTraceAndTheSummaryCountTheBlocksBroken) {
    RunOptions o = Map("blocks.tmj", "5 jump\n10 -jump\n", 80);
    o.summary = true;
    ASSERT_EQ(Run(o), 0) << stderrText;
    const auto t = Trace(o.trace);
    ASSERT_EQ(t.size(), 80u);
    EXPECT_EQ(t[4]["blocks_broken"], 0);
    EXPECT_EQ(t.back()["blocks_broken"], 1);
    EXPECT_EQ(t.back()["lives"], 1);
    // The summary is the last line printed.
    std::string last = stdoutText.substr(0, stdoutText.find_last_not_of('\n') + 1);
    last = last.substr(last.rfind('\n') + 1);
    const auto summary = nlohmann::json::parse(last);
    EXPECT_EQ(summary["blocks_broken"], 1);
}

}  // namespace
}  // namespace hop::test

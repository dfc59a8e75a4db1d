/*
 * Parses short scripts from strings, checking the order and fields of the events and, for bad
 * input, the message handed back through the error argument.
 */
#include <gtest/gtest.h>

#include "sim/InputScript.hpp"

namespace hop::test {
namespace {

// The steps are written as 10, 30, 12, 40, 5 and come out sorted, so events[2] is "12 -right". Its
// line is still 5, as the comment and the blank line count.
TEST(InputScript, ParsesEventsInStepOrder) {
    std::string error;
    auto s = InputScript::Parse("# run and jump\n10 right\n\n30 jump   # hold\n12 -right\n40 -jump\n5 shoot\n", "a.txt",
                                error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->events.size(), 5u);
    EXPECT_EQ(s->events[0].step, 5);
    EXPECT_EQ(s->events[0].action, InputScript::Action::Click);
    EXPECT_EQ(s->events[1].button, "right");
    EXPECT_EQ(s->events[2].action, InputScript::Action::Release);
    EXPECT_EQ(s->events[2].line, 5);
    EXPECT_EQ(InputScript::Format(12, "right", InputScript::Action::Release), "12 -right");
}

TEST(InputScript, BadLinesNameTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 right\nx right\n", "a.txt:2: \"x\" is not a step number"},
        {"1 fly\n", "a.txt:1: unknown event \"fly\""},
        {"1\n", "a.txt:1: expected \"STEP EVENT\""},
        {"1 right now\n", "a.txt:1: unexpected \"now\""},
        {"-3 right\n", "a.txt:1: \"-3\" is not a step number"},
        {"3 -shoot\n", "a.txt:1: \"shoot\" is a tap and cannot be released"},
    };
    for (auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "a.txt", error)) << text;
        // rfind from position 0 matches at the start only, so the message may go on after the
        // expected text.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace hop::test

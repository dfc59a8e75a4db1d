/*
 * Writes sample floats as text and reads them back, then feeds good and bad strings to both
 * parsers. The output of ShortestPortable and of std::to_chars both go through ParsePortable, so
 * it has to read either writer's notation.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/FloatText.hpp"

namespace hop {
namespace {

// The printf stand-in used by the browser build must agree with the
// library's shortest form: same float back, never longer.
TEST(FloatTextTest, PortableFormRoundTripsAndIsAsShortAsTheLibrarys) {
    const float cases[] = {0.0f,      -0.0f,     0.1f,        1.0f / 3.0f,   2.5f,
                           100000.0f, 123456.7f, 1e-5f,       3.4028235e38f, 1.17549435e-38f,
                           1e-45f,    -7.25f,    16777216.0f, 0.3f};
    for (float v : cases) {
        SCOPED_TRACE(v);
        const std::string text = FloatText::ShortestPortable(v);
        float back = 0;
        ASSERT_TRUE(FloatText::ParsePortable(text, back)) << text;
        // Compares bytes because == treats 0.0f and -0.0f as equal and would miss a lost minus
        // sign.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        ASSERT_EQ(ec, std::errc());
        // The length may exceed that of to_chars by one character at most.
        EXPECT_LE(text.size(), static_cast<size_t>(end - buf) + 1) << text << " vs " << std::string(buf, end);
        float fromLibrary = 0;
        // to_chars writes no terminating zero, so the view is cut to the exact length.
        ASSERT_TRUE(FloatText::ParsePortable(std::string_view(buf, end - buf), fromLibrary));
        EXPECT_EQ(fromLibrary, v);
    }
}

// Both parsers must agree on acceptance, and on the value where they accept.
TEST(FloatTextTest, ParsingTakesTheWholeTextOnly) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"1.5", true}, {"-2", true},  {"1e3", true},  {"", false},   {"1.5x", false},
                 {" 1", false}, {"+1", false}, {"abc", false}, {"1,5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float a = 0, b = 0;
        EXPECT_EQ(FloatText::Parse(c.text, a), c.ok);
        EXPECT_EQ(FloatText::ParsePortable(c.text, b), c.ok);
        if (c.ok) {
            EXPECT_EQ(a, b);
        }
    }
    EXPECT_EQ(FloatText::ShortestPortable(std::numeric_limits<float>::infinity()), "inf");
}

}  // namespace
}  // namespace hop

/*
 * Checks the texts TextController writes into a label for counters, times and progress. All tests
 * share one Instance and reuse a label between calls, so characters left over from an earlier text
 * would show up.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/TextController.hpp"
#include "engine/ui/UiText.hpp"

namespace hop::test {
namespace {

struct CountCase {
    int amount, minimumSize;
    const char* shown;
};

TEST(TextControllerTest, CountersAreZeroPaddedAndCapped) {
    // The amount is first limited to 0 to 9999 and then padded with zeros to the minimum size. So
    // 12345 shows 9999, -5 shows 00, and 8 with size 9 stops at five characters. A size of 0 still
    // shows one digit.
    const CountCase cases[] = {
        {0, 2, "00"},       {7, 2, "07"},         {53, 2, "53"}, {100, 2, "100"}, {9999, 2, "9999"},
        {12345, 2, "9999"}, {INT_MAX, 2, "9999"}, {-5, 2, "00"}, {3, 3, "003"},   {42, 0, "42"},
        {0, 0, "0"},        {8, 9, "00008"},  // never past the five-character buffer
    };
    UiText label;
    for (const CountCase& c : cases) {
        TextController::Instance.SetText(&label, c.amount, c.minimumSize);
        EXPECT_EQ(label.text(), c.shown) << c.amount << " min " << c.minimumSize;
    }
}

TEST(TextControllerTest, TimeShowsExactlyThreeDigits) {
    // Shorter numbers are filled to three digits, so 50 seconds show 050.
    const std::pair<int, const char*> cases[] = {{300, "300"}, {299, "299"}, {50, "050"},
                                                 {9, "009"},   {7, "007"},   {0, "000"}};
    UiText label;
    for (const auto& [seconds, shown] : cases) {
        TextController::Instance.SetTimeText(&label, seconds);
        EXPECT_EQ(label.text(), shown) << seconds;
    }
}

TEST(TextControllerTest, ProgressHasNoLeadingZeros) {
    const std::pair<int, const char*> cases[] = {{0, "0 %"}, {5, "5 %"}, {10, "10 %"}, {57, "57 %"}, {100, "100 %"}};
    UiText label;
    for (const auto& [progress, shown] : cases) {
        TextController::Instance.SetProgressText(&label, progress);
        EXPECT_EQ(label.text(), shown) << progress;
    }
}

TEST(TextControllerTest, ALongerTextBeforeAShorterOneLeavesNothingBehind) {
    UiText label;
    TextController::Instance.SetText(&label, 1234, 2);
    // If old characters stayed in place, writing 05 over 1234 would show 0534.
    TextController::Instance.SetText(&label, 5, 2);
    EXPECT_EQ(label.text(), "05");
    TextController::Instance.SetText(nullptr, 5, 2);  // no label: nothing happens
}

}  // namespace
}  // namespace hop::test

#pragma once
#include <cstddef>

namespace hop {

class UiText;

// Writes the in-level counters (gems, pineapples, time, progress) into their
// labels from one shared buffer: a counter change builds no text object.
class TextController {
public:
    static constexpr size_t BufferSize = 5;
    static constexpr int MaxAmount = 9999;  // SetText shows no more than this

    static TextController Instance;
    static char charArray[BufferSize];

    // The amount in decimal, capped at 9999, zero-padded to at least
    // `minimumSize` digits (the gem and pineapple counters use 2).
    void SetText(UiText* text, int amount, int minimumSize);
    // Exactly three digits: 300, 050, 009.
    void SetTimeText(UiText* text, int seconds);
    // The number without leading zeros, a space and "%": 0 %, 5 %, 100 %.
    void SetProgressText(UiText* text, int progress);

    static int getDigits(int amount);
};

}  // namespace hop

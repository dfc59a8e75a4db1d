/*
 * Formats numbers as digits in a shared five-character buffer and hands the label a pointer with a
 * length. There is no terminating zero, so the length must go along, and each call overwrites the
 * previous text.
 */
#include "core/TextController.hpp"

#include <algorithm>

#include "engine/ui/UiText.hpp"

namespace hop {

TextController TextController::Instance;
char TextController::charArray[TextController::BufferSize];

int TextController::getDigits(int amount) {
    // Zero counts as no digits here; SetText raises the length to at least 1, so it still shows
    // "0".
    if (amount <= 0) return 0;
    int digits = 1;
    while (amount > 9) {
        amount /= 10;
        ++digits;
    }
    return digits;
}

void TextController::SetText(UiText* text, int amount, int minimumSize) {
    if (!text) return;
    // A negative count is never shown: it reads as zero.
    int a = std::clamp(amount, 0, MaxAmount);
    const int n = std::clamp(std::max(getDigits(a), minimumSize), 1, static_cast<int>(BufferSize));
    // Filled from the right, so missing digits become leading zeros: 7 with a minimum of 2 gives
    // "07".
    for (int i = n - 1; i >= 0; --i) {
        charArray[i] = static_cast<char>('0' + a % 10);
        a /= 10;
    }
    text->SetText(charArray, static_cast<size_t>(n));
}

void TextController::SetTimeText(UiText* text, int seconds) {
    if (!text) return;
    const int s = std::clamp(seconds, 0, 999);
    charArray[0] = static_cast<char>('0' + s / 100);
    charArray[1] = static_cast<char>('0' + s / 10 % 10);
    charArray[2] = static_cast<char>('0' + s % 10);
    text->SetText(charArray, 3);
}

void TextController::SetProgressText(UiText* text, int progress) {
    if (!text) return;
    const int p = std::clamp(progress, 0, 999);
    size_t n = 0;
    if (p == 0) {
        charArray[n++] = '0';
    } else {
        // Leading zeros are skipped but inner ones stay: 105 passes with 1, 10 and 105, whose last
        // digits give "105". For 7 only the last divisor writes.
        for (int divisor : {100, 10, 1})
            if (p / divisor >= 1) charArray[n++] = static_cast<char>('0' + p / divisor % 10);
    }
    charArray[n++] = ' ';
    charArray[n++] = '%';
    text->SetText(charArray, n);
}

}  // namespace hop

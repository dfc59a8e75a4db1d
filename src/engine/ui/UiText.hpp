#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

// A one-line label in the game's font. Counters write it every frame, so
// SetText copies into storage kept between writes: no allocation once the
// longest text was seen.
class UiText : public Component {
public:
    enum class Align { Left, Center, Right };

    UiText() { text_.reserve(32); }
    explicit UiText(std::string_view t, float size = 36.0f) : fontSize(size) { SetText(t); }

    float fontSize = 36.0f;  // reference px
    Color color{};
    Align align = Align::Center;
    // Drawn around the glyphs when its alpha is above 0: keeps light text
    // readable on a light background.
    Color outline{0, 0, 0, 0};
    // The rounded display face (titles, counters) instead of the body face.
    bool display = false;

    void SetText(const char* chars, size_t length) { text_.assign(chars, length); }
    void SetText(std::string_view t) { text_.assign(t.data(), t.size()); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace hop

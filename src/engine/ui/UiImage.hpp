#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// A picture filling its rectangle. Without a sprite it is a flat colour
// (fade panels); with alpha 0 it draws nothing but still takes pointers (an
// invisible touch area).
class UiImage : public Component {
public:
    UiImage() = default;
    explicit UiImage(Sprite s, Color c = {}) : sprite(s), color(c) {}

    Sprite sprite;
    Color color{};
    // Horizontal fill from the left, kept as written (bars write more than 1)
    // and drawn clamped to [0, 1].
    float fillAmount = 1.0f;
    bool raycastTarget = true;

    float DrawnFill() const { return fillAmount < 0.0f ? 0.0f : fillAmount > 1.0f ? 1.0f : fillAmount; }
};

}  // namespace hop

/*
 * Works out the tint a sprite is drawn with and whether it shows at all; visibility tests the
 * clamped product, so a fade that overshoots below zero hides the sprite.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"

namespace hop {

Color SpriteRenderer::DrawColor() const {
    auto c01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c01(color.r * materialColor.r), c01(color.g * materialColor.g), c01(color.b * materialColor.b),
            c01(color.a * materialColor.a)};
}

bool SpriteRenderer::Visible() const {
    return enabled() && sprite && owner() && gameObject().activeInHierarchy() && !gameObject().destroyed() &&
           DrawColor().a > 0.0f;
}

}  // namespace hop

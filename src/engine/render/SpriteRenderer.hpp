#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Registered.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// Draws one sprite at its object's transform. The colour is kept exactly as
// written (fades read it back and subtract below zero); only drawing clamps.
class SpriteRenderer : public Component, public Registered<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s, int order = 0) : sprite(s), sortingOrder(order) {}

    Sprite sprite;
    Color color{};
    // Multiplies `color`: tints a whole character (blink, fades) without
    // touching the colours its parts set.
    Color materialColor{};
    bool flipX = false;  // drawing only: colliders never see it
    bool flipY = false;
    int sortingOrder = 0;
    // Where the object's origin sits on the sprite, 0..1 from the bottom left.
    Vec2 pivot{0.5f, 0.5f};

    // Colour actually drawn: colour x material, each channel in [0, 1].
    Color DrawColor() const;
    bool Visible() const;
};

}  // namespace hop

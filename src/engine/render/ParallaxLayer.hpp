#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Registered.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// A background picture that fills the view's height and repeats sideways,
// scrolling at `factor` times the camera's speed (0 = fixed to the screen,
// 1 = moves with the world). Drawn behind every world sprite.
class ParallaxLayer : public Component, public Registered<ParallaxLayer> {
public:
    ParallaxLayer() = default;
    ParallaxLayer(Sprite s, float f, int order = 0) : sprite(s), factor(f), sortingOrder(order) {}

    Sprite sprite;
    float factor = 0.0f;
    int sortingOrder = 0;  // among backgrounds only
    Color color{};
    // A band across part of the view: its height and its lower edge's
    // height above the view's bottom, as shares of the view's height.
    float heightShare = 1.0f;
    float bottomShare = 0.0f;

    bool Visible() const;
};

}  // namespace hop

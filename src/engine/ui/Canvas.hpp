#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Registered.hpp"

namespace hop {

class UiRect;

// The root of a screen layer. Children are laid out in reference units
// (1280 x 720 by default) scaled to the screen by the width-or-height match:
// scale = 2^((1 - m) log2(W / Wr) + m log2(H / Hr)).
class Canvas : public Component, public Registered<Canvas> {
public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    float match = 1.0f;  // 0 = match width, 1 = match height
    int sortingOrder = 0;

    static float ScaleFor(Vec2 reference, float match, float screenW, float screenH);
    float Scale() const;  // screen px per reference unit, for the current screen
    Vec2 Size() const;    // the canvas in reference units
    // The scale that fits the reference resolution into the canvas: the
    // smaller of the width and height ratios (1 at most).
    float FitScale() const;

    // Lays out every active rectangle below the canvas and lists them in draw
    // order (parents before children, siblings in order).
    void Layout(std::vector<UiRect*>& drawOrder) const;
    // Screen pixel (top-left origin, y down) to canvas units (y up) and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    bool Live() const;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

// An anchored rectangle in its parent's rectangle, in reference units with
// y up. Anchors and pivot are 0..1 fractions; with equal anchors `sizeDelta`
// is the size. The object's local scale scales it about the pivot.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    // Laid out for the reference resolution and scaled by the smaller of the
    // canvas's width and height ratios to it, so a panel fits every screen
    // shape; a stretched rectangle still covers its parent.
    bool fitToCanvas = false;

    // Convenience: anchor and pivot at the same corner or edge (e.g. (0, 0)
    // bottom left), placed at `position` with `size`.
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    void SetSize(Vec2 size) { sizeDelta = size; }
    Vec2 size() const { return localMax - localMin; }

    // Filled by the canvas layout: the rectangle in canvas units (after the
    // scales of this object and its parents), and the unscaled local box.
    Vec2 canvasMin{}, canvasMax{};
    Vec2 localMin{}, localMax{};
    Vec2 cumulativeScale{1.0f, 1.0f};
    const class Canvas* canvas = nullptr;

    bool Contains(Vec2 canvasPoint) const {
        return canvasPoint.x >= canvasMin.x && canvasPoint.x <= canvasMax.x && canvasPoint.y >= canvasMin.y &&
               canvasPoint.y <= canvasMax.y;
    }
    Vec2 CanvasCenter() const { return (canvasMin + canvasMax) * 0.5f; }
};

}  // namespace hop

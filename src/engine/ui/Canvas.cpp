/*
 * Lays out a tree of anchored rectangles and converts points between canvas units and screen
 * pixels. Layout starts with the whole canvas as the parent box and recurses depth first, handing
 * each rectangle's local box and its scale and offset down to its children. Results are written
 * onto the rectangles themselves, so one that a pass skips keeps its values from an earlier pass.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiRect.hpp"

namespace hop {
namespace {

// Scale-and-offset transform per axis; UI rectangles never rotate.
struct Frame {
    Vec2 s{1, 1}, t{};
    Vec2 Apply(Vec2 p) const { return {s.x * p.x + t.x, s.y * p.y + t.y}; }
};

// pMin and pMax are in the parent's local units; frame takes those units to canvas units.
void LayoutChildren(const Canvas& canvas, const GameObject& parent, Vec2 pMin, Vec2 pMax, Frame frame,
                    std::vector<UiRect*>& out) {
    for (GameObject* child : parent.children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        UiRect* r = child->Get<UiRect>();
        if (!r) {  // a plain grouping object: children share the parent's box
            LayoutChildren(canvas, *child, pMin, pMax, frame, out);
            continue;
        }
        const Vec2 ps = pMax - pMin;
        const Vec2 aMin{pMin.x + r->anchorMin.x * ps.x, pMin.y + r->anchorMin.y * ps.y};
        const Vec2 aMax{pMin.x + r->anchorMax.x * ps.x, pMin.y + r->anchorMax.y * ps.y};
        const float fit = r->fitToCanvas ? canvas.FitScale() : 1.0f;
        // The frame below multiplies by fit again, so the anchored span keeps its full width and
        // only sizeDelta shrinks. With a span of 1000, fit 0.5 and sizeDelta -100, the local size
        // is 1900, or 950 in parent units at local scale 1.
        const Vec2 size = (aMax - aMin) * (1.0f / fit) + r->sizeDelta;
        const Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * r->pivot.x + r->anchoredPosition.x,
                            aMin.y + (aMax.y - aMin.y) * r->pivot.y + r->anchoredPosition.y};
        const Vec2 scale = child->localScale();
        Frame f;
        f.s = {frame.s.x * scale.x * fit, frame.s.y * scale.y * fit};
        f.t = frame.Apply(pivotPos);
        // The local origin is the pivot, so scaling leaves the pivot where it is.
        r->localMin = {-size.x * r->pivot.x, -size.y * r->pivot.y};
        r->localMax = {size.x * (1.0f - r->pivot.x), size.y * (1.0f - r->pivot.y)};
        const Vec2 a = f.Apply(r->localMin), b = f.Apply(r->localMax);
        // A negative scale swaps the corners, and Contains needs min below max.
        r->canvasMin = {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
        r->canvasMax = {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
        r->cumulativeScale = f.s;
        r->canvas = &canvas;
        out.push_back(r);
        LayoutChildren(canvas, *child, r->localMin, r->localMax, f, out);
    }
}

}  // namespace

float Canvas::ScaleFor(Vec2 ref, float m, float w, float h) {
    const float lw = std::log2(w / ref.x), lh = std::log2(h / ref.y);
    // Blends the two ratios as powers of two: a 2560 x 720 screen against 1280 x 720 gives logs 1
    // and 0, so match 0.5 yields 2^0.5, about 1.41.
    return std::exp2((1.0f - m) * lw + m * lh);
}

float Canvas::Scale() const {
    return ScaleFor(referenceResolution, match, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height()));
}

Vec2 Canvas::Size() const {
    const float s = Scale();
    return {Screen::width() / s, Screen::height() / s};
}

float Canvas::FitScale() const {
    const Vec2 size = Size();
    const float fit = std::fmin(size.x / referenceResolution.x, size.y / referenceResolution.y);
    // Falls back to 1 for zero or NaN as well, because layout divides by this value.
    return fit > 0.0f && fit < 1.0f ? fit : 1.0f;
}

bool Canvas::Live() const {
    return enabled() && owner() && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

void Canvas::Layout(std::vector<UiRect*>& drawOrder) const {
    if (!Live()) return;
    Frame identity;
    LayoutChildren(*this, gameObject(), Vec2{0, 0}, Size(), identity, drawOrder);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float s = Scale();
    return {screen.x / s, (static_cast<float>(Screen::height()) - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const float s = Scale();
    return {canvas.x * s, static_cast<float>(Screen::height()) - canvas.y * s};
}

}  // namespace hop

/*
 * Takes the box around the four points after moving each to world space, so a turned shape gives
 * the larger box around its corners.
 */
#include "engine/render/CameraConfiner.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"

namespace hop {

void CameraConfiner::Bounds(Vec2& min, Vec2& max) const {
    const Affine m = owner() ? gameObject().worldMatrix() : Affine{};
    min = max = m.Apply(points_[0]);
    for (const Vec2& p : points_) {
        const Vec2 w = m.Apply(p);
        min = {std::min(min.x, w.x), std::min(min.y, w.y)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y)};
    }
}

}  // namespace hop

/*
 * Turns a size box into one circle or three overlapping pieces, and asks for a rebuild when the
 * size or offset changes.
 */
#include "engine/physics/CapsuleCollider.hpp"

namespace hop {

void CapsuleCollider::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void CapsuleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    const bool up = vertical();
    const float r = (up ? size_.x : size_.y) * 0.5f;
    // Size 0.5 by 1 gives r 0.25 and half 0.25: circles at y -0.25 and +0.25 around a 0.5 by 0.5
    // box.
    const float half = (up ? size_.y : size_.x) * 0.5f - r;  // centre to each cap centre
    if (half <= 0.0f) {                                      // square size: just a circle
        out.push_back(ColliderShape::Circle(offset_, r));
        return;
    }
    const Vec2 axis = up ? Vec2{0.0f, half} : Vec2{half, 0.0f};
    out.push_back(ColliderShape::Circle(offset_ - axis, r));
    out.push_back(ColliderShape::Box(offset_, up ? Vec2{2 * r, 2 * half} : Vec2{2 * half, 2 * r}));
    out.push_back(ColliderShape::Circle(offset_ + axis, r));
}

}  // namespace hop

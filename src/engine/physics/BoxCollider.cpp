/*
 * Stores a box's size and offset, asks for a rebuild only when one really changes, and emits a
 * single four-point polygon.
 */
#include "engine/physics/BoxCollider.hpp"

namespace hop {

void BoxCollider::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void BoxCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back(ColliderShape::Box(offset_, size_));
}

}  // namespace hop

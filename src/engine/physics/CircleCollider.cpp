/*
 * Stores a circle's radius and offset, asks for a rebuild only when one really changes, and emits
 * a single circle piece.
 */
#include "engine/physics/CircleCollider.hpp"

namespace hop {

void CircleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void CircleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back(ColliderShape::Circle(offset_, radius_));
}

}  // namespace hop

/*
 * Holds one box, 1 by 1 and centred on its object by default. The setters go through ShapeChanged,
 * while the constructor only stores its values.
 */
#pragma once
#include "engine/physics/Collider.hpp"

namespace hop {

// An axis-aligned box in its object's space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) {}

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{1.0f, 1.0f};
    Vec2 offset_{};
};

}  // namespace hop

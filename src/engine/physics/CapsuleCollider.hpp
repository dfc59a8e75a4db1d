#pragma once
#include "engine/physics/Collider.hpp"

namespace hop {

// A stadium shape fitted in a size box: round ends on the longer side's axis.
// Built of two circles and a box, yet one collider for events.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    explicit CapsuleCollider(Vec2 size, Vec2 offset = {}) : size_(size), offset_(offset) {}

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool vertical() const { return size_.y >= size_.x; }

    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    Vec2 offset_{};
};

}  // namespace hop

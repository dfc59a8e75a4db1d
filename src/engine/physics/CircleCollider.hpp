/*
 * A circle of radius 0.5 around its object's origin by default. Under uneven scale it stays round,
 * as FixtureBuilder applies the larger axis scale.
 */
#pragma once
#include "engine/physics/Collider.hpp"

namespace hop {

class CircleCollider : public Collider {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, Vec2 offset = {}) : radius_(radius), offset_(offset) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 0.5f;
    Vec2 offset_{};
};

}  // namespace hop

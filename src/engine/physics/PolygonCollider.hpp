#pragma once
#include <vector>

#include "engine/physics/Collider.hpp"

namespace hop {

// A simple polygon (convex or not, any winding) in its object's space.
class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace hop

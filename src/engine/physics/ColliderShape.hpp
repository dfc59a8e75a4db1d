#pragma once
#include <cstdint>

#include "engine/Math.hpp"

namespace hop {

// One convex piece of a collider in its own object's local space. A collider
// is made of one or more pieces (a capsule of three, terrain of many) but is
// one logical collider for events and queries.
struct ColliderShape {
    static constexpr int MaxPoints = 8;
    enum class Kind : uint8_t { Polygon, Circle };

    Kind kind = Kind::Polygon;
    int count = 0;  // polygon points, convex, either winding
    Vec2 points[MaxPoints];
    Vec2 centre;  // circle
    float radius = 0.0f;

    static ColliderShape Box(Vec2 centre, Vec2 size);
    static ColliderShape Circle(Vec2 centre, float radius);
};

}  // namespace hop

/*
 * Builds the two kinds of piece. Box lists its corners counter-clockwise from the lowest x and y:
 * centre (0, 0) and size (1, 2) start at (-0.5, -1).
 */
#include "engine/physics/ColliderShape.hpp"

namespace hop {

ColliderShape ColliderShape::Box(Vec2 c, Vec2 size) {
    ColliderShape s;
    s.kind = Kind::Polygon;
    s.count = 4;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    s.points[0] = {c.x - hx, c.y - hy};
    s.points[1] = {c.x + hx, c.y - hy};
    s.points[2] = {c.x + hx, c.y + hy};
    s.points[3] = {c.x - hx, c.y + hy};
    return s;
}

ColliderShape ColliderShape::Circle(Vec2 c, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.centre = c;
    s.radius = radius;
    return s;
}

}  // namespace hop

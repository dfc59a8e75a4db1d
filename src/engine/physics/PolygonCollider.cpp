/*
 * Turns a polygon outline into collider shapes. BuildShapes passes a small convex outline on as
 * one shape; anything else with at least three points is put into counter-clockwise order and cut
 * up by Triangulate, whose corner and containment tests depend on that order. SetPoints stores a
 * new outline before it calls ShapeChanged.
 */
#include "engine/physics/PolygonCollider.hpp"

#include <cmath>

namespace hop {
namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// three lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool IsConvex(const std::vector<Vec2>& p) {
    int sign = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // Points on one line make no turn, so they neither set nor break the sign.
        if (c == 0.0f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Edges count as inside, so a vertex touching a candidate ear
// blocks the cut.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
void Triangulate(std::vector<Vec2> p, std::vector<ColliderShape>& out) {
    while (p.size() > 3) {
        const size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            ColliderShape t;
            t.count = 3;
            t.points[0] = a;
            t.points[1] = b;
            t.points[2] = c;
            out.push_back(t);
            // Erasing the tip keeps the winding of the rest, and one vertex less per pass makes
            // the loop end.
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return;  // not simple: keep what was found
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) {
        ColliderShape t;
        t.count = 3;
        for (int i = 0; i < 3; ++i) t.points[i] = p[static_cast<size_t>(i)];
        out.push_back(t);
    }
}

}  // namespace

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    if (points_.size() < 3) return;
    if (points_.size() <= ColliderShape::MaxPoints && IsConvex(points_)) {
        ColliderShape s;
        s.count = static_cast<int>(points_.size());
        for (size_t i = 0; i < points_.size(); ++i) s.points[i] = points_[i];
        out.push_back(s);
        return;
    }
    std::vector<Vec2> ccw = points_;
    float area = 0.0f;
    for (size_t i = 0; i < ccw.size(); ++i) {
        const Vec2 a = ccw[i], b = ccw[(i + 1) % ccw.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, negative for clockwise: (0,0), (0,1), (1,1), (1,0) gives
    // -2 and is reversed.
    if (area < 0.0f) ccw.assign(points_.rbegin(), points_.rend());
    Triangulate(std::move(ccw), out);
}

}  // namespace hop

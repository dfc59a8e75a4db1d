#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

// The four-point shape the camera's view must stay inside. Only its
// axis-aligned bounds matter; points are local to the object.
class CameraConfiner : public Component {
public:
    // In order (left, bottom), (left, top), (right, top), (right, bottom).
    // The new bounds hold from the camera's next placement, the same frame.
    void SetPolygonPoints(const std::array<Vec2, 4>& points) { points_ = points; }
    const std::array<Vec2, 4>& points() const { return points_; }

    // World-space bounds of the shape.
    void Bounds(Vec2& min, Vec2& max) const;

private:
    std::array<Vec2, 4> points_{Vec2{-1e6f, -6}, Vec2{-1e6f, 6}, Vec2{1e6f, 6}, Vec2{1e6f, -6}};
};

}  // namespace hop

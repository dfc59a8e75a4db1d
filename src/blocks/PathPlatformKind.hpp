#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "PathPlatform": a platform travelling along a polyline (or round a
// polygon) drawn in the map; the line traces the platform's top, 0.25 above
// its centre.
class PathPlatformKind {
public:
    static constexpr float Width = 3.0f;  // world units
    static constexpr float Height = 0.5f;
    static ObjectKind Kind();
};

}  // namespace hop

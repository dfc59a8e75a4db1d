#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Saw": a spinning blade. A point is a saw spinning in place; a polyline
// (or a polygon, for a loop) is the path it travels, through its points'
// centres.
class SawKind {
public:
    static constexpr float Radius = 0.5f;  // world units: the trigger, inside the teeth
    static ObjectKind Kind();
};

}  // namespace hop

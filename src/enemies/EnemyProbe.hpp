#pragma once
#include "engine/physics/Physics.hpp"

namespace hop {

class GameObject;

// The line casts walking enemies feel their way with: against the wall mask
// (ground, blocks, bridges; never platforms), into a caller-owned buffer of
// one hit, of which only whether anything was hit is read.
class EnemyProbe {
public:
    static constexpr float DownLength = 1.0f;  // world units straight down from a marker

    // Whether there is ground within one unit under the marker. An enemy
    // built without the marker stands on nothing there.
    static bool Down(const GameObject* marker, RaycastHit (&buffer)[1]);
    // Whether a wall lies within `radius` ahead of the marker.
    static bool Wall(const GameObject* marker, bool right, float radius, RaycastHit (&buffer)[1]);

    EnemyProbe() = delete;
};

}  // namespace hop

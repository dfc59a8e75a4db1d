#pragma once
#include "engine/Math.hpp"

namespace hop {

class BugMovement;
class GameObject;
class LevelContext;
class PlacedObject;

// The body both bugs share: a small dynamic crawler with a solid capsule,
// its stomp trigger on top and its body trigger round it.
class BugBody {
public:
    static constexpr float HalfHeight = 0.3125f;  // world units: the 64 x 40 sprite, feet on its bottom edge
    // Probe markers 0.4 above the feet, so the one-unit probes reach the ground.
    static constexpr float MarkerY = 0.4f - HalfHeight;

    // The body with its solid capsule, sprite and animation, standing in the
    // placed cell.
    static GameObject& Create(LevelContext& level, const PlacedObject& placed, const char* name, const char* sprite,
                              const char* animation);
    // Adds the two triggers and the wall marker and faces the bug its way:
    // authored facing right, mirrored once when it starts to the left.
    static void Attach(LevelContext& level, GameObject& o, BugMovement& bug);
};

}  // namespace hop

#pragma once

namespace hop {

// What the player stands on, in order of priority when several apply.
enum class CollisionResult {
    NO_COLLISION = 0,      // nothing, or moving upwards
    COLLISION_GROUND = 1,  // the Ground layer
    COLLISION_BLOCK = 2,   // a block or platform: never a safe position
    COLLISION_BRIDGE = 3,  // the top of a bridge
};

}  // namespace hop

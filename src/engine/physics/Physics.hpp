#pragma once
#include <cstdint>
#include <optional>

#include "engine/Math.hpp"

namespace hop {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0.0f;  // 0 at `from`, 1 at `to`
};

// Queries on the current physics world. They see the state as it is now
// (teleports, enabling, shape edits earlier in the same hook), ignore the
// layer matrix and take a layer mask (bit n = layer n) instead.
class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // Hits along from -> to, nearest first; colliders that contain `from`
    // come first at fraction 0. from == to tests the point. Triggers count.
    // Writes at most maxHits into `hits`; returns the number written.
    static int LineCast(Vec2 from, Vec2 to, uint32_t mask, RaycastHit* hits, int maxHits);
    static std::optional<RaycastHit> LineCastFirst(Vec2 from, Vec2 to, uint32_t mask);
    // True if the circle overlaps any collider's actual shape.
    static bool OverlapCircle(Vec2 centre, float radius, uint32_t mask);

    // The game-wide layer matrix of the current world.
    static void SetLayerCollision(int a, int b, bool on);
    static bool GetLayerCollision(int a, int b);
};

}  // namespace hop

#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"
#include "player/CollisionResult.hpp"

namespace hop {

class GameObject;
class Rigidbody;

// The player's ground probe and the safe-placement search. Grounding is
// decided only by these short line casts, never by contact reports.
class CollisionController : public Component {
public:
    // A test on one foot point's probe segment (up point, down point, mask).
    using CollisionTest = bool (CollisionController::*)(Vec2 up, Vec2 down, uint32_t mask);

    static constexpr float ProbeHalfLength = 0.1f;  // world units above and below each foot point
    static constexpr float RisingVelocity = 0.01f;  // world units per second; faster up is never grounded

    // Only whether a cast hits matters, so every cast of the class shares one
    // slot and none allocates.
    static RaycastHit linecastArray[1];
    // Horizontal offsets tried around a stored x, in order (world units).
    static const float pointOffsets[4];

    void OnSetup() override;

    // The per-step probe of the jump logic.
    CollisionResult PlayerCollideWithGround();
    // Respawn and checkpoint start: put the player on the first safe
    // candidate near (lastX, lastY).
    void SetPlayerTransformPosition(float lastX, float lastY);
    // The same search for any object whose probe points are its children.
    void SetTransformPosition(GameObject& transform, std::span<const Ref<GameObject>> points, float lastX, float lastY);

    // Foot points: children along the underside of the player, set in the scene.
    std::vector<Ref<GameObject>> playerGroundPoints;
    Rigidbody* playerRB = nullptr;
    CollisionTest CollisionWithGround = nullptr;
    CollisionTest CollisionWithBridge = nullptr;

private:
    bool CollideWithGround(Vec2 up, Vec2 down, uint32_t mask);
    bool CollideWithBridge(Vec2 up, Vec2 down, uint32_t mask);
    bool PlayerCollideWithLayer(uint32_t mask, CollisionTest test);
    bool CollideWithLayer(std::span<const Ref<GameObject>> points, uint32_t mask, CollisionTest test);
    bool IsPositionSafe(std::span<const Ref<GameObject>> points);
};

}  // namespace hop

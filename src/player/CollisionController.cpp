#include "player/CollisionController.hpp"

#include <cmath>

#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

RaycastHit CollisionController::linecastArray[1];
const float CollisionController::pointOffsets[4] = {0.5f, -0.5f, 1.5f, -1.5f};

void CollisionController::OnSetup() {
    playerRB = gameObject().Get<Rigidbody>();
    // Bound once here rather than per call: the probe runs every step.
    CollisionWithGround = &CollisionController::CollideWithGround;
    CollisionWithBridge = &CollisionController::CollideWithBridge;
}

bool CollisionController::CollideWithGround(Vec2 up, Vec2 down, uint32_t mask) {
    return Physics::LineCast(up, down, mask, linecastArray, 1) > 0;
}

// A point test reports the collider that contains the point, so this holds
// only when the foot is at the bridge's top surface: a player passing up
// through a bridge has both ends of the segment inside it.
bool CollisionController::CollideWithBridge(Vec2 up, Vec2 down, uint32_t mask) {
    return Physics::LineCast(down, down, mask, linecastArray, 1) > 0 &&
           Physics::LineCast(up, up, mask, linecastArray, 1) == 0;
}

bool CollisionController::CollideWithLayer(std::span<const Ref<GameObject>> points, uint32_t mask, CollisionTest test) {
    for (const Ref<GameObject>& point : points) {
        const GameObject* p = point.get();
        if (!p) continue;
        const Vec2 at = p->position();
        const Vec2 up{at.x, at.y + ProbeHalfLength};
        const Vec2 down{at.x, at.y - ProbeHalfLength};
        if ((this->*test)(up, down, mask)) return true;
    }
    return false;
}

bool CollisionController::PlayerCollideWithLayer(uint32_t mask, CollisionTest test) {
    return CollideWithLayer(playerGroundPoints, mask, test);
}

CollisionResult CollisionController::PlayerCollideWithGround() {
    if (!playerRB || !CollisionWithGround) return CollisionResult::NO_COLLISION;
    if (playerRB->velocity().y > RisingVelocity) return CollisionResult::NO_COLLISION;
    if (PlayerCollideWithLayer(Layers::GroundMask, CollisionWithGround)) return CollisionResult::COLLISION_GROUND;
    if (PlayerCollideWithLayer(Layers::BlockMask, CollisionWithGround)) return CollisionResult::COLLISION_BLOCK;
    if (PlayerCollideWithLayer(Layers::BridgeMask, CollisionWithBridge)) return CollisionResult::COLLISION_BRIDGE;
    return CollisionResult::NO_COLLISION;
}

// Blocks and platforms never count: they may break, fall or move away.
bool CollisionController::IsPositionSafe(std::span<const Ref<GameObject>> points) {
    for (const Ref<GameObject>& point : points) {
        const GameObject* p = point.get();
        if (!p) continue;
        const Vec2 at = p->position();
        const Vec2 up{at.x, at.y + ProbeHalfLength};
        const Vec2 down{at.x, at.y - ProbeHalfLength};
        if (!CollideWithGround(up, down, Layers::GroundMask) && !CollideWithBridge(up, down, Layers::BridgeMask))
            return false;
    }
    return true;
}

void CollisionController::SetPlayerTransformPosition(float lastX, float lastY) {
    SetTransformPosition(gameObject(), playerGroundPoints, lastX, lastY);
}

// Candidates are column centres of the one-unit grid around the stored x;
// the stored y is used unchanged. Without a safe one the object stays at the
// last candidate tried.
void CollisionController::SetTransformPosition(GameObject& transform, std::span<const Ref<GameObject>> points,
                                               float lastX, float lastY) {
    const float base = std::trunc(lastX);
    for (float offset : pointOffsets) {
        // Moving the object moves its probe points at once, so the test sees them.
        transform.SetPosition({base + offset, lastY});
        if (IsPositionSafe(points)) return;
    }
}

}  // namespace hop

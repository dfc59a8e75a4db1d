/*
 * Sinks a platform under a grounded player and puts it back on request. Every step decides afresh
 * from the player's position and sets the velocity either way, so no standing-on state is kept.
 * Set-up notes the start position, to which RestorePosition later returns.
 */
#include "blocks/PlatformDescending.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/Restore.hpp"
#include "player/playerJump.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void PlatformDescending::OnSetup() {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (p) {
        playerTransform = Ref<GameObject>(p);
        playerJump = Ref<class playerJump>(p->Get<class playerJump>());
        // Registered, not searched for by tag at the respawn: a platform
        // asleep far away is inactive and no search would find it.
        if (auto* restore = p->Get<Restore>()) restore->descendingPlatforms.push_back(Ref<PlatformDescending>(this));
    }
    rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>());
    startPosition = gameObject().position();
}

void PlatformDescending::OnStep() {
    Rigidbody* body = rb.get();
    if (!body) return;
    GameObject* p = playerTransform.get();
    const class playerJump* jump = playerJump.get();
    bool sink = false;
    if (p && jump) {
        const Vec2 feet = p->position() - Vec2{0.0f, FeetDrop};
        // A feet point 1.5 to the side and 0.25 above the centre is about 1.52 away and counts;
        // 1.8 to the side gives about 1.82 and does not. The grounded test keeps a player jumping
        // past from sinking it.
        sink = (gameObject().position() - feet).Length() < maxDistance && jump->isGrounded;
    }
    body->SetVelocity({0.0f, sink ? -fallingVelocity : 0.0f});
}

void PlatformDescending::RestorePosition() {
    gameObject().SetPosition(startPosition);
    if (Rigidbody* body = rb.get()) body->SetVelocity({0.0f, 0.0f});
    if (auto* wake = gameObject().Get<WakeUp>()) wake->OverwriteSaved(startPosition, {0.0f, 0.0f});
}

}  // namespace hop

/*
 * Launches the bird leftwards once at set-up, then only watches for its death or its distance
 * behind the player.
 */
#include "enemies/BirdHorizontal.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void BirdHorizontal::OnSetup() {
    // Must run first: it fills player, which is copied below.
    Bird::OnSetup();
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetVelocity({-speedX, 0.0f});
    playerTransform = player;
}

void BirdHorizontal::OnStep() {
    if (died) {
        UpdateDied();
        return;
    }
    const GameObject* p = playerTransform.get();
    if (p && p->position().x - gameObject().position().x > BehindPlayer) RemoveForGood();
}

}  // namespace hop

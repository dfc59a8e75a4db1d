/*
 * Flies between two heights by setting the velocity only when a bound is crossed.
 */
#include "enemies/BirdVertical.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void BirdVertical::OnSetup() {
    Bird::OnSetup();
    rb = gameObject().Get<Rigidbody>();
    if (rb) rb->SetVelocity({0.0f, speedY});
    birdCenterY = gameObject().position().y;
}

void BirdVertical::OnStep() {
    if (died) {
        UpdateDied();
        return;
    }
    if (!rb) return;
    const float y = gameObject().position().y;
    // With centre 5 and radius 2 it turns down above 7 and up below 3; in between, the velocity
    // stays as it was.
    if (y > birdCenterY + radius)
        rb->SetVelocity({0.0f, -speedY});
    else if (y < birdCenterY - radius)
        rb->SetVelocity({0.0f, speedY});
}

}  // namespace hop

/*
 * Hooks the fire ball's animator so that reaching the end state hides the sprite, then calls
 * BulletDragon::Finish to restore and pool the ball.
 */
#include "projectiles/BulletAnimation.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "projectiles/BulletDragon.hpp"

namespace hop {

void BulletAnimation::OnSetup() {
    // Installed per ball: a copy's animator starts without the template's hook.
    Animator* animator = gameObject().Get<Animator>();
    if (!animator) return;
    animator->onStateEntered = [](Animator& a, const std::string& state) {
        if (state != EndState) return;
        GameObject& ball = a.gameObject();
        // This zero alpha is temporary, since Finish makes the sprite opaque again for its next
        // flight.
        if (auto* sprite = ball.Get<SpriteRenderer>()) sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
        if (auto* fire = ball.Get<BulletDragon>()) fire->Finish();
    };
}

}  // namespace hop

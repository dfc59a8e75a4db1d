/*
 * Walks the blue bug by probes, in order of urgency: lost support kills it, a wall turns it, then
 * an edge turns it. Death here bypasses Die but sets the same died and deathTime, so FadeEnemy
 * finishes both.
 */
#include "enemies/BlueBugMovement.hpp"

#include "enemies/EnemyProbe.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void BlueBugMovement::UpdateEnemy() {
    if (died) {
        FadeEnemy();
        return;
    }
    // One failed support probe is enough to knock it out.
    if (!EnemyProbe::Down(blockCheck1.get(), linecastArray) || !EnemyProbe::Down(blockCheck2.get(), linecastArray)) {
        EnemyDieNoBlock();
        return;
    }
    if (EnemyProbe::Wall(wallCheck.get(), moveRight, wallCheckRadius, linecastArray)) {
        Flip();
        // Leaves before the edge probe, which could otherwise turn it back in the same step.
        return;
    }
    if (!EnemyProbe::Down(fallingCheck.get(), linecastArray)) Flip();
}

void BlueBugMovement::EnemyDieNoBlock() {
    // No death pose, layer change or sound: it tumbles through the gap.
    died = true;
    deathTime = Time::Now();
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({s.x, -s.y});
    if (wakeUp) wakeUp->finishedForever = true;
    rb->SetGravityScale(KnockOutGravity);
    rb->SetVelocity({0.0f, 0.0f});
    rb->AddForce({0.0f, KnockOutForce});
}

}  // namespace hop

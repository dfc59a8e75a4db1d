/*
 * Drives a walker by velocity and line casts, working on every second step. OnStep first settles
 * the timed states (waking from a stun, switching off a dead walker), then looks for missing
 * support, and last for a wall or an edge to turn at. Stomps and shots arrive from child triggers
 * through EnemyDie and EnemyDieForever. These share deathTime with the knock-out, so one clock
 * serves both the stun and the removal.
 */
#include "enemies/EnemyMovement.hpp"

#include <cmath>

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "world/WakeUp.hpp"

namespace hop {

RaycastHit EnemyMovement::linecastArray[1];

namespace {
const int diedHash = Animator::StringToHash("died");
}

void EnemyMovement::OnSetup() {
    rb = gameObject().Get<Rigidbody>();
    animator = gameObject().Get<Animator>();
    wakeUp = gameObject().Get<WakeUp>();
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    // Authored facing right: one turn sets it off to the left, mirrored.
    moveRight = true;
    // Flip also gives the first walking velocity, so rb has to be looked up before this.
    Flip();
}

void EnemyMovement::OnStep() {
    // From 0 the counter goes to 1 and the step ends; the next step finds 1, resets it and does
    // the work.
    if (freq++ == 0) return;
    freq = 0;
    if (!rb) return;
    const double now = Time::Now();

    // With deathTime 10 and an interval of 3, the walker gets up on the first worked step after
    // 13. EnemyDie took its horizontal speed away, so it has to be given back here.
    if (died && !diedForever && now - deathTime > diedInterval) {
        died = false;
        if (animator) animator->SetBool(diedHash, false);
        SetWalkingVelocity();
    }
    // Leaves before the probes, so a dead walker is neither turned nor knocked out again while it
    // falls.
    if (diedForever) {
        if (now - deathTime > diedInterval) gameObject().SetActive(false);
        return;
    }

    // One missing support is enough for a knock-out, but only with the player less than
    // KnockOutDistance away along x; otherwise the walker goes on to the turn tests.
    if (!ProbeDown(blockCheck.get()) || !ProbeDown(blockCheck2.get())) {
        const GameObject* p = playerTransform.get();
        if (p && std::fabs(gameObject().position().x - p->position().x) < KnockOutDistance) {
            EnemyDieNoBlock();
            return;
        }
    }

    // At most one turn per worked step: a wall and an edge found together would otherwise flip it
    // twice and leave it facing the same way.
    if (ProbeWall())
        Flip();
    else if (!ProbeDown(fallingCheck.get()))
        Flip();
}

void EnemyMovement::EnemyDie() {
    died = true;
    deathTime = Time::Now();
    if (animator) animator->SetBool(diedHash, true);
    // Only the horizontal part is cleared, so a walker stunned in the air keeps falling.
    if (rb) rb->SetVelocity({0.0f, rb->velocity().y});
}

void EnemyMovement::EnemyDieForever() {
    diedForever = true;
    if (wakeUp) wakeUp->finishedForever = true;
    if (rb) {
        rb->SetVelocity({0.0f, -deathVelocity});
        rb->SetGravityScale(DeathGravity);
    }
    deathTime = Time::Now();
}

void EnemyMovement::Flip() {
    moveRight = !moveRight;
    if (rb) rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
    const Vec2 s = gameObject().localScale();
    // Mirroring the object also carries its child markers across, which keeps the wall and edge
    // probes in front.
    gameObject().SetLocalScale({-s.x, s.y});
}

// Turns the walker upside down and throws it up once. The velocity is zeroed before the force so
// that earlier motion does not alter the hop. rb is used unchecked because OnStep, the one caller,
// returns early without it.
void EnemyMovement::EnemyDieNoBlock() {
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({s.x, -s.y});
    if (wakeUp) wakeUp->finishedForever = true;
    diedForever = true;
    rb->SetGravityScale(KnockOutGravity);
    rb->SetVelocity({0.0f, 0.0f});
    rb->AddForce({0.0f, KnockOutForce});
    deathTime = Time::Now();
}

void EnemyMovement::SetWalkingVelocity() { rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f}); }

bool EnemyMovement::ProbeDown(const GameObject* marker) const {
    // A walker built without a marker stands on nothing there.
    if (!marker) return false;
    const Vec2 from = marker->position();
    return Physics::LineCast(from, {from.x, from.y - ProbeLength}, Layers::WallMask, linecastArray, 1) > 0;
}

bool EnemyMovement::ProbeWall() const {
    const GameObject* marker = wallCheck.get();
    if (!marker) return false;
    const Vec2 from = marker->position();
    const float ahead = moveRight ? wallCheckRadius : -wallCheckRadius;
    return Physics::LineCast(from, {from.x + ahead, from.y}, Layers::WallMask, linecastArray, 1) > 0;
}

}  // namespace hop

/*
 * Runs the gorilla as two handlers registered by state, RUNNING and JUMPING, which share
 * changedStateTime. Base running continues on each running update while the timer decides when to
 * look for room to jump.
 */
#include "bosses/BossGorillaMovement.hpp"

#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

RaycastHit BossGorillaMovement::linecastArray[1];

namespace {
const int jumpingHash = Animator::StringToHash("jumping");
const int fallingHash = Animator::StringToHash("falling");
}  // namespace

void BossGorillaMovement::OnSetup() {
    BossBaseMovement::OnSetup();
    movingRight = true;
    state = BossState::RUNNING;
    Register(BossState::RUNNING, &BossGorillaMovement::UpdateRunning);
    Register(BossState::JUMPING, &BossGorillaMovement::UpdateJumping);
}

void BossGorillaMovement::UpdateRunning() {
    BossBaseMovement::UpdateRunning();
    if (Now() - changedStateTime <= runningTime) return;
    const GameObject* probe = wallCheck.get();
    if (!probe) return;
    const Vec2 from = probe->position();
    const Vec2 to{from.x + (movingRight ? moveSpeed : -moveSpeed), from.y};
    if (Physics::LineCast(from, to, Layers::WallMask, linecastArray, 1) > 0) {
        // Backdates the timer so only RetryDelay is left: at time 10 with runningTime 3 it becomes
        // 7.5, and the next check comes once the clock passes 10.5.
        changedStateTime = Now() - runningTime + RetryDelay;
        return;
    }
    state = BossState::JUMPING;
    if (animator) animator->SetTrigger(jumpingHash);
    if (rb) rb->AddForce({0.0f, jumpForce});
}

void BossGorillaMovement::UpdateJumping() {
    // Waits for downward speed, so running resumes at the top of the jump, not on landing, and the
    // next runningTime counts from there.
    if (!rb || rb->velocity().y >= 0.0f) return;
    state = BossState::RUNNING;
    if (animator) animator->SetTrigger(fallingHash);
    changedStateTime = Now();
}

}  // namespace hop

/*
 * Switches the golem between running and a short pause after each hit it survives. HitBoss enters
 * IDLE and stamps the time; UpdateIdle holds it still and returns it to RUNNING.
 */
#include "bosses/BossGolemMovement.hpp"

#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

namespace {
const int runningHash = Animator::StringToHash("running");
const int idleHash = Animator::StringToHash("idle");
constexpr float GolemUnstoppable = 0.6f;  // seconds: blink and pause after a hit
}  // namespace

void BossGolemMovement::OnSetup() {
    BossBaseMovement::OnSetup();
    playerTransform = playerRef;
    unstoppableDuration = GolemUnstoppable;
    movingRight = true;
    state = BossState::RUNNING;
    Register(BossState::RUNNING, &BossBaseMovement::UpdateRunning);
    Register(BossState::IDLE, &BossGolemMovement::UpdateIdle);
}

void BossGolemMovement::UpdateIdle() {
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (Now() - changedStateTime <= unstoppableDuration) return;
    state = BossState::RUNNING;
    UpdateRunning();
    if (animator) animator->SetTrigger(runningHash);
}

void BossGolemMovement::HitBoss() {
    // The base call reports nothing back, so a changed toHit is the sign that the hit counted.
    const int before = toHit;
    BossBaseMovement::HitBoss();
    // Only a counted hit that leaves it alive stops it.
    if (toHit == before || died) return;
    // Flip sets a running velocity, so it comes before UpdateIdle, which zeroes it.
    if (PlayerBehind()) BossBaseMovement::Flip();
    // Must be stamped before UpdateIdle runs, or an old time could end the pause at once.
    changedStateTime = Now();
    state = BossState::IDLE;
    UpdateIdle();
    if (animator) animator->SetTrigger(idleHash);
}

}  // namespace hop

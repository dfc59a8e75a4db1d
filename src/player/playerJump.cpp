#include "player/playerJump.hpp"

#include <cmath>
#include <cstdint>

#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/CollisionController.hpp"
#include "player/PuffMovement.hpp"
#include "player/Restore.hpp"
#include "player/player.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {

constexpr float RunJumpBoost = 1.84f;                                    // take-off velocity per unit of run factor
constexpr float DoubleJumpVelocity = playerJump::VelocityOnJump + 1.0f;  // world units per second
constexpr float HoldVelocity = 7.5f;                                     // world units per second, plus the run factor
// The hold window, 0.2 < t < 0.485 s after take-off, in whole physics steps:
// a difference of two clock readings lands on either side of 0.2 at step 10
// depending on the take-off step, and the same press would then rise higher
// on some steps than on others.
constexpr uint64_t HoldFirstStep = 11;        // 0.22 s
constexpr uint64_t HoldLastStep = 24;         // 0.48 s
constexpr float HoldRunFactor = 0.9f;         // above it the hold also covers the step at 0.5 s (t <= 0.501)
constexpr uint64_t HoldLastStepRunning = 25;  // 0.50 s
constexpr float FallingGravityStanding = 5.5f;
constexpr float FallingGravityRunning = 5.8f;
constexpr float DoubleJumpBar = 4.0f;       // risen above take-off this far, falling bars the double jump
constexpr float DoubleJumpLimit = 3.0f;     // a double jump needs less than this above take-off
constexpr float SafeVerticalSpeed = 0.5f;   // world units per second
constexpr float RunningAnimSpeed = 0.001f;  // "speed" above it lands into the run clip

}  // namespace

playerJump::playerJump()
    : jumpHash(Animator::StringToHash("jumping")),
      fallingHash(Animator::StringToHash("falling")),
      speedHash(Animator::StringToHash("speed")) {}

void playerJump::OnSetup() {
    Begin();
    GameObject& o = gameObject();
    rb = o.Get<Rigidbody>();
    animator = o.Get<Animator>();
    restore = o.Get<class Restore>();
    playerLife = o.Get<class playerLife>();
    player = o.Get<class player>();
    collisionController = o.Get<CollisionController>();
}

void playerJump::Begin() {
    possibleDoubleJump = false;
    jump = false;
    releasedJumpButton = true;
    onMovingPlatform = false;
}

float playerJump::PositionY() const { return gameObject().position().y; }

void playerJump::SetVelocityY(float vy) {
    const Vec2 v = rb->velocity();
    rb->SetVelocity({v.x, vy});
}

void playerJump::HandleMovement(float runningFactor) {
    if (!rb || !animator) return;
    // The player may move upwards only as part of a jump.
    if (rb->velocity().y > 0.0f && !animator->GetBool(jumpHash) && !animator->GetBool(fallingHash) && playerLife &&
        playerLife->IsActive())
        SetVelocityY(0.0f);
    UpdateGrounded();
    TryUpdateVelY(runningFactor);
    TryStartFallingAnimation(runningFactor);
    TryJump(runningFactor);
}

void playerJump::UpdateGrounded() {
    const CollisionResult result =
        collisionController ? collisionController->PlayerCollideWithGround() : CollisionResult::NO_COLLISION;
    isGrounded = result != CollisionResult::NO_COLLISION;
    // Blocks and platforms may break, fall or move: never a respawn point.
    if (isGrounded) BecomeGrounded(result != CollisionResult::COLLISION_BLOCK);
}

void playerJump::LandingReset() {
    releasedJumpButton = false;
    doubleJump = false;
    possibleDoubleJump = true;
    if (player) player->speed = player::SpeedDefault;
}

void playerJump::BecomeGrounded(bool savePosition) {
    rb->SetGravityScale(GravityOnJump);
    if (animator->GetBool(fallingHash)) {
        animator->SetBool(fallingHash, false);
        LandingReset();
    }
    // Fired every grounded step while the air clip plays: the trigger waits
    // for the transition that leaves it.
    if (animator->IsName("leps_jump"))
        animator->SetTrigger(animator->GetFloat(speedHash) > RunningAnimSpeed ? "run_run" : "run");
    if (animator->GetBool(jumpHash)) {
        animator->SetBool(jumpHash, false);
        animator->SetTrigger("run");
        LandingReset();
    }
    if (savePosition && !onMovingPlatform && std::fabs(rb->velocity().y) < SafeVerticalSpeed && restore) {
        const Vec2 p = gameObject().position();
        restore->SetLastPosition(p.x, p.y);
    }
}

void playerJump::TryUpdateVelY(float runningFactor) {
    if (rb->velocity().y <= 0.0f || releasedJumpButton || doubleJump) return;
    const uint64_t n = Time::StepIndex() - stepOfJump;
    const uint64_t last = runningFactor > HoldRunFactor ? HoldLastStepRunning : HoldLastStep;
    if (n >= HoldFirstStep && n <= last) SetVelocityY(HoldVelocity + runningFactor);
}

void playerJump::TryStartFallingAnimation(float runningFactor) {
    // Only a jump starts the fall: walking off a ledge keeps the ground gravity.
    if (rb->velocity().y >= 0.0f || isGrounded || animator->GetBool(fallingHash) || !animator->GetBool(jumpHash))
        return;
    rb->SetGravityScale(runningFactor == 0.0f ? FallingGravityStanding : FallingGravityRunning);
    animator->SetBool(fallingHash, true);
    animator->SetBool(jumpHash, false);
    if (PositionY() - startJumpY > DoubleJumpBar) doubleJump = true;
}

// A request is consumed on the first step after the press, jump or not; it
// is never kept until a landing.
void playerJump::TryJump(float runningFactor) {
    if (!jump) return;
    if (isGrounded || onMovingPlatform) {
        NormalJump(runningFactor);
    } else if (!doubleJump && PositionY() - startJumpY < DoubleJumpLimit &&
               (animator->GetBool(jumpHash) || animator->GetBool(fallingHash))) {
        DoubleJump(runningFactor);
    } else {
        jump = false;
        return;
    }
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Jump.get());
    jump = false;
}

void playerJump::NormalJump(float runningFactor) {
    if (!rb || !animator) return;
    isGrounded = false;
    releasedJumpButton = false;
    timeOfJump = Time::Now();
    stepOfJump = Time::StepIndex();
    startJumpY = PositionY();
    rb->SetGravityScale(GravityOnJump);
    SetVelocityY(runningFactor * RunJumpBoost + VelocityOnJump);
    if (player) player->speed = player::SpeedDefault + runningFactor;
    animator->SetBool(jumpHash, true);
    animator->SetBool(fallingHash, false);
}

// A single impulse: the take-off time and height stay those of the ground
// jump, and `doubleJump` blocks the hold rule.
void playerJump::DoubleJump(float runningFactor) {
    if (!possibleDoubleJump || !rb || !animator) return;
    doubleJump = true;
    rb->SetGravityScale(GravityOnJump);
    SetVelocityY(runningFactor + DoubleJumpVelocity);
    if (player) player->speed = player::SpeedDefault;
    animator->SetBool(jumpHash, true);
    animator->SetBool(fallingHash, false);
    if (class PuffMovement* puff = PuffMovement.get()) puff->Jump();
}

void playerJump::EnemyJump() {
    NormalJump(0.0f);
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Jump.get());
    releasedJumpButton = true;
}

void playerJump::JumperJump() {
    NormalJump(0.0f);
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Feder.get());
    releasedJumpButton = true;
}

}  // namespace hop

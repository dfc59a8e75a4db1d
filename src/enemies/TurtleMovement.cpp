/*
 * Moves the turtle as a state machine: OnStep runs the handler that `funcs` holds for `state`, on
 * every second call. The handlers change the state themselves when the resting time is over or the
 * ground is gone; callers outside change it through ToDeadState, ToDeadMovingState and
 * TurtleDieAnans. No handler leads out of DEAD_FALLING: it waits until the turtle is below
 * RemovalY and then switches the object off.
 */
#include "enemies/TurtleMovement.hpp"

#include <cmath>

#include "core/GameObjects.hpp"
#include "enemies/EnemyProbe.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "world/WakeUp.hpp"

namespace hop {

namespace {
CapsuleCollider* CapsuleOfChild(const GameObject& o, size_t index) {
    const GameObject* child = o.GetChild(index);
    return child ? child->Get<CapsuleCollider>() : nullptr;
}
}  // namespace

// The child indices must match the order in which TurtleKind's Build creates the children. `funcs`
// gets an entry for each state, so OnStep can call through it without a null test.
void TurtleMovement::OnSetup() {
    GameObject& o = gameObject();
    rb = o.Get<Rigidbody>();
    wakeUp = o.Get<WakeUp>();
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    animator = o.Get<Animator>();
    anim_die = Animator::StringToHash("die");
    anim_sliding = Animator::StringToHash("sliding");
    wallCheck = o.GetChild(0);
    fallingCheck = o.GetChild(1);
    playerDieCollider = CapsuleOfChild(o, 2);
    turtleDieCollider = CapsuleOfChild(o, 3);
    blockCheck = o.GetChild(4);
    blockCheck2 = o.GetChild(5);
    helpCollider = o.Get<CapsuleCollider>();
    funcs[static_cast<size_t>(TurtleState::ALIVE)] = &TurtleMovement::Walking;
    funcs[static_cast<size_t>(TurtleState::DEAD)] = &TurtleMovement::Resting;
    funcs[static_cast<size_t>(TurtleState::DEAD_MOVING)] = &TurtleMovement::Sliding;
    funcs[static_cast<size_t>(TurtleState::DEAD_FALLING)] = &TurtleMovement::Falling;
    // Authored facing left and not mirrored: the first throttled step sets
    // off the walk to the left.
    moveRight = false;
}

void TurtleMovement::OnStep() {
    // With `freq` at 0 the call only raises it to 1 and leaves; the next call resets it and runs
    // the handler, so calls 2, 4, 6 do the work.
    if (freq++ == 0) return;
    freq = 0;
    if (!rb) return;
    (this->*funcs[static_cast<size_t>(state)])();
}

void TurtleMovement::Walking() {
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, rb->velocity().y});
    // A turtle just knocked out must not go on to Flip, which would overwrite the velocity and
    // force it was given.
    if (CheckNoBlock()) return;
    if (EnemyProbe::Wall(wallCheck.get(), moveRight, wallCheckRadius, linecastArray)) {
        Flip();
        // Leaving here keeps a wall and an edge met in the same step from turning it twice, which
        // would cancel out.
        return;
    }
    if (!EnemyProbe::Down(fallingCheck.get(), linecastArray)) Flip();
}

void TurtleMovement::Resting() {
    if (Time::Now() - deathTime > aliveInterval) {
        state = TurtleState::ALIVE;
        if (animator) animator->SetBool(anim_die, false);
        if (playerDieCollider) {
            playerDieCollider->SetOffset(WalkingOffset);
            playerDieCollider->SetSize(WalkingSize);
        }
        // Takes back the lift that ToDeadState added, so the solid capsule is where it was before
        // the shell.
        if (helpCollider) helpCollider->SetOffset(helpCollider->offset() - Vec2{0.0f, ShellLift});
        rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
    }
    CheckNoBlock();
}

void TurtleMovement::Sliding() {
    rb->SetVelocity({moveRight ? deadMovingSpeed : -deadMovingSpeed, rb->velocity().y});
    if (EnemyProbe::Wall(wallCheck.get(), moveRight, wallCheckRadius, linecastArray)) {
        Flip();
        return;
    }
    // There is no edge probe here, so a sliding shell can leave the ground and fall out of the
    // level while still in DEAD_MOVING.
    RemovalCheck();
    if (animator && !animator->GetBool(anim_die)) animator->SetBool(anim_die, true);
}

void TurtleMovement::Falling() { RemovalCheck(); }

void TurtleMovement::RemovalCheck() {
    if (gameObject().position().y >= RemovalY) return;
    if (wakeUp) wakeUp->finishedForever = true;
    gameObject().SetActive(false);
}

bool TurtleMovement::NearPlayer() const {
    const GameObject* p = playerTransform.get();
    return p && std::fabs(gameObject().position().x - p->position().x) < KnockOutDistance;
}

bool TurtleMovement::CheckNoBlock() {
    // One missing support is enough, but only with the player less than KnockOutDistance away
    // along x; height does not count.
    if ((!EnemyProbe::Down(blockCheck.get(), linecastArray) || !EnemyProbe::Down(blockCheck2.get(), linecastArray)) &&
        NearPlayer()) {
        TurtleDieNoBlock();
        return true;
    }
    return false;
}

void TurtleMovement::Flip() {
    // Always at walking speed, a sliding shell too: the next throttled step
    // sets the shell's own speed again.
    moveRight = !moveRight;
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
    // Mirroring the object also swings its child markers over: the wall marker at x -0.7 comes to
    // +0.7, ahead of the new direction.
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({-s.x, s.y});
}

void TurtleMovement::ToDeadState() {
    // Must read the old state before it is overwritten. A stopped slide is already lifted; lifting
    // again would make 0.2, of which Resting takes back only 0.1.
    if (state == TurtleState::ALIVE && helpCollider)
        helpCollider->SetOffset(helpCollider->offset() + Vec2{0.0f, ShellLift});
    state = TurtleState::DEAD;
    deathTime = Time::Now();
    if (animator) {
        animator->SetBool(anim_die, true);
        animator->SetBool(anim_sliding, false);
    }
    if (rb) rb->SetVelocity({0.0f, rb->velocity().y});
    if (playerDieCollider) {
        playerDieCollider->SetOffset(ShellOffset);
        playerDieCollider->SetSize(ShellSize);
    }
}

void TurtleMovement::ToDeadMovingState() {
    state = TurtleState::DEAD_MOVING;
    deadMovingTime = Time::Now();
    if (animator) animator->SetBool(anim_sliding, true);
    // Sets the speed at once, since the throttled Sliding may not run in the next step.
    if (rb) rb->SetVelocity({moveRight ? deadMovingSpeed : -deadMovingSpeed, rb->velocity().y});
}

bool TurtleMovement::CanPlayerDieDeadMoving() const { return Time::Now() - deadMovingTime > deadMovingOffset; }

void TurtleMovement::SetCollidersEnabled(bool on) {
    if (playerDieCollider) playerDieCollider->SetEnabled(on);
    if (turtleDieCollider) turtleDieCollider->SetEnabled(on);
    if (helpCollider) helpCollider->SetEnabled(on);
}

void TurtleMovement::TurtleDieAnans() {
    state = TurtleState::DEAD_FALLING;
    SetCollidersEnabled(false);
    if (wakeUp) wakeUp->finishedForever = true;
    if (rb) rb->SetVelocity({0.0f, -KillVelocity});
}

// Reached only from handlers, after OnStep has tested `rb`, so it is used unchecked here. The
// velocity is zeroed before the force, so earlier motion does not add to the hop.
void TurtleMovement::TurtleDieNoBlock() {
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({s.x, -s.y});
    SetCollidersEnabled(false);
    if (animator) animator->SetEnabled(false);
    if (wakeUp) wakeUp->finishedForever = true;
    state = TurtleState::DEAD_FALLING;
    rb->SetGravityScale(KnockOutGravity);
    rb->SetVelocity({0.0f, 0.0f});
    rb->AddForce({0.0f, KnockOutForce});
}

bool TurtleMovement::TakeAnanas(const GameObject& ananas) {
    const uint64_t step = Time::StepIndex();
    // If one pineapple meets both triggers in step 120, the first call returns true and the second
    // false; in step 121 it would count again.
    if (ananas.id() == lastAnanas && step == lastAnanasStep) return false;
    lastAnanas = ananas.id();
    lastAnanasStep = step;
    return true;
}

}  // namespace hop

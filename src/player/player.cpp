#include "player/player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/PlatformBase.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {

void SetInteractable(const Ref<UiButton>& button, bool on) {
    if (UiButton* b = button.get()) b->interactable = on;
}

}  // namespace

player::player() : speedHash(Animator::StringToHash("speed")) {}

void player::OnSetup() {
    ClearInput();
    facingRight = true;
    platformPlayer = nullptr;
    GameObject& o = gameObject();
    myRigidBody = o.Get<Rigidbody>();
    myAnimator = o.Get<Animator>();
    playerJump = o.Get<class playerJump>();
    playerLife = o.Get<class playerLife>();
}

bool player::IsActive() const { return playerLife && playerLife->IsActive(); }

void player::ClearInput() {
    movingLeft = false;
    movingRight = false;
    horizontal = 0.0f;
}

void player::OnFrame() {
    if (IsActive()) {
        Flip(horizontal);
        return;
    }
    // Dead, finished or not yet started: held input must not carry over
    // into a respawn.
    SetInteractable(leftButton, true);
    SetInteractable(rightButton, true);
    if (playerJump) playerJump->releasedJumpButton = true;
    ClearInput();
}

void player::OnStep() {
    if (IsActive()) HandleMovement(horizontal);
}

// The velocity uses the factor from before this step's ramp, so it lags the
// ramp by one step: 0 on the first step of a run, 0.27 on the second.
void player::HandleMovement(float hor) {
    if (!myRigidBody) return;
    const float vy = myRigidBody->velocity().y;
    myRigidBody->SetVelocity({speed * hor, vy});
    if (PlatformBase* platform = platformPlayer.get()) platform->AddPlayerVelocity();
    horizontal = CalculateHorizontal();
    if (playerJump) playerJump->HandleMovement(std::fabs(hor));
    if (myAnimator) myAnimator->SetFloat(speedHash, std::fabs(horizontal));
}

// Right is tested first: with both flags set the factor climbs to 1 and then
// alternates between 1 and 0.96.
float player::CalculateHorizontal() const {
    if (horizontal < 1.0f && movingRight) return std::min(horizontal + AccelerationOffset, 1.0f);
    if (horizontal > -1.0f && movingLeft) return std::max(horizontal - AccelerationOffset, -1.0f);
    if (horizontal == 0.0f || movingLeft || movingRight) return horizontal;
    if (horizontal > 0.0f) return std::max(horizontal - SlowingDownOffset, 0.0f);
    return std::min(horizontal + SlowingDownOffset, 0.0f);
}

// Zero never turns the player, so it keeps its last facing while standing.
void player::Flip(float value) {
    if ((value > 0.0f && !facingRight) || (value < 0.0f && facingRight)) {
        facingRight = !facingRight;
        GameObject& o = gameObject();
        const Vec2 s = o.localScale();
        o.SetLocalScale({-s.x, s.y});
    }
}

// Every press restarts the ramp from standstill: the other direction stops
// the player at once instead of braking through zero.
void player::moveLeft() {
    if (!IsActive()) return;
    movingLeft = true;
    horizontal = 0.0f;
    SetInteractable(rightButton, false);
}

void player::stopMovingLeft() {
    movingLeft = false;
    SetInteractable(rightButton, true);
}

void player::moveRight() {
    if (!IsActive()) return;
    movingRight = true;
    horizontal = 0.0f;
    SetInteractable(leftButton, false);
}

void player::stopMovingRight() {
    movingRight = false;
    SetInteractable(leftButton, true);
}

void player::startJump() {
    if (!IsActive() || !playerJump) return;
    playerJump->jump = true;
}

void player::stopJump() {
    if (playerJump) playerJump->releasedJumpButton = true;
}

void player::Begin() {
    if (!facingRight) Flip(1.0f);
    ClearInput();
    facingRight = true;
    platformPlayer = nullptr;
}

void player::SetAnimatorSpeed(float value) {
    if (myAnimator) myAnimator->SetFloat(speedHash, value);
}

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class PlatformBase;
class Rigidbody;
class UiButton;
class playerJump;
class playerLife;

// Turns the on-screen left, right and jump buttons into a horizontal speed
// with a linear ramp up and down, moves the body at that speed every physics
// step, carries the player along on a moving platform and keeps the sprite
// facing the way it runs. Vertical motion belongs to playerJump.
class player : public Component {
public:
    static constexpr float SpeedDefault = 6.75f;        // world units per second
    static constexpr float AccelerationOffset = 0.04f;  // run factor per physics step while a direction is held
    static constexpr float SlowingDownOffset = 0.05f;   // run factor per physics step once none is held

    player();

    void OnSetup() override;
    void OnFrame() override;
    void OnStep() override;

    // Button handlers. Presses act only while the player is active; releases
    // always clear, so a held button never outlives a death.
    void moveLeft();
    void stopMovingLeft();
    void moveRight();
    void stopMovingRight();
    void startJump();
    void stopJump();

    // Level reset: face right, input and platform link cleared.
    void Begin();
    // Writes the animator's run speed directly (a special area's passage
    // stops the run clip with 0).
    void SetAnimatorSpeed(float speed);

    int speedHash;
    Ref<PlatformBase> platformPlayer;  // the moving platform stood on, written by the platforms
    Ref<UiButton> leftButton;          // set in the scene
    Ref<UiButton> rightButton;
    Ref<UiButton> upButton;  // assigned for the scene's sake; nothing depends on it
    Rigidbody* myRigidBody = nullptr;
    Animator* myAnimator = nullptr;
    class playerJump* playerJump = nullptr;
    class playerLife* playerLife = nullptr;

    float horizontal = 0.0f;  // run factor in [-1, 1], negative is left
    bool facingRight = true;
    bool movingLeft = false;
    bool movingRight = false;
    // World units per second; the jump raises it for a running take-off and
    // puts it back on a double jump and on landing.
    float speed = SpeedDefault;

private:
    bool IsActive() const;
    void HandleMovement(float hor);
    float CalculateHorizontal() const;
    void Flip(float value);
    void ClearInput();
};

}  // namespace hop

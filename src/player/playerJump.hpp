#pragma once
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class CollisionController;
class PuffMovement;
class Restore;
class Rigidbody;
class player;
class playerLife;

// All vertical motion of the player: the ground jump with its hold window,
// the double jump, the heavier gravity on the way down, landing, the stomp
// bounce and the spring launch. Runs inside the player's physics step, so
// none of it runs while the player is not active.
//
// The jump state lives in the animator's bools "jumping" (rising after a
// take-off) and "falling" (descending after a jump): blocks hit from below
// write them too.
class playerJump : public Component {
public:
    static constexpr float VelocityOnJump = 16.11328125f;       // world units per second, from standstill
    static constexpr float GravityOnJump = 6.221720218658447f;  // gravity scale rising and on the ground

    playerJump();

    void OnSetup() override;

    // Per-step entry from the running, with the absolute run factor (0 to 1)
    // used for this step's horizontal velocity.
    void HandleMovement(float runningFactor);
    // Level reset.
    void Begin();
    // Stomp bounce: a fixed-height ground jump that holding cannot extend.
    void EnemyJump();
    // Spring launch: as the stomp bounce, with the spring's sound.
    void JumperJump();
    void NormalJump(float runningFactor);
    void DoubleJump(float runningFactor);

    int jumpHash;
    int fallingHash;
    int speedHash;

    Ref<class PuffMovement> PuffMovement;  // set in the scene
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;
    class Restore* restore = nullptr;
    class playerLife* playerLife = nullptr;
    class player* player = nullptr;
    CollisionController* collisionController = nullptr;

    double timeOfJump = 0.0;  // game time of the last ground jump
    // The physics step of the last ground jump: the hold window counts whole
    // steps from it, so every take-off step gives the same heights.
    uint64_t stepOfJump = 0;
    float startJumpY = 0.0f;          // the player's y at the last ground jump
    bool doubleJump = false;          // this airtime's double jump is used up or barred
    bool possibleDoubleJump = false;  // false after a level reset until the first landing
    bool jump = false;                // a pending request from the jump button
    bool releasedJumpButton = true;   // let go since the take-off: ends the hold early
    bool onMovingPlatform = false;    // written by path platforms
    bool isGrounded = false;          // this step's probe result

private:
    void UpdateGrounded();
    void BecomeGrounded(bool savePosition);
    void LandingReset();
    void TryUpdateVelY(float runningFactor);
    void TryStartFallingAnimation(float runningFactor);
    void TryJump(float runningFactor);
    void SetVelocityY(float vy);
    float PositionY() const;
};

}  // namespace hop

#pragma once
#include <array>
#include <cstdint>

#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

class Animator;
class CapsuleCollider;
class GameObject;
class Rigidbody;
class WakeUp;

// The turtle: walks like the walker; a first stomp or pineapple pulls it into
// its shell, where it lies harmless and comes out again after aliveInterval.
// A stomp kicks the resting shell, which slides at its own speed, turns at
// walls, falls off edges and hurts; a stomp or pineapple stops it again. A
// pineapple on the resting shell, or the bubble at any time, kills it. Its
// triggers (TurtleDie on top, PlayerDieByTurtle round the body) dispatch on
// `state` and call the operations here.
//
// Children, in this order: 0 wall marker, 1 edge marker, 2 body trigger,
// 3 stomp trigger, 4 and 5 support markers.
class TurtleMovement : public Component, public Killable {
public:
    enum class TurtleState : uint8_t { ALIVE = 0, DEAD = 1, DEAD_MOVING = 2, DEAD_FALLING = 3 };
    static constexpr size_t StateCount = 4;

    static constexpr float KnockOutDistance =
        10.0f;  // world units: a missing support matters only this near the player
    static constexpr float KnockOutGravity = 2.5f;
    static constexpr float KnockOutForce = 250.0f;  // upward, applied once: a short hop before the fall
    static constexpr float KillVelocity = 7.0f;     // world units per second, downwards through the ground
    static constexpr float RemovalY = -10.0f;       // world y below which a falling shell is gone
    static constexpr float ShellLift = 0.1f;        // world units the solid capsule rises in the shell
    // The body trigger's capsule, walking and in the shell (local units).
    static constexpr Vec2 WalkingOffset{0.1f, 0.13f};
    static constexpr Vec2 WalkingSize{1.6f, 0.41f};
    static constexpr Vec2 ShellOffset{0.25f, 0.18f};
    static constexpr Vec2 ShellSize{1.05f, 0.31f};

    void OnSetup() override;
    void OnStep() override;

    bool IsKilled() const override { return state == TurtleState::DEAD_FALLING; }
    // Into the resting shell: still, harmless, out again after aliveInterval.
    void ToDeadState();
    // Kicks the resting shell in the turtle's own direction.
    void ToDeadMovingState();
    // Killed: untouchable, straight down through the ground.
    void TurtleDieAnans();
    // A kicked shell hurts only once the grace time after the kick is over.
    bool CanPlayerDieDeadMoving() const;
    // One pineapple changes the turtle once: false if this pineapple already
    // hit one of its triggers in this physics step (it may overlap both).
    bool TakeAnanas(const GameObject& ananas);

    TurtleState state = TurtleState::ALIVE;
    float moveSpeed = 1.2f;        // world units per second; set in the scene
    float deadMovingSpeed = 8.0f;  // world units per second, a kicked shell; set in the scene
    bool moveRight = false;
    Ref<GameObject> wallCheck;
    Ref<GameObject> fallingCheck;
    Ref<GameObject> blockCheck;
    Ref<GameObject> blockCheck2;
    Ref<GameObject> playerTransform;
    CapsuleCollider* playerDieCollider = nullptr;  // the body trigger's, resized by state
    CapsuleCollider* turtleDieCollider = nullptr;  // the stomp trigger's, never changed
    CapsuleCollider* helpCollider = nullptr;       // the turtle's own solid capsule
    Rigidbody* rb = nullptr;
    float wallCheckRadius = 0.2f;  // world units; set in the scene
    double deathTime = 0.0;        // game time it last went into its shell
    float aliveInterval = 4.0f;    // seconds in the resting shell; set in the scene
    int anim_die = 0;
    Animator* animator = nullptr;
    RaycastHit linecastArray[1];  // this turtle's probe buffer
    using Handler = void (TurtleMovement::*)();
    std::array<Handler, StateCount> funcs{};
    double deadMovingTime = 0.0;    // game time of the last kick
    float deadMovingOffset = 0.1f;  // seconds after a kick during which the shell does not hurt
    int freq = 0;                   // every-other-step throttle

private:
    void Walking();
    void Resting();
    void Sliding();
    void Falling();
    bool CheckNoBlock();
    void Flip();
    void TurtleDieNoBlock();
    void RemovalCheck();
    void SetCollidersEnabled(bool on);
    bool NearPlayer() const;

    WakeUp* wakeUp = nullptr;
    int anim_sliding = 0;
    ObjectId lastAnanas{};
    uint64_t lastAnanasStep = 0;
};

}  // namespace hop

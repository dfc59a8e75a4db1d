#pragma once
#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

class Animator;
class GameObject;
class Rigidbody;
class WakeUp;

// The walker: patrols left and right, turning at walls and at the edges of
// what it walks on. A first stomp or pineapple stuns it, a second one kills
// it; it is knocked out when the ground under it vanishes near the player.
// Its two child triggers (SnailDie on top, PlayerDieBySnail round the body)
// decide what a touch does and call the operations here.
class EnemyMovement : public Component, public Killable {
public:
    static constexpr float ProbeLength = 1.0f;  // world units straight down from each marker
    static constexpr float KnockOutDistance =
        10.0f;  // world units: a missing support matters only this near the player
    static constexpr float KnockOutGravity = 2.5f;
    static constexpr float KnockOutForce = 250.0f;  // upward, applied once: a short hop before the fall
    static constexpr float DeathGravity = 1.2f;

    void OnSetup() override;
    void OnStep() override;

    bool IsKilled() const override { return diedForever; }

    bool IsEnemyDeath() const { return died; }
    bool IsDiedForever() const { return diedForever; }
    // Stun: horizontal motion stops; it gets up after diedInterval.
    void EnemyDie();
    // Final death: straight down, switched off diedInterval later.
    void EnemyDieForever();

    float diedInterval = 3.0f;   // seconds stunned, and seconds a dead walker lingers; set in the scene
    float deathVelocity = 6.0f;  // world units per second, downwards at the final death; set in the scene
    float moveSpeed = 1.5f;      // world units per second; set in the scene
    bool moveRight = true;
    Rigidbody* rb = nullptr;
    Ref<GameObject> wallCheck;     // front, start of the wall probe; set in the scene
    Ref<GameObject> fallingCheck;  // ahead of the feet, start of the edge probe
    Ref<GameObject> blockCheck;    // under the body, the two support probes
    Ref<GameObject> blockCheck2;
    float wallCheckRadius = 0.2f;  // world units, length of the wall probe; set in the scene
    bool died = false;             // stunned
    bool diedForever = false;
    // Game time of the last stun or death. Kept in double like the clock, so
    // the intervals do not drift however long the level has run; a clock
    // difference that should fall on a whole step may still land either side.
    double deathTime = 0.0;
    // Shared by every walker: only whether a probe hits is ever read.
    static RaycastHit linecastArray[1];
    Ref<GameObject> playerTransform;
    int freq = 0;  // every-other-step throttle

private:
    void Flip();
    void EnemyDieNoBlock();
    void SetWalkingVelocity();
    bool ProbeDown(const GameObject* marker) const;
    bool ProbeWall() const;

    Animator* animator = nullptr;
    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

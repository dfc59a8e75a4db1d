#pragma once
#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

class GameObject;
class Rigidbody;
class WakeUp;

// The hedgehog: walks between walls, walks off edges and falls, and cannot be
// stomped: any touch costs the player a life. Only a pineapple or the shield
// bubble kills it.
class Jez : public Component, public Killable {
public:
    static constexpr float FallingVelocity = -0.5f;  // world units per second: falling faster holds a turn
    static constexpr float RemovalY = -10.0f;        // world y below which it is gone

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsKilled() const override { return died; }
    bool IsEnemyDeath() const { return died; }
    // Falls through the ground at deathVelocity, untouchable, and is
    // switched off diedInterval later.
    void Die();

    float moveSpeed = 1.5f;  // world units per second; set in the scene
    bool moveRight = true;
    Rigidbody* rb = nullptr;
    Ref<GameObject> wallCheck;     // start of the wall probe; set in the scene
    float wallCheckRadius = 0.2f;  // world units; set in the scene
    bool died = false;
    double deathTime = 0.0;       // game time of death, in the clock's precision
    float diedInterval = 2.0f;    // seconds from death to switch-off
    float deathVelocity = 4.0f;   // world units per second, downwards
    RaycastHit linecastArray[1];  // one hedgehog's probe buffer
    bool flipQueued = false;      // a turn waits until it stops falling
    int freq = 0;                 // every-other-step throttle

private:
    void Flip();

    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

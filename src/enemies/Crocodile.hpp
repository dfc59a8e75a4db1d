#pragma once
#include <array>
#include <cstdint>

#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class GameObject;
class Rigidbody;
class WakeUp;

// The crocodile: sinks from where the level puts it, rests at the bottom,
// rises back, shows itself at the top, and again, for ever. Any touch costs
// the player a life except while it rests at the bottom; it cannot be
// stomped. A pineapple or the shield bubble kills it.
class Crocodile : public Component, public Killable {
public:
    enum class CrocState : uint8_t { movingUp = 0, movingDown = 1, stayingUp = 2, stayingDown = 3 };
    static constexpr float DeathVelocity = 10.0f;  // world units per second, downwards through the ground
    static constexpr double RemovalDelay = 4.0;    // seconds from death to switch-off
    static constexpr float StayingTime = 1.0f;     // seconds at the top and at the bottom

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsKilled() const override { return died; }
    // Drops through the ground, untouchable, and is switched off 4 s later.
    void Die();

    CrocState state = CrocState::movingDown;
    float speed = 2.0f;           // world units per second, rising and sinking; set in the scene
    float distanceToPass = 3.0f;  // world units, the depth of the dive; set in the scene
    double startTime = 0.0;       // game time the current state began
    float stayingUpTime = StayingTime;
    float stayingDownTime = StayingTime;
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;
    Ref<GameObject> crocTransform;
    float upY = 0.0f;    // world y, the top of the cycle
    float downY = 0.0f;  // world y, the bottom of the cycle
    bool died = false;
    double deathTime = 0.0;
    using Handler = void (Crocodile::*)();
    std::array<Handler, 4> functions{};

private:
    void MovingUp();
    void StayingUp();
    void MovingDown();
    void StayingDown();
    void Enter(CrocState next, float vy);

    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class BossBaseMovement;
class Rigidbody;
class playerJump;

// The blue dragon's back nails: slide out and back in on a fixed cycle.
// Fully in, a falling player bounces off them and hurts the dragon, and a
// pineapple hurts it; any other touch costs the player a life.
class BossNailsMovement : public Component {
public:
    enum class NailState { movingUp = 0, movingDown = 1, stayingUp = 2, stayingDown = 3 };
    // Moves are divided into this many physics steps per second of nailsMovingTime.
    static constexpr float StepsPerSecond = 60.0f;

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void RemoveNails();

    NailState state = NailState::movingDown;
    // Local stops on the back, a little behind the head's weak spot.
    float upX = 0.3f, upY = 1.9f;          // the out stop (the higher); set in the scene
    float downX = 0.3f, downY = 1.2f;      // the in stop; set in the scene
    float offsetX = 0.0f, offsetY = 0.0f;  // per physics step, from set-up
    double startTime = 0.0;                // game time the state began
    float stayingUpTime = 2.0f;            // seconds; set in the scene
    float stayingDownTime = 2.0f;          // seconds; set in the scene
    float nailsMovingTime = 0.5f;          // seconds of nominal move time; set in the scene
    Rigidbody* rbPlayer = nullptr;
    class playerJump* playerJump = nullptr;
    BossBaseMovement* boss = nullptr;

private:
    void MovingUp();
    void MovingDown();
    void StayingUp();
    void StayingDown();

    using Handler = void (BossNailsMovement::*)();
    std::array<Handler, 4> functions{};
};

}  // namespace hop

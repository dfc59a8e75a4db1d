#pragma once
#include <array>
#include <functional>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Rigidbody;

// Spikes that sink into the ground and rise out of it on a fixed cycle, in
// their holder's frame from local (0, 0) down to (0, -1.2); harmless only
// while they rest at the bottom.
class NailMoving : public Component {
public:
    enum class NailState { movingUp = 0, movingDown = 1, stayingUp = 2, stayingDown = 3 };
    static constexpr double SunkY = -1.2;  // local world units

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    NailState state = NailState::movingDown;
    float speed = 2.4f;            // world units per second; set in the scene
    double startTime = 0.0;        // game time the current state began
    float stayingUpTime = 1.0f;    // seconds
    float stayingDownTime = 2.0f;  // seconds
    Ref<Rigidbody> rb;
    std::array<std::function<void()>, 4> functions;

private:
    void MovingUp();
    void MovingDown();
    void StayingUp();
    void StayingDown();
    void Enter(NailState next, float velocityY);
};

}  // namespace hop

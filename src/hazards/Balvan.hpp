#pragma once
#include "engine/Component.hpp"

namespace hop {

class Rigidbody;
class playerLife;

// The log: each time it becomes active it is spun and pushed to the left,
// rolls until something stops it, and once at rest it is never thrown
// upwards. Hurts on touch and is never destroyed.
class Balvan : public Component {
public:
    static constexpr const char* Cause = "Log";

    void OnEnable() override;
    void OnSetup() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float speed = 1500.0f;  // size of the push to the left (a force for one step); set in the scene
    float torque = 50.0f;   // size of the spin (a torque for one step); set in the scene
    bool died = false;      // came to rest; kept across sleeps
    Rigidbody* rb = nullptr;
    class playerLife* playerLife = nullptr;
};

}  // namespace hop

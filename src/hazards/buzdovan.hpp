#pragma once
#include "engine/Component.hpp"

namespace hop {

class HingeJoint;

// The mace: a weight on a hinge that a motor swings back and forth. The
// motor is reversed whenever the swing passes `angle` on either side; a
// positive motor speed turns it towards smaller angles. Hurts on touch and
// is never destroyed.
class buzdovan : public Component {
public:
    static constexpr const char* Cause = "Mace";
    static constexpr float FirstSwingSpeed = 40.0f;  // degrees per second, until the first reversal

    void OnSetup() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    // Drives the hinge at that speed (degrees per second) with the joint's
    // maximum torque.
    void SetMotorSpeed(float degreesPerSecond);

    HingeJoint* hj = nullptr;
    float angle = 65.0f;  // degrees each side of the hinge's zero
    float speed = 60.0f;  // degrees per second after the first reversal
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class WakeUp;

// A pineapple to pick up: it sways from side to side until the player
// touches it, then gives one more pineapple to throw and lets its effect
// jump, spin and fade before it is gone for good.
class AnanasPick : public Component {
public:
    static constexpr float EffectForce = 400.0f;  // upward, once

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool picked = false;
    int direction = 1;        // current sway direction, +1 or -1
    Ref<GameObject> pick;     // the effect, inactive until taken; set in the scene
    int ROTATION_ANGLE = 15;  // degrees each side
    int speed = 70;           // degrees per second
    double pickedTime = 0.0;

private:
    void Sway();
    void AfterPickup();

    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

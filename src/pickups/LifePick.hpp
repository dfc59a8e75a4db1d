#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class WakeUp;

// A life pickup: one more life (up to three) for the player's touch; it
// vanishes at once and its effect jumps up, spins and fades.
class LifePick : public Component {
public:
    static constexpr float EffectForce = 500.0f;  // upward, once

    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<GameObject> lifePicked;  // the effect, inactive until taken; set in the scene
    bool picked = false;

private:
    // A free-standing pickup is managed by distance: taken, it must never
    // be woken again.
    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

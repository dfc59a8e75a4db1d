#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class SpriteRenderer;

// The boss arena's pineapple pickup: sways in place, gives one pineapple on
// touch while a copy flies up spinning and fades, and fades in again
// DEAD_TICKS physics steps after the effect has ended, again and again.
class AnanasBoss : public Component {
public:
    enum class AnanasBossState { TO_NOT_PICKED = 0, NOT_PICKED = 1, PICKED = 2, DEAD = 3 };

    static constexpr int ROTATION_ANGLE = 15;    // degrees either way
    static constexpr int speed = 70;             // degrees per second of sway
    static constexpr int DEAD_TICKS = 180;       // physics steps gone
    static constexpr float PickForce = 400.0f;   // upward, applied once to the effect
    static constexpr float FadeIn = 0.025f;      // alpha per physics step
    static constexpr float SlowFade = 0.004f;    // effect alpha per step for the first
    static constexpr double SlowFadeTime = 0.4;  // seconds, then
    static constexpr float FastFade = 0.036f;

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    AnanasBossState state = AnanasBossState::TO_NOT_PICKED;
    SpriteRenderer* sr = nullptr;
    SpriteRenderer* srPick = nullptr;
    Ref<GameObject> pick;  // the fly-away copy, inactive at first; set in the scene
    double pickedTime = 0.0;
    Vec2 pickStartPosition;
    int NotPickedDirection = 1;
    int deadTicks = DEAD_TICKS;

private:
    void ToNotPickedUpdate();
    void NotPickedUpdate();
    void PickedUpdate();
    void DeadUpdate();
    static void SetAlpha(SpriteRenderer* sprite, float alpha);

    using Handler = void (AnanasBoss::*)();
    std::array<Handler, 4> functions{};
};

}  // namespace hop

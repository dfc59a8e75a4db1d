#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

class CircleCollider;
class Rigidbody;
class SpriteRenderer;

// The shield inside a shield block: it pops out when the block breaks,
// rests in a bubble shimmering between cyan and white, and gives a 15 s
// shield to the player's touch before it jumps, spins and fades.
class ShieldPick : public Component {
public:
    static constexpr float ShieldDuration = 15.0f;  // seconds
    static constexpr float PopForce = 300.0f;       // upward, at a 0.02 s step
    static constexpr float PickedForce = 500.0f;
    static constexpr float PickedGravity = 2.0f;

    // Called by the block on its own set-up, while this is still inactive:
    // the pickup relies on it and never calls it itself.
    void InitShieldPick();

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<CircleCollider*> circleColliders;  // solid until taken
    SpriteRenderer* shieldRenderer = nullptr;
    SpriteRenderer* bubbleRenderer = nullptr;  // child 0
    Rigidbody* rb = nullptr;
    double timePicked = 0.0;
    bool shieldPicked = false;
    float colorTime = 0.0f;  // blend position, 0 to just over 1
    int colorIndex = 0;      // the colour the blend starts from
    static const std::array<Color, 2> colorsShield;

    using Action = void (ShieldPick::*)();
    Action NotPickedAction = nullptr;
    Action PickedAction = nullptr;
    Action CurrentAction = nullptr;

private:
    void UpdateNotPicked();
    void UpdatePicked();
};

}  // namespace hop

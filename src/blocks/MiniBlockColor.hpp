#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hop {

class SpriteRenderer;

// A small block piece (a crumb or debris): it spins until it first touches
// anything, then rests; from 3.5 s after its set-up it fades out over one
// second and switches itself off.
class MiniBlockColor : public Component {
public:
    static constexpr float timeToLive = 4.5f;       // seconds
    static constexpr float timeBeforeAlpha = 3.5f;  // seconds
    static constexpr float SpinSpeed = 360.0f;      // degrees per second

    void OnSetup() override;
    void OnStep() override;
    void OnContactEnter(Collider& other) override;

    float alphaOffset = 0.0f;  // opacity lost per physics step
    float currentAlpha = 1.0f;
    Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    SpriteRenderer* spriteRenderer = nullptr;
    bool isLeft = false;  // spin direction: counter-clockwise when true
    bool hittedGround = false;
    float rotationAngle = 0.0f;  // degrees per second, counter-clockwise positive
    double timeOfStart = 0.0;    // game time of the set-up
};

}  // namespace hop

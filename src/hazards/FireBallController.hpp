#pragma once
#include "engine/Component.hpp"

namespace hop {

class Rigidbody;
class SpriteRenderer;

// A pulsing, spinning fire ball going straight up and down between the
// world heights 8 and -8. A pineapple or the shield bubble knocks it out:
// it falls away and is gone for good below -8. Levels set fire balls in
// rows exactly 1.0 apart, which the activation wakes and puts to sleep as
// one group.
class FireBallController : public Component {
public:
    static constexpr const char* Tag = "FireBall";
    static constexpr const char* Cause = "FireBall";
    static constexpr float TurnHeight = 8.0f;     // world y, both ways
    static constexpr float SpinSpeed = 360.0f;    // degrees per second, counter-clockwise
    static constexpr float KnockOutExtra = 2.0f;  // added to the speed of the fall after a knock-out

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    // Falls away; the activation never wakes it again.
    void KnockOut();

    Rigidbody* rb = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    float rectOffset = 0.005f;  // change of scale per physics step
    float maxScale = 1.15f;
    float minScale = 1.0f;
    bool growing = true;
    float upY = TurnHeight;  // every ball turns at the same heights, set again on set-up
    float downY = -TurnHeight;
    float movingSpeed = 6.0f;  // world units per second
    bool died = false;
};

}  // namespace hop

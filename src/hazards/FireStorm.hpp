#pragma once
#include "engine/Component.hpp"

namespace hop {

class Rigidbody;
class SpriteRenderer;

// A falling flame: falls until it is below world height -7.5, climbs back
// until it is above 5.5, its sprite flipped on the way up. A pineapple or
// the shield bubble knocks it out: it freezes, falls away and is gone.
class FireStorm : public Component {
public:
    static constexpr const char* Cause = "FallingFire";
    static constexpr float TopY = 5.5f;      // world y it turns down above
    static constexpr float BottomY = -7.5f;  // world y it turns up below

    void OnSetup() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void KnockOut();

    Rigidbody* rb = nullptr;
    SpriteRenderer* sr = nullptr;
    bool died = false;
    float speed = 3.0f;  // world units per second; set in the scene
};

}  // namespace hop

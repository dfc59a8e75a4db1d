#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class Rigidbody;
class playerJump;

// A spring on the ground that throws a player who falls onto it high into
// the air: a one-off upward force on top of the fixed-height jump, so the
// launch rises well beyond the double-jump bar.
class Feder : public Component {
public:
    static constexpr float LaunchForce = 840.0f;     // ordinary force mode, applied once
    static constexpr float FallingVelocity = -0.5f;  // world units per second: slower falls are not thrown

    Feder();
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    int JumpHash;
    Ref<Rigidbody> playerRB;
    Ref<class playerJump> playerJump;
    Ref<Animator> animator;
};

}  // namespace hop

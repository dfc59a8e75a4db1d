#pragma once
#include <array>

#include "engine/Component.hpp"

namespace hop {

class BossBaseMovement;
class Rigidbody;

// A boss's weak spot: what a touch of the player or a pineapple does here
// depends on the boss (a stomp while it runs, a pineapple, or a lost life).
class BossDie : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    Rigidbody* rbPlayer = nullptr;
    BossBaseMovement* boss = nullptr;
    Collider* collision = nullptr;  // the other collider of the current event

private:
    // Bounce and a hit for a player falling onto a running boss; else nothing.
    void PlayerCollision();
    void LostLife();
    void Hit();
    void StompOrShot();
    void StompOnly();
    void TouchHurtsShotHits();

    using Handler = void (BossDie::*)();
    std::array<Handler, 5> funcs{};  // by BossType
};

}  // namespace hop

#pragma once
#include <array>

#include "enemies/TurtleMovement.hpp"
#include "engine/Component.hpp"

namespace hop {

class Rigidbody;
class playerJump;

// The turtle's stomp trigger, a child on its top. A stomp (the player falling
// faster than 0.2) pulls a walking turtle into its shell, kicks a resting
// shell and stops a sliding one, with a bounce and the stomp sound each time;
// a pineapple does what the table for its state says; the bubble kills.
class TurtleDie : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    TurtleMovement* turtleMovement = nullptr;  // the parent's
    hop::playerJump* playerJump = nullptr;     // the registry player's
    Rigidbody* playerRB = nullptr;
    using Handler = void (TurtleDie::*)();
    std::array<Handler, TurtleMovement::StateCount> ananasFuncs{};
    std::array<Handler, TurtleMovement::StateCount> playerFuncs{};

private:
    void Nothing() {}
    void StompIntoShell();
    void StompKick();
    void AnanasIntoShell();
    void AnanasKill();
    void Bounce();
    bool PlayerStomping() const;
};

}  // namespace hop

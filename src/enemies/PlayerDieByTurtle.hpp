#pragma once
#include <array>

#include "enemies/TurtleMovement.hpp"
#include "engine/Component.hpp"

namespace hop {

class playerLife;

// The turtle's body trigger, a child round its body (the turtle resizes it
// for the shell). A walking turtle and a sliding shell, once its grace time
// after the kick is over, cost the player a life; a resting shell is
// harmless. A pineapple does what it does at the stomp trigger.
class PlayerDieByTurtle : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    TurtleMovement* turtleMovement = nullptr;  // the parent's
    hop::playerLife* playerLife = nullptr;     // the registry player's
    using Handler = void (PlayerDieByTurtle::*)();
    std::array<Handler, TurtleMovement::StateCount> functions{};
    std::array<Handler, TurtleMovement::StateCount> ananasFuncs{};

private:
    void Nothing() {}
    void Hurt();
    void HurtIfKickedAWhileAgo();
    void AnanasIntoShell();
    void AnanasKill();
};

}  // namespace hop

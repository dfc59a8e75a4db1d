#pragma once
#include <vector>

#include "engine/Component.hpp"

namespace hop {

class GameObject;
class playerLife;

// An arm turning clockwise about its centre and carrying a row of spinning
// fire balls, its children, whose triggers report to the arm's body. It
// hurts on touch and nothing destroys it: a pineapple just stops on a ball.
class Laser : public Component {
public:
    static constexpr const char* Cause = "Laser";
    static constexpr float ArmSpeed = -90.0f;   // degrees per second: clockwise, a turn in 4 s
    static constexpr float BallSpeed = 360.0f;  // degrees per second, each ball about itself

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    class playerLife* playerLife = nullptr;
    std::vector<GameObject*> fireballs;  // the children, in child order
};

}  // namespace hop

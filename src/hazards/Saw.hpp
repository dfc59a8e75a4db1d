#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "world/PathMovement.hpp"

namespace hop {

class Rigidbody;
class playerLife;

// A spinning blade that costs a life on touch and cannot be destroyed. Alone
// in its holder it spins in place; with path points beside it, it travels
// them back and forth.
class Saw : public Component {
public:
    using SawDirection = PathMovement::Direction;

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<class playerLife> playerLife;
    float rotationSpeed = 180.0f;  // degrees per second, clockwise
    float speed = 4.0f;            // world units per second
    bool closedPath = false;       // set in the scene: the points form a loop
    PathMovement path;             // positions, index, dirIndex, dirTarget; no points for a fixed saw
    Ref<Rigidbody> rb;

private:
    void SetPositions();
};

}  // namespace hop

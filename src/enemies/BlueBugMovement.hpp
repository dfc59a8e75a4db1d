#pragma once
#include "enemies/BugMovement.hpp"

namespace hop {

// The blue bug: keeps the velocity it is given at the start and at each turn,
// turns at walls and at edges, and is knocked out as soon as the ground under
// it goes, wherever the player is.
class BlueBugMovement : public BugMovement {
public:
    static constexpr float KnockOutGravity = 2.5f;
    static constexpr float KnockOutForce = 250.0f;  // upward, applied once: a short hop before the fall

    Ref<GameObject> fallingCheck;  // ahead of the feet, start of the edge probe; set in the scene
    Ref<GameObject> blockCheck1;   // under the body, the two support probes
    Ref<GameObject> blockCheck2;

protected:
    Vec2 GetEnemyFinalVelocity() const override { return {0.0f, 0.0f}; }
    void UpdateEnemy() override;

private:
    void EnemyDieNoBlock();
};

}  // namespace hop

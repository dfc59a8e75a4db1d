#pragma once
#include "enemies/BugMovement.hpp"

namespace hop {

// The red bug: drives its speed on every throttled step, turns only at walls,
// walks off edges, and holds a turn while it falls fast.
class RedBugMovement : public BugMovement {
public:
    static constexpr float FallingVelocity = -1.5f;  // world units per second: falling faster holds a turn

    bool flipQueued = false;  // a turn waits until it stops falling fast

protected:
    // Stops horizontally and keeps falling if it was.
    Vec2 GetEnemyFinalVelocity() const override;
    void UpdateEnemy() override;
    void Flip() override;
};

}  // namespace hop

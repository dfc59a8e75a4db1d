#pragma once
#include "bosses/BossBaseMovement.hpp"

namespace hop {

// The golem: runs from wall to wall; each counted hit stops it for its short
// immune phase, turned towards the player, after which it runs on.
class BossGolemMovement : public BossBaseMovement {
public:
    BossGolemMovement() {
        numHit = 5;
        unstoppableDuration = 1.8f;
        canBeUnstoppable = true;
        moveSpeed = 2.5f;  // world units per second; set in the scene
    }

    void OnSetup() override;
    void HitBoss() override;
    void UpdateIdle();

    double changedStateTime = 0.0;
    Ref<GameObject> playerTransform;
};

}  // namespace hop

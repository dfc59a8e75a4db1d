#pragma once
#include "bosses/BossBaseMovement.hpp"

namespace hop {

class BossNailsMovement;

// The blue dragon: runs from wall to wall and never stops; no immune phase,
// so it can be hit again at once. Its nails go when it dies.
class BossBlueMovement : public BossBaseMovement {
public:
    BossBlueMovement() {
        numHit = 5;
        unstoppableDuration = 1.8f;
        canBeUnstoppable = true;
        moveSpeed = 3.0f;  // world units per second; set in the scene
    }

    void OnSetup() override;
    void HitBoss() override;

    Ref<BossNailsMovement> nailsMovement;  // set in the scene
};

}  // namespace hop

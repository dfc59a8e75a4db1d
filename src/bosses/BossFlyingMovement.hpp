#pragma once
#include "bosses/BossBaseMovement.hpp"

namespace hop {

class DragonManager;

// The flying dragon: flies from wall to wall holding its height and shoots
// while it flies; a hit counts only while it flies towards the player.
class BossFlyingMovement : public BossBaseMovement {
public:
    BossFlyingMovement() {
        numHit = 5;
        unstoppableDuration = 1.8f;
        canBeUnstoppable = true;
        moveSpeed = 3.0f;  // world units per second; set in the scene
    }

    void OnSetup() override;
    void UpdateRunning() override;
    void HitBoss() override;

    DragonManager* dragonManager = nullptr;
    Ref<GameObject> playerTransform;
    double lastShoot = 0.0;
    float shootInterval = 0.5f;  // seconds
};

}  // namespace hop

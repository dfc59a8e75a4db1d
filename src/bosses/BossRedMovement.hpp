#pragma once
#include "bosses/BossBaseMovement.hpp"

namespace hop {

class DragonManager;

// The red dragon: runs at least runningTime, then stops (once a shot makes
// sense) for idleTime and spits fire every shootInterval while it stands.
class BossRedMovement : public BossBaseMovement {
public:
    BossRedMovement() {
        numHit = 5;
        unstoppableDuration = 1.8f;
        canBeUnstoppable = true;
        moveSpeed = 3.5f;  // world units per second; set in the scene
    }

    void OnSetup() override;
    void UpdateRunning() override;
    void Flip() override;
    void HitBoss() override;
    void UpdateIdle();

    float idleTime = 1.0f;     // seconds standing
    float runningTime = 4.0f;  // seconds running before it may stop
    double changedStateTime = 0.0;
    int anim_speed = 0;  // hash of the animator float "speed"
    DragonManager* dragonManager = nullptr;
    Ref<GameObject> playerTransform;
    double lastShoot = 0.0;
    float shootInterval = 0.5f;  // seconds
};

}  // namespace hop

#pragma once
#include "bosses/BossBaseMovement.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

// The gorilla: runs for runningTime, then jumps with one upward push of
// jumpForce unless a wall is within moveSpeed ahead (then it tries again
// half a second later).
class BossGorillaMovement : public BossBaseMovement {
public:
    static constexpr double RetryDelay = 0.5;  // seconds

    BossGorillaMovement() {
        numHit = 5;
        unstoppableDuration = 1.8f;
        canBeUnstoppable = true;
        moveSpeed = 4.0f;  // world units per second; set in the scene
    }

    void OnSetup() override;
    void UpdateRunning() override;
    void UpdateJumping();

    float runningTime = 3.0f;   // seconds
    float jumpForce = 6650.0f;  // applied once: 3 units high at mass 10, gravity 3; set in the scene
    double changedStateTime = 0.0;

private:
    static RaycastHit linecastArray[1];
};

}  // namespace hop

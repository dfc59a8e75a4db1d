/*
 * Keeps the blue dragon in the running state and removes its nails when a hit kills it.
 */
#include "bosses/BossBlueMovement.hpp"

#include "bosses/BossNailsMovement.hpp"

namespace hop {

void BossBlueMovement::OnSetup() {
    BossBaseMovement::OnSetup();
    // Set after construction, so it overrides the constructor's true and HitBoss starts no blink.
    canBeUnstoppable = false;
    state = BossState::RUNNING;
    Register(BossState::RUNNING, &BossBaseMovement::UpdateRunning);
}

void BossBlueMovement::HitBoss() {
    BossBaseMovement::HitBoss();
    if (died)
        if (BossNailsMovement* nails = nailsMovement.get()) nails->RemoveNails();
}

}  // namespace hop

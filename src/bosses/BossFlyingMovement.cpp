/*
 * Adds shooting to the wall-to-wall run and ignores hits from behind. Shots need the arena in
 * STARTED, so none are fired before the player has passed the entrance.
 */
#include "bosses/BossFlyingMovement.hpp"

#include "bosses/BossBattle.hpp"
#include "engine/GameObject.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {

void BossFlyingMovement::OnSetup() {
    BossBaseMovement::OnSetup();
    dragonManager = gameObject().Get<DragonManager>();
    playerTransform = playerRef;
    // Sets the direction but not the scale; the art faces left, so the body must already be
    // mirrored.
    movingRight = true;
    state = BossState::RUNNING;
    Register(BossState::RUNNING, &BossFlyingMovement::UpdateRunning);
}

void BossFlyingMovement::UpdateRunning() {
    BossBaseMovement::UpdateRunning();
    const BossBattle* battle = bossBattle.get();
    if (Now() - lastShoot > shootInterval && battle && battle->battleState == BossBattle::BattleState::STARTED &&
        dragonManager && dragonManager->CanShoot(movingRight)) {
        lastShoot = Now();
        dragonManager->Shoot(movingRight);
    }
}

void BossFlyingMovement::HitBoss() {
    // Flying right at x = 10, it ignores a hit while the player is at x = 7.
    if (PlayerBehind()) return;
    BossBaseMovement::HitBoss();
}

}  // namespace hop

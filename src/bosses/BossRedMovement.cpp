/*
 * Alternates the red dragon between running and standing to shoot, with changedStateTime marking
 * the start of the current phase. Turns and counted hits feed back into this cycle, since Flip can
 * put off the next stop. The launcher on the same object decides whether a shot is possible in the
 * facing direction.
 */
#include "bosses/BossRedMovement.hpp"

#include "bosses/BossBattle.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {

void BossRedMovement::OnSetup() {
    BossBaseMovement::OnSetup();
    state = BossState::RUNNING;
    Register(BossState::IDLE, &BossRedMovement::UpdateIdle);
    Register(BossState::RUNNING, &BossRedMovement::UpdateRunning);
    anim_speed = Animator::StringToHash("speed");
    dragonManager = gameObject().Get<DragonManager>();
    playerTransform = playerRef;
}

void BossRedMovement::UpdateRunning() {
    BossBaseMovement::UpdateRunning();
    if (animator) animator->SetFloat(anim_speed, moveSpeed);
    // The timer is left alone while no shot is possible, so the test repeats on each running
    // update and the dragon stops as soon as CanShoot agrees.
    if (Now() - changedStateTime > runningTime && dragonManager && dragonManager->CanShoot(movingRight)) {
        changedStateTime = Now();
        state = BossState::IDLE;
    }
}

void BossRedMovement::UpdateIdle() {
    float speed = 0.0f;
    if (Now() - changedStateTime >= idleTime) {
        changedStateTime = Now();
        state = BossState::RUNNING;
        speed = moveSpeed;
    }
    if (animator) animator->SetFloat(anim_speed, speed);
    // Keeps the vertical speed, so standing still does not cancel a fall.
    if (rb) rb->SetVelocity({movingRight ? speed : -speed, rb->velocity().y});
    const BossBattle* battle = bossBattle.get();
    // Shots are timed from lastShoot, not from the start of the stand, so the first can come at
    // once after a run longer than shootInterval. The update that ends the stand can still shoot.
    if (Now() - lastShoot > shootInterval && battle && battle->battleState == BossBattle::BattleState::STARTED &&
        dragonManager && dragonManager->CanShoot(movingRight)) {
        lastShoot = Now();
        dragonManager->Shoot(movingRight);
    }
}

void BossRedMovement::Flip() {
    // Turn first, then adjust the timer: at time 10 with runningTime 4, a run begun at 4 is
    // re-dated to 6.5, so it may stop only after 10.5.
    BossBaseMovement::Flip();
    // A turn after a long run buys at least half a second more running.
    if (Now() - changedStateTime > runningTime) changedStateTime = Now() - runningTime + 0.5;
}

void BossRedMovement::HitBoss() {
    const int before = toHit;
    BossBaseMovement::HitBoss();
    // Only a counted hit turns it.
    if (toHit != before && !died && PlayerBehind()) Flip();
}

}  // namespace hop

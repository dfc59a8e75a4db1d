/*
 * Moves the nails through a four-state cycle, one handler call per physics step, and judges
 * touches by the current state. Set-up turns the two stops into a fixed step offset and looks up
 * the player's parts and the boss on the parent object. The moving states end by position and the
 * staying states by time since startTime. Only stayingDown lets a touch hurt the boss, so changing
 * the cycle also changes when it is vulnerable.
 */
#include "bosses/BossNailsMovement.hpp"

#include "bosses/BossBaseMovement.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

void BossNailsMovement::OnSetup() {
    startTime = Time::Now();
    const float steps = StepsPerSecond * nailsMovingTime;
    // With the defaults, 60 * 0.5 gives 30 steps, so the height changes by (1.9 - 1.2) / 30, about
    // 0.023 per step. The check on steps avoids dividing by zero when nailsMovingTime is 0.
    offsetX = steps > 0.0f ? (upX - downX) / steps : 0.0f;
    offsetY = steps > 0.0f ? (upY - downY) / steps : 0.0f;
    state = NailState::movingDown;
    // The slots follow the NailState values, and OnStep calls through them unchecked, so a new
    // state needs both a larger array and a handler here.
    functions[static_cast<size_t>(NailState::movingUp)] = &BossNailsMovement::MovingUp;
    functions[static_cast<size_t>(NailState::movingDown)] = &BossNailsMovement::MovingDown;
    functions[static_cast<size_t>(NailState::stayingUp)] = &BossNailsMovement::StayingUp;
    functions[static_cast<size_t>(NailState::stayingDown)] = &BossNailsMovement::StayingDown;
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) {
            rbPlayer = p->Get<Rigidbody>();
            playerJump = p->Get<class playerJump>();
        }
    if (GameObject* parent = gameObject().parent()) boss = parent->Get<BossBaseMovement>();
}

void BossNailsMovement::OnStep() { (this->*functions[static_cast<size_t>(state)])(); }

void BossNailsMovement::MovingUp() {
    const Vec2 p = gameObject().localPosition();
    gameObject().SetLocalPosition({p.x + offsetX, p.y + offsetY});
    // Only height ends the move, so upY must be above downY. Setting the exact stop afterwards
    // removes the overshoot and rounding error, which would otherwise build up over the cycles.
    if (gameObject().localPosition().y > upY) {
        gameObject().SetLocalPosition({upX, upY});
        state = NailState::stayingUp;
        startTime = Time::Now();
    }
}

void BossNailsMovement::StayingUp() {
    if (Time::Now() - startTime <= stayingUpTime) return;
    state = NailState::movingDown;
    startTime = Time::Now();
}

void BossNailsMovement::MovingDown() {
    const Vec2 p = gameObject().localPosition();
    gameObject().SetLocalPosition({p.x - offsetX, p.y - offsetY});
    if (gameObject().localPosition().y < downY) {
        gameObject().SetLocalPosition({downX, downY});
        state = NailState::stayingDown;
        startTime = Time::Now();
    }
}

void BossNailsMovement::StayingDown() {
    if (Time::Now() - startTime <= stayingDownTime) return;
    state = NailState::movingUp;
    startTime = Time::Now();
}

void BossNailsMovement::OnTriggerEnter(Collider& other) {
    // A dead dragon's nails neither hurt nor count.
    if (!boss || boss->died) return;
    // Handled before the player test: a pineapple that meets the nails in another state is used up
    // by this branch without effect.
    if (EnemyRules::IsAnanas(other)) {
        if (state == NailState::stayingDown) boss->HitBoss();
        return;
    }
    if (!EnemyRules::IsPlayer(other)) return;
    // Both conditions matter: a player rising into retracted nails, or falling on nails that are
    // out or moving, goes on to lose a life.
    if (rbPlayer && rbPlayer->velocity().y < 0.0f && state == NailState::stayingDown) {
        if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->EnemyDie.get());
        if (playerJump) playerJump->EnemyJump();
        boss->HitBoss();
        return;
    }
    if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife();
}

void BossNailsMovement::RemoveNails() { gameObject().SetActive(false); }

}  // namespace hop

/*
 * Turns touches on a boss's weak spot into hits, stomps or a lost life. OnTriggerEnter drops
 * events the boss is immune to, then picks a handler from a table indexed by bossType. The
 * handlers sort the touching collider into player or pineapple and pass counted hits to the
 * virtual HitBoss, where a boss may still refuse them.
 */
#include "bosses/BossDie.hpp"

#include "bosses/BossBaseMovement.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

using BossType = BossBaseMovement::BossType;

void BossDie::OnSetup() {
    if (GameObject* parent = gameObject().parent()) boss = parent->Get<BossBaseMovement>();
    // The player's body is looked up once, here; without it, stomps do nothing.
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) rbPlayer = p->Get<Rigidbody>();
    // Each of the five boss types needs an entry, since OnTriggerEnter calls through the table
    // without a null check.
    funcs[static_cast<size_t>(BossType::DRAGON_RED)] = &BossDie::StompOrShot;
    funcs[static_cast<size_t>(BossType::DRAGON_BLUE)] = &BossDie::StompOnly;
    funcs[static_cast<size_t>(BossType::DRAGON_FLYING)] = &BossDie::TouchHurtsShotHits;
    funcs[static_cast<size_t>(BossType::GORILLA)] = &BossDie::StompOrShot;
    funcs[static_cast<size_t>(BossType::GOLEM)] = &BossDie::TouchHurtsShotHits;
}

void BossDie::OnTriggerEnter(Collider& other) {
    // While it blinks a touch costs nothing and hits do not count; a dead
    // boss takes nothing at all.
    if (!boss || boss->Unstoppable || boss->died) return;
    // The handlers take no arguments and read the collider from this field, which is valid only
    // during the event.
    collision = &other;
    (this->*funcs[static_cast<size_t>(boss->bossType)])();
    collision = nullptr;
}

void BossDie::StompOrShot() {
    if (EnemyRules::IsPlayer(*collision))
        PlayerCollision();
    else if (EnemyRules::IsAnanas(*collision))
        Hit();
}

void BossDie::StompOnly() {
    if (EnemyRules::IsPlayer(*collision)) PlayerCollision();
}

void BossDie::TouchHurtsShotHits() {
    if (EnemyRules::IsPlayer(*collision))
        LostLife();
    else if (EnemyRules::IsAnanas(*collision))
        Hit();
}

void BossDie::PlayerCollision() {
    // A stomp needs a downward speed: at -2 it counts, while at 0, as when walking into the spot,
    // nothing happens.
    if (!rbPlayer || rbPlayer->velocity().y >= 0.0f || boss->state != BossBaseMovement::BossState::RUNNING) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->EnemyDie.get());
    if (auto* jump = collision->gameObject().Get<playerJump>()) jump->EnemyJump();
    boss->HitBoss();
}

void BossDie::LostLife() {
    if (auto* life = collision->gameObject().Get<playerLife>()) life->LostLife();
}

void BossDie::Hit() { boss->HitBoss(); }

}  // namespace hop

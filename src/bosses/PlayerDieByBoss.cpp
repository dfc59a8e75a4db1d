/*
 * Turns touches on a boss's body into a lost life or a hit, using a handler table indexed by the
 * boss's type. The boss is found on the parent object at set-up, and the touching collider is
 * passed to the handler through a member.
 */
#include "bosses/PlayerDieByBoss.hpp"

#include "bosses/BossBaseMovement.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"

namespace hop {

using BossType = BossBaseMovement::BossType;

void PlayerDieByBoss::OnSetup() {
    if (GameObject* parent = gameObject().parent()) boss = parent->Get<BossBaseMovement>();
    // The call in OnTriggerEnter does not check for an empty slot, so each BossType value needs an
    // entry here.
    funcs[static_cast<size_t>(BossType::DRAGON_RED)] = &PlayerDieByBoss::TouchHurtsShotHits;
    funcs[static_cast<size_t>(BossType::DRAGON_BLUE)] = &PlayerDieByBoss::TouchHurts;
    funcs[static_cast<size_t>(BossType::DRAGON_FLYING)] = &PlayerDieByBoss::TouchHurts;
    funcs[static_cast<size_t>(BossType::GORILLA)] = &PlayerDieByBoss::TouchHurtsShotHits;
    funcs[static_cast<size_t>(BossType::GOLEM)] = &PlayerDieByBoss::TouchHurts;
}

void PlayerDieByBoss::OnTriggerEnter(Collider& other) {
    // While the boss is unstoppable or dead, its body neither hurts the player nor takes hits.
    if (!boss || boss->Unstoppable || boss->died) return;
    if (other.gameObject().name() == "cameraZone") return;
    collision = &other;
    (this->*funcs[static_cast<size_t>(boss->bossType)])();
    // The pointer is meant for this one event; clearing it keeps a collider that may later be
    // destroyed from being used.
    collision = nullptr;
}

void PlayerDieByBoss::TouchHurts() {
    if (!EnemyRules::IsPlayer(*collision)) return;
    if (auto* life = collision->gameObject().Get<playerLife>()) life->LostLife();
}

void PlayerDieByBoss::TouchHurtsShotHits() {
    // Anything but a pineapple goes to TouchHurts, which ignores whatever is not the player.
    if (EnemyRules::IsAnanas(*collision))
        boss->HitBoss();
    else
        TouchHurts();
}

}  // namespace hop

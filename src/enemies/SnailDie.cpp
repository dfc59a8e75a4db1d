/*
 * Turns touches on the walker's top into stuns, kills and bounces. OnTriggerEnter sorts them by
 * what entered: a player must be stomping, a pineapple acts directly, and the bubble kills without
 * the stun stage. The walker holds the state; this trigger only reads it and calls its operations.
 */
#include "enemies/SnailDie.hpp"

#include "core/SoundManager.hpp"
#include "enemies/EnemyMovement.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

namespace {
void PlayEnemyDie() {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->EnemyDie.get());
}
}  // namespace

void SnailDie::OnSetup() {
    if (GameObject* parent = gameObject().parent()) enemyMovement = parent->Get<EnemyMovement>();
}

void SnailDie::OnTriggerEnter(Collider& other) {
    if (!enemyMovement) return;
    if (EnemyRules::IsPlayer(other)) {
        PlayerCollision(other.gameObject());
    } else if (EnemyRules::IsAnanas(other)) {
        // The pineapple's own hit sound is enough.
        UpdateEnemyState();
    } else if (EnemyRules::IsBubble(other)) {
        // The bubble is expected to be a child of the player, so the player to bounce is its
        // parent.
        if (GameObject* player = other.gameObject().parent()) BubbleCollision(*player);
    }
}

void SnailDie::PlayerCollision(GameObject& player) {
    const playerLife* life = player.Get<playerLife>();
    // Each condition ends the touch without effect: an inactive player, a walker dead for good, or
    // a player who is not coming down on it.
    if (!life || !life->IsActive() || enemyMovement->diedForever || !EnemyRules::IsStomping(player)) return;
    UpdateEnemyState();
    if (auto* jump = player.Get<playerJump>()) jump->EnemyJump();
    PlayEnemyDie();
}

void SnailDie::BubbleCollision(GameObject& player) {
    // No state test: a bubble on a dead walker repeats the death.
    if (EnemyRules::IsStomping(player))
        if (auto* jump = player.Get<playerJump>()) jump->EnemyJump();
    PlayEnemyDie();
    enemyMovement->EnemyDieForever();
}

void SnailDie::UpdateEnemyState() {
    // The first hit finds died false and stuns. A second hit during the stun finds it true and
    // kills; once the walker has got up, died is false again and the next hit only stuns.
    if (enemyMovement->died)
        enemyMovement->EnemyDieForever();
    else
        enemyMovement->EnemyDie();
}

}  // namespace hop

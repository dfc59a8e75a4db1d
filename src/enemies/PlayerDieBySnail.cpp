/*
 * Takes a life from an active player who enters the trigger, provided the parent walker is neither
 * stunned nor dead. It keeps no state of its own: the player's life and the walker are looked up
 * at the touch.
 */
#include "enemies/PlayerDieBySnail.hpp"

#include "enemies/EnemyMovement.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"

namespace hop {

void PlayerDieBySnail::OnTriggerEnter(Collider& other) {
    if (!EnemyRules::IsPlayer(other)) return;
    auto* life = other.gameObject().Get<playerLife>();
    if (!life || !life->IsActive()) return;
    // Read at each entry: the walker's state changes between touches.
    GameObject* parent = gameObject().parent();
    const EnemyMovement* walker = parent ? parent->Get<EnemyMovement>() : nullptr;
    if (!walker || walker->died || walker->diedForever) return;
    life->LostLife("Walker");
}

}  // namespace hop

/*
 * Decides what a contact on the bug's top does, by the kind of collider that entered. Contacts are
 * ignored once the bug has died or when no parent bug was found.
 */
#include "enemies/bugDie.hpp"

#include "enemies/BugMovement.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"

namespace hop {

void bugDie::OnSetup() {
    if (GameObject* parent = gameObject().parent()) bug = parent->Get<BugMovement>();
}

void bugDie::OnTriggerEnter(Collider& other) {
    if (!bug || bug->EnemyDied()) return;
    GameObject& o = other.gameObject();
    if (EnemyRules::IsPlayer(other)) {
        const playerLife* life = o.Get<playerLife>();
        // The stomp is judged before the bounce is given, and a player without playerJump still
        // kills the bug.
        if (!life || !life->IsActive() || !EnemyRules::IsStomping(o)) return;
        if (auto* jump = o.Get<playerJump>()) jump->EnemyJump();
        bug->Die();
    } else if (EnemyRules::IsAnanas(other)) {
        bug->Die();
    } else if (EnemyRules::IsBubble(other)) {
        // Falling decides only the bounce of the bubble's parent; the bug dies either way.
        if (GameObject* player = o.parent(); player && EnemyRules::IsStomping(*player))
            if (auto* jump = player->Get<playerJump>()) jump->EnemyJump();
        bug->Die();
    }
}

}  // namespace hop

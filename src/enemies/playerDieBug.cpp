/*
 * Handles contacts with the bug's body: a pineapple calls Die on the bug, a player loses a life.
 * If set-up found no player in the registry, `life` stays null and player contacts do nothing.
 */
#include "enemies/playerDieBug.hpp"

#include "core/GameObjects.hpp"
#include "enemies/BugMovement.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"

namespace hop {

void playerDieBug::OnSetup() {
    if (GameObject* parent = gameObject().parent()) bug = parent->Get<BugMovement>();
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* player = registry->Player.get()) life = player->Get<playerLife>();
}

void playerDieBug::OnTriggerEnter(Collider& other) {
    if (!bug) return;
    if (EnemyRules::IsAnanas(other)) {
        // EnemyDied is not asked here, so Die can be called again on a dead bug.
        bug->Die();
    } else if (EnemyRules::IsPlayer(other) && life && life->IsActive() && !bug->EnemyDied()) {
        life->LostLife("Bug");
    }
}

}  // namespace hop

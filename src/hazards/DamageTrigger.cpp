#include "hazards/DamageTrigger.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/playerLife.hpp"

namespace hop {

void DamageTrigger::OnTriggerEnter(Collider& other) {
    // Only the player's own box hurts it; the shield bubble is a child
    // collider of the same body and is told apart by its name.
    GameObject& o = other.gameObject();
    if (o.name() != GameObjects::PlayerName) return;
    if (auto* life = o.Get<playerLife>()) life->LostLife("DamageTrigger");
}

}  // namespace hop

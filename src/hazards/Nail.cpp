/*
 * Takes a life from the player whenever the player enters the spikes' trigger; other objects are
 * ignored by name.
 */
#include "hazards/Nail.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/playerLife.hpp"

namespace hop {

void Nail::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.name() != GameObjects::PlayerName) return;
    if (auto* life = o.Get<playerLife>()) life->LostLife("Nails");
}

}  // namespace hop

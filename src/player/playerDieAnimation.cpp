#include "player/playerDieAnimation.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "player/playerLife.hpp"

namespace hop {

void playerDieAnimation::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != GameObjects::PlayerName) return;
    if (auto* life = other.gameObject().Get<playerLife>()) life->Deactivate();
}

}  // namespace hop

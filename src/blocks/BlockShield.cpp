#include "blocks/BlockShield.hpp"

#include "engine/GameObject.hpp"
#include "pickups/ShieldPick.hpp"

namespace hop {

void BlockShield::OnSetup() {
    BlockBreaking::OnSetup();
    if (GameObject* pickup = shield.get())
        if (auto* pick = pickup->Get<ShieldPick>()) pick->InitShieldPick();
}

void BlockShield::CollisionPlayerNew(Collider& other) {
    // The pickup's own set-up gives it its upward pop.
    if (GameObject* pickup = shield.get()) pickup->SetActive(true);
    BlockBreaking::CollisionPlayerNew(other);
}

}  // namespace hop

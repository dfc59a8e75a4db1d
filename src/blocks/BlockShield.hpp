#pragma once
#include "blocks/BlockBreaking.hpp"

namespace hop {

// A breaking block holding a shield pickup that only the player's break
// releases. The pickup is prepared here, while still inactive, since it is
// never set up before it pops out.
class BlockShield : public BlockBreaking {
public:
    void OnSetup() override;
    void CollisionPlayerNew(Collider& other) override;

    Ref<GameObject> shield;  // carries a ShieldPick, inactive at first; set in the scene
};

}  // namespace hop

#pragma once
#include "blocks/BlockBreaking.hpp"

namespace hop {

// A breaking block holding a life pickup that only the player's break
// releases; a pineapple break leaves it inside for good.
class BlockLife : public BlockBreaking {
public:
    static constexpr float LifeForce = 300.0f;  // upward, at a 0.02 s step

    void CollisionPlayerNew(Collider& other) override;

    Ref<GameObject> life;  // the pickup, with a body, inactive at first; set in the scene
};

}  // namespace hop

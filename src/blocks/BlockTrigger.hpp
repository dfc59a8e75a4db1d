#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

// The strip under a block, on a sensor layer of its own so that no ground
// probe takes it for terrain: it hands every trigger entry to the block.
class BlockTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<Component> block;  // set in the scene
};

}  // namespace hop

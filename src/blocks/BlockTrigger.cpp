/*
 * Passes a trigger entry on only while the linked block is live.
 */
#include "blocks/BlockTrigger.hpp"

namespace hop {

void BlockTrigger::OnTriggerEnter(Collider& other) {
    if (Component* target = block.get(); target && target->IsLive()) target->OnTriggerEnter(other);
}

}  // namespace hop

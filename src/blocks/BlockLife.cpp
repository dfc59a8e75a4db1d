/*
 * Releases the held pickup with an upward push before running the common break, which hides the
 * block.
 */
#include "blocks/BlockLife.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void BlockLife::CollisionPlayerNew(Collider& other) {
    if (GameObject* pickup = life.get()) {
        pickup->SetActive(true);
        // The same pop at any step length.
        const float scale = static_cast<float>(0.02 / Time::FixedDeltaTime);
        if (auto* rb = pickup->Get<Rigidbody>()) rb->AddForce({0.0f, LifeForce * scale});
    }
    BlockBreaking::CollisionPlayerNew(other);
}

}  // namespace hop

/*
 * Lowers a sprite's opacity by a fixed amount per call, while the spin follows elapsed time.
 */
#include "pickups/PickupFade.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

bool PickupFade::Step(SpriteRenderer& sprite, GameObject& spun, double sincePicked) {
    // From full opacity at 0.02 s steps, about 20 early calls take 0.08 and 26 late ones the rest.
    sprite.color.a -= sincePicked < EarlyTime ? EarlyOffset : LateOffset;
    if (sprite.color.a <= 0.0f) return false;
    spun.Rotate(SpinSpeed * static_cast<float>(Time::DeltaTime()));
    return true;
}

}  // namespace hop

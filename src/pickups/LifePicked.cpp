/*
 * Fades the effect object it sits on, timed from its own set-up, and deactivates it once
 * PickupFade::Step returns false.
 */
#include "pickups/LifePicked.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "pickups/PickupFade.hpp"

namespace hop {

void LifePicked::OnSetup() { timePicked = Time::Now(); }

void LifePicked::OnStep() {
    auto* sprite = gameObject().Get<SpriteRenderer>();
    if (sprite && !PickupFade::Step(*sprite, gameObject(), Time::Now() - timePicked)) gameObject().SetActive(false);
}

}  // namespace hop

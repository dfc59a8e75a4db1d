/*
 * Runs a shield pickup through two states, resting and taken, by pointing CurrentAction at one of
 * two member functions that OnStep calls. InitShieldPick has to come first: it caches the
 * components and sets the actions, and until then a step does nothing. OnTriggerEnter makes the
 * one change of state, on the player's touch, and from then on the steps fade the sprite until the
 * object switches itself off.
 */
#include "pickups/ShieldPick.hpp"

#include <algorithm>

#include "boosts/ShieldController.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "pickups/PickupFade.hpp"

namespace hop {

const std::array<Color, 2> ShieldPick::colorsShield = {Color{0.0f, 1.0f, 1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f}};

void ShieldPick::InitShieldPick() {
    circleColliders.clear();
    gameObject().GetAll<CircleCollider>(circleColliders);
    shieldRenderer = gameObject().Get<SpriteRenderer>();
    GameObject* bubble = gameObject().GetChild(0);
    bubbleRenderer = bubble ? bubble->Get<SpriteRenderer>() : nullptr;
    rb = gameObject().Get<Rigidbody>();
    NotPickedAction = &ShieldPick::UpdateNotPicked;
    PickedAction = &ShieldPick::UpdatePicked;
    CurrentAction = NotPickedAction;
}

// A force acts for one step, so the push is force times step: 300 x 0.02 = 6. At 0.01 s steps the
// factor is 2, and 600 x 0.01 gives 6 again.
void ShieldPick::OnSetup() {
    // The same pop at any step length.
    if (rb) rb->AddForce({0.0f, PopForce * static_cast<float>(0.02 / Time::FixedDeltaTime)});
}

void ShieldPick::OnStep() {
    if (CurrentAction) (this->*CurrentAction)();
}

void ShieldPick::UpdateNotPicked() {
    // At 0.02 s steps colorTime grows by 0.04, so a blend lasts about half a second. Swapping the
    // index as the time restarts makes the old target the new start, which avoids a jump in
    // colour.
    if (colorTime > 1.0f) {
        colorTime = 0.0f;
        colorIndex = 1 - colorIndex;
    }
    if (bubbleRenderer) {
        const Color& from = colorsShield[static_cast<size_t>(colorIndex)];
        const Color& to = colorsShield[static_cast<size_t>(1 - colorIndex)];
        const float k = std::clamp(colorTime, 0.0f, 1.0f);
        bubbleRenderer->color = {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                 from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
    }
    colorTime += 2.0f * static_cast<float>(Time::FixedDeltaTime);
}

void ShieldPick::UpdatePicked() {
    if (shieldRenderer && !PickupFade::Step(*shieldRenderer, gameObject(), Time::Now() - timePicked))
        gameObject().SetActive(false);
}

void ShieldPick::OnTriggerEnter(Collider& other) {
    // The object stays active while it fades, so the flag keeps a second touch from starting the
    // boost again.
    if (shieldPicked || other.gameObject().name() != GameObjects::PlayerName) return;
    shieldPicked = true;
    timePicked = Time::Now();
    CurrentAction = PickedAction;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Life.get());
    if (auto* shield = other.gameObject().Get<ShieldController>()) shield->StartShieldBoost(ShieldDuration);
    // No longer resting on anything: it jumps and falls through.
    for (CircleCollider* circle : circleColliders) circle->SetTrigger(true);
    // The fade changes only the shield's own sprite, so the bubble would otherwise stay visible
    // around it.
    if (bubbleRenderer) bubbleRenderer->SetEnabled(false);
    if (rb) {
        // Cleared first so that a shield taken in mid-fall jumps as high as one at rest.
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetMass(1.0f);
        rb->SetGravityScale(PickedGravity);
        rb->AddForce({0.0f, PickedForce});
    }
}

}  // namespace hop

/*
 * Swings a pickup between two tilt limits on each step until the player touches its trigger, then
 * spends its steps fading a separate effect object. The picked flag chooses between the two and
 * blocks a second award. This object has to stay active through the fade, because its own step
 * drives it; until then only its sprite is hidden.
 */
#include "pickups/AnanasPick.hpp"

#include "boosts/AnanasController.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "pickups/PickupFade.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void AnanasPick::OnSetup() { wakeUp = gameObject().Get<WakeUp>(); }

void AnanasPick::OnStep() {
    if (picked)
        AfterPickup();
    else
        Sway();
}

void AnanasPick::Sway() {
    float angle = NormalizeDegrees(gameObject().localRotation());
    // Folds the upper half turn to negative angles, so a tilt of 350 degrees reads as -10 and can
    // be compared with both limits.
    if (angle > 180.0f) angle -= 360.0f;
    // The direction test lets an overshoot turn the sway once rather than flip it again on every
    // step spent outside the limit.
    if (angle >= static_cast<float>(ROTATION_ANGLE) && direction == 1)
        direction = -1;
    else if (angle <= -static_cast<float>(ROTATION_ANGLE) && direction == -1)
        direction = 1;
    gameObject().Rotate(static_cast<float>(direction * speed) * static_cast<float>(Time::DeltaTime()));
}

void AnanasPick::AfterPickup() {
    GameObject* effect = pick.get();
    auto* sprite = effect ? effect->Get<SpriteRenderer>() : nullptr;
    // True means the fade still runs; without an effect or its sprite the pickup is finished at
    // once.
    if (sprite && PickupFade::Step(*sprite, *effect, Time::Now() - pickedTime)) return;
    if (wakeUp) wakeUp->finishedForever = true;
    gameObject().SetActive(false);
}

void AnanasPick::OnTriggerEnter(Collider& other) {
    if (picked || other.gameObject().name() != GameObjects::PlayerName) return;
    picked = true;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Ananas.get());
    if (auto* ananas = other.gameObject().Get<AnanasController>()) ananas->AddAnanas();
    if (GameObject* effect = pick.get()) {
        effect->SetActive(true);
        if (auto* rb = effect->Get<Rigidbody>()) rb->AddForce({0.0f, EffectForce});
        // At the tilt the pickup shows, though it is the pickup's child.
        effect->SetRotation(gameObject().rotation());
    }
    pickedTime = Time::Now();
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->SetEnabled(false);
}

}  // namespace hop

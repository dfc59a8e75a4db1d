/*
 * Gives the player one life on the first touch, starts the effect object and switches the pickup
 * off in the same call. Nothing here steps the effect, so it has to fade by its own component.
 */
#include "pickups/LifePick.hpp"

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void LifePick::OnSetup() { wakeUp = gameObject().Get<WakeUp>(); }

void LifePick::OnTriggerEnter(Collider& other) {
    if (picked || other.gameObject().name() != GameObjects::PlayerName) return;
    picked = true;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Life.get());
    if (auto* lives = other.gameObject().Get<playerLife>()) lives->AddLife();
    if (GameObject* effect = lifePicked.get()) {
        // Moved to the pickup's place before it is shown and pushed upwards.
        effect->SetPosition(gameObject().position());
        effect->SetActive(true);
        if (auto* rb = effect->Get<Rigidbody>()) rb->AddForce({0.0f, EffectForce});
    }
    if (wakeUp) wakeUp->finishedForever = true;
    gameObject().SetActive(false);
}

}  // namespace hop

/*
 * Awards the gem on the player's first touch, then uses its steps to fade the effect objects in
 * picks. The touch hides only this object's sprite, since OnStep must keep running here to lower
 * the shared opacity. When that opacity drops below zero, the effects and the gem are switched off
 * together.
 */
#include "pickups/CoinPick.hpp"

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void CoinPick::OnSetup() {
    playerCollected = false;
    pickColor = 1.0f;
    wakeUp = gameObject().Get<WakeUp>();
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) gameScore = p->Get<Scores>();
}

void CoinPick::OnTriggerEnter(Collider& other) {
    if (playerCollected || other.gameObject().name() != GameObjects::PlayerName) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Coin.get());
    playerCollected = true;
    for (const Ref<GameObject>& ref : picks) {
        GameObject* pick = ref.get();
        if (!pick) continue;
        pick->SetActive(true);
        if (auto* rb = pick->Get<Rigidbody>()) rb->AddForce({0.0f, PickForce});
    }
    if (gameScore) gameScore->UpdateCoins();
    if (wakeUp) wakeUp->finishedForever = true;
    // The object stays active for the fade of its effects.
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->SetEnabled(false);
}

void CoinPick::OnStep() {
    if (!playerCollected) return;
    // One decrease per effect: each is a little more transparent than the
    // one before it, and more effects fade faster.
    for (const Ref<GameObject>& ref : picks) {
        if (GameObject* pick = ref.get())
            if (auto* sprite = pick->Get<SpriteRenderer>()) sprite->color.a = pickColor;
        // Lowered for a missing effect too, so the pace depends on the length of the list: with
        // four entries a step takes off 0.032, and the fade from 1.0 lasts about 32 steps.
        pickColor -= FadeOffset;
        if (pickColor < 0.0f) {
            for (const Ref<GameObject>& each : picks)
                if (GameObject* pick = each.get()) pick->SetActive(false);
            gameObject().SetActive(false);
            // Leaves at once, so entries later in the list are not given a negative opacity.
            return;
        }
    }
}

}  // namespace hop

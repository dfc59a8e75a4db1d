/*
 * Pulses the waiting chest, and from the player's touch on runs the fade of its effect objects
 * instead. playerCollected is the switch and also makes the award happen once. All effects share
 * one opacity, pickColor, while growingPick holds a separate scale direction for each, matched to
 * picks by index. The picks list therefore has to be complete before OnSetup, which sizes
 * growingPick from it.
 */
#include "pickups/ChestPick.hpp"

#include "core/GameObjects.hpp"
#include "core/ScalePulse.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void ChestPick::OnSetup() {
    playerCollected = false;
    pickColor = 1.0f;
    wakeUp = gameObject().Get<WakeUp>();
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) gameScore = p->Get<Scores>();
    // Each effect swells or shrinks first at random, so they never pulse as one.
    SeededRandom random;
    growingPick.assign(picks.size(), 1.0f);
    for (float& direction : growingPick) direction = random.NextDouble() > 0.5 ? 1.0f : -1.0f;
}

void ChestPick::OnStep() {
    if (playerCollected)
        FadePicks();
    else
        Pulse();
}

void ChestPick::OnTriggerEnter(Collider& other) {
    if (playerCollected || other.gameObject().name() != GameObjects::PlayerName) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Chest.get());
    playerCollected = true;
    for (const Ref<GameObject>& ref : picks)
        if (GameObject* pick = ref.get()) pick->SetActive(true);
    if (gameScore) gameScore->UpdateDiamonds();
    // Set at the touch already, while this object stays active to step the fade.
    if (wakeUp) wakeUp->finishedForever = true;
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->SetEnabled(false);
}

void ChestPick::Pulse() {
    gameObject().SetLocalScale(ScalePulse::Step(gameObject().localScale(), rectOffset, minScale, maxScale, growing));
}

void ChestPick::FadePicks() {
    // Opacity is written before it is lowered, so no effect is given a negative one.
    for (const Ref<GameObject>& ref : picks)
        if (GameObject* pick = ref.get())
            if (auto* sprite = pick->Get<SpriteRenderer>()) sprite->color.a = pickColor;
    for (size_t i = 0; i < picks.size(); ++i) {
        GameObject* pick = picks[i].get();
        if (!pick) continue;
        // At 0.02 a step, an effect crosses from 0.8 to 1.2 in about 20 steps.
        const float d = growingPick[i] * PickScaleStep;
        const Vec2 s = pick->localScale();
        const Vec2 next{s.x + d, s.y + d};
        // Written even when out of range: it turns back on the next step.
        if (next.x > PickScaleMax || next.x < PickScaleMin || next.y > PickScaleMax || next.y < PickScaleMin)
            growingPick[i] = -growingPick[i];
        pick->SetLocalScale(next);
    }
    // From 1.0 in steps of 0.015 the value is about 0.01 after 66 steps and falls below zero on
    // the 67th, which ends the fade.
    pickColor -= FadeOffset;
    if (pickColor < 0.0f) {
        for (const Ref<GameObject>& ref : picks)
            if (GameObject* pick = ref.get()) pick->SetActive(false);
        gameObject().SetActive(false);
    }
}

}  // namespace hop

/*
 * Cycles a pickup through four states, with OnStep running the handler that functions holds for
 * the current one. TO_NOT_PICKED fades the sprite in, NOT_PICKED sways until OnTriggerEnter sees
 * the player, PICKED fades the flying effect out, and DEAD counts steps before putting everything
 * back. The fades use alpha itself as their progress, so each cycle has to restore it on both
 * sprites.
 */
#include "bosses/AnanasBoss.hpp"

#include "boosts/AnanasController.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/EnemyRules.hpp"

namespace hop {

void AnanasBoss::OnSetup() {
    // Indexed by state and called without a null test, so each state needs its entry before the
    // first OnStep.
    functions[static_cast<size_t>(AnanasBossState::TO_NOT_PICKED)] = &AnanasBoss::ToNotPickedUpdate;
    functions[static_cast<size_t>(AnanasBossState::NOT_PICKED)] = &AnanasBoss::NotPickedUpdate;
    functions[static_cast<size_t>(AnanasBossState::PICKED)] = &AnanasBoss::PickedUpdate;
    functions[static_cast<size_t>(AnanasBossState::DEAD)] = &AnanasBoss::DeadUpdate;
    if (GameObject* effect = pick.get()) {
        pickStartPosition = effect->position();
        srPick = effect->Get<SpriteRenderer>();
    }
    deadTicks = DEAD_TICKS;
    sr = gameObject().Get<SpriteRenderer>();
}

void AnanasBoss::OnStep() { (this->*functions[static_cast<size_t>(state)])(); }

void AnanasBoss::OnTriggerEnter(Collider& other) {
    // Touches while fading in, flying or gone give nothing, so one appearance yields one
    // pineapple.
    if (state != AnanasBossState::NOT_PICKED || !EnemyRules::IsPlayer(other)) return;
    state = AnanasBossState::PICKED;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Ananas.get());
    if (auto* ananas = other.gameObject().Get<AnanasController>()) ananas->AddAnanas();
    if (GameObject* effect = pick.get()) {
        effect->SetActive(true);
        if (auto* rb = effect->Get<Rigidbody>()) rb->AddForce({0.0f, PickForce});
        effect->SetLocalRotation(gameObject().localRotation());
    }
    pickedTime = Time::Now();
    if (sr) sr->SetEnabled(false);
}

void AnanasBoss::ToNotPickedUpdate() {
    if (!sr) return;
    const float alpha = sr->color.a + FadeIn;
    if (alpha >= 1.0f) {
        SetAlpha(sr, 1.0f);
        state = AnanasBossState::NOT_PICKED;
        return;
    }
    SetAlpha(sr, alpha);
}

void AnanasBoss::NotPickedUpdate() {
    // Brings the angle into -180 to 180 so that both sides can be tested: 350 becomes 530, then
    // 170, then -10.
    const float angle = NormalizeDegrees(gameObject().localRotation() + 180.0f) - 180.0f;
    if (angle >= ROTATION_ANGLE && NotPickedDirection > 0) NotPickedDirection = -1;
    if (angle <= -ROTATION_ANGLE && NotPickedDirection < 0) NotPickedDirection = 1;
    gameObject().Rotate(static_cast<float>(NotPickedDirection * speed * Time::DeltaTime()));
}

void AnanasBoss::PickedUpdate() {
    GameObject* effect = pick.get();
    // Without the effect the flight is skipped, and the pickup still comes back through DEAD.
    if (!srPick || !effect) {
        state = AnanasBossState::DEAD;
        return;
    }
    // At 0.02 s a step, the slow part takes alpha from 1 to about 0.92 in 20 steps, and the fast
    // part needs about 26 more.
    const float drop = Time::Now() - pickedTime < SlowFadeTime ? SlowFade : FastFade;
    const float alpha = srPick->color.a - drop;
    SetAlpha(srPick, alpha);
    if (alpha > 0.0f) {
        effect->Rotate(static_cast<float>(6 * speed * Time::DeltaTime()));
        return;
    }
    effect->SetActive(false);
    state = AnanasBossState::DEAD;
}

void AnanasBoss::DeadUpdate() {
    // Counts down before testing, so the 180th call goes on to the reset.
    if (--deadTicks > 0) return;
    state = AnanasBossState::TO_NOT_PICKED;
    deadTicks = DEAD_TICKS;
    SetAlpha(srPick, 1.0f);
    if (GameObject* effect = pick.get()) {
        effect->SetPosition(pickStartPosition);
        // The next push starts from rest, not from the last flight's fall.
        if (auto* rb = effect->Get<Rigidbody>()) rb->SetVelocity({0.0f, 0.0f});
    }
    // Zero, because ToNotPickedUpdate continues from the alpha it finds.
    SetAlpha(sr, 0.0f);
    if (sr) sr->SetEnabled(true);
}

void AnanasBoss::SetAlpha(SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

}  // namespace hop

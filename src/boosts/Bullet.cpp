/*
 * Takes a pineapple through one throw and back to the pool. While finished is false, OnStep spins
 * it and returns it once it is too far from the player; the first trigger contact runs
 * FinishAnanas, which makes it solid and sets finished. From then on OnStep waits, fades the
 * sprite and calls Finish, whose NewInit readies it for the next BulletManager::Shoot.
 */
#include "boosts/Bullet.hpp"

#include <cmath>

#include "boosts/BulletManager.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

float Bullet::startRotataion = 0.0f;

namespace {
constexpr int BulletSortingOrder = 6;  // in front of the player who throws it
}

GameObject& Bullet::CreateTemplate(Scene& scene) {
    GameObject& o = scene.Create("ananas");
    o.SetTag(Tag);
    o.SetLayer(Layers::Bullet);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/pineapple.svg"), BulletSortingOrder);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetGravityScale(0.0f);
    // Fast enough to pass through thin walls between steps otherwise.
    body.SetContinuous(true);
    o.Add<CircleCollider>(Radius).SetTrigger(true);
    o.Add<Bullet>();
    o.SetActive(false);
    return o;
}

void Bullet::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) {
        playerTransform = registry->Player;
        if (GameObject* p = registry->Player.get()) bulletManager = p->Get<BulletManager>();
    }
    // With a 0.02 s step alphaOffset comes to 0.01, so the fade takes 100 steps or 2 seconds; with
    // 0.01 s it is 0.005 and 200 steps, again 2 seconds.
    currentAlpha = 1.0f;
    // The fade must last as long whatever the step length.
    alphaOffset = 0.01f / (0.02f / static_cast<float>(Time::FixedDeltaTime));
    timeBeforeAlpha = 2.0f;
    startRotataion = gameObject().rotation();
}

void Bullet::OnStep() {
    if (!finished) {
        const GameObject* p = playerTransform.get();
        // Only the horizontal distance counts. A miss has changed no collider, gravity, layer or
        // colour, so this way out does without NewInit.
        if (p && std::fabs(gameObject().position().x - p->position().x) > MaxPlayerDistance) {
            if (bulletManager) bulletManager->Push(gameObject());
            gameObject().SetActive(false);
            return;
        }
        gameObject().Rotate(static_cast<float>(Time::DeltaTime()) * SpinSpeed);
        return;
    }
    if (Time::Now() - finishedTime <= timeBeforeAlpha) return;
    // Drawn before it is lowered, so the fade starts at full opacity and a negative alpha ends it
    // without reaching the sprite.
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->color = {1.0f, 1.0f, 1.0f, currentAlpha};
    currentAlpha -= alphaOffset;
    if (currentAlpha < 0.0f) Finish();
}

void Bullet::OnTriggerEnter(Collider&) {
    // A later contact must not divide the speed again or restart the wait.
    if (!finished) FinishAnanas();
}

void Bullet::FinishAnanas() {
    if (auto* rb = gameObject().Get<Rigidbody>()) {
        rb->SetVelocity({rb->velocity().x / ReboundFactor, 0.0f});
        rb->SetGravityScale(FinishedGravity);
    }
    if (auto* collider = gameObject().Get<CircleCollider>()) collider->SetTrigger(false);
    // No longer a pineapple to anything that tests layers.
    gameObject().SetLayer(Layers::Blocks);
    if (bulletManager) bulletManager->PlayHitting(gameObject());
    finished = true;
    finishedTime = Time::Now();
}

void Bullet::Finish() {
    NewInit();
    if (bulletManager) bulletManager->Push(gameObject());
    gameObject().SetActive(false);
}

// Undoes what FinishAnanas and the fade changed. The velocity is left to Shoot, which sets a new
// one for the next throw.
void Bullet::NewInit() {
    hittedBlock = false;
    finished = false;
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetGravityScale(0.0f);
    if (auto* collider = gameObject().Get<CircleCollider>()) collider->SetTrigger(true);
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->color = {1.0f, 1.0f, 1.0f, 1.0f};
    gameObject().SetLayer(Layers::Bullet);
    currentAlpha = 1.0f;
    gameObject().SetRotation(startRotataion);
}

}  // namespace hop

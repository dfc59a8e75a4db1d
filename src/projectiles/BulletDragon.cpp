/*
 * Builds the fire ball template and runs a ball's flight, its hits and its return to the pool.
 * While it flies, OnStep spins it and pools it once it is too far from the player. A touch on
 * anything but the player or the camera zone starts the explosion, and the animator's end state,
 * hooked by BulletAnimation, later calls Finish.
 */
#include "projectiles/BulletDragon.hpp"

#include <cmath>

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerLife.hpp"
#include "projectiles/BulletAnimation.hpp"
#include "projectiles/DragonManager.hpp"

namespace hop {

namespace {
constexpr int FireSortingOrder = 6;  // over the bosses and the player
const int puffHash = Animator::StringToHash(BulletDragon::PuffTrigger);
}  // namespace

GameObject& BulletDragon::CreateTemplate(Scene& scene, GameObject* parent) {
    GameObject& o = scene.Create("dragonFire", parent);
    o.SetLayer(Layers::Enemy);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/projectiles/fireball_0.svg"), FireSortingOrder);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetMass(1.0f);
    body.SetContinuous(true);
    o.Add<CapsuleCollider>(Vec2{0.7f, 0.45f}).SetTrigger(true);
    std::string error;
    o.Add<Animator>(AnimatorController::Load("anim/fireball.json", error));
    o.Add<BulletDragon>();
    // Its hook looks up the Animator and BulletDragon on this same object, so the three belong
    // together.
    o.Add<BulletAnimation>();
    o.SetActive(false);
    return o;
}

void BulletDragon::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
}

void BulletDragon::OnStep() {
    // Once the explosion has started, the distance check no longer applies and the ball waits for
    // Finish.
    if (finished) return;
    const GameObject* p = playerTransform.get();
    if (p && std::fabs(gameObject().position().x - p->position().x) > MaxPlayerDistance) {
        if (dragonManager) dragonManager->Push(gameObject());
        gameObject().SetActive(false);
        return;
    }
    gameObject().Rotate(SpinSpeed * static_cast<float>(Time::DeltaTime()));
}

void BulletDragon::OnTriggerEnter(Collider& other) {
    if (finished) return;
    const GameObject& o = other.gameObject();
    if (o.name() == "cameraZone") return;
    // A life lost here is counted under LostLife's default cause, "other".
    if (o.name() == "player") {
        // The ball flies on through the player.
        if (auto* life = o.Get<playerLife>()) life->LostLife();
        return;
    }
    Explosion();
}

void BulletDragon::Explosion() {
    // A ball without a manager returns before any change, so it keeps flying.
    if (!dragonManager) return;
    if (auto* animator = gameObject().Get<Animator>()) animator->SetTrigger(puffHash);
    // Stops the ball so that the explosion plays at the point of impact.
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetVelocity({0.0f, 0.0f});
    gameObject().SetLayer(Layers::Blocks);
    finished = true;
}

// The finished flag stays true, so a reused ball needs SetFinished(false) first, or it neither
// spins nor reacts to touches.
void BulletDragon::Finish() {
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetGravityScale(0.0f);
    if (auto* capsule = gameObject().Get<CapsuleCollider>()) capsule->SetTrigger(true);
    if (auto* sprite = gameObject().Get<SpriteRenderer>()) sprite->color = {1.0f, 1.0f, 1.0f, 1.0f};
    gameObject().SetLayer(Layers::Enemy);
    if (dragonManager) dragonManager->Push(gameObject());
    gameObject().SetActive(false);
}

}  // namespace hop

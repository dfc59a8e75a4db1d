/*
 * Builds the cannon ball template and runs a ball's cycle of flight, hit, rest, fade and return to
 * the pool. Enabling a ball sets its velocity from its cannon, and the trigger callback either
 * costs a life or calls HitWall. The finished flag splits OnStep in two: spin and distance check
 * before the hit, timed fade after it. Both paths end by pushing the ball to its cannonManager, if
 * it has one, and deactivating it.
 */
#include "projectiles/BulletCannon.hpp"

#include <cmath>

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerLife.hpp"
#include "projectiles/CannonManager.hpp"

namespace hop {
namespace {
constexpr int BallSortingOrder = 4;  // in front of enemies, under the player
}

GameObject& BulletCannon::CreateTemplate(Scene& scene, GameObject* parent) {
    GameObject& o = scene.Create("cannonBall", parent);
    o.SetLayer(Layers::Enemy);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/projectiles/cannon_ball.svg"), BallSortingOrder);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetContinuous(true);
    o.Add<CapsuleCollider>(Vec2{Size, Size}).SetTrigger(true);
    o.Add<BulletCannon>();
    o.SetActive(false);
    return o;
}

void BulletCannon::OnEnable() {
    // Also runs inside the cannon's copy call, before it is given a cannon.
    if (finished || !cannonManager) return;
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetVelocity({-cannonManager->bulletSpeed, 0.0f});
}

void BulletCannon::OnSetup() {
    sr = gameObject().Get<SpriteRenderer>();
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    currentAlpha = 1.0f;
    timeBeforeAlpha = 2.0f;
    // The fade lasts 2 s of game time whatever the step length.
    alphaOffset = 0.01f / (0.02f / static_cast<float>(Time::FixedDeltaTime));
}

void BulletCannon::OnStep() {
    if (!finished) {
        const GameObject* p = playerTransform.get();
        // Only the horizontal distance counts, on either side. A ball still in flight has its
        // template gravity, layer and trigger, so it needs none of the resets in Finish.
        if (p && std::fabs(gameObject().position().x - p->position().x) > MaxPlayerDistance) {
            if (cannonManager) cannonManager->Push(gameObject());
            gameObject().SetActive(false);
            return;
        }
        gameObject().Rotate(static_cast<float>(Time::DeltaTime()) * SpinSpeed);
        return;
    }
    if (Time::Now() - finishedTime <= timeBeforeAlpha) return;
    if (sr) sr->color = {1.0f, 1.0f, 1.0f, currentAlpha};
    // At a 0.02 s step the offset is 0.01, so alpha takes about 100 steps to drop below 0; a 0.01
    // s step gives 0.005 and about 200 steps.
    currentAlpha -= alphaOffset;
    if (currentAlpha < 0.0f) Finish();
}

void BulletCannon::OnTriggerEnter(Collider& other) {
    // Fired from inside the camera's shape, so it must fly on through it.
    if (finished || other.gameObject().name() == GameObjects::CameraPolygonName) return;
    if (other.gameObject().name() == GameObjects::PlayerName) {
        if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife(Cause);
        return;  // flies on
    }
    HitWall();
}

void BulletCannon::HitWall() {
    if (!cannonManager) return;
    if (auto* rb = gameObject().Get<Rigidbody>()) {
        // A ball flying at -6 rebounds at -6 / -3 = 2, so to the right.
        rb->SetVelocity({rb->velocity().x / ReboundFactor, 0.0f});
        rb->SetGravityScale(FinishedGravity);
    }
    // As a trigger it would fall through the ground instead of landing on it.
    if (auto* capsule = gameObject().Get<CapsuleCollider>()) capsule->SetTrigger(false);
    // A harmless solid from now on.
    gameObject().SetLayer(Layers::Blocks);
    cannonManager->PlayHitting(gameObject());
    finished = true;
    finishedTime = Time::Now();
}

// Undoes what HitWall and the fade changed, but leaves finished true: OnEnable gives no velocity
// until SetFinished(false) has been called.
void BulletCannon::Finish() {
    if (auto* rb = gameObject().Get<Rigidbody>()) rb->SetGravityScale(0.0f);
    if (auto* capsule = gameObject().Get<CapsuleCollider>()) capsule->SetTrigger(true);
    if (sr) sr->color = {1.0f, 1.0f, 1.0f, 1.0f};
    gameObject().SetLayer(Layers::Enemy);
    currentAlpha = 1.0f;
    if (cannonManager) cannonManager->Push(gameObject());
    gameObject().SetActive(false);
}

}  // namespace hop

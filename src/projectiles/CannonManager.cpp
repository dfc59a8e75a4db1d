/*
 * Clones the ball template into a stack of inactive copies, then fires them on a step timer.
 * OnStep picks the moment and Shoot takes the top ball, which cannot be fired again until Push
 * returns it. The template and pool size must be set before OnSetup; speed and muzzle are read at
 * each shot.
 */
#include "projectiles/CannonManager.hpp"

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "projectiles/BulletCannon.hpp"

namespace hop {

void CannonManager::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    inactiveBullets.clear();
    GameObject* ball = bulletObject.get();
    if (!ball || !Engine::Exists()) return;
    inactiveBullets.reserve(static_cast<size_t>(poolSize > 0 ? poolSize : 0));
    for (int i = 0; i < poolSize; ++i) {
        GameObject& copy = Engine::Get().Instantiate(*ball, {0.0f, 0.0f}, 0.0f, gameObject().parent());
        if (auto* b = copy.Get<BulletCannon>()) b->cannonManager = this;
        Push(copy);
        copy.SetActive(false);
    }
}

void CannonManager::OnStep() {
    // The old count is compared, so from 0 the 121st step is the first to pass.
    if (freq++ != TestEverySteps - 1) return;
    freq = 0;
    const GameObject* p = playerTransform.get();
    if (!p) return;
    const float x = gameObject().position().x;
    const float px = p->position().x;
    // With the cannon at x = 20, a player at 6 draws fire; one at 5 or at 21 does not.
    if (x > px && x - px < Range) Shoot();
}

void CannonManager::Shoot() {
    if (inactiveBullets.empty()) return;
    GameObject* ball = inactiveBullets.back().get();
    // Popped before the null check, so a dead reference leaves the stack and costs this shot.
    inactiveBullets.pop_back();
    if (!ball) return;
    if (const GameObject* muzzle = startBulletPosition.get()) ball->SetPosition(muzzle->position());
    if (auto* b = ball->Get<BulletCannon>()) b->SetFinished(false);
    ball->SetActive(true);
    if (auto* rb = ball->Get<Rigidbody>()) rb->SetVelocity({-bulletSpeed, 0.0f});
}

void CannonManager::PlayHitting(GameObject&) {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->BulletHitting.get());
}

void CannonManager::Push(GameObject& ball) { inactiveBullets.emplace_back(&ball); }

}  // namespace hop

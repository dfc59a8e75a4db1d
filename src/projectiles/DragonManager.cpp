/*
 * Launches pooled fire balls for a boss that calls CanShoot and Shoot itself; nothing here runs on
 * a timer. OnSetup fills the stack with inactive copies, each BulletDragon pointing back to this
 * manager. Shoot takes from the top and Push puts a ball back, so an empty stack means no shot.
 */
#include "projectiles/DragonManager.hpp"

#include <cmath>

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "projectiles/BulletDragon.hpp"

namespace hop {

RaycastHit DragonManager::linecastArray[1];

void DragonManager::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    GameObject* ball = bulletObject.get();
    if (!ball) return;
    // A negative pool size would turn into a huge size_t, so it reserves nothing; the loop below
    // then makes no balls.
    inactiveBullets.reserve(static_cast<size_t>(poolSize > 0 ? poolSize : 0));
    for (int i = 0; i < poolSize; ++i) {
        // Children of the boss's root, which stays put: a ball in flight
        // must not move or turn with the running body.
        GameObject& copy = Engine::Get().Instantiate(*ball, {0.0f, 0.0f}, 0.0f, gameObject().parent());
        if (auto* fire = copy.Get<BulletDragon>()) fire->dragonManager = this;
        Push(copy);
        copy.SetActive(false);
    }
}

bool DragonManager::CanShoot(bool movingRight) const {
    const GameObject* mouth = startBulletPosition.get();
    const GameObject* p = playerTransform.get();
    if (!mouth || !p) return false;
    const Vec2 from = mouth->position();
    const Vec2 to{from.x + (movingRight ? WallProbe : -WallProbe), from.y};
    if (Physics::LineCast(from, to, Layers::WallMask, linecastArray, 1) > 0) return false;
    // Distance is horizontal and taken from the body, not the mouth. Its sign is dropped, so a
    // player behind the boss counts as near too.
    return std::fabs(p->position().x - gameObject().position().x) < PlayerDistance;
}

void DragonManager::Shoot(bool toRight) {
    if (inactiveBullets.empty()) return;
    GameObject* ball = inactiveBullets.back().get();
    inactiveBullets.pop_back();
    if (!ball) return;
    if (const GameObject* mouth = startBulletPosition.get()) ball->SetPosition(mouth->position());
    if (auto* fire = ball->Get<BulletDragon>()) fire->SetFinished(false);
    ball->SetActive(true);
    const float r = Random::Value();
    // With speed 9 and angles -10 and 20, r = 0 gives -1, r = 0.5 gives 0.5 and r = 1 gives 2. The
    // horizontal speed stays 9 whatever the slant.
    const float vy = bulletSpeed * (angleDown / 90.0f + r * (angleUp / 90.0f - angleDown / 90.0f));
    if (auto* rb = ball->Get<Rigidbody>()) rb->SetVelocity({toRight ? bulletSpeed : -bulletSpeed, vy});
}

void DragonManager::PlayHitting(BulletDragon&) {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->BulletHitting.get());
}

void DragonManager::Push(GameObject& ball) { inactiveBullets.emplace_back(&ball); }

}  // namespace hop

/*
 * Answers what enemies ask on contact: who touched them and whether the player is falling fast
 * enough, with a shared death sound besides. It stores nothing and reads the objects passed in.
 */
#include "player/EnemyRules.hpp"

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

bool EnemyRules::IsPlayer(const Collider& other) { return other.gameObject().name() == GameObjects::PlayerName; }

bool EnemyRules::IsBubble(const Collider& other) { return other.gameObject().name() == GameObjects::BubbleName; }

bool EnemyRules::IsAnanas(const Collider& other) { return other.gameObject().CompareTag(AnanasTag); }

bool EnemyRules::IsStomping(const GameObject& player, double threshold) {
    const Rigidbody* rb = player.Get<Rigidbody>();
    // Without a body there is no stomp. Falling at 0.3 passes the default threshold, while 0.1
    // does not.
    return rb && static_cast<double>(rb->velocity().y) < threshold;
}

void EnemyRules::PlayEnemyDie() {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->EnemyDie.get());
}

}  // namespace hop

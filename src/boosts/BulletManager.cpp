/*
 * Runs the player's shots: OnSetup fills the pool with inactive copies, Shoot takes the last one,
 * places, activates and launches it, and Bullet hands it back through Push. Shoot spends a
 * pineapple only after its checks have passed, so a refused tap costs none.
 */
#include "boosts/BulletManager.hpp"

#include "boosts/AnanasController.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiButton.hpp"
#include "player/player.hpp"
#include "player/playerLife.hpp"

namespace hop {

void BulletManager::OnSetup() {
    ananasController = gameObject().Get<AnanasController>();
    player = gameObject().Get<class player>();
    playerLife = gameObject().Get<class playerLife>();
    GameObject* pineapple = bulletObject.get();
    if (!pineapple) return;
    // A negative poolSize would turn into a huge size_t here; the loop below simply runs zero
    // times for it.
    inactiveBullets.reserve(static_cast<size_t>(poolSize > 0 ? poolSize : 0));
    for (int i = 0; i < poolSize; ++i) {
        // Siblings of the player: a thrown pineapple must not move with it.
        GameObject& copy = Engine::Get().Instantiate(*pineapple, {0.0f, 0.0f}, 0.0f, gameObject().parent());
        Push(copy);
        copy.SetActive(false);
    }
}

void BulletManager::Shoot() {
    if (!ananasController || ananasController->ananasLeft == 0 || inactiveBullets.empty() || !playerLife ||
        !playerLife->IsActive())
        return;
    GameObject* bullet = inactiveBullets.back().get();
    // Popped before the test: a reference that has gone empty leaves the pool, and that tap spends
    // nothing.
    inactiveBullets.pop_back();
    if (!bullet) return;
    if (const GameObject* muzzle = startBulletPosition.get()) bullet->SetPosition(muzzle->position());
    const float direction = player && !player->facingRight ? -1.0f : 1.0f;
    bullet->SetActive(true);
    if (auto* rb = bullet->Get<Rigidbody>()) rb->SetVelocity({direction * bulletSpeed, 0.0f});
    ananasController->RemoveAnanas();
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->BulletLauncher.get());
}

// Duplicates are not checked: push once per flight, or two shots would share one object.
void BulletManager::Push(GameObject& bullet) { inactiveBullets.emplace_back(&bullet); }

void BulletManager::PlayHitting(GameObject&) {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->BulletHitting.get());
}

void BulletManager::BindShootButton(UiButton* button) {
    shootButton = button;
    if (!button) return;
    // The listener keeps a Ref instead of this, so a tap after the manager is gone does nothing.
    const Ref<BulletManager> self(this);
    button->AddClickListener([self] {
        if (BulletManager* manager = self.get()) manager->Shoot();
    });
}

}  // namespace hop

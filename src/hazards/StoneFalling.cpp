/*
 * Drops a hanging stone once the player is near enough. `state` picks an entry of `funcs` each
 * frame, so Hanging runs until it switches to FALLING; from then on the physics body moves the
 * stone, and a contact with the ground ends the fall through Land.
 */
#include "hazards/StoneFalling.hpp"

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"

namespace hop {

void StoneFalling::OnSetup() {
    state = StoneState::UP;
    rb = gameObject().Get<Rigidbody>();
    if (GameObjects* registry = GameObjects::Instance.get()) playerTransform = registry->Player;
    // FALLING and DOWN need no per-frame work; OnFrame skips a null entry.
    funcs = {&StoneFalling::Hanging, nullptr, nullptr};
}

void StoneFalling::OnFrame() {
    if (Handler h = funcs[static_cast<size_t>(state)]) (this->*h)();
}

// With an offset of 3, a stone at x = 10 keeps hanging for a player at 7, since 3 < 3 fails, and
// drops for one at 7.5. Without a player it stays up.
void StoneFalling::Hanging() {
    const GameObject* p = playerTransform.get();
    if (!p) return;
    // Signed: a player anywhere to the right sets it off as well.
    if (gameObject().position().x - p->position().x < playerOffset) {
        state = StoneState::FALLING;
        if (rb) rb->SetGravityScale(gravityFalling);
    }
}

void StoneFalling::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != GameObjects::PlayerName) return;
    if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife(Cause);
}

void StoneFalling::OnContactEnter(Collider& other) {
    // Blocks, platforms and bridges hold it up but are no landing.
    if (other.layer() != Layers::Ground) return;
    Land();
}

void StoneFalling::Land() {
    state = StoneState::DOWN;
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->StoneFalling.get());
    if (rb) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetKinematic(true);
    }
}

}  // namespace hop

/*
 * Throws a player who drops onto the spring. Set-up looks up the player's body and jump component
 * once, and the trigger handler works from those references, doing nothing if either is missing.
 * The spring's own animation is optional.
 */
#include "blocks/Feder.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerJump.hpp"

namespace hop {

Feder::Feder() : JumpHash(Animator::StringToHash("jump")) {}

void Feder::OnSetup() {
    if (GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr) {
        playerRB = Ref<Rigidbody>(p->Get<Rigidbody>());
        playerJump = Ref<class playerJump>(p->Get<class playerJump>());
    }
    animator = Ref<Animator>(gameObject().Get<Animator>());
}

void Feder::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != GameObjects::PlayerName) return;
    Rigidbody* rb = playerRB.get();
    class playerJump* jump = playerJump.get();
    // Falling is negative: at -3 the player is thrown, while at -0.4, while rising, or at exactly
    // -0.5 nothing happens.
    if (!rb || !jump || rb->velocity().y >= FallingVelocity) return;
    // The force acts in the coming step on top of the jump's take-off
    // velocity set just after it.
    rb->AddForce({0.0f, LaunchForce});
    jump->JumperJump();
    if (Animator* anim = animator.get()) anim->SetTrigger(JumpHash);
}

}  // namespace hop

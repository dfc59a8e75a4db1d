/*
 * Handles what both birds share: contacts, death and removal. OnTriggerEnter sorts a touch into
 * player, pineapple or bubble, and the deadly ones lead to Die, which turns the flyer into a
 * falling body. The derived birds call UpdateDied from their own step while died is set, and that
 * ends in RemoveForGood.
 */
#include "enemies/Bird.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerJump.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void Bird::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get()) player = registry->Player;
    wakeUp = gameObject().Get<WakeUp>();
}

void Bird::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (EnemyRules::IsPlayer(other)) {
        if (EnemyRules::IsStomping(o, StompVelocity)) {
            Die();
            if (auto* jump = o.Get<playerJump>()) jump->EnemyJump();
        } else if (auto* life = o.Get<playerLife>()) {
            life->LostLife("Bird");
        }
    } else if (EnemyRules::IsAnanas(other)) {
        Die();
    } else if (EnemyRules::IsBubble(other)) {
        // The bubble's parent carries the fall speed, so that object is tested for the bounce; the
        // bird dies with or without one.
        if (GameObject* p = o.parent(); p && EnemyRules::IsStomping(*p, StompVelocity))
            if (auto* jump = p->Get<playerJump>()) jump->EnemyJump();
        Die();
    }
}

void Bird::Die() {
    died = true;
    EnemyRules::PlayEnemyDie();
    if (auto* rb = gameObject().Get<Rigidbody>()) {
        rb->SetVelocity({0.0f, 0.0f});
        // The living bird is kinematic, which gravity does not move; it has to become dynamic for
        // DeathGravity to pull it down.
        rb->SetKinematic(false);
        rb->SetGravityScale(DeathGravity);
    }
    if (wakeUp) wakeUp->finishedForever = true;
    // Without its capsule the falling bird gets no further contacts, so it can neither cost a life
    // nor die again.
    if (auto* capsule = gameObject().Get<CapsuleCollider>()) capsule->SetEnabled(false);
    if (auto* animator = gameObject().Get<Animator>()) animator->SetEnabled(false);
}

void Bird::UpdateDied() {
    if (gameObject().position().y < RemovalY) RemoveForGood();
}

void Bird::RemoveForGood() {
    if (wakeUp) wakeUp->finishedForever = true;
    gameObject().SetActive(false);
}

}  // namespace hop

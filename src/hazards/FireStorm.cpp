/*
 * Runs a flame that falls and climbs between two heights, its velocity and sprite flip set
 * together at the turns. OnFrame checks the height, while OnTriggerEnter either costs the player a
 * life or calls KnockOut. After that the died flag ends its effect on touch and lets OnFrame
 * switch the object off at the bottom.
 */
#include "hazards/FireStorm.hpp"

#include "boosts/Bullet.hpp"
#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void FireStorm::OnSetup() {
    rb = gameObject().Get<Rigidbody>();
    sr = gameObject().Get<SpriteRenderer>();
    died = false;
    if (rb) rb->SetVelocity({0.0f, -speed});  // downwards first
}

void FireStorm::OnFrame() {
    const float y = gameObject().position().y;
    // Tested before the turns, or the bottom one would send the dead flame up again.
    if (died && y < BottomY) {
        gameObject().SetActive(false);
        return;
    }
    if (y > TopY) {
        if (rb) rb->SetVelocity({0.0f, -speed});
        if (sr) sr->flipY = false;
    } else if (y < BottomY) {
        if (rb) rb->SetVelocity({0.0f, speed});
        if (sr) sr->flipY = true;
    }
}

void FireStorm::OnTriggerEnter(Collider& other) {
    if (died) return;
    if (other.gameObject().name() == GameObjects::PlayerName) {
        if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife(Cause);
    } else if (other.gameObject().CompareTag(Bullet::Tag) || other.gameObject().name() == GameObjects::BubbleName) {
        KnockOut();
    }
}

void FireStorm::KnockOut() {
    died = true;
    if (sr) sr->flipY = false;
    // Twice the normal speed: 6 units per second downwards at the default 3.
    if (rb) rb->SetVelocity({0.0f, -2.0f * speed});
    if (auto* animator = gameObject().Get<Animator>()) animator->SetEnabled(false);  // the flame freezes
    if (auto* wakeUp = gameObject().Get<WakeUp>()) wakeUp->finishedForever = true;
}

}  // namespace hop

/*
 * Moves the hedgehog and decides what a touch does to it or to the player. OnStep works on every
 * second step: it removes a dead or fallen hedgehog, otherwise renews its speed, probes for a wall
 * and turns. OnTriggerEnter costs the player a life or calls Die, after which OnStep only waits
 * for the removal.
 */
#include "enemies/Jez.hpp"

#include <vector>

#include "core/Layers.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void Jez::OnSetup() {
    rb = gameObject().Get<Rigidbody>();
    wakeUp = gameObject().Get<WakeUp>();
    moveRight = false;
    if (rb) rb->SetVelocity({-moveSpeed, 0.0f});
    // Facing left whatever the level gave it.
    const Vec2 s = gameObject().localScale();
    // Mirrored only if the scale is still positive, so an object that is already mirrored is not
    // turned back.
    if (s.x > 0.0f) gameObject().SetLocalScale({-s.x, s.y});
}

void Jez::OnStep() {
    if (freq++ == 0) return;
    freq = 0;
    // Two ways out: the time after death has passed, or it fell below RemovalY. The second leaves
    // died unset, so IsKilled() stays false and such a hedgehog is not counted as killed.
    if ((died && Time::Now() - deathTime > diedInterval) || gameObject().position().y < RemovalY) {
        if (wakeUp) wakeUp->finishedForever = true;
        gameObject().SetActive(false);
        return;
    }
    // A dead hedgehog keeps the downward velocity Die gave it.
    if (died || !rb) return;

    // Vertical speed is passed through, so it can walk off an edge and fall normally.
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, rb->velocity().y});
    bool wall = false;
    if (const GameObject* marker = wallCheck.get()) {
        const Vec2 from = marker->position();
        const float ahead = moveRight ? wallCheckRadius : -wallCheckRadius;
        wall = Physics::LineCast(from, {from.x + ahead, from.y}, Layers::WallMask, linecastArray, 1) > 0;
    }
    // A queued turn is tried again on each worked step, even when the wall is no longer in reach.
    if (wall || flipQueued) Flip();
}

void Jez::Flip() {
    // Set before the speed test so that an early return leaves the turn waiting. At a vertical
    // speed of -2 it waits; at -0.5 or above it goes through and clears the flag.
    flipQueued = true;
    // Turning in mid-fall would send it back over the ledge it left.
    if (rb->velocity().y < FallingVelocity) return;
    flipQueued = false;
    moveRight = !moveRight;
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({-s.x, s.y});
}

void Jez::OnTriggerEnter(Collider& other) {
    // There is no stomp test here, so landing on top hurts like any other touch.
    if (EnemyRules::IsPlayer(other)) {
        if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife("Hedgehog");
    } else if (EnemyRules::IsAnanas(other)) {
        Die();
    } else if (EnemyRules::IsBubble(other)) {
        Die();
        if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->EnemyDie.get());
    }
}

void Jez::Die() {
    died = true;
    if (wakeUp) wakeUp->finishedForever = true;
    if (rb) rb->SetVelocity({0.0f, -deathVelocity});
    // Falls through the ground and can no longer be touched. Only at death,
    // so the lookup's allocation never happens per step.
    std::vector<CapsuleCollider*> capsules;
    gameObject().GetAll(capsules);
    for (CapsuleCollider* c : capsules) c->SetEnabled(false);
    deathTime = Time::Now();
}

}  // namespace hop

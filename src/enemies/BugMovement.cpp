/*
 * Runs the life of a crawling bug: set-up starts it walking, every second step goes to the derived
 * UpdateEnemy, and Die stops it and makes it harmless. Die only records the time; the derived step
 * must keep calling FadeEnemy once died is set, or the body never disappears.
 */
#include "enemies/BugMovement.hpp"

#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/EnemyRules.hpp"
#include "world/WakeUp.hpp"

namespace hop {

namespace {
const int dieHash = Animator::StringToHash("die");
}

void BugMovement::OnSetup() {
    rb = gameObject().Get<Rigidbody>();
    sprite = gameObject().Get<SpriteRenderer>();
    animator = gameObject().Get<Animator>();
    wakeUp = gameObject().Get<WakeUp>();
    // Not mirrored here: its facing in the level already matches moveRight.
    if (rb) rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
}

void BugMovement::OnStep() {
    // The first call finds 0 and leaves 1, the second finds 1 and goes on, so steps 2, 4, 6 do the
    // work.
    if (freq++ == 0) return;
    freq = 0;
    if (rb) UpdateEnemy();
}

void BugMovement::Flip() {
    moveRight = !moveRight;
    rb->SetVelocity({moveRight ? moveSpeed : -moveSpeed, 0.0f});
    const Vec2 s = gameObject().localScale();
    gameObject().SetLocalScale({-s.x, s.y});
}

void BugMovement::Die() {
    died = true;
    if (wakeUp) wakeUp->finishedForever = true;
    if (rb) rb->SetVelocity(GetEnemyFinalVelocity());
    deathTime = Time::Now();
    if (animator) animator->SetBool(dieHash, true);
    // The harmless layer meets the ground but neither the player nor enemies.
    gameObject().SetLayer(Layers::Blocks);
    // The child triggers have layers of their own, so moving the parent alone would leave them
    // touching the player.
    if (GameObject* o = bugDie.get()) o->SetLayer(Layers::Blocks);
    if (GameObject* o = playerDie.get()) o->SetLayer(Layers::Blocks);
    EnemyRules::PlayEnemyDie();
}

void BugMovement::FadeEnemy() {
    if (Time::Now() - deathTime <= diedInterval) return;
    // Written before the subtraction, so the fade shows 1.0, then 0.96, then 0.92.
    if (sprite) sprite->color = Color{1.0f, 1.0f, 1.0f, spriteAlpha};
    spriteAlpha -= FadeStep;
    if (spriteAlpha <= 0.0f) gameObject().SetActive(false);
}

}  // namespace hop

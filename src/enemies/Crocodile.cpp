/*
 * Drives the crocodile as a four-state cycle through a table of member functions. Each step calls
 * the handler of the current state, which waits for a height or a time and then passes to Enter
 * for the next state and velocity. Contacts arrive separately and may call Die, after which OnStep
 * skips the handlers and only counts down to switch-off. With speed 2 and distance 3 a cycle lasts
 * about 1.5 + 1 + 1.5 + 1 = 5 seconds.
 */
#include "enemies/Crocodile.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/EnemyRules.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

namespace {
const int stayingUpHash = Animator::StringToHash("stayingUp");
constexpr size_t Index(Crocodile::CrocState s) { return static_cast<size_t>(s); }
}  // namespace

void Crocodile::OnSetup() {
    animator = gameObject().Get<Animator>();
    rb = gameObject().Get<Rigidbody>();
    wakeUp = gameObject().Get<WakeUp>();
    if (rb) rb->SetVelocity({0.0f, -speed});
    startTime = Time::Now();
    // Fixed, whatever the level says.
    stayingUpTime = StayingTime;
    stayingDownTime = StayingTime;
    state = CrocState::movingDown;
    // Slots are chosen by enum value, so a new state needs both a larger array and an entry here.
    functions[Index(CrocState::movingUp)] = &Crocodile::MovingUp;
    functions[Index(CrocState::movingDown)] = &Crocodile::MovingDown;
    functions[Index(CrocState::stayingUp)] = &Crocodile::StayingUp;
    functions[Index(CrocState::stayingDown)] = &Crocodile::StayingDown;
    // The placed height is the top: placed at y 4 with distance 3, it turns at 1. Both bounds are
    // fixed here, so changing distanceToPass later has no effect.
    upY = gameObject().position().y;
    downY = upY - distanceToPass;
}

void Crocodile::OnStep() {
    if (died) {
        if (Time::Now() - deathTime > RemovalDelay) gameObject().SetActive(false);
        return;
    }
    // The handlers reach Enter, which uses rb unchecked; this test covers them all.
    if (rb) (this->*functions[Index(state)])();
}

// Not snapped at the ends: it stops where the step that crossed a bound left it.
void Crocodile::MovingUp() {
    if (gameObject().position().y <= upY) return;
    if (animator) animator->SetBool(stayingUpHash, true);
    Enter(CrocState::stayingUp, 0.0f);
}

void Crocodile::StayingUp() {
    if (Time::Now() - startTime <= stayingUpTime) return;
    if (animator) animator->SetBool(stayingUpHash, false);
    Enter(CrocState::movingDown, -speed);
}

void Crocodile::MovingDown() {
    if (gameObject().position().y >= downY) return;
    Enter(CrocState::stayingDown, 0.0f);
}

void Crocodile::StayingDown() {
    if (Time::Now() - startTime <= stayingDownTime) return;
    Enter(CrocState::movingUp, speed);
}

// Restarting the clock on every change is what lets the two staying states measure their pause
// from their own beginning.
void Crocodile::Enter(CrocState next, float vy) {
    state = next;
    startTime = Time::Now();
    rb->SetVelocity({0.0f, vy});
}

void Crocodile::OnTriggerEnter(Collider& other) {
    if (EnemyRules::IsPlayer(other)) {
        if (state != CrocState::stayingDown)
            if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife("Crocodile");
    } else if (EnemyRules::IsAnanas(other) || EnemyRules::IsBubble(other)) {
        Die();
    }
}

void Crocodile::Die() {
    died = true;
    if (wakeUp) wakeUp->finishedForever = true;
    // Nothing changes this velocity afterwards, so it drops about 10 x 4 = 40 units before it is
    // switched off.
    if (rb) rb->SetVelocity({0.0f, -DeathVelocity});
    if (animator) animator->SetBool(stayingUpHash, false);
    // Only at death, so the lookup's allocation never happens per step.
    std::vector<CapsuleCollider*> capsules;
    gameObject().GetAll(capsules);
    // Ends all contacts through its capsules, so the sinking body cannot cost a life.
    for (CapsuleCollider* c : capsules) c->SetEnabled(false);
    deathTime = Time::Now();
}

}  // namespace hop

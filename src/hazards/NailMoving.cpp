/*
 * Drives spikes through a four-state cycle: down, rest, up, rest. OnStep calls the handler stored
 * for the current state, and each handler waits for its end position or time, then calls Enter,
 * which changes state, clock and velocity together. At the default speed a move takes 1.2 / 2.4 =
 * 0.5 s, so a full cycle lasts about 4 s.
 */
#include "hazards/NailMoving.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"

namespace hop {

void NailMoving::OnSetup() {
    rb = Ref<Rigidbody>(gameObject().Get<Rigidbody>());
    // Matches the initial state, movingDown: handlers don't set a velocity until they leave their
    // state, so the first move must start here.
    if (Rigidbody* body = rb.get()) body->SetVelocity({0.0f, -speed});
    startTime = Time::Now();
    // The cycle is fixed whatever a level says.
    stayingUpTime = 1.0f;
    stayingDownTime = 2.0f;
    // Slots follow the NailState values. The lambdas capture this, so a copied component would
    // still drive the original.
    functions[static_cast<int>(NailState::movingUp)] = [this] { MovingUp(); };
    functions[static_cast<int>(NailState::movingDown)] = [this] { MovingDown(); };
    functions[static_cast<int>(NailState::stayingUp)] = [this] { StayingUp(); };
    functions[static_cast<int>(NailState::stayingDown)] = [this] { StayingDown(); };
}

void NailMoving::OnStep() { functions[static_cast<int>(state)](); }

void NailMoving::Enter(NailState next, float velocityY) {
    state = next;
    startTime = Time::Now();
    if (Rigidbody* body = rb.get()) body->SetVelocity({0.0f, velocityY});
}

// The arrivals snap onto the end positions, so one step's overshoot never adds up.
void NailMoving::MovingUp() {
    if (gameObject().localPosition().y <= 0.0f) return;
    gameObject().SetLocalPosition({0.0f, 0.0f});
    Enter(NailState::stayingUp, 0.0f);
}

void NailMoving::StayingUp() {
    if (Time::Now() - startTime > stayingUpTime) Enter(NailState::movingDown, -speed);
}

void NailMoving::MovingDown() {
    // The float -1.2 widens to slightly below the double -1.2, so landing exactly there counts as
    // arrived.
    if (static_cast<double>(gameObject().localPosition().y) >= SunkY) return;
    gameObject().SetLocalPosition({0.0f, static_cast<float>(SunkY)});
    Enter(NailState::stayingDown, 0.0f);
}

void NailMoving::StayingDown() {
    if (Time::Now() - startTime > stayingDownTime) Enter(NailState::movingUp, speed);
}

void NailMoving::OnTriggerEnter(Collider& other) {
    if (state == NailState::stayingDown) return;
    GameObject& o = other.gameObject();
    if (o.name() != GameObjects::PlayerName) return;
    if (auto* life = o.Get<playerLife>()) life->LostLife("MovingNails");
}

}  // namespace hop

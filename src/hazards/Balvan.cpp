/*
 * Gives a body one push and one spin on enabling, then polls its velocity until the horizontal
 * part is exactly zero, which latches died; trigger contact with the player costs a life.
 */
#include "hazards/Balvan.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "player/playerLife.hpp"

namespace hop {

void Balvan::OnEnable() {
    rb = gameObject().Get<Rigidbody>();
    if (!rb) return;
    rb->SetVelocity({0.0f, 0.0f});
    rb->AddTorque(torque);
    rb->AddForce({-speed, 0.0f});
}

void Balvan::OnSetup() {
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) playerLife = p->Get<class playerLife>();
    died = false;
}

void Balvan::OnFrame() {
    if (!rb) return;
    if (!died && rb->velocity().x == 0.0f) {
        died = true;
        rb->SetAngularVelocity(0.0f);
    }
    // Only the upward part is cut: (2, 3) becomes (2, 0), while a falling velocity stays as it is.
    if (died && rb->velocity().y > 0.0f) rb->SetVelocity({rb->velocity().x, 0.0f});
}

void Balvan::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName && playerLife) playerLife->LostLife(Cause);
}

}  // namespace hop

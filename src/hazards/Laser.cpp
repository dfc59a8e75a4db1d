/*
 * Turns an arm and spins the balls on it each step, and costs the player a life on touch.
 */
#include "hazards/Laser.hpp"

#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "player/playerLife.hpp"

namespace hop {

void Laser::OnSetup() {
    // The member hides the type of the same name, hence "class playerLife". Without a player it
    // stays null and touches do nothing.
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) playerLife = p->Get<class playerLife>();
    fireballs = gameObject().children();
}

void Laser::OnStep() {
    const float dt = static_cast<float>(Time::DeltaTime());
    gameObject().Rotate(ArmSpeed * dt);
    for (GameObject* ball : fireballs) ball->Rotate(BallSpeed * dt);
}

void Laser::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName && playerLife) playerLife->LostLife(Cause);
}

}  // namespace hop

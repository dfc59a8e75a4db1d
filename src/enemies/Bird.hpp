#pragma once
#include "enemies/Killable.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class WakeUp;

// A flying enemy, without gravity while alive. Landing on it (the player
// moving down at all) kills it and bounces the player; any other touch costs
// a life. A pineapple or the shield bubble kills it too; a dead bird drops
// out of the level. BirdHorizontal and BirdVertical add the flight.
class Bird : public Component, public Killable {
public:
    static constexpr double StompVelocity = 0.0;  // world units per second: any downward speed lands on it
    static constexpr float DeathGravity = 3.5f;
    static constexpr float RemovalY = -10.0f;  // world y below which a dead bird is gone

    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsKilled() const override { return died; }
    // Falls under gravity, untouchable and frozen, with the stomp sound.
    void Die();

    Ref<GameObject> player;  // the registry's player
    bool died = false;

protected:
    // While dead, every physics step: gone once below RemovalY.
    void UpdateDied();
    // Withdrawn from the activation for good and switched off.
    void RemoveForGood();

    WakeUp* wakeUp = nullptr;
};

}  // namespace hop

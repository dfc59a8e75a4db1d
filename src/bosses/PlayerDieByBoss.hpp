#pragma once
#include <array>

#include "engine/Component.hpp"

namespace hop {

class BossBaseMovement;

// A boss's body trigger: the player loses a life on touch; a pineapple hurts
// the bosses that can be shot anywhere (the red dragon, the gorilla).
class PlayerDieByBoss : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    BossBaseMovement* boss = nullptr;
    Collider* collision = nullptr;  // the other collider of the current event

private:
    void TouchHurts();
    void TouchHurtsShotHits();

    using Handler = void (PlayerDieByBoss::*)();
    std::array<Handler, 5> funcs{};  // by BossType
};

}  // namespace hop

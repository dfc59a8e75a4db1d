#pragma once
#include "engine/Component.hpp"

namespace hop {

// A platform the player can stand on and be carried by. The player's
// movement knows it only through this one operation.
class PlatformBase : public Component {
public:
    // Adds the platform's own motion to the player's velocity; called every
    // physics step after the player has set its run velocity, so the carry
    // never accumulates.
    virtual void AddPlayerVelocity() = 0;
};

}  // namespace hop

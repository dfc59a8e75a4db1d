#pragma once
#include <array>

#include "boosts/BoostType.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Boost;

// Finds the player's boosts by type, for the shop that refreshes a boost
// after a purchase.
class BoostsController : public Component {
public:
    static Ref<BoostsController> Instance;  // set on set-up

    void OnSetup() override;

    // None for a type the player does not carry.
    Boost* Item(BoostType type) const;

    Ref<GameObject> Player;                         // set in the scene
    std::array<Ref<Boost>, BoostTypeCount> Boosts;  // by BoostType, built on set-up
};

}  // namespace hop

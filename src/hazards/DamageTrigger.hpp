#pragma once
#include "engine/Component.hpp"

namespace hop {

// A plain hurting area on the Enemy layer: the player entering it loses a
// life. Lets levels and tests place damage where no enemy or trap is built.
class DamageTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop

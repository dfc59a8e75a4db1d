#pragma once
#include "engine/Component.hpp"

namespace hop {

// A death zone under a pit: the player falling in ends the run.
class playerDieAnimation : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

// A death zone under a pit: the active player falling in ends the run at
// once, whatever the lives.
class playerDieAnimation : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop

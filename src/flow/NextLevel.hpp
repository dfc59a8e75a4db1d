#pragma once
#include "engine/Component.hpp"

namespace hop {

// The finish: a trigger the player cannot jump over. Reaching it ends the
// run with the player standing still.
class NextLevel : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    bool finished = false;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

// The level's start marker: places the player at (x, y - 0.5) and starts the
// run. Its set-up runs after every other set-up of the level.
class PlayerStartCoordinates : public Component {
public:
    static constexpr int ExecutionOrder = 10000;  // last: everything it resets is set up
    static constexpr float StartDrop = 0.5f;      // world units below the marker

    void OnSetup() override;
};

}  // namespace hop

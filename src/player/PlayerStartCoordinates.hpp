#pragma once
#include "engine/Component.hpp"

namespace hop {

// The level's start marker: places the player at (x, y - 0.5), or at the
// stored checkpoint when it belongs to this level, builds the camera zone,
// sets the activation edges and the theme, and starts the run. Acts once
// per scene load.
class PlayerStartCoordinates : public Component {
public:
    // Last: it reads shared instances set on their own set-up and resets
    // player components that take their references on theirs.
    static constexpr int ExecutionOrder = 10000;
    static constexpr float StartDrop = 0.5f;  // world units below the marker
    static constexpr float ZoneTop = 6.0f;    // world y: the level's band, 12 units tall
    static constexpr float ZoneBottom = -6.0f;

    void OnSetup() override;
};

}  // namespace hop

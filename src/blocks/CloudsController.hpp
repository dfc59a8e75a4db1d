#pragma once
#include <vector>

#include "core/Theme.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;

// Shows the clouds of the level's cloud layer only under an open sky.
class CloudsController : public Component {
public:
    // Before the start marker, whose set-up chooses the clouds through it.
    static constexpr int ExecutionOrder = -500;

    static Ref<CloudsController> Instance;  // set on set-up

    void OnSetup() override;
    // Clouds for FORREST, DESERT, SNOW and CANDY; none in the cave, the
    // castle and special areas.
    void UpdateClouds(Theme theme);

    std::vector<Ref<GameObject>> clouds;  // set in the scene
};

}  // namespace hop

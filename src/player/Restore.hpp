#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class CollisionController;

// Owner of the last safe standing position, which respawns return to.
class Restore : public Component {
public:
    void OnSetup() override;

    // Called every physics step in which the player stands on ground or a
    // bridge, nearly still vertically and not on a moving platform.
    void SetLastPosition(float x, float y) {
        lastX = x;
        lastY = y;
    }

    float lastX = 0.0f;  // world units
    float lastY = 0.0f;
    Ref<CollisionController> collisionController;
};

}  // namespace hop

#pragma once
#include "engine/System.hpp"

namespace hop {

// Phase 7: every live camera follows its target and stays in its shape.
class CameraSystem : public System {
public:
    void OnLateFrame() override;
};

}  // namespace hop

#pragma once
#include "engine/System.hpp"

namespace hop {

// Phase 6: advances every live, enabled animator; scaled ones by the frame's
// game delta, real-time ones by the unscaled delta.
class AnimationSystem : public System {
public:
    void OnAnimate(double scaledDt, double realDt) override;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

// The heart that jumps out of a taken life pickup, spins and fades.
class LifePicked : public Component {
public:
    void OnSetup() override;
    void OnStep() override;

    double timePicked = 0.0;  // game time of the first activation
};

}  // namespace hop

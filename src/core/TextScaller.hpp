#pragma once
#include "engine/Component.hpp"

namespace hop {

// Makes a text or UI element pulse between two scales, a fixed amount per
// physics step.
class TextScaller : public Component {
public:
    void OnStep() override;

    float rectOffset = 0.005f;  // change of scale per physics step
    float maxScale = 1.15f;
    float minScale = 1.0f;
    bool growing = true;
};

}  // namespace hop

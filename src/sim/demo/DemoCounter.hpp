#pragma once
#include "engine/Component.hpp"

namespace hop {

// Writes the frame count into the label on its object every frame, through
// a character buffer: the path a score counter takes.
class DemoCounter : public Component {
public:
    void OnFrame() override;
    long frames = 0;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

// The finish: a trigger the player cannot jump over. Reaching it ends the
// run with the player standing still.
class NextLevel : public Component {
public:
    static constexpr float CameraMargin = 6.0f;  // world units: the camera's right edge beyond the finish

    // Publishes the level's end to the camera zone (its early set-up has run)
    // and to the progress bar, before the start marker reads them.
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    bool finished = false;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Rigidbody;

// A background cloud drifting slowly left under its layer (which follows the
// camera); one that falls too far behind the layer jumps ahead again.
class cloudMovement : public Component {
public:
    static constexpr float WrapBehind = 15.0f;  // world units behind the layer before a jump
    static constexpr float WrapJump = 30.0f;    // world units to the right
    static constexpr int SettleSteps = 30;      // steps before the first check

    void OnSetup() override;
    void OnEnable() override;
    void OnStep() override;

    float minVelocity = 0.21f;  // world units per second
    float maxVelocity = 0.24f;
    float freq = 0.0f;  // steps counted; never reset

private:
    void StartDrifting();
    Ref<Rigidbody> rb;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

// Ends a dragon fire ball when its animator enters the state after the
// explosion: the ball turns invisible at once and goes back to the pool.
class BulletAnimation : public Component {
public:
    static constexpr const char* EndState = "end";

    void OnSetup() override;
};

}  // namespace hop

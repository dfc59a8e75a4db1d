#pragma once
#include "engine/Component.hpp"

namespace hop {

// The player's lives for the current run and whether the player is alive and
// in control. Movement, jump and input run only while it is active.
class playerLife : public Component {
public:
    void OnSetup() override { Begin(); }

    // Level reset: one life, player active.
    void Begin();
    // Level completion, game over and a special area's passage take control
    // away; the passage gives it back.
    void Deactivate() { isActive_ = false; }
    void Activate() { isActive_ = true; }

    bool IsActive() const { return isActive_; }

    int livesLeft = 0;  // 0 to 3

private:
    bool isActive_ = false;  // false until the first level reset
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class UiButton;

// The demo's character: runs while left or right is held and jumps on
// "jump", with its own simple arc (no physics body needed for a test scene).
class DemoRunner : public Component {
public:
    static constexpr float RunSpeed = 6.0f;    // world units per second
    static constexpr float JumpSpeed = 11.0f;  // world units per second
    static constexpr float Gravity = -25.0f;   // world units per second squared
    static constexpr float GroundY = -3.75f;   // the origin's height when standing

    void Wire(UiButton& left, UiButton& right, UiButton& jump);
    void OnStep() override;

    bool movingLeft = false, movingRight = false, jumpHeld = false;

private:
    float vy_ = 0.0f;
    bool grounded_ = true;
};

}  // namespace hop

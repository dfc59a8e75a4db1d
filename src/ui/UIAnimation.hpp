#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;

// Slides the in-level controls and the pause panel in and out by firing the
// triggers of the screen's animator (which runs on real time, so the pause
// panel moves while the game stands).
class UIAnimation : public Component {
public:
    // A shared instance that the start marker and the reset read on their
    // own set-up: it must be set before theirs.
    static constexpr int ExecutionOrder = -500;

    static constexpr float PAUSE_HIDE_DURATION = 0.45f;  // seconds, the pause panel's hide
    static constexpr float UI_HIDE_DURATION = 0.3f;      // seconds, the controls' hide

    static Ref<UIAnimation> Instance;  // set on set-up

    void OnSetup() override;

    void StartPauseAnimation();
    void StartContinueAnimation();
    void StartShowUIAnimation();
    void StartHideUIAnimation();
    // The controls shown at once, without a transition.
    void ShowUI();

    Ref<Animator> animator;  // set in the scene
    int hash_PauseShow = 0;
    int hash_PauseHide = 0;
    int hash_UIHide = 0;
    int hash_UIShow = 0;

private:
    void Fire(int hash);
};

}  // namespace hop

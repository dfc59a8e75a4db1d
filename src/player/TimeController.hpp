#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class UiText;
class playerLife;

// The level's time limit: counts 300 shown seconds down, one per 61 physics
// steps while the player is in control, and ends the run at zero.
class TimeController : public Component {
public:
    static constexpr int SECONDS_LEFT_LEVEL_START = 300;
    static constexpr int SECONDS_TO_ADD_RESTORE = 50;
    // A second ends on the step that finds the counter at this value, so a
    // shown second lasts 61 physics steps.
    static constexpr int StepsPerSecond = 60;

    void OnSetup() override;
    void OnStep() override;

    // Level reset: 300 seconds, counter stopped.
    void Begin();
    // The level banner's or the tutorial's end.
    void StartCounter() { counterStarted = true; }
    // The respawn bonus: 50 seconds, skipped (not cut) if it would reach 300.
    void AddTime();
    int SecondsLeft() const { return secondsLeft; }

    Ref<UiText> timeText;  // set in the scene
    int secondsLeft = SECONDS_LEFT_LEVEL_START;
    int counter = 0;
    bool counterStarted = false;
    class playerLife* playerLife = nullptr;

private:
    void ShowTime();
};

}  // namespace hop

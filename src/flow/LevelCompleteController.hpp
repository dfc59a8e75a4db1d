#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class Animator;
class Rigidbody;
class ShieldController;

// On the player: the end of a finished level. Freezes and fades the player,
// waits for the jingle, then shows the rating prompt (some levels, until
// the game is rated) or the level-complete panel with the scoring.
class LevelCompleteController : public Component {
public:
    static constexpr float FadeSeconds = 0.75f;
    static constexpr int RateFirstLevel = 3;  // the prompt comes on levels 3, 9, 15, ...
    static constexpr int RateEvery = 6;

    void OnSetup() override;

    // Once per run, from the finish.
    void LevelComplete();
    // The rating prompt's buttons: the prompt gives way to the panel.
    void CloseRatePanel();
    static bool ShowsRatePrompt(int level, bool rated);
    // The rating prompt is up and the scoring waits for one of its buttons.
    bool RatePromptWaiting() const;

    Ref<GameObject> levelCompletePanel;  // set in the scene
    Ref<GameObject> ratePanel;           // set in the scene
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;
    ShieldController* shieldController = nullptr;
    bool completed = false;  // the finish was reached in this run

private:
    void TakeReferences();
    void ShowPanelAndScore();
    Routine WaitThenShowPanel();
    Routine FadePlayerLevelComplete();
    SequenceHandle panelWait_;
    SequenceHandle fade_;
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class FirstLevelTutorial;
class UiText;

// The level banner ("LEVEL 12") shown at every level reset. When its
// animation "Moving" ends, play starts: the level music and the timer, or
// on level 1 until it was once finished, the tutorial first.
class StartingLevel : public Component {
public:
    static constexpr const char* FinishedEvent = "OnStartingAnimationFinished";

    void Begin();
    void OnStartingAnimationFinished();
    bool OnAnimationEvent(std::string_view name, int arg) override;

    Ref<UiText> levelText;                       // set in the scene
    Ref<FirstLevelTutorial> firstLevelTutorial;  // set in the scene
    int playingLevel = 0;
};

}  // namespace hop

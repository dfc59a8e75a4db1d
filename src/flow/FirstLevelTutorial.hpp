#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class UiText;

// The three hints after level 1's banner, until the tutorial was once
// finished. The overlay is itself a button: each tap (at least 0.4 s apart)
// moves to the next hint; the music and the timer start at its end.
class FirstLevelTutorial : public Component {
public:
    static constexpr size_t TextChildIndex = 3;  // the overlay's child holding the hint
    static constexpr const char* TextEvent = "TutorialTextEvent";
    static constexpr const char* EndEvent = "TutorialEndEvent";
    static constexpr std::array<const char*, 4> animationTriggers{"LeftAndRight", "Jump", "Bullet", "Finish"};
    static constexpr std::array<const char*, 3> tutorialTexts{"Use the navigation buttons to move left and right",
                                                              "Hold the jump button down for higher jumps",
                                                              "Shot at enemies with pineapple"};

    void StartAnimation();
    void OnSkipClick();
    void TutorialTextEvent(int index);
    void TutorialEndEvent();
    bool OnAnimationEvent(std::string_view name, int arg) override;

    Ref<UiText> textTutorial;
    Ref<Animator> animator;
    int animationIndex = 0;
    float lastAnimationStartTime = 0.0f;  // game seconds
    float timeClickLimit = 0.4f;          // seconds between two advancing taps
};

}  // namespace hop

/*
 * Plays the first level's hints as a chain of animator triggers. StartAnimation sets up the
 * references and fires the first trigger; each accepted tap then fires the next. Events sent to
 * OnAnimationEvent change the text and end the tutorial, so the animation decides when the words
 * change and when the music starts.
 */
#include "flow/FirstLevelTutorial.hpp"

#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/LevelMusic.hpp"

namespace hop {

void FirstLevelTutorial::StartAnimation() {
    GameObject& o = gameObject();
    o.SetActive(true);
    GameObject* child = o.GetChild(TextChildIndex);
    // The text reference must be in place before TutorialTextEvent(0), which writes through it;
    // without the child the hints stay silent.
    textTutorial = Ref<UiText>(child ? child->Get<UiText>() : nullptr);
    TutorialTextEvent(0);
    animator = Ref<Animator>(o.Get<Animator>());
    if (Animator* a = animator.get()) a->SetTrigger(animationTriggers[0]);
    // Trigger 0 has just been fired, so the next tap starts at 1.
    animationIndex = 1;
    lastAnimationStartTime = static_cast<float>(Time::Now());
    if (auto* button = o.Get<UiButton>()) {
        // Starting again would otherwise stack a second listener, and one tap would run
        // OnSkipClick twice.
        button->RemoveAllClickListeners();
        const Ref<FirstLevelTutorial> self(this);
        button->AddClickListener([self] {
            if (FirstLevelTutorial* t = self.get()) t->OnSkipClick();
        });
    }
}

void FirstLevelTutorial::OnSkipClick() {
    // After the fourth trigger the index is 4 and further taps do nothing; only the end event
    // closes the overlay.
    if (animationIndex >= static_cast<int>(animationTriggers.size())) return;
    const float now = static_cast<float>(Time::Now());
    // A refused tap leaves the start time alone: after a step at 10.0 s, a tap at 10.3 s is
    // ignored and one at 10.5 s advances.
    if (now - lastAnimationStartTime < timeClickLimit) return;
    lastAnimationStartTime = now;
    if (Animator* a = animator.get()) a->SetTrigger(animationTriggers[static_cast<size_t>(animationIndex)]);
    animationIndex += 1;
}

void FirstLevelTutorial::TutorialTextEvent(int index) {
    // There are four triggers but three texts, so index 3 leaves the last hint standing.
    if (index < 0 || index >= static_cast<int>(tutorialTexts.size())) return;
    if (UiText* t = textTutorial.get()) t->SetText(tutorialTexts[static_cast<size_t>(index)]);
}

void FirstLevelTutorial::TutorialEndEvent() {
    LevelMusic::StartPlay(GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr);
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->FinishFirstLevelTutorial();
    gameObject().SetActive(false);
}

bool FirstLevelTutorial::OnAnimationEvent(std::string_view name, int arg) {
    if (name == TextEvent) {
        TutorialTextEvent(arg);
        return true;
    }
    if (name == EndEvent) {
        TutorialEndEvent();
        return true;
    }
    return false;
}

}  // namespace hop

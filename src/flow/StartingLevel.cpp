/*
 * Runs the level banner from a reset to the start of play. Begin shows it and plays "Moving"; the
 * animation's finish event arrives in OnAnimationEvent, which has the banner hidden and either the
 * music or the tutorial started.
 */
#include "flow/StartingLevel.hpp"

#include <cstdio>

#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/FirstLevelTutorial.hpp"
#include "flow/LevelMusic.hpp"

namespace hop {

void StartingLevel::Begin() {
    // Re-activation also puts the banner's animator back to its start.
    gameObject().SetActive(true);
    playingLevel = SceneLoader::GetPlayingLevel();
    if (UiText* text = levelText.get()) {
        // "LEVEL " takes 6 characters, an int at most 11 and the end mark 1, so 24 bytes hold any
        // number uncut.
        char buf[24];
        const int n = std::snprintf(buf, sizeof buf, "LEVEL %d", playingLevel);
        text->SetText(buf, static_cast<size_t>(n));
    }
    if (auto* anim = gameObject().Get<Animator>()) anim->Play("Moving");
}

void StartingLevel::OnStartingAnimationFinished() {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    // With no PlayerInfo the tutorial counts as done, so play starts directly.
    const bool tutorialDone = !info || info->FirstLevelTutorialCompleted();
    FirstLevelTutorial* tutorial = firstLevelTutorial.get();
    if (tutorialDone || playingLevel != 1 || !tutorial) {
        GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
        LevelMusic::StartPlay(p);
    } else {
        tutorial->StartAnimation();
    }
    gameObject().SetActive(false);
}

bool StartingLevel::OnAnimationEvent(std::string_view name, int) {
    if (name != FinishedEvent) return false;
    OnStartingAnimationFinished();
    return true;
}

}  // namespace hop

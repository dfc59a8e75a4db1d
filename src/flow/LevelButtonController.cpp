/*
 * Takes the player from the menu into a level. LevelButtonClick checks that the level is reached
 * and present, raises the shared loading guard and starts a routine that fades, prepares the game
 * screen and calls LoadScene. LoadScene can also be called alone by code that has done its own
 * checks and fade.
 */
#include "flow/LevelButtonController.hpp"

#include "areas/SpecialThemeController.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/UiImage.hpp"
#include "ui/FadeAnimation.hpp"

namespace hop {

// Without stored progress nothing is unlocked. With currentLevel 5, levels 1 to 5 pass and 6 does
// not.
bool LevelButtonController::IsLevelUnlocked(int level) {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    return info && level >= 1 && info->currentLevel >= level;
}

bool LevelButtonController::IsLevelAvailable(int level) {
    return level >= 1 && Engine::Exists() && Engine::Get().HasScene(SceneLoader::LevelSceneName(level));
}

void LevelButtonController::LevelButtonClick(int level) {
    if (SceneLoader::isSceneLoading || !IsLevelUnlocked(level) || !IsLevelAvailable(level)) return;
    // Raised before the fade starts, so a tap on another level during it cannot start a second
    // load.
    SceneLoader::isSceneLoading = true;
    if (SoundManager* s = SoundManager::Instance.get()) SoundManager::PlaySound(s->Click.get());
    StartSequence(FadeAndLoadScene(level));
}

Routine LevelButtonController::FadeAndLoadScene(int level) {
    if (UiImage* fade = fadePanelMenu.get()) {
        fade->gameObject().SetActive(true);
        co_await FadeAnimation::FadeImageColor(Ref<UiImage>(fade));
    }
    // The game screen starts black; the level start clears it.
    if (UiImage* game = fadePanelGame.get()) game->color = {0, 0, 0, 1};
    // References whose object is gone are skipped.
    for (const Ref<GameObject>& o : toActivate)
        if (GameObject* g = o.get()) g->SetActive(true);
    LoadScene(level);
}

void LevelButtonController::LoadScene(int level) {
    // From the menu there is no controller, and nothing to clear.
    SpecialThemeController::ClearCurrentTheme();
    Engine::Get().LoadScene(SceneLoader::LevelSceneName(level));
}

}  // namespace hop

/*
 * Leads out of a finished level, to the next one or to the menu. Both buttons pass the same gates:
 * no scene change under way, and the score count-up finished. They then save the progress, raise
 * the loading guard and start a routine that fades out before it loads. NextLevelOf decides
 * whether there is a next level; if not, the next button acts as the home button.
 */
#include "flow/LevelCompleteListener.hpp"

#include "areas/SpecialThemeController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerEnemyContacts.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UiImage.hpp"
#include "flow/LevelButtonController.hpp"
#include "flow/Scores.hpp"
#include "ui/FadeAnimation.hpp"

namespace hop {

namespace {
GameObject* Player() { return GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr; }

// False as well when the player or its Scores is absent, in which case both buttons stay closed.
bool CountUpFinished() {
    GameObject* p = Player();
    const Scores* scores = p ? p->Get<Scores>() : nullptr;
    return scores && scores->scoreAnimationFinished;
}
}  // namespace

int LevelCompleteListener::NextLevelOf(int level) {
    const int next = level + 1;
    const PlayerInfo* info = PlayerInfo::Instance.get();
    // Level 100 gives 101, past LastLevel, so 0. With maxLevel 40, level 39 leads to 40 and level
    // 40 gives 0. Without stored progress only LastLevel limits it.
    if (next > LastLevel || (info && next > info->maxLevel)) return 0;
    // The progress store allows levels the game does not ship yet: those
    // lead to the menu rather than to a scene that cannot load.
    if (!Engine::Exists() || !Engine::Get().HasScene(SceneLoader::LevelSceneName(next))) return 0;
    return next;
}

void LevelCompleteListener::OnNextLevelClick() {
    if (SceneLoader::isSceneLoading) return;
    // Cleared before the count-up test, so a tap that comes too early already drops the checkpoint
    // of the finished run.
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->ClearCheckPoint();
    if (!CountUpFinished()) return;
    const int next = NextLevelOf(SceneLoader::GetPlayingLevel());
    if (next == 0) {
        // OnHomeClick refuses while isSceneLoading is set, so the guard must not be raised before
        // this branch.
        OnHomeClick();
        return;
    }
    RestoreScene();
    RestorePlayer();
    StopSequence(leaving_);
    leaving_ = StartSequence(LevelCompleteNextLevel(next));
    SceneLoader::isSceneLoading = true;
}

void LevelCompleteListener::OnHomeClick() {
    if (SceneLoader::isSceneLoading) return;
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->ClearCheckPoint();
    if (!CountUpFinished()) return;
    SceneLoader::isSceneLoading = true;
    RestoreScene();
    StopSequence(leaving_);
    leaving_ = StartSequence(LevelCompleteHome());
}

// Saving comes after the click handlers have cleared the checkpoint, so keep that order.
void LevelCompleteListener::RestoreScene() {
    Time::timeScale = 1.0;
    PlayerEnemyContacts::Clear();
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->SavePlayerData();
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Click.get());
}

// Reverses the freeze from LevelCompleteController, which disabled the animator. Only the way to
// the next level does this; the way home leaves the player frozen.
void LevelCompleteListener::RestorePlayer() {
    GameObject* p = Player();
    if (!p) return;
    if (auto* rb = p->Get<Rigidbody>()) rb->SetVelocity({0.0f, 0.0f});
    if (auto* anim = p->Get<Animator>()) anim->SetEnabled(true);
}

// Shared by both exits. Without a fade image it finishes at once, and the caller goes straight on
// to loading.
Routine LevelCompleteListener::FadeOut() {
    UiImage* fade = fadePanelGame.get();
    if (!fade) co_return;
    fade->gameObject().SetActive(true);
    co_await FadeAnimation::FadeImageColor(Ref<UiImage>(fade));
}

Routine LevelCompleteListener::LevelCompleteNextLevel(int next) {
    co_await FadeOut();
    if (GameObject* panel = levelCompletePanel.get()) panel->SetActive(false);
    SpecialThemeController::ClearCurrentTheme();
    // The loader's LoadScene is called rather than its LevelButtonClick, which would refuse
    // because the guard is already set. Without a loader the scene is loaded directly.
    if (auto* loader = gameObject().Get<LevelButtonController>())
        loader->LoadScene(next);
    else
        Engine::Get().LoadScene(SceneLoader::LevelSceneName(next));
}

Routine LevelCompleteListener::LevelCompleteHome() {
    co_await FadeOut();
    SpecialThemeController::ClearCurrentTheme();
    Engine::Get().LoadScene(MenuSceneName);
}

}  // namespace hop

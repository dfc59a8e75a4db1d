/*
 * Runs the game-over panel from the moment it opens until the player continues or leaves.
 * OnGameOver picks one way to continue, keeps it in skipState and shows the matching button;
 * OnContinueClick later pays by that same state and restores the player. Reload fades out and
 * loads the scene again, while home is handed to the player's Pause. SceneLoader::isSceneLoading
 * is the shared guard that keeps a continue and a scene change from overlapping.
 */
#include "flow/GameOverListener.hpp"

#include <cstdio>

#include "areas/SpecialThemeController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerEnemyContacts.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Pause.hpp"
#include "player/Restore.hpp"
#include "ui/AdMobController.hpp"
#include "ui/FadeAnimation.hpp"

namespace hop {

namespace {
// Looked up at each use, and null when there is no player or it has no Restore.
Restore* PlayerRestore() {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    return p ? p->Get<Restore>() : nullptr;
}
}  // namespace

void GameOverListener::OnGameOver() {
    PlayerInfo* info = PlayerInfo::Instance.get();
    AdMobController* ads = gameObject().Get<AdMobController>();
    // The order is the offer's priority: a free continue first, then a video if one can be shown,
    // then gems. With 2 free skips the video is not even asked about. Gems are offered whatever
    // the balance; the click checks the price.
    if (info && info->freeSkips >= 1)
        skipState = GamePanelSkipState::SKIP_FREE;
    else if (ads && ads->CanShowRewardedVideo())
        skipState = GamePanelSkipState::SKIP_VIDEO;
    else
        skipState = GamePanelSkipState::SKIP_GEMS;
    GameObject* panel = gameOverPanel.get();
    if (!panel) return;
    auto show = [panel](size_t index, bool on) {
        if (GameObject* child = panel->GetChild(index)) child->SetActive(on);
    };
    // The three tests compare one state with different values, so a single continue button is on
    // and those left from an earlier loss go off.
    show(SKIP_VIDEO_IDEX, skipState == GamePanelSkipState::SKIP_VIDEO);
    show(SKIP_FREE_INDEX, skipState == GamePanelSkipState::SKIP_FREE);
    show(SKIP_GEMS_INDEX, skipState == GamePanelSkipState::SKIP_GEMS);
    show(CHECKPOINT_RELOAD_INFO, info && info->CheckPointExists());
    ShowWallet();
    panel->SetActive(true);
}

void GameOverListener::ShowWallet() {
    UiText* text = walletText.get();
    const PlayerInfo* info = PlayerInfo::Instance.get();
    if (!text || !info) return;
    char digits[16];
    // The length snprintf returns is passed on; a negative result means an error and becomes an
    // empty text.
    const int n = std::snprintf(digits, sizeof digits, "%d", info->coins);
    text->SetText(digits, static_cast<size_t>(n > 0 ? n : 0));
}

void GameOverListener::OnContinueClick() {
    // A scene on its way out (reload or home under way) takes no continue:
    // the gems or the free continue would be spent for nothing.
    if (pressedButton || SceneLoader::isSceneLoading) return;
    // Held only while this call runs, so a click raised from inside it cannot pay twice. Every
    // case must therefore break rather than return.
    pressedButton = true;
    PlayerInfo* info = PlayerInfo::Instance.get();
    switch (skipState) {
        case GamePanelSkipState::SKIP_VIDEO:
            // The advertising component continues the level when the video
            // has been watched to the end.
            if (auto* ads = gameObject().Get<AdMobController>()) ads->ShowRewardedVideo();
            break;
        case GamePanelSkipState::SKIP_GEMS:
            // The price is inclusive: 1400 gems leave 0, while with 1399 nothing is taken and the
            // panel stays as it is.
            if (info && info->coins >= SKIP_PRICE) {
                info->SetCoins(info->coins - SKIP_PRICE);
                ShowWallet();
                if (Restore* r = PlayerRestore()) r->RestorePlayer();
            }
            break;
        case GamePanelSkipState::SKIP_FREE:
            // Counted again here, because skipState dates from when the panel opened.
            if (info && info->freeSkips >= 1) {
                info->SetFreeSkips(info->freeSkips - 1);
                if (Restore* r = PlayerRestore()) r->RestorePlayer();
            }
            break;
    }
    pressedButton = false;
}

// Undoes what could leak into the reloaded level: a changed time scale and the recorded enemy
// contacts.
void GameOverListener::RestoreScene() {
    if (SoundManager* sm = SoundManager::Instance.get()) SoundManager::PlaySound(sm->Click.get());
    Time::timeScale = 1.0;
    PlayerEnemyContacts::Clear();
}

void GameOverListener::OnReloadClick() {
    if (SceneLoader::isSceneLoading) return;
    // Raised before the fade, which lasts several frames; a second reload or a continue during it
    // is refused.
    SceneLoader::isSceneLoading = true;
    RestoreScene();
    StopSequence(leaving_);
    leaving_ = StartSequence(ReloadLevelGameOver());
}

// Home goes through the player's pause, which stores the boost counts: a
// boost used before the loss stays used.
void GameOverListener::OnHomeClick() {
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (Pause* pause = p ? p->Get<Pause>() : nullptr) pause->Home();
}

Routine GameOverListener::ReloadLevelGameOver() {
    if (UiImage* fade = fadePanelGame.get()) {
        // The fade object may have been built inactive, so it is switched on before its colour is
        // animated.
        fade->gameObject().SetActive(true);
        co_await FadeAnimation::FadeImageColor(Ref<UiImage>(fade));
    }
    if (GameObject* panel = gameOverPanel.get()) panel->SetActive(false);
    // The same level again; its start finds the checkpoint if one is stored.
    SpecialThemeController::ClearCurrentTheme();
    // The scene name is read after the fade, from the scene that is active at that point.
    Engine::Get().LoadScene(Engine::Get().activeSceneName());
}

}  // namespace hop

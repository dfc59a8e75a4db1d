#include "flow/Pause.hpp"

#include "core/GameLoopController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerEnemyContacts.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiImage.hpp"
#include "player/playerLife.hpp"
#include "ui/FadeAnimation.hpp"
#include "ui/ShopControllerGame.hpp"
#include "ui/UIAnimation.hpp"

namespace hop {

namespace {
constexpr const char* MenuSceneName = "Levels";
void Paint(const Ref<GameObject>& button, bool on) {
    if (GameObject* b = button.get())
        if (UiImage* image = b->Get<UiImage>()) image->color = on ? Pause::COLOR_ENABLED : Pause::COLOR_DISABLED;
}
}  // namespace

void Pause::Click() {
    if (SoundManager* s = SoundManager::Instance.get()) SoundManager::PlaySound(s->Click.get());
}

void Pause::OnSetup() {
    if (GameObject* panel = pausePanel.get()) panel->SetActive(false);
}

void Pause::PauseOnFocusLost() {
    const GameObjects* registry = GameObjects::Instance.get();
    GameObject* player = registry ? registry->Player.get() : nullptr;
    Pause* pause = player ? player->Get<Pause>() : nullptr;
    if (pause && !pause->IsPanelShown()) pause->GamePause();
}

bool Pause::IsPanelShown() const { return pausePanel && pausePanel->activeSelf(); }

void Pause::GamePause() {
    const playerLife* life = gameObject().Get<playerLife>();
    if (!life || !life->IsActive()) return;
    // The shop opened during play holds the time scale: a pause over it
    // would be resumed by the shop's close.
    if (const ShopControllerGame* shop = ShopControllerGame::Instance.get(); shop && shop->IsPlayShopOpen()) return;
    if (!IsPanelShown())
        PauseGame();
    else
        ContinueGame();
}

void Pause::PauseGame() {
    Time::timeScale = 0.0;
    UpdateSound();
    UpdateMusic();
    if (GameLoopController* music = gameObject().Get<GameLoopController>()) music->StopGameLoop();
    Click();
    // The show animation brings the panel in; it is shown here too so that
    // the panel is up even before the animator's next pass.
    if (GameObject* panel = pausePanel.get()) panel->SetActive(true);
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->StartPauseAnimation();
}

void Pause::ContinueGame() {
    if (!gameObject().activeInHierarchy()) return;
    // A second press during the hide would start a second resume that could
    // undo a new pause made meanwhile.
    if (continuing_) return;
    StartSequence(ContinueLevel());
}

Routine Pause::ContinueLevel() {
    continuing_ = true;
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->StartContinueAnimation();
    Click();
    co_await WaitRealSeconds{UIAnimation::PAUSE_HIDE_DURATION};
    Time::timeScale = 1.0;
    if (GameObject* panel = pausePanel.get()) panel->SetActive(false);
    if (GameLoopController* music = gameObject().Get<GameLoopController>()) music->PlayGameLoop();
    continuing_ = false;
}

bool Pause::RestoreScene() {
    if (SceneLoader::isSceneLoading) return false;
    SceneLoader::isSceneLoading = true;
    Time::timeScale = 1.0;  // the fades advance on physics steps
    PlayerEnemyContacts::Clear();
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->SavePlayerData();
    Click();
    return true;
}

void Pause::Reload() {
    if (!RestoreScene()) return;
    StartSequence(ReloadLevel());
}

void Pause::Home() {
    if (!RestoreScene()) return;
    if (PlayerInfo* info = PlayerInfo::Instance.get()) info->ClearCheckPoint();
    StartSequence(ReturnHome());
}

Routine Pause::ReloadLevel() {
    if (UiImage* fade = fadePanelGame.get()) {
        fade->gameObject().SetActive(true);
        co_await FadeAnimation::FadeImageColor(fadePanelGame);
    }
    if (GameObject* panel = pausePanel.get()) panel->SetActive(false);
    if (UIAnimation* ui = UIAnimation::Instance.get()) ui->ShowUI();
    // No special areas exist yet, so there is no special theme to clear.
    Engine::Get().LoadScene(Engine::Get().activeSceneName());
}

Routine Pause::ReturnHome() {
    if (UiImage* fade = fadePanelGame.get()) {
        fade->gameObject().SetActive(true);
        co_await FadeAnimation::FadeImageColor(fadePanelGame);
    }
    Engine::Get().LoadScene(MenuSceneName);
}

void Pause::SoundClick() {
    SoundManager::SoundSettingsChange();
    Click();  // heard only when sound has just come on
    UpdateSound();
}

void Pause::MusicClick() {
    SoundManager::MusicSettingsChange();
    Click();
    UpdateMusic();
}

void Pause::UpdateSound() { Paint(soundButtonPause, SoundManager::soundEnabled); }
void Pause::UpdateMusic() { Paint(musicButtonPause, SoundManager::musicEnabled); }

}  // namespace hop

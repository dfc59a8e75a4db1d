/*
 * Opens and closes the menu's panels by switching scene objects on and off; the level, shop and
 * players panels share one fade image. OnSetup has to run first: it publishes the instance, lifts
 * the locks of the themes already reached and hashes the trigger that Show fires. Opening the
 * level panel refills its one set of buttons for the chosen theme, and taps on them go to the
 * LevelButtonController on this same object. The sound and music handlers change the setting in
 * SoundManager and then switch the matching face.
 */
#include "ui/Popup.hpp"

#include <string>

#include "core/GameLinks.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/LevelButtonController.hpp"
#include "ui/ShopController.hpp"
#include "ui/ShopControllerLevels.hpp"

namespace hop {

Ref<Popup> Popup::instance;

namespace {
// Without a PlayerInfo the player counts as being at level 1, so only theme 0 is open.
int CurrentLevel() {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    return info ? info->currentLevel : 1;
}
// A reference that is unset or whose object is gone is skipped, so callers need no checks of their
// own.
void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
// Labels and costs share the package index: labels[0] of the ananas row shows 2800.
void WriteCosts(std::array<Ref<UiText>, 3>& labels, const ShopController::Table& costs) {
    for (size_t p = 0; p < labels.size(); ++p)
        if (UiText* t = labels[p].get()) t->SetText(std::to_string(costs[p]));
}
AudioSource* LevelsMusic() { return SoundManager::Instance ? SoundManager::Instance->Levels.get() : nullptr; }
}  // namespace

void Popup::Click() {
    if (SoundManager* s = SoundManager::Instance.get()) SoundManager::PlaySound(s->Click.get());
}

// Callers activate the panel first; one without an Animator just appears with no animation.
void Popup::Show(GameObject* panel) {
    if (!panel) return;
    if (Animator* a = panel->Get<Animator>()) a->SetTrigger(animShowHash);
}

void Popup::OnSetup() {
    instance = this;
    LoadLockedSprites();
    animShowHash = Animator::StringToHash("Show");
}

void Popup::LoadLockedSprites() {
    // Theme 0 has no lock, so themeLock[i] belongs to theme i + 1, whose first level is 20 * i +
    // 21: lock 0 goes at level 21, lock 3 at level 81. Locks are only hidden here, never put back.
    for (int i = 0; i < ThemeCount - 1; ++i)
        if (CurrentLevel() >= LevelsPerTheme * i + LevelsPerTheme + 1)
            SetActive(themeLock[static_cast<size_t>(i)], false);
}

void Popup::ShowLevelsPanel(int theme) {
    // The same threshold as for the locks: theme 2 opens from level 41. A refused theme returns
    // before the click sound, so nothing is heard or shown.
    if (theme < 0 || theme >= ThemeCount || CurrentLevel() < LevelsPerTheme * theme + 1) return;
    Click();
    SetActive(fadeImage, true);
    SetActive(panelLevels, true);
    UpdateButtons(theme);
    Show(panelLevels.get());
}

void Popup::HideLevelsPanel() {
    Click();
    SetActive(panelLevels, false);
    // UpdateButtons enables again only the labels of unlocked levels.
    for (const Ref<UiText>& t : levelTexts)
        if (UiText* text = t.get()) text->SetEnabled(false);
    SetActive(fadeImage, false);
}

void Popup::UpdateButtons(int theme) {
    if (theme < 0 || theme >= ThemeCount) return;
    if (UiImage* picture = themeImageLevelsPanel.get()) picture->sprite = themeImages[static_cast<size_t>(theme)];
    LevelButtonController* loader = gameObject().Get<LevelButtonController>();
    const PlayerInfo* info = PlayerInfo::Instance.get();
    bool coming = false;
    for (size_t j = 0; j < levelButtons.size(); ++j) {
        UiButton* button = levelButtons[j].get();
        if (!button) continue;
        // Levels count from 1 and buttons from 0: theme 2, button 4 is level 20 * 2 + 4 + 1 = 45.
        const int level = LevelsPerTheme * theme + static_cast<int>(j) + 1;
        // levelTexts may be shorter than levelButtons; a button past its end has no label.
        UiText* label = j < levelTexts.size() ? levelTexts[j].get() : nullptr;
        UiImage* image = button->gameObject().Get<UiImage>();
        // A level the game has no map of yet is coming, whatever progress says.
        const bool shipped = LevelButtonController::IsLevelAvailable(level);
        // A single unshipped level among the buttons is enough to bring up the note.
        coming = coming || !shipped;
        if (!shipped || !LevelButtonController::IsLevelUnlocked(level)) {
            if (image) image->sprite = shipped ? lockedSprite : comingSprite;
            if (label) label->SetEnabled(false);
        } else {
            const int stars = info ? info->GetStars(level - 1) : 0;
            // A star count outside 0 to 3 would index past the four sprites, so it is drawn as no
            // stars.
            if (image) image->sprite = starsSprites[static_cast<size_t>(stars < 0 || stars > 3 ? 0 : stars)];
            if (label) {
                label->SetText(std::to_string(level));
                label->SetEnabled(true);
            }
        }
        // Locked buttons get the handler too: the click is refused there.
        button->RemoveAllClickListeners();
        const Ref<LevelButtonController> target(loader);
        // The buttons serve every theme, so a listener left from the last fill would also fire,
        // with the old theme's level. The handler copies the level and looks the controller up
        // through the Ref at click time.
        button->AddClickListener([target, level] {
            if (LevelButtonController* l = target.get()) l->LevelButtonClick(level);
        });
    }
    SetActive(comingNote, coming);
}

void Popup::ShowShopPopup() {
    Click();
    // Prices come from the same tables that Buy charges from, so the price shown is the price
    // taken.
    WriteCosts(gemsAnanas, ShopController::ananasCost);
    WriteCosts(gemsLife, ShopController::lifeCost);
    WriteCosts(gemsShield, ShopController::shieldCost);
    WriteCosts(gemsCheckPoint, ShopController::checkPointCost);
    if (ShopControllerLevels* shop = ShopControllerLevels::Instance.get()) shop->OnShopOpen();
    SetActive(panelShop, true);
    SetActive(fadeImage, true);
    Show(panelShop.get());
}

void Popup::HideShopPopup() {
    Click();
    SetActive(panelShop, false);
    SetActive(fadeImage, false);
}

void Popup::ShowPlayersPanel() {
    Click();
    SetActive(panelPlayers, true);
    SetActive(fadeImage, true);
    Show(panelPlayers.get());
}

void Popup::HidePlayersPanel() {
    Click();
    SetActive(panelPlayers, false);
    SetActive(fadeImage, false);
}

void Popup::OnSettingsClick() {
    // Both faces are set from SoundManager on each opening, before the panel appears; closing
    // needs no such step.
    if (!settingsOpened) {
        SetActive(settingsDisableSound, !SoundManager::soundEnabled);
        SetActive(settingsDisableMusic, !SoundManager::musicEnabled);
        SetActive(settingsPanel, true);
    } else {
        SetActive(settingsPanel, false);
    }
    settingsOpened = !settingsOpened;
    Click();
}

// Each press shows the face of the new state, so the faces stay in step
// with the stored flags.
void Popup::OnSoundClick() {
    SoundManager::SoundSettingsChange();
    Click();
    SetActive(settingsDisableSound, true);
}

void Popup::OnSoundDisableClick() {
    SoundManager::SoundSettingsChange();
    Click();
    SetActive(settingsDisableSound, false);
}

void Popup::OnMusicClick() {
    SoundManager::MusicSettingsChange();
    Click();
    SetActive(settingsDisableMusic, true);
    // The menu track is stopped directly here; OnMusicDisableClick starts it again through
    // PlayMusic.
    if (AudioSource* music = LevelsMusic()) music->Stop();
}

void Popup::OnMusicDisableClick() {
    SoundManager::MusicSettingsChange();
    Click();
    SetActive(settingsDisableMusic, false);
    SoundManager::PlayMusic(LevelsMusic());
}

void Popup::OnInfoClick() {
    Click();
    OpenGameURL();
}

void Popup::OpenGameURL() { GameLinks::OpenGameURL(); }

void Popup::OnPrivacyPolicyClick() {
    Click();
    GameLinks::OpenPrivacyPolicy();
}

}  // namespace hop

#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

class UiButton;
class UiImage;
class UiText;

// The menu's pop-ups: the level select with its theme locks, the shop, the
// players panel, the settings panel with its switches and the outside pages.
class Popup : public Component {
public:
    static Ref<Popup> instance;  // set on set-up
    static constexpr int ThemeCount = 5;
    static constexpr int LevelsPerTheme = 20;

    void OnSetup() override;

    // Level select.
    void LoadLockedSprites();
    void ShowLevelsPanel(int theme);
    void HideLevelsPanel();
    void UpdateButtons(int theme);

    // Shop, players, settings and outside pages.
    void ShowShopPopup();
    void HideShopPopup();
    void ShowPlayersPanel();
    void HidePlayersPanel();
    void OnSettingsClick();
    void OnSoundClick();
    void OnSoundDisableClick();
    void OnMusicClick();
    void OnMusicDisableClick();
    void OnInfoClick();
    void OpenGameURL();
    void OnPrivacyPolicyClick();

    // Set in the scene.
    Ref<GameObject> fadeImage;
    Ref<GameObject> panelLevels;
    Ref<UiImage> themeImageLevelsPanel;
    std::array<Sprite, ThemeCount> themeImages;
    std::array<Ref<GameObject>, ThemeCount - 1> themeLock;  // themes 1 to 4
    std::array<Sprite, 4> starsSprites;                     // by star count
    Sprite lockedSprite;
    // A level the game does not ship yet: its own picture, and a note on
    // the panel that more levels are coming, not a silent lock.
    Sprite comingSprite;
    Ref<GameObject> comingNote;
    std::vector<Ref<UiText>> levelTexts;
    std::vector<Ref<UiButton>> levelButtons;
    Ref<GameObject> panelPlayers;
    Ref<GameObject> settingsPanel;
    Ref<GameObject> settingsDisableSound;
    Ref<GameObject> settingsDisableMusic;
    Ref<GameObject> panelShop;
    std::array<Ref<UiText>, 3> gemsLife, gemsAnanas, gemsShield, gemsCheckPoint;

    bool settingsOpened = false;
    int animShowHash = 0;

private:
    void Show(GameObject* panel);
    static void Click();
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;
class UiText;

// The game-over panel: which continue it offers for this loss, and its
// continue, reload and home buttons. The level's advertising component
// sits on the same object.
class GameOverListener : public Component {
public:
    enum class GamePanelSkipState { SKIP_VIDEO = 0, SKIP_GEMS = 1, SKIP_FREE = 2 };

    // Children of the panel.
    static constexpr size_t WALLET_INDEX = 4;
    static constexpr size_t SKIP_VIDEO_IDEX = 5;
    static constexpr size_t SKIP_FREE_INDEX = 6;
    static constexpr size_t SKIP_GEMS_INDEX = 7;
    static constexpr size_t CHECKPOINT_RELOAD_INFO = 8;
    static constexpr int SKIP_PRICE = 1400;  // gems
    static constexpr const char* MenuSceneName = "Levels";

    // Fills the panel for this loss and shows it.
    void OnGameOver();
    void OnContinueClick();
    void OnReloadClick();
    void OnHomeClick();

    Ref<GameObject> gameOverPanel;  // set in the scene
    Ref<UiImage> fadePanelGame;     // set in the scene
    Ref<UiText> walletText;         // the gems on the panel; set in the scene
    GamePanelSkipState skipState = GamePanelSkipState::SKIP_GEMS;
    bool pressedButton = false;

private:
    void ShowWallet();
    void RestoreScene();
    Routine ReloadLevelGameOver();
    SequenceHandle leaving_;
};

}  // namespace hop

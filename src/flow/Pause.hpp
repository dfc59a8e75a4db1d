#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace hop {

class UiImage;

// Pausing a level: time stands, the music stops and the pause panel comes
// in with continue, reload, home and the sound and music switches. On the
// player object; the game-over panel's home button uses Home too.
class Pause : public Component {
public:
    static constexpr Color COLOR_ENABLED{0, 1, 0, 1};   // the switch is on
    static constexpr Color COLOR_DISABLED{1, 0, 0, 1};  // the switch is off

    void OnSetup() override;
    void OnDisable() override { continuing_ = false; }

    void GamePause();
    void Reload();
    void Home();
    void SoundClick();
    void MusicClick();

    bool IsPanelShown() const;
    // The window lost focus: a level in play pauses; nothing happens in the
    // menu or when already paused.
    static void PauseOnFocusLost();

    Ref<GameObject> pausePanel;        // set in the scene
    Ref<UiImage> fadePanelGame;        // set in the scene
    Ref<GameObject> soundButtonPause;  // set in the scene; an object with an image
    Ref<GameObject> musicButtonPause;  // set in the scene; an object with an image

private:
    void PauseGame();
    void ContinueGame();
    Routine ContinueLevel();
    bool RestoreScene();
    Routine ReloadLevel();
    Routine ReturnHome();
    void UpdateSound();
    void UpdateMusic();
    static void Click();

    bool continuing_ = false;  // a ContinueLevel is under way
};

}  // namespace hop

#pragma once

namespace hop {

class GameObject;
class Scene;
class UiButton;
class UiImage;

// The pause panel of a level's screen and the Pause component on the
// player: continue ("continue", also Escape), reload, home, the sound and
// music switches and a second set of boost buttons. The panel is the
// screen's child "pausePanel", which the screen's "Pause_Show" and
// "Pause_Hide" animations move.
class PausePanel {
public:
    static void Build(Scene& scene, GameObject& screen, GameObject& player, UiButton* pauseButton, UiImage* fadePanel);

    PausePanel() = delete;
};

}  // namespace hop

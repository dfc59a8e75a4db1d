#pragma once

namespace hop {

class GameObject;
class Scene;

// The panels a run ends on, on the game screen: the game-over panel with its
// continues, the level-complete panel with its stars and count-up, the
// rating prompt, and the fade panel they leave through. Wires them to the
// player's components. Buttons carry the bindings keys and scripted runs
// press them by: "continue-video", "continue-free", "continue-gems",
// "reload", "home", "next", "rate" and "rate-close".
class LevelEndPanels {
public:
    static void Build(Scene& scene, GameObject& screen, GameObject& player);

    LevelEndPanels() = delete;
};

}  // namespace hop

#pragma once
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class AdMobController;
class Animator;
class GameOverListener;
class Rigidbody;
class playerLife;

// On the player: the loss of a run (the last life, the timer, a death zone)
// with its death jump and bookkeeping. The panel that follows the fall
// builds on it.
class GameOverController : public Component {
public:
    static constexpr float DeathJumpImpulse = 18.0f;  // momentum upwards, over one step
    static constexpr float DeathGravityScale = 3.0f;
    static constexpr float PanelBelowY = -7.0f;  // world y the dead player falls past before the panel opens

    void OnSetup() override;
    // Opens the panel once the dead player has dropped below the level.
    void OnStep() override;

    // Hides the panel and arms it for the next loss.
    void Begin();
    // Lives to 0, player inactive and falling through everything, the music
    // stopped, protection ended, the game-over sound and the death jump.
    void GameOverAnimation();
    // The player of this scene lost and waits on the game-over panel.
    bool IsInGameOver() const;

    Ref<GameObject> gameOverPanel;  // set in the scene
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;
    class playerLife* playerLife = nullptr;
    Ref<AdMobController> adMobController;
    Ref<GameOverListener> gameOverListener;
    bool showedGameOverPanel = false;
    // Set by the loss and cleared by Begin: a player frozen by the finish, or
    // deactivated by anything else, never opens the panel.
    bool lossPending = false;
    std::map<std::string, int> levelFailData{{"position", 1}};

private:
    void TakeReferences();
};

}  // namespace hop

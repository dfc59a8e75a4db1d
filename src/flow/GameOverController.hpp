#pragma once
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Animator;
class Rigidbody;
class playerLife;

// On the player: the loss of a run (the last life, the timer, a death zone)
// with its death jump and bookkeeping. The panel that follows the fall
// builds on it.
class GameOverController : public Component {
public:
    static constexpr float DeathJumpImpulse = 18.0f;   // momentum upwards, over one step
    static constexpr float DeathGravityScale = 3.0f;

    void OnSetup() override;

    // Hides the panel and arms it for the next loss.
    void Begin();
    // Lives to 0, player inactive and falling through everything, the music
    // stopped, protection ended, the game-over sound and the death jump.
    void GameOverAnimation();

    Ref<GameObject> gameOverPanel;  // set in the scene
    Rigidbody* rb = nullptr;
    Animator* animator = nullptr;
    class playerLife* playerLife = nullptr;
    bool showedGameOverPanel = false;
    std::map<std::string, int> levelFailData{{"position", 1}};

private:
    void TakeReferences();
};

}  // namespace hop

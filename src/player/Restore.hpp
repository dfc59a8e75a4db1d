#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class CollisionController;
class GameObject;
class PlatformDescending;
class UiImage;

// Owns how a run starts and continues: the ordered reset of every per-run
// component, the fresh and the checkpoint start, the respawn after a
// continue, and the last safe standing position the respawn returns to.
class Restore : public Component {
public:
    static constexpr float GravityScaleStart = 6.0f;    // until the first grounded step
    static constexpr float GravityScaleRestore = 3.0f;  // until the first grounded step

    void OnSetup() override;

    // Called every physics step in which the player stands on ground or a
    // bridge, nearly still vertically and not on a moving platform.
    void SetLastPosition(float x, float y) {
        lastX = x;
        lastY = y;
    }
    void UpdatePlayerCollider(bool enable);
    // The level reset: every run of a level begins with exactly this order.
    void InitializeScripts();
    void StartLevel();
    void StartLevelCheckPoint();
    // The continue after a game over: back at the last safe position with
    // the level state kept.
    void RestorePlayer();
    void DisableCanvasAndFadePanel();

    float lastX = 0.0f;  // world units
    float lastY = 0.0f;
    Ref<GameObject> menuCanvas;  // set in the scene
    Ref<GameObject> movement;    // the level banner; set in the scene
    Ref<UiImage> fadePanelGame;  // set in the scene
    Ref<CollisionController> collisionController;
    // Every descending platform of the level, registered on its set-up; the
    // respawn puts each back, asleep or not.
    std::vector<Ref<PlatformDescending>> descendingPlatforms;

private:
    CollisionController* Collision();
};

}  // namespace hop

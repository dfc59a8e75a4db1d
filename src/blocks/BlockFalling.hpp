#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class SpriteRenderer;
class playerJump;

// A brick that crumbles under a standing player: cracks at 0, 0.25 and
// 0.5 s of standing, each shedding a crumb, and gives way after 0.75 s. The
// standing time only grows. A head hit or a pineapple bursts it at once.
class BlockFalling : public Component {
public:
    static constexpr float FeetBelow = 0.95f;                    // world units under the player's origin
    static constexpr float StandingDistance = 0.75f;             // from the block's centre to that point
    static constexpr float CrackTimes[3] = {0.0f, 0.25f, 0.5f};  // seconds of standing
    static constexpr float GiveWayTime = 0.75f;

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void SetThemeSprite();
    void CalculateStaying();
    virtual void CollisionPlayerNew(Collider& other);
    void CollisionWithAnanas(Collider& other);
    void AddForceToBlocks();

    std::vector<Ref<GameObject>> blocks;         // four pieces, inactive at first; set in the scene
    std::vector<Ref<GameObject>> blocksFalling;  // three crumbs, inactive at first; set in the scene
    SpriteRenderer* blockRenderer = nullptr;
    bool hitted = false;
    int spriteIndex = 0;       // crack stages shown, 0 to 3
    float timeOnBrick = 0.0f;  // seconds stood on, in total
    playerJump* player = nullptr;
    Ref<GameObject> playerTransform;
    int theme = 0;
    float factor = 0.0f;

private:
    void ShowStage(int stage);
};

}  // namespace hop

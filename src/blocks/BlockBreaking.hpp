#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class SpriteRenderer;

// A brick in the air that bursts into four pieces when the player's head
// comes into the strip under it or a pineapple hits it. The block object
// carries this, its sprite and its solid box; its pieces (and a variant's
// pickup) are siblings under one parent with a wake-up component.
class BlockBreaking : public Component {
public:
    static constexpr float BreakFactor = 14.0f;
    static constexpr float PlayerGravityScale = 8.0f;  // the stopped player drops at once

    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    // The player's break; variants release their pickup first.
    virtual void CollisionPlayerNew(Collider& other);
    void CollisionWithAnanas(Collider& other);
    // Withdraws the group from the activation for good and lets the pieces
    // (and any brick gems) fly apart.
    void AddForceToBlocks();

    int type = 0;                         // 0 or 1: a look per theme; 2: the pearl look
    std::vector<Ref<GameObject>> blocks;  // four pieces, inactive at first; set in the scene
    std::vector<Ref<GameObject>> gems;    // brick gems riding on the pieces, inactive; set in the scene
    bool hitted = false;                  // a pineapple broke it
    float factor = 0.0f;

    // Shared with the falling block: one push per piece (lower left, lower
    // right, upper left, upper right), a player stopped as by a ceiling, and
    // the block's removal with its sound.
    static void PushPieces(const std::vector<Ref<GameObject>>& pieces, float factor);
    static void StopPlayer(GameObject& player);
    static void Vanish(GameObject& block);
};

}  // namespace hop

#pragma once
#include "engine/Component.hpp"

namespace hop {

class EnemyMovement;
class GameObject;

// The walker's stomp trigger, a child on its top: a stomp or a pineapple
// stuns the walker, or kills it if it is stunned already; the shield bubble
// kills it at once.
class SnailDie : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    EnemyMovement* enemyMovement = nullptr;  // the parent walker's

private:
    void PlayerCollision(GameObject& player);
    void BubbleCollision(GameObject& player);
    void UpdateEnemyState();
};

}  // namespace hop

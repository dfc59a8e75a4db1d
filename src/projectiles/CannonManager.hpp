#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;

// A cannon facing left. Every 121 physics steps it looks for the player and
// fires a ball straight to the left when the player is in front of it and
// less than 15 away. Balls come from a pool made on set-up and go back to
// it, so firing never allocates.
class CannonManager : public Component {
public:
    static constexpr int TestEverySteps = 121;  // 2.42 s at 0.02 s a step
    static constexpr float Range = 15.0f;       // world units, to the left only

    void OnSetup() override;
    void OnStep() override;

    // Fires one ball from the muzzle; nothing with an empty pool.
    virtual void Shoot();
    void PlayHitting(GameObject& ball);
    // Back on the free stack; the ball switches itself off.
    void Push(GameObject& ball);

    int PoolCount() const { return static_cast<int>(inactiveBullets.size()); }

    Ref<GameObject> bulletObject;         // the ball template; set in the scene
    float bulletSpeed = 8.0f;             // world units per second; set in the scene
    int poolSize = 3;                     // balls made on set-up; set in the scene
    Ref<GameObject> startBulletPosition;  // the muzzle; set in the scene
    // Free balls, last in first out; room for the whole pool is reserved on
    // set-up, so pushing never allocates.
    std::vector<Ref<GameObject>> inactiveBullets;
    Ref<GameObject> playerTransform;
    int freq = 0;  // steps since the last test
};

}  // namespace hop

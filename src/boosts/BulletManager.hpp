#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class AnanasController;
class GameObject;
class UiButton;
class player;
class playerLife;

// A fixed pool of pineapples made once on set-up from a template and fired
// one per tap of the shoot button. Spent pineapples come back to the pool,
// so shooting never allocates.
class BulletManager : public Component {
public:
    void OnSetup() override;

    // Fires one pineapple from the muzzle the way the player faces; does
    // nothing without pineapples, with an empty pool or an inactive player.
    virtual void Shoot();
    // Back to the pool; the caller deactivates it.
    void Push(GameObject& bullet);
    void PlayHitting(GameObject& bullet);
    // The HUD hands its shoot button over: a tap shoots.
    void BindShootButton(UiButton* button);

    int PoolCount() const { return static_cast<int>(inactiveBullets.size()); }

    Ref<GameObject> bulletObject;         // the pineapple template; set in the scene
    float bulletSpeed = 14.0f;            // world units per second; set in the scene
    int poolSize = 6;                     // set in the scene
    Ref<GameObject> startBulletPosition;  // the player's hand; set in the scene
    Ref<UiButton> shootButton;            // set in the scene
    // Ready to fire, last in first out. Room for the whole pool is reserved
    // on set-up, so pushing never allocates.
    std::vector<Ref<GameObject>> inactiveBullets;

private:
    AnanasController* ananasController = nullptr;
    class player* player = nullptr;
    class playerLife* playerLife = nullptr;
};

}  // namespace hop

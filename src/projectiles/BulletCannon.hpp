#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class CannonManager;
class GameObject;
class Scene;
class SpriteRenderer;

// One pooled cannon ball: spins as it flies left, costs the player a life
// and flies on; anything else stops it. A stopped ball bounces back a
// little, drops as a harmless solid, lies 2 s, fades for 2 s and goes back
// to its cannon's pool.
class BulletCannon : public Component {
public:
    static constexpr const char* Cause = "Cannon";
    static constexpr float SpinSpeed = 360.0f;         // degrees per second in flight
    static constexpr float MaxPlayerDistance = 20.0f;  // world units: beyond, back to the pool at once
    static constexpr float ReboundFactor = -3.0f;      // a hit sends it back at a third of its speed
    static constexpr float FinishedGravity = 3.0f;
    static constexpr float Size = 0.5f;  // world units, its capsule's width and height

    // The inactive template a cannon copies: layer, sprite, a body without
    // gravity and a trigger capsule.
    static GameObject& CreateTemplate(Scene& scene, GameObject* parent);

    void OnEnable() override;
    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsFinished() const { return finished; }
    void SetFinished(bool value) { finished = value; }
    // Stops the flight: rebound, solid, falling, on the Blocks layer.
    void HitWall();

    CannonManager* cannonManager = nullptr;  // owner and pool; set by the cannon
    Ref<GameObject> playerTransform;
    SpriteRenderer* sr = nullptr;
    bool finished = false;
    double finishedTime = 0.0;  // game time of the hit
    float currentAlpha = 1.0f;
    float alphaOffset = 0.01f;     // opacity lost per physics step once fading
    float timeBeforeAlpha = 2.0f;  // seconds lying still before the fade

private:
    void Finish();
};

}  // namespace hop

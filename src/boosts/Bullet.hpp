#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class BulletManager;
class GameObject;
class Scene;

// One pooled pineapple: spins in flight, turns into a harmless bouncing
// object on its first trigger contact, lies there, fades out and returns to
// the pool. Targets recognise it by its tag and decide what a hit does.
class Bullet : public Component {
public:
    static constexpr const char* Tag = "Ananas";
    static constexpr float SpinSpeed = 360.0f;         // degrees per second in flight
    static constexpr float MaxPlayerDistance = 20.0f;  // world units: beyond, back to the pool at once
    static constexpr float ReboundFactor = -3.0f;      // a hit sends it back at a third of its speed
    static constexpr float FinishedGravity = 3.0f;
    static constexpr float Radius = 0.25f;  // world units, its trigger

    // The inactive template the pool copies: tag, layer, sprite, a body
    // without gravity and a trigger circle.
    static GameObject& CreateTemplate(Scene& scene);

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    // Ends the flight: rebound, solid, falling, on the Blocks layer.
    void FinishAnanas();

    BulletManager* bulletManager = nullptr;
    Ref<GameObject> playerTransform;
    bool finished = false;
    double finishedTime = 0.0;  // game time of the hit
    float currentAlpha = 1.0f;
    float alphaOffset = 0.01f;     // opacity per physics step: 0.5 per second
    float timeBeforeAlpha = 2.0f;  // seconds from the hit to the fade
    bool hittedBlock = false;      // a breaking block counts one pineapple once
    static float startRotataion;   // the template's rotation, restored on reuse

private:
    void Finish();
    void NewInit();
};

}  // namespace hop

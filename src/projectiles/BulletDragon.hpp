#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class DragonManager;
class GameObject;
class Scene;

// One pooled dragon fire ball: spins as it flies, costs the player a life on
// touch and flies on, explodes on anything else. When the explosion has
// played (BulletAnimation) it returns to its launcher's pool.
class BulletDragon : public Component {
public:
    static constexpr float SpinSpeed = 360.0f;         // degrees per second, counter-clockwise
    static constexpr float MaxPlayerDistance = 20.0f;  // world units: beyond, back to the pool
    static constexpr const char* PuffTrigger = "puff";

    // The inactive template a launcher copies: sprite, a body without
    // gravity, a trigger capsule, the flight/explosion animator and its hook.
    static GameObject& CreateTemplate(Scene& scene, GameObject* parent);

    void OnSetup() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsFinished() const { return finished; }
    void SetFinished(bool value) { finished = value; }
    // Resets the ball and puts it back in the pool.
    void Finish();
    void Explosion();

    DragonManager* dragonManager = nullptr;  // set by the launcher when it makes the ball
    Vec2 target;                             // not used by the ball's logic
    Ref<GameObject> playerTransform;
    bool finished = false;  // exploded
};

}  // namespace hop

#pragma once
#include <memory>

#include "engine/Math.hpp"

namespace hop {

class AnimatorController;
class GameObject;
class LevelContext;
class Scene;

// The pieces every enemy kind's builder shares.
class EnemyBody {
public:
    static constexpr const char* MovingObjectTag = "MovingObject";
    static constexpr float Gravity = 2.0f;
    static constexpr int SortingOrder = 3;  // above the ground, under the player

    // A dynamic, upright body on the Enemy layer, managed by distance. The
    // art faces left; levels author enemies facing right and their set-up
    // mirrors them once, so the sprite is drawn flipped.
    static GameObject& Create(LevelContext& level, const char* name, Vec2 position, const char* sprite);
    // An empty child used as the start of a probe.
    static GameObject& Marker(Scene& scene, GameObject& parent, const char* name, Vec2 local);
    static std::shared_ptr<const AnimatorController> Controller(const char* asset);
};

}  // namespace hop

#pragma once
#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;

// What the pickup kinds' builders share: tags, drawing orders and the
// effect sprites released when a pickup is taken.
class PickupLook {
public:
    static constexpr const char* StaticObjectTag = "StaticObject";
    static constexpr int SortingOrder = 2;
    static constexpr int EffectSortingOrder = 7;      // over the player
    static constexpr int FlyingGemSortingOrder = 20;  // over everything in the world on its way to the counter

    // An effect sprite with a body of its own and no collider, hidden until
    // the pickup is taken. Its velocity is kept while inactive: the gem's fan out.
    static GameObject& Effect(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 local,
                              float gravity, Vec2 velocity = {});
};

}  // namespace hop

#pragma once
#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;

// The pickups a block holds: inactive until the block releases them, with
// a body and a solid circle on the harmless layer so they land, and their
// player sensor on a child. Their effect objects are siblings, so they
// outlive the pickup they jump out of.
class ReleasedPickups {
public:
    static constexpr float Radius = 0.35f;  // world units, the solid circle

    // A life pickup (LifePick) and its effect, under `parent`.
    static GameObject& Life(Scene& scene, GameObject& parent, Vec2 local);
    // A shield pickup (ShieldPick): child 0 its bubble, child 1 its sensor.
    static GameObject& Shield(Scene& scene, GameObject& parent, Vec2 local);
    // The heart effect of a taken life pickup.
    static GameObject& LifeEffect(Scene& scene, GameObject& parent);
};

}  // namespace hop

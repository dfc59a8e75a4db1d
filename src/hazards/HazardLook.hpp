#pragma once

namespace hop {

// What the hazard kinds' builders share: their activation tags and where
// they are drawn.
class HazardLook {
public:
    static constexpr const char* StaticObjectTag = "StaticObject";  // woken by its x at level start
    static constexpr const char* MovingObjectTag = "MovingObject";  // woken by its current x
    static constexpr int SortingOrder = 3;  // with the enemies: above the ground, under the player

    HazardLook() = delete;
};

}  // namespace hop

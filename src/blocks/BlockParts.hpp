#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class Component;
class GameObject;
class LevelContext;
class Scene;

// What the block kinds' builders share: the group that the activation
// manages, the solid block with the head strip under it, and the pieces.
// Sprites are left empty: the blocks pick them by theme on their set-up.
class BlockParts {
public:
    static constexpr int SortingOrder = 1;       // over the terrain, under the pickups
    static constexpr int PieceSortingOrder = 7;  // flying over the player
    static constexpr float PieceMass = 0.4f;
    static constexpr Vec2 HeadTriggerSize{0.8f, 0.2f};  // 0.15 below to 0.05 above the bottom face

    // The group parent at the placed cell ("StaticObject", wake-up).
    static GameObject& Group(LevelContext& level, Vec2 cell, const char* name);
    // The solid 1 x 1 block on the block layer, with its sprite.
    static GameObject& Block(Scene& scene, GameObject& group);
    // The strip under the block that hands the head's entry to `block`.
    static void HeadTrigger(Scene& scene, GameObject& blockObject, Component& block);
    // Four quarter pieces, lower left, lower right, upper left, upper right;
    // inactive bodies without colliders.
    static std::vector<Ref<GameObject>> Pieces(Scene& scene, GameObject& group);
};

}  // namespace hop

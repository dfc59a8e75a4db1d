#pragma once
#include "engine/Math.hpp"
#include "levels/ObjectKind.hpp"

namespace hop {

class GameObject;
class Scene;

// "MiniBlock": a small fading block piece, as debris; also the falling
// block's crumbs.
class MiniBlockKind {
public:
    static constexpr float Size = 0.25f;  // world units, its collider and sprite

    static ObjectKind Kind();
    // A mini block under `parent`: sprite, body, small box on the harmless
    // layer. Its sprite is the block's to choose when it is a crumb.
    static GameObject& Create(Scene& scene, GameObject& parent, Vec2 local, bool isLeft);
};

}  // namespace hop

#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "levels/ObjectKind.hpp"

namespace hop {

class BossBaseMovement;
class DragonManager;
class GameObject;
class LevelContext;
class PlacedObject;

// The pieces every boss kind's builder shares: the root with its animator,
// the holder of the tintable parts, the body with its weak spot, body
// trigger and wall probe. Local positions are for the art's facing (left);
// a boss that starts to the right is mirrored once here.
class BossBody {
public:
    struct Shape {
        const char* name;        // the root object's name
        const char* anim;        // animator asset
        const char* firstFrame;  // sprite shown before the animator runs
        float halfHeight;        // world units from the body's centre to its feet
        float gravity;
        Vec2 solidSize, solidOffset;  // holds it on the floor
        Vec2 bodySize, bodyOffset;    // PlayerDieByBoss
        Vec2 weakSize, weakOffset;    // BossDie
        Vec2 wallCheck;               // the front probe, at least 3.2 above the floor
    };
    static constexpr float Mass = 10.0f;
    static constexpr int SortingOrder = 4;  // over enemies, under the player

    // Builds root, holder and body; adds `boss` to the body. The placed
    // point is the centre of the cell the boss stands in (a flying boss:
    // its body's centre).
    static GameObject& Create(LevelContext& level, const PlacedObject& placed, const Shape& shape,
                              BossBaseMovement& (*addBoss)(GameObject& body), bool standing = true);
    // The dragons' launcher with its mouth and fire-ball template.
    static DragonManager& AddLauncher(LevelContext& level, GameObject& body, Vec2 mouth);
    // The launcher's map properties (bulletSpeed, poolSize, angleUp, angleDown).
    static std::vector<PropertySpec> LauncherSpecs();
    static void ApplyLauncher(const PlacedObject& placed, DragonManager& launcher);
    // Faces the body right (mirrored) when it starts moving right.
    static void FaceRight(GameObject& body);
};

}  // namespace hop

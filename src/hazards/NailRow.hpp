#pragma once
#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;
struct MapObject;

// The shape the two nail kinds share: a row of whole cells standing on the
// ground, one cell for a point, as many as a drawn rectangle spans.
class NailRow {
public:
    static int Cells(const MapObject& object);
    // The centre x of the row and the y of the ground it stands on.
    static Vec2 Foot(const MapObject& object);
    // One sprite per cell as children of `o`, centred on it, each at local y `y`.
    static void AddSprites(Scene& scene, GameObject& o, int cells, const char* sprite, int order, float y);
};

}  // namespace hop

/*
 * Turns a map object into a row of whole cells: how many, where the ground is, and one sprite for
 * each.
 */
#include "hazards/NailRow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/TiledMap.hpp"

namespace hop {

int NailRow::Cells(const MapObject& object) {
    // Rounds to the nearest cell: 2.6 gives 3, while 0.3 still gives 1.
    return object.size.x > 0 ? std::max(1, static_cast<int>(std::lround(object.size.x))) : 1;
}

Vec2 NailRow::Foot(const MapObject& object) {
    // A point counts as the centre of a one-unit cell.
    const float halfHeight = object.size.y > 0 ? object.size.y * 0.5f : 0.5f;
    return {object.position.x, object.position.y - halfHeight};
}

void NailRow::AddSprites(Scene& scene, GameObject& o, int cells, const char* sprite, int order, float y) {
    for (int i = 0; i < cells; ++i) {
        GameObject& look = scene.Create("look", &o);
        // Centres the row: 3 cells sit at -1, 0 and 1, and 4 run from -1.5 to 1.5.
        look.SetLocalPosition({static_cast<float>(i) - (cells - 1) * 0.5f, y});
        look.Add<SpriteRenderer>(Sprite::Load(sprite), order);
    }
}

}  // namespace hop

/*
 * Holds a layer's merged rectangles and hands each one out as a box shape.
 */
#include "engine/physics/TileMapCollider.hpp"

namespace hop {

void TileMapCollider::SetRects(std::vector<TileRect> rects) {
    rects_ = std::move(rects);
    ShapeChanged();
}

void TileMapCollider::SetGrid(const std::vector<bool>& solid, int width, int height, Vec2 origin, float tileSize) {
    SetRects(TileRectBuilder::Build(solid, width, height, origin, tileSize));
}

void TileMapCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    // Box is given the centre: min (2,0) with size (4,1) becomes (4,0.5).
    for (const TileRect& r : rects_) out.push_back(ColliderShape::Box(r.min + r.size * 0.5f, r.size));
}

}  // namespace hop

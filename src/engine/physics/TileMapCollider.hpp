#pragma once
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/TileRectBuilder.hpp"

namespace hop {

// Terrain of one tile layer: merged solid boxes, one logical collider on the
// object's layer (one entry when a body lands on several boxes). Rectangles
// are in world units relative to the object's origin.
class TileMapCollider : public Collider {
public:
    TileMapCollider() = default;
    explicit TileMapCollider(std::vector<TileRect> rects) : rects_(std::move(rects)) {}

    const std::vector<TileRect>& rects() const { return rects_; }
    void SetRects(std::vector<TileRect> rects);
    // Builds the rectangles from a grid (see TileRectBuilder).
    void SetGrid(const std::vector<bool>& solid, int width, int height, Vec2 origin, float tileSize = 1.0f);

    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<TileRect> rects_;
};

}  // namespace hop

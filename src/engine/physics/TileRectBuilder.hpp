#pragma once
#include <vector>

#include "engine/Math.hpp"

namespace hop {

// An axis-aligned rectangle in world units: lower-left corner and size.
struct TileRect {
    Vec2 min;
    Vec2 size;
    bool operator==(const TileRect&) const = default;
};

// Turns one tile layer's solid cells into few rectangles: each row's solid
// runs are merged first, then equal runs of consecutive rows are stacked.
// Rows merged first mean every walking surface is a single box top, so boxes
// sliding along it never catch on an inner corner.
class TileRectBuilder {
public:
    // `solid` holds width x height cells, row 0 at the bottom (index
    // y * width + x). `origin` is the lower-left corner of cell (0, 0).
    static std::vector<TileRect> Build(const std::vector<bool>& solid, int width, int height, Vec2 origin,
                                       float tileSize = 1.0f);
};

}  // namespace hop

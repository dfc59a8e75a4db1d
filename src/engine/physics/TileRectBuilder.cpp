/*
 * Sweeps the grid from the bottom row up, with the runs of the row below in open and those of the
 * current row in next. A run with the same ends inherits the lower start row; an open run left
 * unmatched is finished and emitted.
 */
#include "engine/physics/TileRectBuilder.hpp"

namespace hop {

std::vector<TileRect> TileRectBuilder::Build(const std::vector<bool>& solid, int width, int height, Vec2 origin,
                                             float tileSize) {
    struct Open {  // a run still growing upwards
        int x0, x1, y0;
    };
    std::vector<TileRect> out;
    if (width <= 0 || height <= 0 || solid.size() < static_cast<size_t>(width) * height) return out;
    auto emit = [&](const Open& r, int yEnd) {
        out.push_back({{origin.x + r.x0 * tileSize, origin.y + r.y0 * tileSize},
                       {(r.x1 - r.x0) * tileSize, (yEnd - r.y0) * tileSize}});
    };
    std::vector<Open> open, next;
    // The extra pass past the top row finds no runs, so it emits whatever is still open.
    for (int y = 0; y <= height; ++y) {
        next.clear();
        int x = 0;
        while (y < height && x < width) {
            if (!solid[static_cast<size_t>(y) * width + x]) {
                ++x;
                continue;
            }
            int x1 = x;
            while (x1 < width && solid[static_cast<size_t>(y) * width + x1]) ++x1;
            next.push_back({x, x1, y});
            x = x1;
        }
        // A run identical to one of the row below continues that rectangle.
        for (auto& r : next)
            for (auto& o : open)
                if (o.x0 == r.x0 && o.x1 == r.x1) {
                    // Columns 1 and 2 solid in rows 0 and 1 only: run 1 to 3 keeps y0 = 0 and is
                    // emitted at y = 2, two tiles wide and high.
                    r.y0 = o.y0;
                    o.x0 = o.x1 = -1;  // taken
                    break;
                }
        for (auto& o : open)
            if (o.x0 >= 0) emit(o, y);
        open.swap(next);
    }
    return out;
}

}  // namespace hop

/*
 * Checks how a grid of solid cells becomes a short list of boxes. Horizontal runs are formed
 * first, and runs with the same start and width in adjoining rows are then stacked into one box.
 * Expected boxes are listed bottom row first and left to right, and the comparison depends on that
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/TileRectBuilder.hpp"

namespace hop {
namespace {

// Rows drawn top first, '#' solid.
std::vector<bool> Grid(const std::vector<std::string>& rows) {
    // Needs at least one row, and rows of equal width, since the first sets the width for all.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<bool> g(static_cast<size_t>(w * h));
    // Flips the drawing so that row 0 is the lowest: with two rows, y = 0 reads rows[1].
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g[static_cast<size_t>(y * w + x)] = rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] == '#';
    return g;
}

TEST(TileRectBuilderTest, MergesRowsThenStacksEqualRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<TileRect> expected;  // origin (10, -2)
    };
    const Case cases[] = {
        {"flat", {"########"}, {{{10, -2}, {8, 1}}}},
        {"slab", {"####", "####", "####"}, {{{10, -2}, {4, 3}}}},
        {"step: the top row stays one box", {"..##", "####"}, {{{10, -2}, {4, 1}}, {{12, -1}, {2, 1}}}},
        {"overhang", {"####", "##..", "####"}, {{{10, -2}, {4, 1}}, {{10, -1}, {2, 1}}, {{10, 0}, {4, 1}}}},
        {"gap", {"##.#"}, {{{10, -2}, {2, 1}}, {{13, -2}, {1, 1}}}},
        {"empty", {"...."}, {}},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        EXPECT_EQ(TileRectBuilder::Build(Grid(c.rows), w, h, {10, -2}), c.expected) << c.name;
    }
}

TEST(TileRectBuilderTest, WalkingSurfacesAreSingleBoxes) {
    // Forty ground tiles two deep with bumps below: the surface row is one box.
    std::vector<std::string> rows = {std::string(40, '#'), std::string(40, '#')};
    // The holes split the lower row into runs of 7, 22 and 9 cells. None matches the 40-wide
    // surface run, which must stay whole instead of being cut to fit them.
    rows[1][7] = '.';
    rows[1][30] = '.';
    const auto rects = TileRectBuilder::Build(Grid(rows), 40, 2, {0, 0});
    int topBoxes = 0;
    for (const TileRect& r : rects)
        if (r.min.y + r.size.y == 2.0f) ++topBoxes;
    EXPECT_EQ(topBoxes, 1);
}

}  // namespace
}  // namespace hop

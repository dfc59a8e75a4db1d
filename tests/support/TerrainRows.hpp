#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/TileMapCollider.hpp"

namespace hop::test {

// Terrain for small fixture scenes from a few rows of text, top row first,
// one character per one-unit cell:
//   '#' ground, 'B' block, 'P' platform (solid tiles, merged into boxes),
//   '=' bridge: one-way, the top half of its cell,
//   anything else is empty.
// Cell (column c, row counted from the bottom r) spans x in [origin.x + c,
// origin.x + c + 1) and y in [origin.y + r, origin.y + r + 1).
class TerrainRows {
public:
    static constexpr float BridgeThickness = 0.5f;  // at least 0.25 so the foot probe's lower end lies inside

    static void Build(Scene& scene, const std::vector<std::string>& rows, Vec2 origin = {0.0f, 0.0f}) {
        const int height = static_cast<int>(rows.size());
        int width = 0;
        for (const auto& r : rows) width = std::max(width, static_cast<int>(r.size()));
        struct Kind {
            char ch;
            const char* name;
            int layer;
        };
        static constexpr Kind kinds[] = {{'#', "Ground", Layers::Ground},
                                         {'B', "Blocks", Layers::GroundBlock},
                                         {'P', "Platforms", Layers::GroundPlatform}};
        for (const Kind& k : kinds) {
            std::vector<bool> solid(static_cast<size_t>(width * height), false);
            bool any = false;
            for (int row = 0; row < height; ++row)
                for (int c = 0; c < static_cast<int>(rows[row].size()); ++c)
                    if (rows[row][c] == k.ch) {
                        solid[static_cast<size_t>((height - 1 - row) * width + c)] = true;
                        any = true;
                    }
            if (!any) continue;
            GameObject& o = scene.Create(k.name);
            o.SetLayer(k.layer);
            o.Add<TileMapCollider>().SetGrid(solid, width, height, origin);
        }
        std::vector<TileRect> bridges;
        for (int row = 0; row < height; ++row) {
            const std::string& r = rows[row];
            for (int c = 0; c < static_cast<int>(r.size());) {
                if (r[c] != '=') {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < static_cast<int>(r.size()) && r[end] == '=') ++end;
                const float top = origin.y + static_cast<float>(height - row);
                bridges.push_back({{origin.x + static_cast<float>(c), top - BridgeThickness},
                                   {static_cast<float>(end - c), BridgeThickness}});
                c = end;
            }
        }
        if (!bridges.empty()) {
            GameObject& o = scene.Create("Bridges");
            o.SetLayer(Layers::GroundBridge);
            auto& collider = o.Add<TileMapCollider>(std::move(bridges));
            collider.SetOneWay(true);
        }
    }
};

}  // namespace hop::test

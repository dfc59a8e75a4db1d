#include "levels/TerrainView.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "levels/LevelLoader.hpp"
#include "levels/TiledMap.hpp"

namespace hop {
namespace {
namespace fs = std::filesystem;

// Tile images are written relative to the map file; sprites are named
// relative to the art folder.
std::string AssetPathOf(const std::string& image, const TiledMap& map) {
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(map.path).parent_path() / image, ec);
    const fs::path art = fs::weakly_canonical(fs::path(DataFolder::AssetDir()) / "assets", ec);
    const fs::path rel = file.lexically_relative(art);
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    const auto at = image.find("assets/");
    return at == std::string::npos ? image : image.substr(at + 7);
}

// Sorting orders of the terrain: ground and blocks at -2 (a special area's
// passage raises the ground over the player), decoration behind.
int SortingOf(const MapTileLayer& layer) {
    if (auto it = layer.properties.find("sortingOrder");
        it != layer.properties.end() && it->second.type == MapProperty::Type::Int)
        return static_cast<int>(it->second.intValue);
    auto it = layer.properties.find("layer");
    return it != layer.properties.end() && it->second.stringValue == "Decoration" ? -5 : -2;
}
// A ground tile's look follows its neighbours: a side with no ground next
// to it gets the outlined edge, a top open on both sides the cap. The maps
// name only the middle tiles; the edge art sits beside them.
struct GroundLooks {
    bool top = false;
    Sprite middle, left, right, both;
};

std::optional<std::string> ArtBeside(const std::string& sprite, const char* name) {
    const auto slash = sprite.rfind('/');
    const std::string path = (slash == std::string::npos ? "" : sprite.substr(0, slash + 1)) + name;
    std::error_code ec;
    if (!fs::exists(fs::path(DataFolder::AssetDir()) / "assets" / path, ec)) return std::nullopt;
    return path;
}

std::optional<GroundLooks> LooksOf(const std::string& sprite) {
    const bool top = sprite.ends_with("/ground_top.svg"), fill = sprite.ends_with("/ground_fill.svg");
    if (!top && !fill) return std::nullopt;
    const char* names[3][2] = {{"ground_top_left.svg", "ground_side_left.svg"},
                               {"ground_top_right.svg", "ground_side_right.svg"},
                               {"ground_top_cap.svg", "ground_side_both.svg"}};
    GroundLooks looks;
    looks.top = top;
    looks.middle = Sprite::Load(sprite);
    Sprite* slots[3] = {&looks.left, &looks.right, &looks.both};
    for (int i = 0; i < 3; ++i) {
        const auto path = ArtBeside(sprite, names[i][top ? 0 : 1]);
        if (!path) return std::nullopt;  // a theme without edge art keeps its middle tiles
        *slots[i] = Sprite::Load(*path);
    }
    return looks;
}

bool IsGroundLayer(const MapTileLayer& layer) {
    auto it = layer.properties.find("layer");
    return it != layer.properties.end() && it->second.stringValue == "Ground";
}

// Under the lip of a pit the view darkens, so a gap reads as a fall and
// not as more hills. A pit is a run of columns with no ground at all; the
// shade starts at the lower of the two surfaces that bound it.
void ShadePits(GameObject& tiles, const MapTileLayer& layer, const std::string& groundSprite, int sortingOrder) {
    const auto upper = ArtBeside(groundSprite, "pit_0.svg"), lower = ArtBeside(groundSprite, "pit_1.svg");
    if (!upper || !lower || layer.height < 2) return;
    const int w = layer.width, h = layer.height;
    auto solid = [&](int col, int row) { return layer.tiles[static_cast<size_t>(row) * w + col] != 0; };
    // Each column's topmost ground row; h for a column without ground.
    std::vector<int> surface(static_cast<size_t>(w), h);
    for (int col = 0; col < w; ++col)
        for (int row = h - 1; row >= 0; --row)
            if (solid(col, row)) surface[static_cast<size_t>(col)] = row;
    GameObject* shade = nullptr;
    TileMapRenderer* renderer = nullptr;
    const Sprite fade = Sprite::Load(*upper), dark = Sprite::Load(*lower);
    for (int col = 0; col < w;) {
        if (surface[static_cast<size_t>(col)] < h) {
            ++col;
            continue;
        }
        int end = col;
        while (end < w && surface[static_cast<size_t>(end)] == h) ++end;
        const int leftRow = col > 0 ? surface[static_cast<size_t>(col - 1)] : -1;
        const int rightRow = end < w ? surface[static_cast<size_t>(end)] : -1;
        const int from = std::max(leftRow, rightRow);
        if (from >= 0) {
            if (!shade) {
                shade = &tiles.scene()->Create("pits", &tiles);
                renderer = &shade->Add<TileMapRenderer>();
                renderer->sortingOrder = sortingOrder;
            }
            for (int c = col; c < end; ++c)
                for (int row = from; row < h; ++row)
                    if (!solid(c, row)) renderer->SetTile(c, h - 1 - row, row == from ? fade : dark);
        }
        col = end;
    }
}
}  // namespace

void TerrainView::Attach(GameObject& object, const MapTileLayer& layer, const TiledMap& map) {
    // Cells are drawn centred on whole coordinates: the tiles sit on a child
    // half a tile in, so the terrain's colliders keep the object's origin.
    GameObject& tiles = object.scene()->Create("tiles", &object);
    tiles.SetPosition(map.TileCorner(0, layer.height - 1) + Vec2{0.5f, 0.5f});
    auto& renderer = tiles.Add<TileMapRenderer>();
    renderer.sortingOrder = SortingOf(layer);
    std::vector<Sprite> byId(layer.images.size());
    std::vector<std::optional<GroundLooks>> looks(layer.images.size());
    std::string groundSprite;
    for (size_t id = 1; id < layer.images.size(); ++id) {
        if (layer.images[id].empty()) continue;
        const std::string sprite = AssetPathOf(layer.images[id], map);
        byId[id] = Sprite::Load(sprite);
        looks[id] = LooksOf(sprite);
        if (looks[id] && groundSprite.empty()) groundSprite = sprite;
    }
    const int w = layer.width, h = layer.height;
    // Past the map's sides the ground goes on: no wall at the level's ends.
    auto solid = [&](int col, int row) {
        return col < 0 || col >= w || layer.tiles[static_cast<size_t>(row) * w + col] != 0;
    };
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int t = layer.tiles[static_cast<size_t>(row) * w + col];
            if (t <= 0 || t >= static_cast<int>(byId.size())) continue;
            Sprite sprite = byId[static_cast<size_t>(t)];
            if (const auto& l = looks[static_cast<size_t>(t)]) {
                const bool openLeft = !solid(col - 1, row), openRight = !solid(col + 1, row);
                sprite = openLeft && openRight ? l->both : openLeft ? l->left : openRight ? l->right : l->middle;
            }
            renderer.SetTile(col, h - 1 - row, sprite);
        }
    if (IsGroundLayer(layer) && !groundSprite.empty() && !LevelLoader::IsHidden(layer))
        ShadePits(tiles, layer, groundSprite, renderer.sortingOrder - 2);
}

}  // namespace hop

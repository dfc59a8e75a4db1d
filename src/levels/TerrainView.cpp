#include "levels/TerrainView.hpp"

#include <filesystem>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TileMapRenderer.hpp"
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
}  // namespace

void TerrainView::Attach(GameObject& object, const MapTileLayer& layer, const TiledMap& map) {
    // Cells are drawn centred on whole coordinates: the tiles sit on a child
    // half a tile in, so the terrain's colliders keep the object's origin.
    GameObject& tiles = object.scene()->Create("tiles", &object);
    tiles.SetPosition(map.TileCorner(0, layer.height - 1) + Vec2{0.5f, 0.5f});
    auto& renderer = tiles.Add<TileMapRenderer>();
    renderer.sortingOrder = SortingOf(layer);
    std::vector<Sprite> byId(layer.images.size());
    for (size_t id = 1; id < layer.images.size(); ++id)
        if (!layer.images[id].empty()) byId[id] = Sprite::Load(AssetPathOf(layer.images[id], map));
    for (int row = 0; row < layer.height; ++row)
        for (int col = 0; col < layer.width; ++col) {
            const int t = layer.tiles[static_cast<size_t>(row) * layer.width + col];
            if (t > 0 && t < static_cast<int>(byId.size())) renderer.SetTile(col, layer.height - 1 - row, byId[t]);
        }
}

}  // namespace hop

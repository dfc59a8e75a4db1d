/*
 * Turns a hidden map layer into a drawn object with a trigger over its tiles, and fades it while
 * the player is inside. Building checks the layer, creates the object and links its renderer. The
 * trigger callbacks then just choose a direction by setting a signed step, and the physics step
 * adds it to the opacity until a limit is reached.
 */
#include "areas/HiddenTilemap.hpp"

#include <algorithm>
#include <string>

#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "levels/TerrainView.hpp"
#include "levels/TiledMap.hpp"

namespace hop {

bool HiddenTilemap::Build(LevelContext& level, const MapTileLayer& layer, std::string& error) {
    if (auto it = layer.properties.find("layer");
        it != layer.properties.end() && it->second.stringValue != "Decoration") {
        error = "hidden tile layer \"" + layer.name + "\" names the solid layer \"" + it->second.stringValue +
                "\"; a hidden layer is only drawn (leave \"layer\" out or make it Decoration)";
        return false;
    }
    // The minimums start past the last tile and the maximums at -1, so the first tile found sets
    // all four; maxCol still at -1 afterwards means an empty layer.
    int minCol = layer.width, maxCol = -1, minRow = layer.height, maxRow = -1;
    for (int row = 0; row < layer.height; ++row)
        for (int col = 0; col < layer.width; ++col)
            if (layer.tiles[static_cast<size_t>(row) * layer.width + col] != 0) {
                minCol = std::min(minCol, col);
                maxCol = std::max(maxCol, col);
                minRow = std::min(minRow, row);
                maxRow = std::max(maxRow, row);
            }
    if (maxCol < 0) {
        error = "hidden tile layer \"" + layer.name + "\" has no tiles to hide anything with";
        return false;
    }
    const TiledMap& map = level.map();
    GameObject& obj = level.scene().Create(layer.name, level.levelRoot);
    obj.SetLayer(Layers::Pick);
    // The sensor covers the tiles' bounds: rows count down from the top.
    const Vec2 lowLeft = map.TileCorner(minCol, maxRow);
    // Both end tiles count, hence the + 1: columns 3 to 5 give a width of 3.
    const Vec2 size{static_cast<float>(maxCol - minCol + 1), static_cast<float>(maxRow - minRow + 1)};
    obj.SetPosition(lowLeft + size * 0.5f);
    obj.Add<BoxCollider>(size).SetTrigger(true);
    TerrainView::Attach(obj, layer, map);
    auto& hidden = obj.Add<HiddenTilemap>();
    if (GameObject* tiles = obj.FindChild("tiles")) {
        hidden.tilemap = tiles->Get<TileMapRenderer>();
        // A sortingOrder property in the map takes precedence over the default.
        if (hidden.tilemap && layer.properties.find("sortingOrder") == layer.properties.end())
            hidden.tilemap->sortingOrder = SortingOrder;
    }
    return true;
}

void HiddenTilemap::OnSetup() {
    tilemapAlpha = 1.0f;
    tilemapColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // At 2 opacity units per second, the 0.8 between opaque and AlphaMin takes 0.4 s.
    fadeOffset = 2.0f * static_cast<float>(Time::FixedDeltaTime);
    currentOffset = 0.0f;
    if (tilemap) tilemap->color = tilemapColor;
}

void HiddenTilemap::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName) currentOffset = -fadeOffset;
}

void HiddenTilemap::OnTriggerExit(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName) currentOffset = fadeOffset;
}

void HiddenTilemap::OnStep() {
    if (currentOffset == 0.0f) return;
    tilemapAlpha += currentOffset;
    // Either limit ends the fade: the clamp removes the overshoot, and the zero step makes later
    // calls return early.
    if (tilemapAlpha >= 1.0f || tilemapAlpha <= AlphaMin) {
        tilemapAlpha = std::clamp(tilemapAlpha, AlphaMin, 1.0f);
        currentOffset = 0.0f;
    }
    tilemapColor.a = tilemapAlpha;
    if (tilemap) tilemap->color = tilemapColor;
}

}  // namespace hop

/*
 * Builds a whole level into a scene in a fixed order: template, tile layers, placed objects, then
 * the finishers. One LevelContext carries the shared state through these steps: the template sets
 * levelRoot and the player, the builders add to `placed` and may queue finishers. The first
 * failure ends the build with false and one message, to which BuildMap adds the path. Nothing
 * already created is removed then, so the caller is left with a partly built scene.
 */
#include "levels/LevelLoader.hpp"

#include <algorithm>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/TileMapCollider.hpp"
#include "engine/platform/DataFolder.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelContext.hpp"
#include "levels/TerrainView.hpp"

namespace hop {

std::string LevelLoader::LevelPath(int level) {
    return DataFolder::AssetDir() + "/Level" + std::to_string(level) + ".tmj";
}

// Two negative results keep two cases apart: -1 is a known name without collision, -2 an unknown
// name, which BuildTerrain reports as an error.
int LevelLoader::TerrainLayer(const std::string& name) {
    if (name == "Ground") return Layers::Ground;
    if (name == "GroundBlock") return Layers::GroundBlock;
    if (name == "GroundPlatform") return Layers::GroundPlatform;
    if (name == "GroundBridge") return Layers::GroundBridge;
    if (name == "Decoration") return -1;
    return -2;
}

// Only a bool false, or no such property, leaves the layer as terrain; the text "false" still
// hides it.
bool LevelLoader::IsHidden(const MapTileLayer& layer) {
    auto it = layer.properties.find("hidden");
    return it != layer.properties.end() && (it->second.type != MapProperty::Type::Bool || it->second.boolValue);
}

namespace {
// Bridges are planks in the top half of their tiles: thick enough that a foot
// probe 0.1 below the feet is inside and 0.1 above is outside.
constexpr float kBridgeThickness = 0.5f;

bool BuildTerrain(LevelContext& level, const MapTileLayer& layer, const LevelLoader::Setup& setup, std::string& error) {
    // Tested before the `layer` property is read, so a hidden layer needs none.
    if (LevelLoader::IsHidden(layer)) {
        if (setup.hiddenLayerBuilder) return setup.hiddenLayerBuilder(level, layer, error);
        error = "tile layer \"" + layer.name + "\" is hidden, and hidden layers cannot be built here";
        return false;
    }
    auto it = layer.properties.find("layer");
    if (it == layer.properties.end() || it->second.type != MapProperty::Type::String) {
        error = "tile layer \"" + layer.name +
                "\" has no \"layer\" property (Ground, GroundBlock, GroundPlatform, GroundBridge or Decoration)";
        return false;
    }
    const int physicsLayer = LevelLoader::TerrainLayer(it->second.stringValue);
    if (physicsLayer == -2) {
        error = "tile layer \"" + layer.name + "\" names an unknown layer \"" + it->second.stringValue +
                "\" (Ground, GroundBlock, GroundPlatform, GroundBridge or Decoration)";
        return false;
    }
    const TiledMap& map = level.map();
    // Tile 0 is an empty cell and needs no image. The size test must come before images[t], which
    // would otherwise be read out of range. All checks run before the layer's object is created.
    for (int t : layer.tiles)
        if (t != 0 && (t >= static_cast<int>(layer.images.size()) || layer.images[t].empty())) {
            error = "tile layer \"" + layer.name + "\" uses tile " + std::to_string(t) +
                    ", which has no image in the tileset";
            return false;
        }
    GameObject& obj = level.scene().Create(layer.name, level.levelRoot);
    if (physicsLayer >= 0) obj.SetLayer(physicsLayer);
    // Row 0 of the collider grid is the bottom row of the map.
    if (physicsLayer >= 0) {
        // The map stores its top row first, so rows are flipped: in a layer 10 high, map row 0
        // fills grid row 9 and map row 9 fills grid row 0.
        std::vector<bool> solid(static_cast<size_t>(layer.width) * layer.height, false);
        for (int row = 0; row < layer.height; ++row)
            for (int col = 0; col < layer.width; ++col)
                solid[static_cast<size_t>(layer.height - 1 - row) * layer.width + col] =
                    layer.tiles[static_cast<size_t>(row) * layer.width + col] != 0;
        // The corner of the bottom left cell, to match the flipped grid, whose row 0 lies there.
        const Vec2 origin = map.TileCorner(0, layer.height - 1);
        std::vector<TileRect> rects = TileRectBuilder::Build(solid, layer.width, layer.height, origin);
        if (physicsLayer == Layers::GroundBridge) {
            for (auto& r : rects) {
                // Keeps the top edge and raises the bottom: a rectangle from y = 2 with height 1
                // becomes 2.5 to 3. min.y has to be computed first, while size.y still holds the
                // old height.
                r.min.y = r.min.y + r.size.y - kBridgeThickness;
                r.size.y = kBridgeThickness;
            }
        }
        auto& collider = obj.Add<TileMapCollider>(std::move(rects));
        collider.SetOneWay(physicsLayer == Layers::GroundBridge);
    }
    // Decoration gets here without a collider or a physics layer of its own and is only drawn.
    TerrainView::Attach(obj, layer, map);
    return true;
}
}  // namespace

bool LevelLoader::Build(Scene& scene, const std::string& path, int levelNumber, const Setup& setup,
                        std::string& error) {
    auto map = TiledMap::Load(path, error);
    if (!map) return false;
    return BuildMap(scene, *map, levelNumber, setup, error);
}

bool LevelLoader::BuildMap(Scene& scene, const TiledMap& map, int levelNumber, const Setup& setup, std::string& error) {
    const std::string& path = map.path;
    // Lives only for this call and refers to the map, so objects that outlast the build must not
    // keep a reference to it.
    LevelContext level(scene, map, levelNumber);
    // Goes first because the terrain and the object builders use what it puts into the context,
    // levelRoot above all.
    if (setup.templateBuilder && !setup.templateBuilder(level, error)) {
        error = path + ": " + error;
        return false;
    }
    // Without a template, or with one that sets no root, the placed objects still get a parent.
    if (!level.levelRoot) level.levelRoot = &scene.Create("Level");
    for (const MapTileLayer& layer : map.tileLayers)
        if (!BuildTerrain(level, layer, setup, error)) {
            error = path + ": " + error;
            return false;
        }
    int starts = 0;
    for (const MapObject& object : map.objects) {
        const std::string where = path + ": object " + std::to_string(object.id) + " (" + object.kind + ")";
        // Without a registry every kind counts as unknown, so only a map with no objects can be
        // built.
        const ObjectKind* kind = setup.kinds ? setup.kinds->Find(object.kind) : nullptr;
        if (!kind) {
            error = where + ": unknown object kind \"" + object.kind + "\"";
            return false;
        }
        MapProperties values;
        if (!KindRegistry::Check(*kind, object, values, error)) {
            error = where + ": " + error;
            return false;
        }
        if (object.kind == "PlayerStart") ++starts;
        // Takes over the checked values but only refers to `object`, which belongs to the map.
        PlacedObject placed(object, std::move(values));
        if (!kind->build(level, placed, error)) {
            error = where + ": " + error;
            return false;
        }
    }
    // The list is being iterated, so a finisher must not add another one to it.
    for (auto& finish : level.finishers) finish(level);
    if (starts != 1) {
        error = path + ": the level needs exactly one PlayerStart object, it has " + std::to_string(starts);
        return false;
    }
    return true;
}

}  // namespace hop

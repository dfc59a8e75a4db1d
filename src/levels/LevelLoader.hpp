#pragma once
#include <functional>
#include <string>

namespace hop {

class Scene;
class LevelContext;
struct MapTileLayer;

// Builds a level scene from its map file: the template every level shares
// (player, camera, screen), the terrain of the tile layers and the placed
// objects by kind. Every problem is one message naming the file and the
// object id or layer.
class LevelLoader {
public:
    // The file of level n: levels/LevelN.tmj under the asset folder.
    static std::string LevelPath(int level);
    static bool Build(Scene& scene, const std::string& path, int levelNumber, std::string& error);

    // The template builder, installed by the game (tests may install a
    // smaller one). It runs before the terrain and the placed objects.
    static std::function<bool(LevelContext& level, std::string& error)> templateBuilder;
    // Physics layer numbers of the terrain layer names; -1 for decoration.
    static int TerrainLayer(const std::string& name);
    // A tile layer with the custom property `hidden` (true, or of any other
    // type) covers a secret spot instead of being terrain.
    static bool IsHidden(const MapTileLayer& layer);
    // Builds such a layer; installed by the game with the kinds. Without it
    // a hidden layer is an error.
    static std::function<bool(LevelContext& level, const MapTileLayer& layer, std::string& error)> hiddenLayerBuilder;
};

}  // namespace hop

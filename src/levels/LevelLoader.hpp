#pragma once
#include <functional>
#include <string>

namespace hop {

class KindRegistry;
class LevelContext;
struct MapTileLayer;
class Scene;
class TiledMap;

// Builds a level scene from its map file: the template every level shares
// (player, camera, screen), the terrain of the tile layers and the placed
// objects by kind. Every problem is one message naming the file and the
// object id or layer.
class LevelLoader {
public:
    // The file of level n: levels/LevelN.tmj under the asset folder.
    static std::string LevelPath(int level);
    // What a level is built with: the kinds it may place and the template
    // (may be empty) that runs before the terrain and the placed objects.
    struct Setup {
        const KindRegistry* kinds = nullptr;
        std::function<bool(LevelContext& level, std::string& error)> templateBuilder;
        // Builds a tile layer marked hidden; without it such a layer is an error.
        std::function<bool(LevelContext& level, const MapTileLayer& layer, std::string& error)> hiddenLayerBuilder;
    };
    static bool Build(Scene& scene, const std::string& path, int levelNumber, const Setup& setup, std::string& error);
    // The same from a map already read; the map must outlive the call.
    static bool BuildMap(Scene& scene, const TiledMap& map, int levelNumber, const Setup& setup, std::string& error);
    // Physics layer numbers of the terrain layer names; -1 for decoration.
    static int TerrainLayer(const std::string& name);
    // A tile layer with the custom property `hidden` (true, or of any other
    // type) covers a secret spot instead of being terrain.
    static bool IsHidden(const MapTileLayer& layer);
};

}  // namespace hop

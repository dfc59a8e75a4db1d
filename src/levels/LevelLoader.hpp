#pragma once
#include <functional>
#include <string>

namespace hop {

class Scene;
class LevelContext;
class TiledMap;

// Builds a level scene from its map file: the template every level shares
// (player, camera, screen), the terrain of the tile layers and the placed
// objects by kind. Every problem is one message naming the file and the
// object id or layer.
class LevelLoader {
public:
    // The file of level n: levels/LevelN.tmj under the asset folder.
    static std::string LevelPath(int level);
    static bool Build(Scene& scene, const std::string& path, int levelNumber, std::string& error);
    // The same from a map already read; the map must outlive the call.
    static bool BuildMap(Scene& scene, const TiledMap& map, int levelNumber, std::string& error);

    // The template builder, installed by the game (tests may install a
    // smaller one). It runs before the terrain and the placed objects.
    static std::function<bool(LevelContext& level, std::string& error)> templateBuilder;
    // Physics layer numbers of the terrain layer names; -1 for decoration.
    static int TerrainLayer(const std::string& name);
};

}  // namespace hop

#pragma once

namespace hop {

class GameObject;
struct MapTileLayer;
class TiledMap;

// Draws a terrain tile layer: attaches the tile-map renderer to its object.
class TerrainView {
public:
    static void Attach(GameObject& object, const MapTileLayer& layer, const TiledMap& map);
};

}  // namespace hop

#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.hpp"

namespace hop {

// A custom property as a designer typed it in the map editor.
struct MapProperty {
    enum class Type { Int, Float, Bool, String };
    Type type = Type::String;
    long long intValue = 0;
    double floatValue = 0.0;
    bool boolValue = false;
    std::string stringValue;
};
using MapProperties = std::map<std::string, MapProperty>;

// One tile layer in world terms: solid[row * width + col], row 0 at the top.
struct MapTileLayer {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<int> tiles;           // 0 = empty, else the tile's global id
    std::vector<std::string> images;  // per global id (index), the tile's image path, "" if none
    MapProperties properties;
};

// A placed object, with its position converted to world units (y up).
struct MapObject {
    int id = 0;
    std::string kind;  // the object's type: the registered object kind
    std::string name;
    std::string layerName;
    Vec2 position;       // world centre of a rectangle, or the point
    Vec2 size;           // world size (0 for points)
    float rotation = 0;  // degrees, counter-clockwise
    bool visible = true;
    // A polyline's or polygon's points in world units (empty for other
    // shapes); a polygon is a closed loop.
    std::vector<Vec2> points;
    bool closedPath = false;
    MapProperties properties;
};

// A level file in the map editor's JSON format, read and checked.
// Coordinates: one tile is one world unit; the map's top-left corner sits at
// the world point (originX, originY) given as map properties (default
// -10, 8), and world y grows upwards.
class TiledMap {
public:
    // Reads and checks a file; on failure returns nullopt with a message that
    // names the file and the problem.
    static std::optional<TiledMap> Load(const std::string& path, std::string& error);
    static std::optional<TiledMap> Parse(const std::string& json, const std::string& path, std::string& error);

    // Bounds a level file must keep; a value beyond one is an error, never
    // clamped. They leave a wide margin around every shipped level.
    static constexpr size_t MaxFileBytes = 16u << 20;
    static constexpr int MaxNesting = 64;         // [ and { inside each other
    static constexpr int MaxWidth = 4096;         // tiles
    static constexpr int MaxHeight = 256;         // tiles
    static constexpr int MaxTilePixels = 1024;    // tile width and height
    static constexpr long long MaxTileId = 4096;  // global tile ids
    static constexpr size_t MaxLayers = 64;
    static constexpr size_t MaxObjects = 20000;
    static constexpr size_t MaxProperties = 256;    // per map, layer or object
    static constexpr size_t MaxPoints = 1024;       // of a polyline or polygon
    static constexpr double MaxCoordinate = 10000;  // world units, either way from the origin
    static constexpr double MinSize = 0.05;         // world units, each side of an area
    static constexpr double MaxFloatProperty = 1e6;

    std::string path;
    int width = 0;
    int height = 0;
    int tileWidth = 64;
    int tileHeight = 64;
    float originX = -10.0f;
    float originY = 8.0f;
    MapProperties properties;
    std::vector<MapTileLayer> tileLayers;
    std::vector<MapObject> objects;

    // World rectangle of tile (col, row): its bottom-left corner.
    Vec2 TileCorner(int col, int row) const { return {originX + col, originY - row - 1}; }
};

}  // namespace hop

#include "levels/TiledMap.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hop {
namespace {
using json = nlohmann::json;

struct Reader {
    const std::string& path;
    std::string& error;

    bool Fail(const std::string& what) {
        error = path + ": " + what;
        return false;
    }
};

bool ReadProperties(const json& owner, MapProperties& out, Reader& r, const std::string& where) {
    if (!owner.contains("properties")) return true;
    const json& props = owner["properties"];
    if (!props.is_array()) return r.Fail(where + ": \"properties\" is not a list");
    for (const json& p : props) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
            return r.Fail(where + ": a property without a name or value");
        const std::string name = p["name"];
        const std::string type = p.value("type", "string");
        const json& v = p["value"];
        MapProperty prop;
        if (type == "int" && v.is_number_integer()) {
            prop.type = MapProperty::Type::Int;
            prop.intValue = v.get<long long>();
            prop.floatValue = static_cast<double>(prop.intValue);
        } else if (type == "float" && v.is_number()) {
            prop.type = MapProperty::Type::Float;
            prop.floatValue = v.get<double>();
        } else if (type == "bool" && v.is_boolean()) {
            prop.type = MapProperty::Type::Bool;
            prop.boolValue = v.get<bool>();
        } else if ((type == "string" || type == "file" || type == "color") && v.is_string()) {
            prop.type = MapProperty::Type::String;
            prop.stringValue = v.get<std::string>();
        } else {
            return r.Fail(where + ": property \"" + name + "\" of type \"" + type + "\" has a value of the wrong kind");
        }
        out[name] = std::move(prop);
    }
    return true;
}

// Tile images of the embedded tilesets (collections of images), by global id.
bool ReadTilesets(const json& map, std::vector<std::string>& images, Reader& r) {
    if (!map.contains("tilesets")) return true;
    for (const json& ts : map["tilesets"]) {
        if (ts.contains("source"))
            return r.Fail("tileset \"" + ts["source"].get<std::string>() +
                          "\" is external; embed the tileset in the map (Map > Embed Tilesets)");
        const int first = ts.value("firstgid", 1);
        if (ts.contains("tiles")) {
            for (const json& t : ts["tiles"]) {
                const int gid = first + t.value("id", 0);
                if (gid < 0 || gid > 1 << 20) return r.Fail("tileset has a tile id out of range");
                if (static_cast<int>(images.size()) <= gid) images.resize(gid + 1);
                images[gid] = t.value("image", "");
            }
        }
    }
    return true;
}
}  // namespace

std::optional<TiledMap> TiledMap::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

std::optional<TiledMap> TiledMap::Parse(const std::string& text, const std::string& path, std::string& error) {
    Reader r{path, error};
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.Fail("not a valid map file (the JSON does not parse)");
        return std::nullopt;
    }
    TiledMap map;
    map.path = path;
    if (doc.value("type", "") != "map") {
        r.Fail("not a map file (\"type\" is not \"map\")");
        return std::nullopt;
    }
    if (doc.value("orientation", "") != "orthogonal") {
        r.Fail("the map must be orthogonal");
        return std::nullopt;
    }
    if (doc.value("infinite", false)) {
        r.Fail("infinite maps are not supported; uncheck Map > Map Properties > Infinite");
        return std::nullopt;
    }
    map.width = doc.value("width", 0);
    map.height = doc.value("height", 0);
    map.tileWidth = doc.value("tilewidth", 0);
    map.tileHeight = doc.value("tileheight", 0);
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
        r.Fail("the map has no size or no tile size");
        return std::nullopt;
    }
    if (!ReadProperties(doc, map.properties, r, "map")) return std::nullopt;
    if (auto it = map.properties.find("originX"); it != map.properties.end()) map.originX = static_cast<float>(it->second.floatValue);
    if (auto it = map.properties.find("originY"); it != map.properties.end()) map.originY = static_cast<float>(it->second.floatValue);

    std::vector<std::string> images;
    if (!ReadTilesets(doc, images, r)) return std::nullopt;
    if (!doc.contains("layers") || !doc["layers"].is_array()) {
        r.Fail("the map has no layers");
        return std::nullopt;
    }
    const float tw = static_cast<float>(map.tileWidth);
    const float th = static_cast<float>(map.tileHeight);
    // Group layers are flattened; their names are not needed by the game.
    std::vector<const json*> layers;
    std::vector<const json*> stack;
    for (auto it = doc["layers"].rbegin(); it != doc["layers"].rend(); ++it) stack.push_back(&*it);
    while (!stack.empty()) {
        const json* l = stack.back();
        stack.pop_back();
        if (l->value("type", "") == "group" && l->contains("layers"))
            for (auto it = (*l)["layers"].rbegin(); it != (*l)["layers"].rend(); ++it) stack.push_back(&*it);
        else layers.push_back(l);
    }
    for (const json* lp : layers) {
        const json& l = *lp;
        const std::string type = l.value("type", "");
        const std::string name = l.value("name", "");
        if (type == "tilelayer") {
            MapTileLayer layer;
            layer.name = name;
            layer.width = l.value("width", 0);
            layer.height = l.value("height", 0);
            if (layer.width != map.width || layer.height != map.height) {
                r.Fail("tile layer \"" + name + "\" is not the size of the map");
                return std::nullopt;
            }
            if (!l.contains("data") || !l["data"].is_array()) {
                r.Fail("tile layer \"" + name + "\" has no tile data in CSV form (set the layer format to CSV)");
                return std::nullopt;
            }
            const json& data = l["data"];
            if (static_cast<int>(data.size()) != layer.width * layer.height) {
                r.Fail("tile layer \"" + name + "\" has " + std::to_string(data.size()) + " tiles, expected " +
                       std::to_string(layer.width * layer.height));
                return std::nullopt;
            }
            layer.tiles.reserve(data.size());
            for (const json& g : data) {
                if (!g.is_number_unsigned() && !g.is_number_integer()) {
                    r.Fail("tile layer \"" + name + "\" holds a value that is not a tile id");
                    return std::nullopt;
                }
                // Flip bits are not used by our tiles; keep the id only.
                layer.tiles.push_back(static_cast<int>(g.get<unsigned long long>() & 0x0FFFFFFFu));
            }
            if (!ReadProperties(l, layer.properties, r, "tile layer \"" + name + "\"")) return std::nullopt;
            layer.images = images;
            map.tileLayers.push_back(std::move(layer));
        } else if (type == "objectgroup") {
            for (const json& o : l.value("objects", json::array())) {
                MapObject obj;
                obj.id = o.value("id", 0);
                // Tiled 1.8 writes the kind as "type", later versions as
                // "class"; our tools write "type", which both read.
                obj.kind = o.value("type", "");
                if (obj.kind.empty()) obj.kind = o.value("class", "");
                obj.name = o.value("name", "");
                obj.layerName = name;
                obj.visible = o.value("visible", true);
                const float x = o.value("x", 0.0f) / tw;
                const float y = o.value("y", 0.0f) / th;
                const float w = o.value("width", 0.0f) / tw;
                const float h = o.value("height", 0.0f) / th;
                obj.size = {w, h};
                obj.rotation = -o.value("rotation", 0.0f);  // the editor turns clockwise
                // Rectangles are placed by their top-left corner (y down); the
                // world wants their centre (y up).
                obj.position = {map.originX + x + w * 0.5f, map.originY - y - h * 0.5f};
                const std::string where = "object " + std::to_string(obj.id) + (obj.kind.empty() ? "" : " (" + obj.kind + ")");
                if (obj.kind.empty()) {
                    r.Fail(where + " in layer \"" + name + "\" has no type; set it to an object kind");
                    return std::nullopt;
                }
                for (const char* shape : {"polyline", "polygon"}) {
                    if (!o.contains(shape)) continue;
                    if (!o[shape].is_array()) {
                        r.Fail(where + " has a " + shape + " that is not a list of points");
                        return std::nullopt;
                    }
                    for (const json& pt : o[shape]) {
                        if (!pt.is_object() || !pt.contains("x") || !pt.contains("y") || !pt["x"].is_number() ||
                            !pt["y"].is_number()) {
                            r.Fail(where + " has a " + shape + " point without numbers x and y");
                            return std::nullopt;
                        }
                        obj.points.push_back({map.originX + x + pt["x"].get<float>() / tw,
                                              map.originY - y - pt["y"].get<float>() / th});
                    }
                    obj.closedPath = std::string(shape) == "polygon";
                }
                if (!ReadProperties(o, obj.properties, r, where)) return std::nullopt;
                map.objects.push_back(std::move(obj));
            }
        } else if (type == "imagelayer") {
            continue;  // editor-only reference pictures
        } else {
            r.Fail("layer \"" + name + "\" has an unknown type \"" + type + "\"");
            return std::nullopt;
        }
    }
    return map;
}

}  // namespace hop

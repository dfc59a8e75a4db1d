/*
 * Reads a level map from JSON, checks it and converts objects from pixels with y down to tiles
 * with y up. Load gathers the bytes under a size limit and passes them to Parse, which checks
 * nesting before it parses. The header, origin and tilesets come before the layers, because
 * objects need the tile size and origin, and tile layers copy the image table. One Reader goes
 * through the helpers and keeps the first error. An absent field leaves the caller's variable as
 * it was, so defaults are set where a field is read. A failure yields no map, even if some layers
 * were already read.
 */
#include "levels/TiledMap.hpp"

#include <climits>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hop {
namespace {
using json = nlohmann::json;

// Text from the file, fit to stand inside a one-line message.
std::string Quote(const std::string& s) {
    // Control bytes become question marks, so a name with a line break cannot split the message,
    // and text past 60 bytes is cut and marked with dots. The unsigned cast keeps bytes from 0x80
    // up, as in UTF-8 text, from looking like negative control codes.
    std::string out = "\"";
    for (size_t i = 0; i < s.size() && i < 60; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    }
    if (s.size() > 60) out += "...";
    return out + "\"";
}

const char* KindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        case json::value_t::string:
            return "a string";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_float:
            return "a fraction";
        // The JSON library stores whole numbers as signed or unsigned; the difference means
        // nothing to someone editing a map.
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "an unknown value";
    }
}

// Stream formatting drops trailing zeros, so 0.5 reads as 0.5 where std::to_string would give
// 0.500000.
std::string Num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Reads one owner's fields with their types and bounds checked; the first
// problem becomes the message, and every later read is a no-op.
struct Reader {
    // Both are references: the path and the caller's error string must outlive the Reader.
    const std::string& path;
    std::string& error;
    bool failed = false;

    // Returns false so that a caller can report and leave in one statement. Later failures keep
    // the first message, which is the one nearest the cause.
    bool Fail(const std::string& what) {
        if (!failed) error = path + ": " + what;
        failed = true;
        return false;
    }

    // The result points into the parsed document and is valid only while that document lives
    // unchanged. An owner that is not an object looks the same as a missing key, so callers check
    // the owner's kind where it matters.
    const json* Field(const json& owner, const char* key) {
        if (!owner.is_object()) return nullptr;
        auto it = owner.find(key);
        return it == owner.end() ? nullptr : &*it;
    }

    // A missing field is no error: out keeps what the caller put in it. The result is false after
    // an earlier failure too, even if this field is fine, which lets calls be chained with ||. The
    // other readers follow the same rule.
    bool String(const json& owner, const char* key, std::string& out, const std::string& where) {
        const json* v = Field(owner, key);
        if (!v) return !failed;
        if (!v->is_string()) return Fail(where + ": \"" + key + "\" must be a string, not " + KindOf(*v));
        out = v->get<std::string>();
        return !failed;
    }

    bool Bool(const json& owner, const char* key, bool& out, const std::string& where) {
        const json* v = Field(owner, key);
        if (!v) return !failed;
        if (!v->is_boolean()) return Fail(where + ": \"" + key + "\" must be true or false, not " + KindOf(*v));
        out = v->get<bool>();
        return !failed;
    }

    // A whole number within [lo, hi].
    bool Int(const json& owner, const char* key, long long& out, long long lo, long long hi, const std::string& where) {
        const json* v = Field(owner, key);
        if (!v) return !failed;
        if (!v->is_number_integer()) return Fail(where + ": \"" + key + "\" must be a whole number, not " + KindOf(*v));
        // An unsigned value above the signed range would turn negative when converted,
        // 18446744073709551615 becoming -1, so it is compared as unsigned first. This needs hi to
        // be zero or more. When the value is too big, n gets hi as a mere placeholder and the
        // message prints the original number.
        const bool tooBig =
            v->is_number_unsigned() && v->get<unsigned long long>() > static_cast<unsigned long long>(hi);
        const long long n = tooBig ? hi : v->get<long long>();
        if (tooBig || n < lo || n > hi)
            return Fail(where + ": \"" + key + "\" is " + v->dump() + ", outside " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        out = n;
        return !failed;
    }
    bool Int(const json& owner, const char* key, int& out, long long lo, long long hi, const std::string& where) {
        // Starting from out carries the caller's default through when the key is absent. The
        // bounds passed in must fit an int, since the cast below does not check.
        long long n = out;
        if (!Int(owner, key, n, lo, hi, where)) return false;
        out = static_cast<int>(n);
        return true;
    }

    // A finite number within [lo, hi].
    bool Number(const json& owner, const char* key, double& out, double lo, double hi, const std::string& where) {
        const json* v = Field(owner, key);
        if (!v) return !failed;
        if (!v->is_number()) return Fail(where + ": \"" + key + "\" must be a number, not " + KindOf(*v));
        const double n = v->get<double>();
        // A NaN is neither below lo nor above hi, so the two comparisons alone would let it
        // through.
        if (!std::isfinite(n) || n < lo || n > hi)
            return Fail(where + ": \"" + key + "\" is " + Num(n) + ", outside " + Num(lo) + " to " + Num(hi));
        out = n;
        return !failed;
    }
};

// Byte offset to "line L, column C" (both from 1).
std::string Position(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Nesting deeper than any map needs is refused before parsing: copies and
// comparisons of values recurse.
bool TooDeep(const std::string& text, size_t& at) {
    // Scans the raw text without building values. Brackets inside strings do not nest, so the scan
    // has to follow quotes, and escapes as well, or the \" in a string would seem to end it.
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > TiledMap::MaxNesting) {
                at = i;
                return true;
            }
        } else if (c == ']' || c == '}') {
            // A surplus closing bracket can take the depth below zero. Such text passes here and
            // is refused by the JSON parser.
            --depth;
        }
    }
    return false;
}

// Adds the owner's custom properties to out; an owner without a list is fine and adds none. If a
// name occurs twice, the later value replaces the earlier one.
bool ReadProperties(const json& owner, MapProperties& out, Reader& r, const std::string& where) {
    const json* props = r.Field(owner, "properties");
    if (!props) return true;
    if (!props->is_array()) return r.Fail(where + ": \"properties\" is not a list");
    if (props->size() > TiledMap::MaxProperties)
        return r.Fail(where + ": " + std::to_string(props->size()) + " properties, more than " +
                      std::to_string(TiledMap::MaxProperties));
    for (const json& p : *props) {
        // The value is tested for presence only, since the kind it must have depends on the
        // declared type.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
            return r.Fail(where + ": a property without a name or value");
        const std::string name = p["name"].get<std::string>();
        // A property that states no type counts as a string.
        std::string type = "string";
        if (!r.String(p, "type", type, where + ": property " + Quote(name))) return false;
        const json& v = p["value"];
        const std::string what = where + ": property " + Quote(name);
        MapProperty prop;
        // The declared type and the JSON kind have to agree. An int written as 2.0 is a fraction
        // to the JSON library, so it falls through to the last branch and is refused, while a
        // float written as 2 is accepted below.
        if (type == "int" && v.is_number_integer()) {
            // Every int the game reads is 32 bits: a larger one is a typo,
            // never a value to wrap.
            if (!r.Int(p, "value", prop.intValue, INT_MIN, INT_MAX, what)) return false;
            prop.type = MapProperty::Type::Int;
            // Whole numbers are kept in floatValue as well, so code that accepts either number
            // type, such as the origin check in Parse, can read one field.
            prop.floatValue = static_cast<double>(prop.intValue);
        } else if (type == "float" && v.is_number()) {
            if (!r.Number(p, "value", prop.floatValue, -TiledMap::MaxFloatProperty, TiledMap::MaxFloatProperty, what))
                return false;
            prop.type = MapProperty::Type::Float;
        } else if (type == "bool" && v.is_boolean()) {
            prop.type = MapProperty::Type::Bool;
            prop.boolValue = v.get<bool>();
        } else if ((type == "string" || type == "file" || type == "color") && v.is_string()) {
            prop.type = MapProperty::Type::String;
            prop.stringValue = v.get<std::string>();
        } else {
            return r.Fail(what + " of type " + Quote(type) + " has a value of the wrong kind (" + KindOf(v) + ")");
        }
        out[name] = std::move(prop);
    }
    return true;
}

// Tile images of the embedded tilesets (collections of images), by global id.
bool ReadTilesets(const json& map, std::vector<std::string>& images, Reader& r) {
    // Fills images so that a global tile id is the index of its picture. A map without tilesets
    // leaves the table empty.
    const json* sets = r.Field(map, "tilesets");
    if (!sets) return true;
    if (!sets->is_array()) return r.Fail("\"tilesets\" is not a list");
    for (const json& ts : *sets) {
        if (!ts.is_object()) return r.Fail("a tileset is " + std::string(KindOf(ts)) + ", not an object");
        if (const json* source = r.Field(ts, "source"))
            return r.Fail("tileset " +
                          (source->is_string() ? Quote(source->get<std::string>()) : std::string("\"?\"")) +
                          " is external; embed the tileset in the map (Map > Embed Tilesets)");
        long long first = 1;
        if (!r.Int(ts, "firstgid", first, 1, TiledMap::MaxTileId, "tileset")) return false;
        const json* tiles = r.Field(ts, "tiles");
        if (!tiles) continue;
        if (!tiles->is_array()) return r.Fail("tileset: \"tiles\" is not a list");
        for (const json& t : *tiles) {
            if (!t.is_object()) return r.Fail("tileset: a tile is " + std::string(KindOf(t)) + ", not an object");
            long long id = 0;
            std::string image;
            // The order matters: id is read first, so the message about a bad image can name the
            // tile.
            if (!r.Int(t, "id", id, 0, TiledMap::MaxTileId, "tileset tile") ||
                !r.String(t, "image", image, "tileset tile " + std::to_string(id)))
                return false;
            // Each part is within the limit but their sum may not be, so the sum is tested before
            // it is used as a size and an index.
            const long long gid = first + id;
            if (gid > TiledMap::MaxTileId)
                return r.Fail("tileset tile " + std::to_string(id) + " has the global id " + std::to_string(gid) +
                              ", more than " + std::to_string(TiledMap::MaxTileId));
            // Grows the table to reach this id and leaves gaps as empty strings. With firstgid 5,
            // tile 3 has the global id 8 and the table needs 9 entries. Index 0 stays empty
            // because firstgid is at least 1.
            if (static_cast<long long>(images.size()) <= gid) images.resize(static_cast<size_t>(gid) + 1);
            images[static_cast<size_t>(gid)] = std::move(image);
        }
    }
    return true;
}

bool ReadTileLayer(const json& l, const std::string& name, const std::vector<std::string>& images, TiledMap& map,
                   Reader& r) {
    const std::string where = "tile layer " + Quote(name);
    MapTileLayer layer;
    layer.name = name;
    if (!r.Int(l, "width", layer.width, 0, TiledMap::MaxWidth, where) ||
        !r.Int(l, "height", layer.height, 0, TiledMap::MaxHeight, where))
        return false;
    // The map's size is already known to be positive and within limits, so equality gives the
    // layer the same guarantees and bounds the tile count below.
    if (layer.width != map.width || layer.height != map.height) return r.Fail(where + " is not the size of the map");
    const json* data = r.Field(l, "data");
    if (!data || !data->is_array())
        return r.Fail(where + " has no tile data in CSV form (set the layer format to CSV)");
    const size_t expected = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
    // Exactly width times height entries, row by row, is what lets users of the layer index tiles
    // as row * width + col without a further check.
    if (data->size() != expected)
        return r.Fail(where + " has " + std::to_string(data->size()) + " tiles, expected " + std::to_string(expected));
    layer.tiles.reserve(expected);
    for (const json& g : *data) {
        // The sign is tested before the unsigned read, which would turn -1 into a huge number. The
        // kind test comes first because the reads after it need a number.
        if (!g.is_number_integer() || (!g.is_number_unsigned() && g.get<long long>() < 0) ||
            g.get<unsigned long long>() > 0xFFFFFFFFull)
            return r.Fail(where + " holds a value that is not a tile id (" + g.dump().substr(0, 30) + ")");
        // Flip bits are not used by our tiles; keep the id only.
        layer.tiles.push_back(static_cast<int>(g.get<unsigned long long>() & 0x0FFFFFFFu));
    }
    if (!ReadProperties(l, layer.properties, r, where)) return false;
    // Each tile layer carries its own copy of the whole table, so its tile ids index the pictures
    // directly.
    layer.images = images;
    map.tileLayers.push_back(std::move(layer));
    return true;
}

// Reads one object, converts it to world units and appends it to the map once everything has been
// checked. The map's tile size and origin must be set by then.
bool ReadObject(const json& o, const std::string& layerName, TiledMap& map, Reader& r) {
    const std::string inLayer = " in layer " + Quote(layerName);
    if (!o.is_object()) return r.Fail("an object" + inLayer + " is " + KindOf(o) + ", not an object");
    MapObject obj;
    obj.layerName = layerName;
    if (!r.Int(o, "id", obj.id, 0, INT_MAX, "an object" + inLayer)) return false;
    // The description grows as more is known: the id, then the kind, then the layer. Until the
    // kind is in, messages add the layer name themselves.
    std::string where = "object " + std::to_string(obj.id);
    // Tiled 1.8 writes the kind as "type", later versions as "class"; our
    // tools write "type", which both read.
    std::string type, cls;
    if (!r.String(o, "type", type, where + inLayer) || !r.String(o, "class", cls, where + inLayer) ||
        !r.String(o, "name", obj.name, where + inLayer))
        return false;
    // If both fields are filled, "type" wins over "class".
    obj.kind = type.empty() ? cls : type;
    // From here on the kind is put into messages without Quote, so a line break or other control
    // character has to be refused first.
    for (char c : obj.kind)
        if (static_cast<unsigned char>(c) < 0x20)
            return r.Fail(where + inLayer + ": the class " + Quote(obj.kind) + " is not a kind name");
    if (!obj.kind.empty()) where += " (" + obj.kind + ")";
    where += inLayer;
    if (!r.Bool(o, "visible", obj.visible, where)) return false;
    // Positions in pixels: a level is at most MaxWidth tiles wide, and the
    // bounds leave room around it.
    const double reach = TiledMap::MaxCoordinate * map.tileWidth;
    // Each axis is scaled by its own tile dimension, so the limit in tiles is the same for both
    // even when tiles are not square.
    const double reachY = TiledMap::MaxCoordinate * map.tileHeight;
    double x = 0, y = 0, w = 0, h = 0, rotation = 0;
    if (!r.Number(o, "x", x, -reach, reach, where) || !r.Number(o, "y", y, -reachY, reachY, where) ||
        !r.Number(o, "width", w, 0, reach, where) || !r.Number(o, "height", h, 0, reachY, where) ||
        !r.Number(o, "rotation", rotation, -360, 360, where))
        return false;
    const double tw = map.tileWidth, th = map.tileHeight;
    // Dividing is sound because Parse refuses a tile size of zero. From here sizes are in tiles:
    // 48 pixels across 32-pixel tiles is 1.5.
    const double ww = w / tw, wh = h / th;
    // A shape thinner than this has no area the physics can hold.
    if ((ww > 0 || wh > 0) && (ww < TiledMap::MinSize || wh < TiledMap::MinSize))
        return r.Fail(where + " is " + Num(ww) + " x " + Num(wh) + " tiles; an area needs at least " +
                      Num(TiledMap::MinSize) + " in both directions (or 0 x 0 for a point)");
    if (obj.kind.empty()) return r.Fail(where + " has no type; set it to an object kind");
    // With 32-pixel tiles and the origin at 0, 0, a 32 x 32 object at pixel 64, 96 gets size 1 x 1
    // and the centre 2 + 0.5 = 2.5 and -3 - 0.5 = -3.5.
    obj.size = {static_cast<float>(ww), static_cast<float>(wh)};
    obj.rotation = static_cast<float>(-rotation);  // the editor turns clockwise
    // Rectangles are placed by their top-left corner (y down); the world
    // wants their centre (y up).
    obj.position = {static_cast<float>(map.originX + x / tw + ww * 0.5),
                    static_cast<float>(map.originY - y / th - wh * 0.5)};
    // Both shapes fill the same list of points, and the shape's name decides whether the path
    // closes. An object with neither shape is left without points.
    for (const char* shape : {"polyline", "polygon"}) {
        const json* pts = r.Field(o, shape);
        if (!pts) continue;
        if (!pts->is_array()) return r.Fail(where + " has a " + shape + " that is not a list of points");
        if (pts->size() > TiledMap::MaxPoints)
            return r.Fail(where + " has a " + shape + " of " + std::to_string(pts->size()) + " points, more than " +
                          std::to_string(TiledMap::MaxPoints));
        // The presence of x and y is tested here because Number accepts a missing key, which would
        // quietly place the point at offset 0.
        for (const json& pt : *pts) {
            double px = 0, py = 0;
            if (!pt.is_object() || !pt.contains("x") || !pt.contains("y"))
                return r.Fail(where + " has a " + shape + " point without numbers x and y");
            if (!r.Number(pt, "x", px, -reach, reach, where + ": a " + shape + " point") ||
                !r.Number(pt, "y", py, -reachY, reachY, where + ": a " + shape + " point"))
                return false;
            // Points in the file are offsets from the object's corner, so that corner is added
            // before scaling. With 32-pixel tiles and the origin at 0, an object at x 64 with a
            // point at 32 gives 96 / 32 = 3. The stored points are therefore map positions, not
            // offsets from the holder.
            obj.points.push_back(
                {static_cast<float>(map.originX + (x + px) / tw), static_cast<float>(map.originY - (y + py) / th)});
        }
        obj.closedPath = std::string(shape) == "polygon";
    }
    if (!ReadProperties(o, obj.properties, r, where)) return false;
    // Tested before the append, so exactly MaxObjects objects are still accepted.
    if (map.objects.size() >= TiledMap::MaxObjects)
        return r.Fail("more than " + std::to_string(TiledMap::MaxObjects) + " objects");
    map.objects.push_back(std::move(obj));
    return true;
}
}  // namespace

std::optional<TiledMap> TiledMap::Load(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as stored, so offsets in error messages match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return std::nullopt;
    }
    // A level is a few hundred kilobytes; a huge or endless file (a device,
    // a pipe) is refused after this much.
    std::string text;
    char buffer[65536];
    // The last block is usually short: read then reports failure although gcount is above zero,
    // and the second test keeps those bytes. A file of 70000 bytes arrives as 65536 and then 4464;
    // the next round gets none and stops.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Tested after each block, so memory use passes the limit by at most one buffer's worth of
        // text.
        if (text.size() > MaxFileBytes) {
            error = path + ": the file is larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB";
            return std::nullopt;
        }
    }
    // Reaching the end of the file sets the fail state too, so only bad() tells a real read error
    // from a normal finish.
    if (in.bad()) {
        error = path + ": cannot read the file";
        return std::nullopt;
    }
    return Parse(text, path, error);
}

std::optional<TiledMap> TiledMap::Parse(const std::string& text, const std::string& path, std::string& error) {
    Reader r{path, error};
    size_t deepAt = 0;
    // Has to come before json::parse, so that no deeply nested value is ever built.
    if (TooDeep(text, deepAt)) {
        r.Fail("values nested more than " + std::to_string(MaxNesting) + " deep at " + Position(text, deepAt));
        return std::nullopt;
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's text is "[json.exception...] parse error at line L,
        // column C: why"; the position is ours, the why is kept.
        std::string why = e.what();
        if (auto colon = why.find(": ", why.find("column")); colon != std::string::npos) why = why.substr(colon + 2);
        // The library counts bytes from 1 and Position from 0. The test for zero keeps the
        // subtraction from wrapping.
        r.Fail("not a valid map file (the JSON does not parse at " + Position(text, e.byte > 0 ? e.byte - 1 : 0) +
               ": " + why + ")");
        return std::nullopt;
    } catch (const json::exception& e) {
        std::string why = e.what();
        // Errors other than bad syntax, such as a number too large for a double, carry a bracketed
        // tag in front that is removed here.
        if (auto bracket = why.find("] "); why[0] == '[' && bracket != std::string::npos) why = why.substr(bracket + 2);
        r.Fail("not a valid map file (the JSON does not parse: " + why + ")");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        r.Fail("not a map file (the JSON is not an object)");
        return std::nullopt;
    }
    TiledMap map;
    map.path = path;
    std::string type, orientation;
    bool infinite = false;
    // A missing type or orientation leaves its string unset, and the comparisons below then refuse
    // the map.
    if (!r.String(doc, "type", type, "map") || !r.String(doc, "orientation", orientation, "map") ||
        !r.Bool(doc, "infinite", infinite, "map"))
        return std::nullopt;
    if (type != "map") {
        r.Fail("not a map file (\"type\" is not \"map\")");
        return std::nullopt;
    }
    if (orientation != "orthogonal") {
        r.Fail("the map must be orthogonal");
        return std::nullopt;
    }
    if (infinite) {
        r.Fail("infinite maps are not supported; uncheck Map > Map Properties > Infinite");
        return std::nullopt;
    }
    // Zero stands for "not given": with 0 allowed as the lower bound, a missing size and a size of
    // zero both reach the single message below.
    map.width = map.height = map.tileWidth = map.tileHeight = 0;
    if (!r.Int(doc, "width", map.width, 0, MaxWidth, "map") || !r.Int(doc, "height", map.height, 0, MaxHeight, "map") ||
        !r.Int(doc, "tilewidth", map.tileWidth, 0, MaxTilePixels, "map") ||
        !r.Int(doc, "tileheight", map.tileHeight, 0, MaxTilePixels, "map"))
        return std::nullopt;
    if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
        r.Fail("the map has no size or no tile size");
        return std::nullopt;
    }
    if (!ReadProperties(doc, map.properties, r, "map")) return std::nullopt;
    // The origin comes from custom properties and must be settled before objects are placed. A
    // property that is absent leaves the map's own default. Reading floatValue works for whole
    // numbers too, because ReadProperties fills it for both types.
    for (auto [key, out] : {std::pair{"originX", &map.originX}, std::pair{"originY", &map.originY}}) {
        auto it = map.properties.find(key);
        if (it == map.properties.end()) continue;
        const MapProperty& p = it->second;
        if ((p.type != MapProperty::Type::Int && p.type != MapProperty::Type::Float) ||
            std::fabs(p.floatValue) > MaxCoordinate) {
            r.Fail(std::string("map: property \"") + key + "\" must be a number from " + Num(-MaxCoordinate) + " to " +
                   Num(MaxCoordinate));
            return std::nullopt;
        }
        *out = static_cast<float>(p.floatValue);
    }

    std::vector<std::string> images;
    // Has to precede the layers, since ReadTileLayer copies the finished table.
    if (!ReadTilesets(doc, images, r)) return std::nullopt;
    const json* top = r.Field(doc, "layers");
    if (!top || !top->is_array()) {
        r.Fail("the map has no layers");
        return std::nullopt;
    }
    // Group layers are flattened; their names are not needed by the game.
    std::vector<const json*> layers;
    // An explicit stack replaces recursion. Entries are pushed in reverse so that they come off in
    // file order, and a group's children take the group's place: A, a group of B and C, then D
    // comes out as A, B, C, D. The pointers lead into doc, which is not changed meanwhile.
    std::vector<const json*> stack;
    for (auto it = top->rbegin(); it != top->rend(); ++it) stack.push_back(&*it);
    while (!stack.empty()) {
        const json* l = stack.back();
        stack.pop_back();
        if (!l->is_object()) {
            r.Fail(std::string("a layer is ") + KindOf(*l) + ", not an object");
            return std::nullopt;
        }
        std::string lt;
        if (!r.String(*l, "type", lt, "a layer")) return std::nullopt;
        const json* children = r.Field(*l, "layers");
        // A group without a "layers" key goes into the list like any other layer and is skipped in
        // the second pass.
        if (lt == "group" && children) {
            if (!children->is_array()) {
                r.Fail("a group layer's \"layers\" is not a list");
                return std::nullopt;
            }
            for (auto it = children->rbegin(); it != children->rend(); ++it) stack.push_back(&*it);
        } else {
            layers.push_back(l);
        }
        // Counts the layers collected and those still waiting, so a huge group is refused as soon
        // as it is opened.
        if (layers.size() + stack.size() > MaxLayers) {
            r.Fail("more than " + std::to_string(MaxLayers) + " layers");
            return std::nullopt;
        }
    }
    // The order of this list is the order of the map's tile layers and objects, so it follows the
    // file.
    for (const json* lp : layers) {
        const json& l = *lp;
        std::string lt, name;
        if (!r.String(l, "type", lt, "a layer") || !r.String(l, "name", name, "a layer")) return std::nullopt;
        if (lt == "tilelayer") {
            if (!ReadTileLayer(l, name, images, map, r)) return std::nullopt;
        } else if (lt == "objectgroup") {
            const json* objects = r.Field(l, "objects");
            if (!objects) continue;
            if (!objects->is_array()) {
                r.Fail("object layer " + Quote(name) + ": \"objects\" is not a list");
                return std::nullopt;
            }
            for (const json& o : *objects)
                if (!ReadObject(o, name, map, r)) return std::nullopt;
        } else if (lt == "imagelayer" || lt == "group") {
            continue;  // editor-only reference pictures, empty groups
        } else {
            r.Fail("layer " + Quote(name) + " has an unknown type " + Quote(lt));
            return std::nullopt;
        }
    }
    return map;
}

}  // namespace hop

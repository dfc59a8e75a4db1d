/*
 * Parses Tiled map text from memory and checks the resulting tiles, objects and error messages,
 * then checks object properties against a kind. MapJson() gives one valid map, and many of the bad
 * cases are that map with something added or, through Replaced(), exchanged. Both lists of bad
 * maps run through the same parameterised test, which wants a one-line error that starts with the
 * file name. The last test skips the parser and gives hand-built objects to KindRegistry::Check.
 */
#include <gtest/gtest.h>

#include "levels/KindRegistry.hpp"
#include "levels/TiledMap.hpp"

namespace hop::test {
namespace {

// A 3x2 map with one ground layer and a point object, as the editor writes it.
std::string MapJson(const std::string& layerExtra = "", const std::string& objectExtra = "") {
    // layerExtra goes inside the tile layer and objectExtra inside the object, so each needs a
    // leading comma. A key given again in objectExtra takes the place of the earlier one, which is
    // how the bad cases override x, width and height.
    return R"({"type":"map","orientation":"orthogonal","infinite":false,"width":3,"height":2,
      "tilewidth":64,"tileheight":64,
      "properties":[{"name":"originX","type":"int","value":-10},{"name":"originY","type":"int","value":8}],
      "tilesets":[{"firstgid":1,"tiles":[{"id":0,"image":"assets/sprites/tiles/forest/ground_top.svg"}]}],
      "layers":[{"type":"tilelayer","name":"Ground","width":3,"height":2,"data":[0,0,0,1,1,0],
                 "properties":[{"name":"layer","type":"string","value":"Ground"}])" +
           layerExtra + R"(},
                {"type":"objectgroup","name":"Objects","objects":[
                 {"id":7,"class":"PlayerStart","x":96,"y":32,"width":0,"height":0,"point":true)" +
           objectExtra + R"(}]}]})";
}

TEST(TiledMap, ConvertsToWorldUnitsWithYUp) {
    std::string error;
    auto map = TiledMap::Parse(MapJson(), "Level1.tmj", error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->tileLayers.size(), 1u);
    EXPECT_EQ(map->tileLayers[0].tiles, (std::vector<int>{0, 0, 0, 1, 1, 0}));
    // Images are indexed by global tile id: firstgid 1 plus local id 0 is entry 1.
    EXPECT_EQ(map->tileLayers[0].images[1], "assets/sprites/tiles/forest/ground_top.svg");
    // Tile (0, 1): the bottom row's first tile spans x -10..-9, y 6..7.
    EXPECT_EQ(map->TileCorner(0, 1), Vec2(-10, 6));
    ASSERT_EQ(map->objects.size(), 1u);
    EXPECT_EQ(map->objects[0].kind, "PlayerStart");
    // 96 / 64 = 1.5 tiles right of -10 gives -8.5, and 32 / 64 = 0.5 down from 8 gives 7.5.
    EXPECT_EQ(map->objects[0].position, Vec2(-8.5f, 7.5f));
}

struct BadMap {
    // Also the suffix of the generated test's name, so it must be unique in its list and use just
    // letters, digits and underscores.
    const char* name;
    std::string json;
    const char* message;  // must appear in the error
};

// GoogleTest finds this overload by its argument type and prints the short name in place of the
// whole struct, whose JSON can hold thousands of brackets.
void PrintTo(const BadMap& c, std::ostream* os) { *os << c.name; }

class TiledMapErrors : public ::testing::TestWithParam<BadMap> {};

// The file name is just a label here, as the text is passed in directly. Among the cases,
// int_property_wraps holds 4294967297, which is 2^32 + 1 and would become a plausible 1 if cut to
// 32 bits, and sliver is 640 by 0.064 pixels, or 10 by 0.001 tiles.
TEST_P(TiledMapErrors, NameTheFileAndTheProblem) {
    std::string error;
    EXPECT_FALSE(TiledMap::Parse(GetParam().json, "levels/Level3.tmj", error));
    EXPECT_EQ(error.rfind("levels/Level3.tmj: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// These are faults of form and features the reader refuses, such as infinite maps and external
// tilesets. short_layer declares 2 x 1 tiles but lists one, hence "has 1 tiles, expected 2".
INSTANTIATE_TEST_SUITE_P(
    Cases, TiledMapErrors,
    ::testing::Values(
        BadMap{"not_json", "{\"type\": \"map\",", "does not parse"},
        BadMap{"not_a_map", R"({"type":"tileset"})", "not a map"},
        BadMap{"infinite", R"({"type":"map","orientation":"orthogonal","infinite":true})", "infinite"},
        BadMap{"short_layer",
               R"({"type":"map","orientation":"orthogonal","width":2,"height":1,"tilewidth":64,"tileheight":64,
                  "layers":[{"type":"tilelayer","name":"Ground","width":2,"height":1,"data":[1]}]})",
               "has 1 tiles, expected 2"},
        BadMap{"object_without_class",
               R"({"type":"map","orientation":"orthogonal","width":1,"height":1,"tilewidth":64,"tileheight":64,
                  "layers":[{"type":"objectgroup","name":"Objects","objects":[{"id":4,"x":0,"y":0}]}]})",
               "object 4 in layer \"Objects\" has no type"},
        BadMap{"mistyped_property", MapJson("", R"(,"properties":[{"name":"speed","type":"int","value":"fast"}])"),
               "property \"speed\" of type \"int\""},
        BadMap{"external_tileset",
               R"({"type":"map","orientation":"orthogonal","width":1,"height":1,"tilewidth":64,"tileheight":64,
                  "tilesets":[{"firstgid":1,"source":"forest.tsj"}],"layers":[]})",
               "embed the tileset"}),
    [](const auto& info) { return info.param.name; });

// Changes the first match and no other: "width":3 occurs in the map and again in its tile layer,
// and the map's comes first. The check catches a text that no longer occurs in MapJson(), which
// would otherwise leave the map valid and the case testing nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Values a hostile or damaged file holds: each must be refused with one
// line naming the owner and the problem, never thrown, wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(
    Hostile, TiledMapErrors,
    ::testing::Values(
        BadMap{"width_is_a_string", Replaced(MapJson(), "\"width\":3,", "\"width\":\"3\","),
               "map: \"width\" must be a whole number, not a string"},
        BadMap{"layer_is_a_number", Replaced(MapJson(), "\"layers\":[", "\"layers\":[5,"), "a layer is a whole number"},
        BadMap{"object_x_is_a_string", MapJson("", R"(,"x":"96")"),
               "object 7 (PlayerStart) in layer \"Objects\": \"x\" must be a number"},
        BadMap{"visible_is_null", MapJson("", R"(,"visible":null)"), "\"visible\" must be true or false, not null"},
        BadMap{"x_beyond_float", MapJson("", R"(,"x":1e39)"), "\"x\" is 1e+39, outside"},
        BadMap{"sliver", MapJson("", R"(,"width":640,"height":0.064)"),
               "is 10 x 0.001 tiles; an area needs at least 0.05"},
        BadMap{"int_property_wraps", MapJson("", R"(,"properties":[{"name":"gems","type":"int","value":4294967297}])"),
               "\"value\" is 4294967297, outside -2147483648 to 2147483647"},
        BadMap{"float_property_huge", MapJson("", R"(,"properties":[{"name":"speed","type":"float","value":1e300}])"),
               "outside -1e+06 to 1e+06"},
        BadMap{"width_a_hundred_million", Replaced(MapJson(), "\"width\":3,", "\"width\":100000000,"),
               "\"width\" is 100000000, outside 0 to 4096"},
        BadMap{"first_gid_overflows", Replaced(MapJson(), "\"firstgid\":1", "\"firstgid\":2147483647"),
               "\"firstgid\" is 2147483647, outside 1 to 4096"},
        BadMap{"million_tiles", Replaced(MapJson(), "\"id\":0,", "\"id\":1000000,"),
               "\"id\" is 1000000, outside 0 to 4096"},
        BadMap{"deep_nesting",
               Replaced(MapJson(), "\"infinite\":false,",
                        "\"unused\":" + std::string(5000, '[') + std::string(5000, ']') + ",\"infinite\":false,"),
               "nested more than 64 deep at line 1, column"},
        BadMap{"syntax_error_position", "{\"type\": \"map\",\n  \"width\": 3,\n  oops}",
               "does not parse at line 3, column 3"},
        BadMap{"number_overflow", Replaced(MapJson(), "\"value\":-10", "\"value\":-1e400"), "number overflow"},
        BadMap{"tile_id_not_a_number", Replaced(MapJson(), "\"data\":[0,", "\"data\":[\"0\","), "not a tile id"}),
    [](const auto& info) { return info.param.name; });

// The line breaks in these names are JSON escapes, which the parser decodes to real ones that must
// not reach the message. The third map differs from the valid one in its class name alone, so that
// name is itself refused.
TEST(TiledMap, MessagesAreOneLineEvenForHostileNames) {
    std::string error;
    for (const std::string& json :
         {Replaced(MapJson("", R"(,"x":"s")"), "\"name\":\"Objects\"", "\"name\":\"Obj\\nects\""),
          MapJson("", R"(,"properties":[{"name":"a\nb","type":"int","value":"x"}])"),
          Replaced(MapJson(), "\"class\":\"PlayerStart\"", "\"class\":\"Player\\nStart\"")}) {
        EXPECT_FALSE(TiledMap::Parse(json, "L.tmj", error));
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

MapProperty Int(long long v) {
    MapProperty p;
    p.type = MapProperty::Type::Int;
    p.intValue = v;
    // Set as well, since a whole number may be given for a float property, as speed is below.
    p.floatValue = static_cast<double>(v);
    return p;
}
MapProperty Float(double v) {
    MapProperty p;
    p.type = MapProperty::Type::Float;
    p.floatValue = v;
    return p;
}

TEST(KindRegistry, ChecksPropertiesAgainstTheKind) {
    ObjectKind kind{"Walker", {PropertySpec::Float("speed", 3.0), PropertySpec::Int("hits", 1).Required()}, {}};
    MapObject o;
    o.kind = "Walker";
    MapProperties values;
    std::string error;
    // speed has a default, but Required makes hits an error when absent, even though its spec
    // holds a 1.
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "missing property \"hits\" (int)");

    o.properties["hits"] = Int(2);
    o.properties["sped"] = Float(4.0);
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "unknown property \"sped\" for Walker (it takes speed, hits)");

    o.properties.erase("sped");
    o.properties["speed"] = Int(5);  // a whole number is a fine float
    // Drops whatever the failed checks left, so the speed read below comes from this call.
    values.clear();
    ASSERT_TRUE(KindRegistry::Check(kind, o, values, error)) << error;
    EXPECT_EQ(PlacedObject(o, values).Float("speed"), 5.0f);

    o.properties["hits"] = Float(1.5);
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "property \"hits\" must be int, not float");

    // A count beyond its kind's range is refused, never clamped.
    ObjectKind brick{"GemBrick", {PropertySpec::Int("gems", 5).Range(1, 100)}, {}};
    MapObject b;
    b.properties["gems"] = Int(2147483647);
    EXPECT_FALSE(KindRegistry::Check(brick, b, values, error));
    EXPECT_EQ(error, "property \"gems\" must be between 1 and 100, not 2147483647");
    // The upper bound itself is allowed.
    b.properties["gems"] = Int(100);
    EXPECT_TRUE(KindRegistry::Check(brick, b, values, error)) << error;
}

}  // namespace
}  // namespace hop::test

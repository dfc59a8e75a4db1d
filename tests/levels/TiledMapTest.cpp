#include <gtest/gtest.h>

#include "levels/KindRegistry.hpp"
#include "levels/TiledMap.hpp"

namespace hop::test {
namespace {

// A 3x2 map with one ground layer and a point object, as the editor writes it.
std::string MapJson(const std::string& layerExtra = "", const std::string& objectExtra = "") {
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
    EXPECT_EQ(map->tileLayers[0].images[1], "assets/sprites/tiles/forest/ground_top.svg");
    // Tile (0, 1): the bottom row's first tile spans x -10..-9, y 6..7.
    EXPECT_EQ(map->TileCorner(0, 1), Vec2(-10, 6));
    ASSERT_EQ(map->objects.size(), 1u);
    EXPECT_EQ(map->objects[0].kind, "PlayerStart");
    EXPECT_EQ(map->objects[0].position, Vec2(-8.5f, 7.5f));
}

struct BadMap {
    const char* name;
    std::string json;
    const char* message;  // must appear in the error
};

void PrintTo(const BadMap& c, std::ostream* os) { *os << c.name; }

class TiledMapErrors : public ::testing::TestWithParam<BadMap> {};

TEST_P(TiledMapErrors, NameTheFileAndTheProblem) {
    std::string error;
    EXPECT_FALSE(TiledMap::Parse(GetParam().json, "levels/Level3.tmj", error));
    EXPECT_EQ(error.rfind("levels/Level3.tmj: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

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

MapProperty Int(long long v) {
    MapProperty p;
    p.type = MapProperty::Type::Int;
    p.intValue = v;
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
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "missing property \"hits\" (int)");

    o.properties["hits"] = Int(2);
    o.properties["sped"] = Float(4.0);
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "unknown property \"sped\" for Walker (it takes speed, hits)");

    o.properties.erase("sped");
    o.properties["speed"] = Int(5);  // a whole number is a fine float
    values.clear();
    ASSERT_TRUE(KindRegistry::Check(kind, o, values, error)) << error;
    EXPECT_EQ(PlacedObject(o, values).Float("speed"), 5.0f);

    o.properties["hits"] = Float(1.5);
    EXPECT_FALSE(KindRegistry::Check(kind, o, values, error));
    EXPECT_EQ(error, "property \"hits\" must be int, not float");
}

}  // namespace
}  // namespace hop::test

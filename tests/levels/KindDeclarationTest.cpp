/*
 * Turns one table of component member pointers into both the property specs of an object kind and
 * the code that writes checked values into the component. A map object's properties pass through
 * KindRegistry::Check, which fills a value map, and PlacedObject then carries that map to Apply.
 * Duplicate kind names and the world coordinates of polyline and polygon paths are tested here
 * too.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Component.hpp"
#include "levels/KindFields.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/TiledMap.hpp"

namespace hop::test {
namespace {

struct Mover : Component {
    float speed = 2.5f;
    int count = 3;
    bool right = true;
};

// Built on the first call and then shared. Range limits the field declared just before it, here
// speed.
const KindFields<Mover>& Fields() {
    static const auto fields = KindFields<Mover>()
                                   .Float("speed", &Mover::speed)
                                   .Range(0, 10)
                                   .Int("count", &Mover::count)
                                   .Bool("right", &Mover::right);
    return fields;
}

MapProperty Int(long long v) {
    MapProperty p;
    p.type = MapProperty::Type::Int;
    p.intValue = v;
    return p;
}

TEST(KindDeclaration, DefaultsComeFromTheComponentAndValuesReachIt) {
    const ObjectKind kind{"Mover", Fields().Specs(), nullptr};
    MapObject object;
    object.properties["count"] = Int(7);
    MapProperties values;
    std::string error;
    ASSERT_TRUE(KindRegistry::Check(kind, object, values, error)) << error;
    EXPECT_DOUBLE_EQ(values["speed"].floatValue, 2.5);  // the initialiser's value
    Mover m;
    // Cleared first, so the 2.5 checked below can only have come through Apply and not from
    // Mover's own initialiser.
    m.speed = 0;
    Fields().Apply(PlacedObject(object, values), m);
    EXPECT_FLOAT_EQ(m.speed, 2.5f);
    EXPECT_EQ(m.count, 7);
    EXPECT_TRUE(m.right);
}

TEST(KindDeclaration, OutOfRangeAndNonFiniteValuesAreErrorsNotClamped) {
    const ObjectKind kind{"Mover", Fields().Specs(), nullptr};
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so it has to be
    // refused before it is narrowed.
    for (double bad : {-1.0, 10.5, 1e39}) {
        MapObject object;
        MapProperty p;
        p.type = MapProperty::Type::Float;
        p.floatValue = bad;
        object.properties["speed"] = p;
        MapProperties values;
        std::string error;
        EXPECT_FALSE(KindRegistry::Check(kind, object, values, error)) << bad;
        EXPECT_NE(error.find("\"speed\" must be between 0 and 10"), std::string::npos) << error;
    }
}

TEST(KindDeclaration, ANameRegisteredTwiceIsAnErrorNamingIt) {
    KindRegistry registry;
    registry.Register({"Mover", {}, nullptr});
    try {
        registry.Register({"Mover", {}, nullptr});
        FAIL() << "the second registration replaced the first";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Mover\""), std::string::npos);
    }
}

TEST(KindDeclaration, PolylinesArePathsInWorldUnits) {
    // Polyline points are pixel offsets from the object with y down: the last one, (128, -64), is
    // 2 tiles right and 1 up from (-9, 6), giving (-7, 7).
    const std::string json = R"({"type":"map","orientation":"orthogonal","width":4,"height":4,"tilewidth":64,
      "tileheight":64,"layers":[{"type":"objectgroup","name":"Objects","objects":[
       {"id":2,"type":"PathPlatform","x":64,"y":128,"polyline":[{"x":0,"y":0},{"x":128,"y":0},{"x":128,"y":-64}]},
       {"id":3,"type":"Saw","x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":64,"y":0}]}]}]})";
    std::string error;
    auto map = TiledMap::Parse(json, "paths.tmj", error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->objects.size(), 2u);
    // The default origin is (-10, 8): the map's (1, 2) is the world's (-9, 6).
    EXPECT_EQ(map->objects[0].points, (std::vector<Vec2>{{-9, 6}, {-7, 6}, {-7, 7}}));
    EXPECT_FALSE(map->objects[0].closedPath);
    EXPECT_TRUE(map->objects[1].closedPath);
}

}  // namespace
}  // namespace hop::test

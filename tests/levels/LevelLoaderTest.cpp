/*
 * Writes small Tiled maps to a temporary file, loads each as a scene through the engine, and
 * checks either the terrain with line casts or the start of the error text. Map() turns rows of
 * characters into the JSON, with one tile layer per terrain type, and LoadMap() saves it,
 * registers the scene and loads it. The fixture passes its own registry, holding just PlayerStart,
 * so an object of another type counts as unknown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameServices.hpp"
#include "core/Layers.hpp"
#include "engine/physics/Physics.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelContext.hpp"
#include "levels/LevelLoader.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// Rows top first from y = 8; "#" ground, "=" bridge, "B" block terrain.
std::string Map(const std::vector<std::string>& rows, const std::string& objects,
                const std::string& layerProp = "Ground") {
    // The width is taken from the first row, so there must be at least one row and all must share
    // one length, or the data would not match width times height.
    const int w = static_cast<int>(rows[0].size());
    const int h = static_cast<int>(rows.size());
    // Writes a full grid for one character, 1 where it matches and 0 elsewhere: the row "#.="
    // gives 1,0,0 for the ground layer and 0,0,1 for the bridges.
    auto layer = [&](char c, const std::string& name, const std::string& physics) {
        std::string data;
        for (auto& r : rows)
            for (char ch : r) data += std::string(data.empty() ? "" : ",") + (ch == c ? "1" : "0");
        return R"({"type":"tilelayer","name":")" + name + R"(","width":)" + std::to_string(w) + R"(,"height":)" +
               std::to_string(h) + R"(,"data":[)" + data +
               R"(],"properties":[{"name":"layer","type":"string","value":")" + physics + R"("}]})";
    };
    return R"({"type":"map","orientation":"orthogonal","infinite":false,"width":)" + std::to_string(w) +
           R"(,"height":)" + std::to_string(h) + R"(,"tilewidth":64,"tileheight":64,
      "properties":[{"name":"originX","type":"int","value":0},{"name":"originY","type":"int","value":8}],
      "tilesets":[{"firstgid":1,"tiles":[{"id":0,"image":"assets/sprites/tiles/forest/ground_top.svg"}]}],
      "layers":[)" +
           layer('#', "Ground", layerProp) + "," + layer('=', "Bridges", "GroundBridge") + "," +
           layer('B', "Blocks", "GroundBlock") + R"(,{"type":"objectgroup","name":"Objects","objects":[)" + objects +
           "]}]}";
}

// With the origin at (0, 8) and 64-pixel tiles this point is at world (1, -2).
const std::string kStart = R"({"id":3,"type":"PlayerStart","x":64,"y":640,"point":true})";

class LevelLoaderTest : public EngineFixture {
protected:
    LevelLoaderTest() : services(*engine) {
        ObjectKind start{"PlayerStart",
                         {PropertySpec::Float("speed", 1.0)},
                         [](LevelContext& level, const PlacedObject& p, std::string&) {
                             GameObject& o = level.scene().Create("start", level.levelRoot);
                             o.SetPosition(p.object().position);
                             return true;
                         }};
        kinds.Register(start);
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("hopscape-loader-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~LevelLoaderTest() override { fs::remove_all(dir); }

    // Writes the map and loads it as the scene "Level1"; returns the error.
    std::string LoadMap(const std::string& json) {
        const std::string path = (dir / "Level1.tmj").string();
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the loader opens the file.
        std::ofstream(path) << json;
        LevelLoader::Setup setup;  // this test's kinds, no template
        setup.kinds = &kinds;
        // The path and setup are captured by value, because they are locals; setup.kinds still
        // points into the fixture, so the scene must not be built after the fixture is gone.
        engine->RegisterScene("Level1", [path, setup](Scene& s, std::string& error) {
            return LevelLoader::Build(s, path, 1, setup, error);
        });
        std::string error;
        if (!engine->LoadSceneNow("Level1", &error)) return error;
        return "";
    }

    GameServices services;
    KindRegistry kinds;
    fs::path dir;
};

TEST_F(LevelLoaderTest, TerrainBecomesSolidGroundAndOneWayBridges) {
    // 12 rows: y 8 at the top, the ground row's top at y = -3.
    std::vector<std::string> rows(12, std::string(10, '.'));
    rows[11] = "####==####";
    rows[10] = "#.........";
    rows[7] = "......BB..";
    ASSERT_EQ(LoadMap(Map(rows, kStart)), "");
    RaycastHit hit[1];
    // Ground: a cast down at x = 1.5 meets the top of the ground at y = -3.
    ASSERT_EQ(Physics::LineCast({0.5f, 5}, {0.5f, -10}, Layers::GroundMask, hit, 1), 1);
    EXPECT_NEAR(hit[0].point.y, -2.0f, 1e-4);  // the first column is two tiles tall
    // Column 2 has ground in row 11 alone, so its top is 8 - 11 = -3.
    ASSERT_EQ(Physics::LineCast({2.5f, 5}, {2.5f, -10}, Layers::GroundMask, hit, 1), 1);
    EXPECT_NEAR(hit[0].point.y, -3.0f, 1e-4);
    // Bridge planks fill the top half of their tiles.
    ASSERT_EQ(Physics::LineCast({4.5f, 5}, {4.5f, -10}, Layers::BridgeMask, hit, 1), 1);
    EXPECT_NEAR(hit[0].point.y, -3.0f, 1e-4);
    // A cast of zero length tests a single point: the plank covers y -3 to -3.5, so -3.4 hits and
    // -3.6 misses.
    EXPECT_EQ(Physics::LineCast({4.5f, -3.4f}, {4.5f, -3.4f}, Layers::BridgeMask, hit, 1), 1);
    EXPECT_EQ(Physics::LineCast({4.5f, -3.6f}, {4.5f, -3.6f}, Layers::BridgeMask, hit, 1), 0);
    // Block terrain is on its own layer.
    EXPECT_EQ(Physics::LineCast({6.5f, 5}, {6.5f, -10}, Layers::BlockMask, hit, 1), 1);
    EXPECT_NE(engine->Find("start"), nullptr);
}

TEST_F(LevelLoaderTest, ProblemsNameTheFileObjectOrLayer) {
    std::vector<std::string> rows(3, "####");
    // Must be the same path that LoadMap builds, since each expected message starts with it.
    const std::string file = (dir / "Level1.tmj").string();
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {Map(rows, kStart + R"(,{"id":9,"type":"Walkr","x":0,"y":0})"),
         file + ": object 9 (Walkr): unknown object kind \"Walkr\""},
        {Map(rows,
             R"({"id":3,"type":"PlayerStart","x":0,"y":0,"properties":[{"name":"speed","type":"bool","value":true}]})"),
         file + ": object 3 (PlayerStart): property \"speed\" must be float, not bool"},
        {Map(rows, kStart, "Lava"), file + ": tile layer \"Ground\" names an unknown layer \"Lava\""},
        {Map(rows, ""), file + ": the level needs exactly one PlayerStart object, it has 0"},
    };
    for (const Case& c : cases) {
        // Just the prefix is compared, so the loader may add detail after the expected text.
        const std::string error = LoadMap(c.json);
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
    }
}

}  // namespace
}  // namespace hop::test

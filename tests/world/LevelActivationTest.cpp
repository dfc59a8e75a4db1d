// The activation as every level gets it: on the template's "Level" root, its
// edges set by the start marker from the camera zone, and the headless
// runner's summary counting the objects awake at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/GameServices.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "game/GameContext.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelContext.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/LevelRunner.hpp"
#include "world/ObjectsController.hpp"
#include "world/WakeUp.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// A 120-unit strip of ground with the start at x = 1, walkers at x = 4 and
// x = 100 and the finish at x = 110; placed walkers are a kind of this test
// (or the game's walkers, for the runner).
class LevelActivationTest : public ::testing::Test {
protected:
    LevelActivationTest() : store(SettingsStore::Open(":memory:")), context(store.get()) {
        dir = fs::temp_directory_path() / ("hopscape-activation-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        context.kinds().Register({"TestWalker", {}, [](LevelContext& level, const PlacedObject& placed, std::string&) {
                                      GameObject& o = level.scene().Create("walker", level.levelRoot);
                                      o.SetTag("MovingObject");
                                      o.SetPosition(placed.object().position);
                                      o.Add<WakeUp>();
                                      return true;
                                  }});
        map = (dir / "Level1.tmj").string();
        std::ofstream(map) << Map();
    }
    ~LevelActivationTest() override { fs::remove_all(dir); }

    static std::string Map(const char* walker = "TestWalker") {
        constexpr int w = 120, h = 12;
        std::string data;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) data += std::string(data.empty() ? "" : ",") + (row == h - 1 ? "1" : "0");
        auto object = [](int id, const char* kind, int x) {
            return R"({"id":)" + std::to_string(id) + R"(,"type":")" + kind + R"(","x":)" + std::to_string(x * 64) +
                   R"(,"y":640,"point":true})";
        };
        return R"({"type":"map","orientation":"orthogonal","infinite":false,"width":)" + std::to_string(w) +
               R"(,"height":)" + std::to_string(h) + R"(,"tilewidth":64,"tileheight":64,
          "properties":[{"name":"originX","type":"int","value":0},{"name":"originY","type":"int","value":8}],
          "tilesets":[{"firstgid":1,"tiles":[{"id":0,"image":"assets/sprites/tiles/forest/ground_top.svg"}]}],
          "layers":[{"type":"tilelayer","name":"Ground","width":)" +
               std::to_string(w) + R"(,"height":)" + std::to_string(h) + R"(,"data":[)" + data +
               R"(],"properties":[{"name":"layer","type":"string","value":"Ground"}]},
          {"type":"objectgroup","name":"Objects","objects":[)" +
               object(1, "PlayerStart", 1) + "," + object(2, walker, 4) + "," + object(3, walker, 100) + "," +
               R"({"id":4,"type":"Finish","x":7040,"y":576,"width":64,"height":64})" + "]}]}";
    }

    std::unique_ptr<SettingsStore> store;
    GameContext context;
    fs::path dir;
    std::string map;
};

TEST_F(LevelActivationTest, TheStartMarkerSetsTheEdgesInsideTheCameraZone) {
    {
        Engine engine;
        GameServices services(engine);
        context.RegisterScenes(engine);
        engine.RegisterScene("Level1", context.LevelScene(map, 1));
        std::string error;
        ASSERT_TRUE(engine.LoadSceneNow("Level1", &error)) << error;

        ObjectsController* activation = ObjectsController::Instance.get();
        ASSERT_NE(activation, nullptr);
        EXPECT_EQ(activation->gameObject().name(), "Level");
        Vec2 min, max;
        engine.Find("cameraZone")->Get<CameraConfiner>()->Bounds(min, max);
        ASSERT_LT(max.x, 200.0f);  // this level's zone, not the default one to 270
        const float s = activation->horizontalSize * 0.325f;
        EXPECT_FLOAT_EQ(activation->edgeLeft, min.x + s);
        EXPECT_FLOAT_EQ(activation->edgeRight, max.x - s);
    }
}

TEST_F(LevelActivationTest, TheRunSummaryCountsTheObjectsAwakeAtTheEnd) {
    // The runner builds with the game's own kinds: the map places walkers.
    const std::string gameMap = (dir / "Walkers.tmj").string();
    std::ofstream(gameMap) << Map("Walker");
    RunOptions o;
    o.level = gameMap;
    o.steps = 30;
    o.summary = true;
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    ASSERT_EQ(LevelRunner::Run(o, out, err), 0);
    std::rewind(out);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    std::fclose(err);
    // The walker beside the start is awake, the one 99 units on asleep.
    EXPECT_EQ(nlohmann::json::parse(line)["awake"], 1) << line;
}

}  // namespace
}  // namespace hop::test

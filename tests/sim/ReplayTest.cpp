#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <nlohmann/json.hpp>

#include "game/GameContext.hpp"
#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "levels/LevelLoader.hpp"
#include "game/ReplayRecorder.hpp"
#include "sim/LevelRunner.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// A run played the way the window plays it (uneven frame times, input
// between frames) is written as a replay; the headless runner must end it
// in exactly the same place.
TEST(Replay, ARunRecordedInTheGameReplaysExactlyInTheRunner) {
    const fs::path dir = fs::temp_directory_path() / ("hopscape-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj";
    ReplayRecorder::folder = (dir / "replays").string();
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    Vec2 end;
    uint64_t steps = 0;
    {
        Engine engine;
        GameServices services(engine);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(level, 1));
        std::string error;
        ASSERT_TRUE(engine.LoadSceneNow("Level1", &error)) << error;
        struct Press {
            int frame;
            const char* button;
            bool down;
        };
        const Press presses[] = {{3, "right", true}, {40, "jump", true}, {52, "jump", false}, {95, "right", false},
                                 {100, "left", true}, {130, "jump", true}, {131, "jump", false}, {170, "left", false}};
        size_t next = 0;
        const double dts[] = {1.0 / 60, 1.0 / 45, 1.0 / 90, 1.0 / 60, 1.0 / 30, 1.0 / 75};
        for (int f = 0; f < 240; ++f) {
            while (next < std::size(presses) && presses[next].frame == f) {
                auto* ui = UiEventSystem::Instance();
                presses[next].down ? ui->PressNamed(presses[next].button) : ui->ReleaseNamed(presses[next].button);
                ++next;
            }
            engine.RunFrame(dts[f % std::size(dts)]);
        }
        end = GameObjects::Instance->Player->position();
        steps = Time::StepIndex();
    }
    ReplayRecorder::folder.clear();
    context.reset();

    std::vector<fs::path> replays;
    for (auto& e : fs::directory_iterator(dir / "replays")) replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    RunOptions o;
    o.level = level;
    o.input = replays[0].string();
    o.steps = static_cast<long>(steps);
    o.summary = true;
    FILE* out = std::tmpfile();
    ASSERT_EQ(LevelRunner::Run(o, out, stderr), 0);
    std::rewind(out);
    char buf[512] = {};
    ASSERT_GT(std::fread(buf, 1, sizeof buf - 1, out), 0u);
    std::fclose(out);
    auto summary = nlohmann::json::parse(buf);
    EXPECT_EQ(summary["steps"], steps);
    EXPECT_NEAR(summary["x"].get<double>(), end.x, 1e-4);
    EXPECT_NEAR(summary["y"].get<double>(), end.y, 1e-4);
    EXPECT_GT(std::abs(end.x - -3.5f), 1.0f);  // the run went somewhere
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hop::test

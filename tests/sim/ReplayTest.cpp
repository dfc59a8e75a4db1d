#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/platform/AdService.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/GameContext.hpp"
#include "game/ReplayRecorder.hpp"
#include "levels/LevelLoader.hpp"
#include "player/TimeController.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"
#include "world/ObjectsController.hpp"

namespace hop::test {
namespace {
namespace fs = std::filesystem;

// Runs a replay in the headless runner; false when the run fails or prints
// no summary.
bool RunSummary(const RunOptions& o, nlohmann::json& summary) {
    FILE* out = std::tmpfile();
    const int rc = LevelRunner::Run(o, out, stderr);
    std::rewind(out);
    std::string text;
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    std::fclose(out);
    if (rc != 0 || text.empty()) return false;
    summary = nlohmann::json::parse(text);
    return true;
}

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
    int secondsLeft = 0;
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
        // The map plays as level 1: the tutorial's three taps once the banner
        // has gone start its timer.
        const Press presses[] = {{3, "right", true},      {40, "jump", true},      {52, "jump", false},
                                 {95, "right", false},    {100, "left", true},     {130, "jump", true},
                                 {131, "jump", false},    {170, "left", false},    {240, "tutorial", true},
                                 {275, "tutorial", true}, {310, "tutorial", true}, {330, "right", true},
                                 {400, "right", false}};
        size_t next = 0;
        const double dts[] = {1.0 / 60, 1.0 / 45, 1.0 / 90, 1.0 / 60, 1.0 / 30, 1.0 / 75};
        for (int f = 0; f < 480; ++f) {
            while (next < std::size(presses) && presses[next].frame == f) {
                auto* ui = UiEventSystem::Instance();
                const Press& p = presses[next];
                if (std::string(p.button) == "tutorial")
                    ui->ClickNamed(p.button);
                else
                    p.down ? ui->PressNamed(p.button) : ui->ReleaseNamed(p.button);
                ++next;
            }
            engine.RunFrame(dts[f % std::size(dts)]);
        }
        end = GameObjects::Instance->Player->position();
        secondsLeft = GameObjects::Instance->Player->Get<TimeController>()->secondsLeft;
        steps = Time::StepIndex();
    }
    ReplayRecorder::folder.clear();
    context.reset();

    std::vector<fs::path> replays;
    for (auto& e : fs::directory_iterator(dir / "replays")) replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    std::ifstream replay(replays[0]);
    int taps = 0;
    for (std::string line; std::getline(replay, line);) taps += line.find(" tutorial") != std::string::npos;
    EXPECT_EQ(taps, 3);
    EXPECT_LT(secondsLeft, 300);  // the tutorial ended, the timer ran
    RunOptions o;
    o.level = level;
    o.input = replays[0].string();
    o.trace = (dir / "trace.jsonl").string();
    o.steps = static_cast<long>(steps);
    o.summary = true;
    nlohmann::json summary;
    ASSERT_TRUE(RunSummary(o, summary));
    EXPECT_EQ(summary["steps"], steps);
    EXPECT_NEAR(summary["x"].get<double>(), end.x, 1e-4);
    EXPECT_NEAR(summary["y"].get<double>(), end.y, 1e-4);
    EXPECT_GT(std::abs(end.x - -3.5f), 1.0f);  // the run went somewhere
    std::ifstream trace(o.trace);
    std::string last;
    for (std::string line; std::getline(trace, line);) last = line;
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(nlohmann::json::parse(last)["seconds_left"], secondsLeft);
    fs::remove_all(dir);
}

// A session at 21:9 with the taps a player makes in a level (the tutorial,
// the toggle that hides the thumb controls, pause and continue) and keys on
// the hidden controls: the runner, given only the replay, plays it to the
// same place at the recorded window size.
TEST(Replay, AWideSessionWithToggleAndPauseReplaysAtItsWindowSize) {
    const fs::path dir = fs::temp_directory_path() / ("hopscape-replay-wide-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/hazards.tmj";
    ReplayRecorder::folder = (dir / "replays").string();
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    Screen::SetSize(2520, 1080);
    Vec2 end;
    uint64_t steps = 0;
    int awake = 0;  // the wake distance grows with the window's width
    {
        Engine engine;
        GameServices services(engine);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(level, 1));
        std::string error;
        ASSERT_TRUE(engine.LoadSceneNow("Level1", &error)) << error;
        enum Kind { Tap, Down, Up, Key };  // Key: what a keyboard press does
        struct Press {
            int frame;
            const char* button;
            Kind kind;
        };
        const Press presses[] = {{240, "tutorial", Tap}, {275, "tutorial", Tap},  {310, "tutorial", Tap},
                                 {330, "right", Down},   {360, "toggle-ui", Tap}, {380, "right", Up},
                                 {390, "left", Key},     {400, "jump", Key},      {410, "jump", Up},
                                 {430, "left", Up},      {440, "pause", Tap},     {500, "continue", Tap},
                                 {560, "right", Key},    {570, "jump", Key},      {576, "jump", Up},
                                 {590, "right", Up},     {600, "left", Key},      {650, "left", Up}};
        size_t next = 0;
        const double dts[] = {1.0 / 60, 1.0 / 45, 1.0 / 90, 1.0 / 60, 1.0 / 30, 1.0 / 75};
        for (int f = 0; f < 720; ++f) {
            while (next < std::size(presses) && presses[next].frame == f) {
                auto* ui = UiEventSystem::Instance();
                const Press& p = presses[next++];
                switch (p.kind) {
                    case Tap:
                        EXPECT_TRUE(ui->ClickNamed(p.button)) << p.button;
                        break;
                    case Down:
                        EXPECT_TRUE(ui->PressNamed(p.button)) << p.button;
                        break;
                    case Up:
                        ui->ReleaseNamed(p.button);
                        break;
                    case Key:
                        EXPECT_TRUE(ui->PressControl(p.button)) << p.button;
                        break;
                }
            }
            engine.RunFrame(dts[f % std::size(dts)]);
        }
        EXPECT_EQ(UiEventSystem::Instance()->FindNamed("right"), nullptr);  // still hidden by the toggle
        end = GameObjects::Instance->Player->position();
        steps = Time::StepIndex();
        awake = ObjectsController::Instance->AwakeCount();
    }
    ReplayRecorder::folder.clear();
    context.reset();
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);

    std::vector<fs::path> replays;
    for (auto& e : fs::directory_iterator(dir / "replays")) replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    std::ifstream replay(replays[0]);
    const std::string text((std::istreambuf_iterator<char>(replay)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(" toggle-ui\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" continue\n"), std::string::npos) << text;
    RunOptions o;
    o.level = level;
    o.input = replays[0].string();
    o.steps = static_cast<long>(steps);
    o.summary = true;
    nlohmann::json summary;
    ASSERT_TRUE(RunSummary(o, summary));
    EXPECT_EQ(summary["steps"], steps);
    EXPECT_NEAR(summary["x"].get<double>(), end.x, 1e-4) << text;
    EXPECT_NEAR(summary["y"].get<double>(), end.y, 1e-4);
    EXPECT_EQ(summary["awake"], awake);
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);  // the runner leaves the screen as it found it
    fs::remove_all(dir);
}

// A lost run continued with a video that the player closes before its end:
// the close button only comes up with the advertisement, frames after the
// tap that asked for it, all at one step. The replay records it, and the
// runner, waiting for the button, ends the run the same way (a skipped
// video gives no continue).
TEST(Replay, AVideoClosedEarlyReplaysAsSkipped) {
    const fs::path dir = fs::temp_directory_path() / ("hopscape-replay-ad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "run");
    for (const char* d : {"game", "run"}) {
        auto preset = SettingsStore::Open(DataFolder::SettingsPath((dir / d).string()));
        GameContext c(preset.get());
        Settings::SetInt("FreeSkips", 0);
    }
    const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/../../levels/Level1.tmj";
    ReplayRecorder::folder = (dir / "replays").string();
    auto store = SettingsStore::Open(DataFolder::SettingsPath((dir / "game").string()));
    std::optional<GameContext> context(std::in_place, store.get());
    LocalAdService ads;
    AdService::Use(&ads);
    Vec2 end;
    uint64_t steps = 0;
    {
        Engine engine;
        GameServices services(engine);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(level, 1));
        std::string error;
        ASSERT_TRUE(engine.LoadSceneNow("Level1", &error)) << error;
        auto* ui = UiEventSystem::Instance();
        const double dts[] = {1.0 / 60, 1.0 / 45, 1.0 / 90, 1.0 / 60, 1.0 / 30, 1.0 / 75};
        int stage = 0, askedAt = 0;
        for (int f = 0; f < 3000 && Time::StepIndex() < 1300; ++f) {
            const uint64_t step = Time::StepIndex();
            if (stage == 0) stage += ui->PressNamed("right");
            if (stage == 1 && step >= 284) stage += ui->PressNamed("jump");
            if (stage == 2 && step >= 300) stage += (ui->ReleaseNamed("jump"), 1);
            if (stage == 3 && step >= 830 && ui->ClickNamed("continue-video")) {
                ++stage;
                askedAt = f;
            }
            if (stage == 4 && f > askedAt + 60) stage += ui->ClickNamed("ad-close");
            engine.RunFrame(dts[f % std::size(dts)]);
        }
        EXPECT_EQ(stage, 5);
        end = GameObjects::Instance->Player->position();
        steps = Time::StepIndex();
    }
    AdService::Use(nullptr);
    ReplayRecorder::folder.clear();
    context.reset();

    std::vector<fs::path> replays;
    for (auto& e : fs::directory_iterator(dir / "replays")) replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    std::ifstream replay(replays[0]);
    const std::string text((std::istreambuf_iterator<char>(replay)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(" ad-close\n"), std::string::npos) << text;
    RunOptions o;
    o.level = level;
    o.input = replays[0].string();
    o.dataDir = (dir / "run").string();
    o.steps = static_cast<long>(steps);
    o.summary = true;
    nlohmann::json summary;
    ASSERT_TRUE(RunSummary(o, summary));
    EXPECT_EQ(summary["outcome"], "gameover") << text;
    // Where the run was lost; the knocked-out body's fall off the screen
    // runs on real time, so its height depends on the frames, not the steps.
    EXPECT_NEAR(summary["x"].get<double>(), end.x, 1e-3);
    fs::remove_all(dir);
}

// The wake distance follows the window's width: a standing player wakes
// more of the hazards map at 21:9 than at 16:9, and the runner takes the
// width from the replay's window line unless --size says otherwise.
TEST(Replay, TheRecordedWindowSizeSetsTheWakeDistance) {
    const fs::path dir = fs::temp_directory_path() / ("hopscape-replay-size-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* header;
        int width;  // --size, 0 for none
        int awake;
    };
    const Case cases[] = {{"", 0, 2}, {"# window 2520x1080\n", 0, 3}, {"# window 2520x1080\n", 1280, 2}};
    for (const Case& c : cases) {
        const fs::path script = dir / "replay.txt";
        std::ofstream(script) << c.header << "0 left\n1 -left\n";
        RunOptions o;
        o.level = std::string(HOPSCAPE_TEST_DATA) + "/levels/hazards.tmj";
        o.input = script.string();
        o.steps = 300;
        o.summary = true;
        o.width = c.width;
        o.height = c.width ? 720 : 0;
        nlohmann::json summary;
        ASSERT_TRUE(RunSummary(o, summary));
        EXPECT_EQ(summary["awake"], c.awake) << c.header << c.width;
    }
    std::ofstream(dir / "bad.txt") << "# window 2520x\n0 left\n";
    std::string error;
    EXPECT_FALSE(InputScript::Load((dir / "bad.txt").string(), error));
    EXPECT_NE(error.find("bad.txt:1:"), std::string::npos) << error;
    fs::remove_all(dir);
}

// Every button of a level is recorded, so every one must be a word the
// runner's input script reads back.
TEST(Replay, EveryButtonOfALevelIsAnInputScriptEvent) {
    auto store = SettingsStore::Open(":memory:");
    GameContext context(store.get());
    {
        Engine engine;
        GameServices services(engine);
        context.RegisterScenes(engine);
        const std::string level = std::string(HOPSCAPE_TEST_DATA) + "/levels/flat.tmj";
        engine.RegisterScene("Level1", context.LevelScene(level, 1));
        std::string error;
        ASSERT_TRUE(engine.LoadSceneNow("Level1", &error)) << error;
        int buttons = 0;
        for (const auto& o : engine.scene().objects()) {
            const UiButton* b = o->Get<UiButton>();
            if (!b) continue;
            ++buttons;
            InputScript::Action action;
            EXPECT_TRUE(InputScript::IsKnownEvent(b->binding, action)) << b->binding;
        }
        EXPECT_GT(buttons, 20);
    }
}

}  // namespace
}  // namespace hop::test

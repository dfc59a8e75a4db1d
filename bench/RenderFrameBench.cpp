// One drawn frame of a real level: Level1 at its busiest view (the 21-unit
// stretch of its map with the most tiles and objects), reached by playing
// its shipped solution, with background, terrain, objects and the HUD, at
// 1280 x 720 in SDL's software renderer on a memory surface in the pixel
// format of an X11 window (XRGB8888). In the same run it measures SDL's own
// floor for a frame (a clear and one full-screen copy) and reports the
// ratio: the aim is a level frame at most 1.5 times the floor. The frame is
// measured drawn whole (`x_floor`), drawn again with nothing changed
// (`still_x_floor`: only changed tiles are drawn) and while the solution
// plays on, the view scrolling (`play_x_floor`, with the share of the screen
// drawn again), and with the player standing on firm ground while the level
// goes on (`idle_x_floor`). Also counts heap allocations per drawn frame
// once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/platform/WindowHost.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "levels/TiledMap.hpp"
#include "player/playerJump.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"

namespace {
using namespace hop;
using Clock = std::chrono::steady_clock;

constexpr uint32_t WindowFormat = 0x16161804;  // SDL_PIXELFORMAT_RGB888 (XRGB8888), as X11 windows are
constexpr float ViewWidth = 21.0f;             // world units across at 16:9

// The x the busiest view is centred on: most tiles and objects in reach.
float BusiestX(const TiledMap& map) {
    std::vector<int> perColumn(static_cast<size_t>(map.width), 0);
    for (const MapTileLayer& l : map.tileLayers)
        for (int row = 0; row < l.height; ++row)
            for (int col = 0; col < l.width && col < map.width; ++col)
                if (l.tiles[static_cast<size_t>(row * l.width + col)]) ++perColumn[static_cast<size_t>(col)];
    for (const MapObject& o : map.objects) {
        const int col = static_cast<int>(std::floor(o.position.x - map.originX));
        if (col >= 0 && col < map.width) perColumn[static_cast<size_t>(col)] += 4;  // an object outweighs a tile
    }
    const int span = static_cast<int>(ViewWidth);
    int best = 0, bestCol = 0, sum = 0;
    for (int col = 0; col < map.width; ++col) {
        sum += perColumn[static_cast<size_t>(col)];
        if (col >= span) sum -= perColumn[static_cast<size_t>(col - span)];
        if (col >= span - 1 && sum > best) {
            best = sum;
            bestCol = col - span / 2;
        }
    }
    return map.originX + bestCol + 0.5f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Where the frames go: SDL's floor, the scene's frame, and its renderer.
class Target {
public:
    virtual ~Target() = default;
    virtual void Floor() = 0;  // draws over the scene's frame: the next is drawn whole
    virtual void Frame() = 0;
    virtual SceneRenderer& scene() = 0;
    virtual void Shot(const char*) {}
};

class MemoryTarget : public Target {
public:
    MemoryTarget() : out_(1280, 720, WindowFormat) {}
    bool ok() const { return out_.ok(); }
    void Floor() override { out_.RenderFloor(); }
    void Frame() override { out_.Render(); }
    SceneRenderer& scene() override { return out_.scene(); }
    void Shot(const char* path) override { out_.SavePng(path); }

private:
    OffscreenRenderer out_;
};

// A real window, each frame presented as the game presents it.
class WindowTarget : public Target {
public:
    explicit WindowTarget(std::string& error) {
        if (host_.Open("RenderFrameBench", 1280, 720, &error))
            scene_ = std::make_unique<SceneRenderer>(host_.renderer(), host_.PixelFormat());
    }
    bool ok() const { return scene_ != nullptr; }
    void Floor() override {
        host_.DrawFloor();
        host_.Present();
        scene_->Invalidate();
    }
    void Frame() override {
        scene_->Render();
        host_.Present();
    }
    SceneRenderer& scene() override { return *scene_; }

private:
    WindowHost host_;
    std::unique_ptr<SceneRenderer> scene_;
};

void Measure(benchmark::State& state, const std::function<std::unique_ptr<Target>(std::string&)>& open) {
    std::string error;
    const std::string path = LevelLoader::LevelPath(1);
    const auto map = TiledMap::Load(path, error);
    auto script = InputScript::Load(DataFolder::AssetDir() + "/solutions/Level1.txt", error);
    if (!map || !script) {
        state.SkipWithError(error.c_str());
        return;
    }
    const float targetX = BusiestX(*map);

    Time::ResetForTests();
    Random::SetSeed(LevelRunner::Seed);
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    // The playing state, not the first visit's tutorial over a dimmed view.
    Settings::SetInt("FirstLevelTutorial", 1);
    LocalAdService ads;
    AdService::Use(&ads);
    {
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(path, 1));
        std::unique_ptr<Target> out = open(error);
        if (!out || !engine.LoadSceneNow("Level1", &error)) {
            state.SkipWithError(error.c_str());
            AdService::Use(nullptr);
            return;
        }
        // Play the solution up to the busiest view.
        size_t next = 0;
        for (long frame = 0; frame < 60L * 300; ++frame) {
            const GameObject* player = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
            if (player && player->position().x >= targetX) break;
            script->ApplyDue(next, static_cast<long>(Time::StepIndex()));
            engine.RunFrame(1.0 / 60.0);
        }
        for (int i = 0; i < 30; ++i) {  // warm: every sprite and glyph rasterised
            out->Frame();
            out->Floor();
        }
        std::vector<double> floor, level, still, play;
        long allocs = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            out->Floor();
            auto t1 = Clock::now();
            const long before = gAllocs.load();
            out->Frame();
            auto t2 = Clock::now();
            out->Frame();  // nothing changed: only what changed is drawn
            auto t3 = Clock::now();
            allocs += gAllocs.load() - before;
            floor.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            level.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            still.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
            state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        }
        // HOPSCAPE_BENCH_SHOT=FILE.png keeps the measured view for a look.
        if (const char* shot = std::getenv("HOPSCAPE_BENCH_SHOT")) {
            out->Frame();
            out->Shot(shot);
        }
        // Play on from there, a frame drawn after each step: the view
        // scrolls, enemies walk, particles fly.
        double redrawn = 0;
        for (int i = 0; i < 120; ++i) {
            script->ApplyDue(next, static_cast<long>(Time::StepIndex()));
            engine.RunFrame(1.0 / 60.0);
            auto t0 = Clock::now();
            out->Frame();
            play.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            redrawn += static_cast<double>(out->scene().redrawnPixels()) / (1280.0 * 720.0);
        }
        // Then the player lets go on firm ground and stands: the view stays
        // while enemies walk, gems turn and the timer counts, as in a level
        // left idle.
        for (int i = 0; i < 600; ++i) {
            const GameObject* player = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
            const playerJump* jump = player ? player->Get<playerJump>() : nullptr;
            if (jump && jump->isGrounded && i >= 30) break;
            script->ApplyDue(next, static_cast<long>(Time::StepIndex()));
            engine.RunFrame(1.0 / 60.0);
        }
        std::string releases;
        for (const std::string& words : InputScript::EventWords())
            if (const size_t comma = words.find(", -"); comma != std::string::npos)
                releases += std::to_string(Time::StepIndex()) + " " + words.substr(comma + 2) + "\n";
        if (auto letGo = InputScript::Parse(releases, "release", error)) {
            size_t first = 0;
            letGo->ApplyDue(first, static_cast<long>(Time::StepIndex()));
        }
        std::vector<double> idle;
        for (int i = 0; i < 180; ++i) {
            engine.RunFrame(1.0 / 60.0);
            auto t0 = Clock::now();
            out->Frame();
            if (i >= 60) idle.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        if (const char* shot = std::getenv("HOPSCAPE_BENCH_IDLE_SHOT")) out->Shot(shot);
        const double f = Median(floor), l = Median(level), st = Median(still), pl = Median(play), id = Median(idle);
        state.counters["floor_ms"] = f;
        state.counters["level_ms"] = l;
        state.counters["x_floor"] = f > 0 ? l / f : 0;
        state.counters["still_x_floor"] = f > 0 ? st / f : 0;
        state.counters["play_x_floor"] = f > 0 ? pl / f : 0;
        state.counters["play_redrawn"] = redrawn / 120.0;
        state.counters["idle_x_floor"] = f > 0 ? id / f : 0;
        state.counters["view_x"] = targetX;
        state.counters["quads"] = out->scene().quads();
        state.counters["draws"] = out->scene().drawCalls();
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    }
    AdService::Use(nullptr);
    context.reset();
}

void BM_LevelFrameAgainstFloor(benchmark::State& state) {
    Measure(state, [](std::string& error) -> std::unique_ptr<Target> {
        auto t = std::make_unique<MemoryTarget>();
        if (t->ok()) return t;
        error = "cannot draw offscreen";
        return nullptr;
    });
}

// The same in a real window with its present (under Xvfb here: run with
// DISPLAY set and SDL_RENDER_DRIVER=software; skipped without a display).
void BM_WindowFrameAgainstFloor(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    Measure(state, [](std::string& error) -> std::unique_ptr<Target> {
        auto t = std::make_unique<WindowTarget>(error);
        return t->ok() ? std::move(t) : nullptr;
    });
}

BENCHMARK(BM_LevelFrameAgainstFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrameAgainstFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

// A cannon firing at a player for minutes of game time, as a level plays it:
// heap allocations per shot once every ball of its pool has been used
// (expected: zero; the pool and its stack are made on set-up), and the cost
// of a frame that fires against one that does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/physics/TileMapCollider.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "game/LevelTemplate.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelContext.hpp"
#include "projectiles/CannonManager.hpp"

namespace {
using namespace hop;

constexpr float CannonX = 20.5f;
constexpr int WarmupFrames = 3000;     // a minute of game: every ball fired, stopped and returned
constexpr int MeasuredFrames = 12000;  // four minutes, inside the level timer: about eighty shots

void Terrain(Scene& s, const char* name, int layer, std::vector<TileRect> rects) {
    GameObject& o = s.Create(name);
    o.SetLayer(layer);
    o.Add<TileMapCollider>(std::move(rects));
}

// Flat ground with a wall on the left that stops every ball, the cannon at
// its right end and, over the balls' line, a platform the player stands on
// 10 units in front of the cannon.
const KindRegistry* gKinds = nullptr;

bool Build(Scene& s, std::string& error) {
    TiledMap map;
    LevelContext level(s, map, 1);
    if (!LevelTemplate::Build(level, error)) return false;
    Terrain(s, "Ground", Layers::Ground, {{{-10.0f, -1.0f}, {60.0f, 2.0f}}, {{0.0f, 1.0f}, {2.0f, 1.0f}}});
    Terrain(s, "Platforms", Layers::GroundPlatform, {{{3.0f, 2.0f}, {15.0f, 1.0f}}});
    MapObject start, cannon;
    start.kind = "PlayerStart";
    start.position = {CannonX - 10.0f, 4.25f};
    cannon.kind = "Cannon";
    cannon.position = {CannonX, 1.5f};
    for (const MapObject* m : {&start, &cannon}) {
        const ObjectKind* kind = gKinds->Find(m->kind);
        MapProperties values;
        if (!kind || !KindRegistry::Check(*kind, *m, values, error) ||
            !kind->build(level, PlacedObject(*m, std::move(values)), error))
            return false;
    }
    for (auto& finish : level.finishers) finish(level);
    return true;
}

struct Figures {
    long shots = 0;
    double allocsPerShot = 0.0;
    double allocsPerQuietFrame = 0.0;
    double shotFrameUs = 0.0;   // median frame that fired
    double quietFrameUs = 0.0;  // median frame that did not
};
Figures gFigures;

double Median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_CannonFiringForFourMinutes(benchmark::State& state) {
    Time::ResetForTests();
    auto store = SettingsStore::Open(":memory:");
    GameContext context(store.get());
    gKinds = &context.kinds();
    {
        auto engine = std::make_unique<Engine>();
        auto services = std::make_unique<GameServices>(*engine);
        engine->RegisterScene("Level1", Build);
        std::string error;
        if (!engine->LoadSceneNow("Level1", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        CannonManager* cannon = engine->scene().Find("cannon")->Get<CannonManager>();
        for (int i = 0; i < WarmupFrames; ++i) engine->RunFrame(Time::FixedDeltaTime);

        std::vector<double> shotUs, quietUs;
        shotUs.reserve(MeasuredFrames);
        quietUs.reserve(MeasuredFrames);
        long shotAllocs = 0, quietAllocs = 0, quietFrames = 0, shots = 0;
        for (auto _ : state) {
            for (int i = 0; i < MeasuredFrames; ++i) {
                const int pool = cannon->PoolCount();
                const long a0 = gAllocs.load(std::memory_order_relaxed);
                const auto t0 = std::chrono::steady_clock::now();
                engine->RunFrame(Time::FixedDeltaTime);
                const auto t1 = std::chrono::steady_clock::now();
                const long allocs = gAllocs.load(std::memory_order_relaxed) - a0;
                const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
                if (cannon->PoolCount() < pool) {
                    ++shots;
                    shotAllocs += allocs;
                    shotUs.push_back(us);
                } else {
                    ++quietFrames;
                    quietAllocs += allocs;
                    quietUs.push_back(us);
                }
            }
        }
        gFigures.shots = shots;
        gFigures.allocsPerShot = shots ? static_cast<double>(shotAllocs) / static_cast<double>(shots) : 0.0;
        gFigures.allocsPerQuietFrame =
            quietFrames ? static_cast<double>(quietAllocs) / static_cast<double>(quietFrames) : 0.0;
        gFigures.shotFrameUs = Median(shotUs);
        gFigures.quietFrameUs = Median(quietUs);
        state.counters["shots"] = static_cast<double>(shots);
        state.counters["allocs_per_shot"] = gFigures.allocsPerShot;
        state.counters["allocs_per_quiet_frame"] = gFigures.allocsPerQuietFrame;
        if (shots == 0) state.SkipWithError("the cannon never fired");
        services.reset();
        engine.reset();
    }
    Time::ResetForTests();
}
BENCHMARK(BM_CannonFiringForFourMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gFigures.shots > 0) {
        std::printf("\n%ld shots; allocations per shot %.3f (target 0), per frame without a shot %.3f\n",
                    gFigures.shots, gFigures.allocsPerShot, gFigures.allocsPerQuietFrame);
        std::printf("frame median: firing %.1f us, not firing %.1f us, ratio %.2f\n", gFigures.shotFrameUs,
                    gFigures.quietFrameUs,
                    gFigures.quietFrameUs > 0.0 ? gFigures.shotFrameUs / gFigures.quietFrameUs : 0.0);
    }
    return 0;
}

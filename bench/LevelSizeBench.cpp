// The engine's cost must not grow with the size of a level: Level1 as
// shipped against Level1 with its terrain and objects repeated ten times
// side by side (one start and one finish), the player standing at the
// start, one physics step per frame. Reports the median frame of each and
// the ratio (aim: at most 1.2).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/GameServices.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/LevelRunner.hpp"

namespace {
using namespace hop;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Level1 with its map repeated `copies` times to the right.
std::string Repeated(int copies) {
    std::ifstream in(LevelLoader::LevelPath(1));
    json map = json::parse(in);
    const int w = map["width"].get<int>(), h = map["height"].get<int>();
    const double tw = map["tilewidth"].get<double>();
    map["width"] = w * copies;
    for (json& layer : map["layers"]) {
        if (layer["type"] == "tilelayer") {
            // Tiles are stored row by row, so the repeats must be joined within each row: with w =
            // 3 and two copies, row a b c becomes a b c a b c. Appending the whole array again
            // would put the copies below and not beside. Each layer is taken to be as large as the
            // map.
            const std::vector<int> data = layer["data"].get<std::vector<int>>();
            std::vector<int> wide;
            for (int row = 0; row < h; ++row)
                for (int c = 0; c < copies; ++c)
                    wide.insert(wide.end(), data.begin() + row * w, data.begin() + (row + 1) * w);
            layer["data"] = wide;
            layer["width"] = w * copies;
        } else if (layer["type"] == "objectgroup") {
            json objects = json::array();
            int id = 100000;
            for (const json& o : layer["objects"]) {
                objects.push_back(o);
                // The kind is read from "type", or from "class" when "type" is absent.
                const std::string kind = o.value("type", o.value("class", ""));
                // The original was pushed just above, so skipping here drops only the copies and
                // leaves a single start and finish in the first section.
                if (kind == "PlayerStart" || kind == "Finish") continue;
                for (int c = 1; c < copies; ++c) {
                    json copy = o;
                    copy["id"] = id++;
                    // Object positions are in pixels while w is in tiles, hence the factor tw. On
                    // a map 100 tiles wide with 32-pixel tiles, copy 2 moves by 6400.
                    copy["x"] = o["x"].get<double>() + c * w * tw;
                    objects.push_back(copy);
                }
            }
            layer["objects"] = objects;
        }
    }
    // The process id in the name keeps two runs at the same time from overwriting each other's
    // map.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("hopscape-levelsize-" + std::to_string(getpid()) + ".tmj")).string();
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the path is handed back.
    std::ofstream(path) << map.dump();
    return path;
}

// Median microseconds of a one-step frame with the player idle.
double MedianStep(const std::string& path, int& objects) {
    // Clock and random seed are set afresh, so both level sizes start from the same state.
    Time::ResetForTests();
    Random::SetSeed(LevelRunner::Seed);
    auto store = SettingsStore::Open(":memory:");
    // An optional lets the context be destroyed by hand further down, after the inner scope has
    // taken down the engine that uses its scenes.
    std::optional<GameContext> context(std::in_place, store.get());
    Settings::SetInt("FirstLevelTutorial", 1);
    LocalAdService ads;
    AdService::Use(&ads);
    std::vector<double> us;
    {
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        engine.RegisterScene("Level1", context->LevelScene(path, 1));
        std::string error;
        if (!engine.LoadSceneNow("Level1", &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 0;
        }
        objects = static_cast<int>(engine.scene().objects().size());
        // Six seconds of game time run untimed, so that loading and settling stay out of the
        // samples.
        for (int i = 0; i < 300; ++i) engine.RunFrame(Time::FixedDeltaTime);
        for (int i = 0; i < 1500; ++i) {
            const auto t0 = Clock::now();
            engine.RunFrame(Time::FixedDeltaTime);
            // The elapsed time is worked out before push_back runs, so growth of the vector is not
            // part of the sample.
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
    }
    AdService::Use(nullptr);
    context.reset();
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

void BM_StepAgainstLevelSize(benchmark::State& state) {
    const std::string one = LevelLoader::LevelPath(1), ten = Repeated(10);
    double small = 0, large = 0;
    int smallObjects = 0, largeObjects = 0;
    for (auto _ : state) {
        // Each iteration measures both sizes and overwrites the last result, so the counters show
        // the final one. The library's own time also includes loading the levels; the counters are
        // the figures to read.
        small = MedianStep(one, smallObjects);
        large = MedianStep(ten, largeObjects);
    }
    // Removed only after the loop, because each iteration loads the file again.
    std::filesystem::remove(ten);
    state.counters["step_us_1x"] = small;
    state.counters["step_us_10x"] = large;
    state.counters["objects_1x"] = smallObjects;
    state.counters["objects_10x"] = largeObjects;
    // A level that fails to load gives a median of 0, which must not become the divisor.
    state.counters["x_10x"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_StepAgainstLevelSize)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

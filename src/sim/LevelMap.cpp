/*
 * Draws a whole level into one PNG, with the player's path over it when there is an input script.
 * The script is first played in a run of its own, whose trace file gives the positions; then the
 * level is built again in a fresh engine, everything in it is woken, and the camera is set to
 * frame the map exactly. Clock, random seed and ad service are shared by the whole process, so
 * they are set before the scene is built, and the ad service is withdrawn at the end.
 */
#include "sim/LevelMap.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/GameServices.hpp"
#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "levels/TiledMap.hpp"
#include "sim/LevelRunner.hpp"
#include "world/ObjectsController.hpp"

namespace hop {
namespace {
constexpr int MaxPicturePixels = 16384;  // per side: what the software renderer takes
constexpr uint32_t PathColour = 0xE8341CD0;
constexpr float Everywhere = 1e6f;  // world units: a wake distance that reaches the whole level

// The player's positions, one per physics step, from a run of the script.
bool RunPath(const std::string& level, const std::string& input, std::vector<Vec2>& path, FILE* err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process id keeps maps drawn at the same time by several processes from sharing a trace.
    const fs::path trace = fs::temp_directory_path(ec) / ("hopscape-map-" + std::to_string(getpid()) + ".jsonl");
    RunOptions o;
    o.level = level;
    o.input = input;
    o.trace = trace.string();
    o.until = "finished";
    // The run's own output is dropped, so that only the picture's summary is printed; errors still
    // reach err. If the null device cannot be opened, stdout takes its place and must not be
    // closed below.
    FILE* quiet = std::fopen("/dev/null", "w");
    const int status = LevelRunner::Run(o, quiet ? quiet : stdout, err);
    if (quiet) std::fclose(quiet);
    if (status != 0) {
        fs::remove(trace, ec);
        return false;
    }
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions turns a bad line into a value that is no object, so it is
        // skipped like a line without a numeric x and y.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number())
            path.push_back({j["x"].get<float>(), j["y"].get<float>()});
    }
    fs::remove(trace, ec);
    return true;
}

// Returns an empty string when the level has no solution file, which Render takes as "draw no
// path".
std::string ShippedSolution(const std::string& scene) {
    const std::string path = DataFolder::AssetDir() + "/solutions/" + scene + ".txt";
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : "";
}
}  // namespace

int LevelMap::Render(const Options& o, FILE* out, FILE* err) {
    std::string scene, path, error;
    if (!LevelRunner::ResolveLevel(o.level, scene, path, error)) {
        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
        return 1;
    }
    const auto map = TiledMap::Load(path, error);
    if (!map) {
        std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
        return 1;
    }
    // Widened before multiplying, so a large scale cannot overflow an int: 600 tiles at 32 px make
    // 19200, which is over the limit and refused.
    const long w = static_cast<long>(map->width) * o.scale, h = static_cast<long>(map->height) * o.scale;
    if (w < 1 || h < 1 || w > MaxPicturePixels || h > MaxPicturePixels) {
        std::fprintf(err, "hopscape-sim: %s: a map of %dx%d tiles at %d px per tile does not fit a picture\n",
                     path.c_str(), map->width, map->height, o.scale);
        return 1;
    }

    std::vector<Vec2> run;
    const std::string input = o.noPath ? "" : (o.input.empty() ? ShippedSolution(scene) : o.input);
    if (!input.empty() && !RunPath(o.level, input, run, err)) return 1;

    Time::ResetForTests();
    Random::SetSeed(LevelRunner::Seed);
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    LocalAdService ads;
    AdService::Use(&ads);
    int status = 0;
    {
        // The block ends the engine and its services before the context they were given scenes
        // from is reset.
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        const int number = SceneLoader::LevelNumberOf(scene);
        engine.RegisterScene(scene, context->LevelScene(path, number));
        OffscreenRenderer shot(static_cast<int>(w), static_cast<int>(h));
        if (!shot.ok()) {
            std::fprintf(err, "hopscape-sim: %s\n", shot.error().c_str());
            status = 1;
        } else if (!engine.LoadSceneNow(scene, &error)) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            status = 1;
        } else {
            // No frame runs after these two, so the overrides below still hold when the picture is
            // taken.
            for (int i = 0; i < 2; ++i) engine.RunFrame(1.0 / 60.0);
            // Every object awake where the level places it, no screen on top.
            if (ObjectsController* objects = ObjectsController::Instance.get()) {
                objects->enemyDistance = objects->horizontalSize = Everywhere;
                objects->edgeLeft = -Everywhere;
                objects->edgeRight = Everywhere;
                // One update applies the widened distances; the controller is then switched off.
                objects->UpdateAllObjects();
                objects->SetEnabled(false);
            }
            for (Canvas* c : Canvas::All()) c->gameObject().SetActive(false);
            const float left = map->originX, top = map->originY;
            if (Camera* cam = Camera::Main()) {
                cam->target = {};
                cam->confiner = {};
                // The orthographic size is half the visible height. The picture has the map's
                // proportions, so the width fits as well: a map 200 by 20 from origin (0, 0) gets
                // size 10 and centre (100, -10).
                cam->orthographicSize = 0.5f * static_cast<float>(map->height);
                cam->gameObject().SetPosition({left + 0.5f * map->width, top - 0.5f * map->height});
                cam->Snap();
            }
            shot.Render();
            std::vector<Vec2> pixels;
            pixels.reserve(run.size());
            // World y points up and picture y down. With left -5, top 12 and scale 16, the point
            // (3, 4.5) lands on pixel (128, 120).
            for (Vec2 p : run) pixels.push_back({(p.x - left) * o.scale, (top - p.y) * o.scale});
            shot.DrawPolyline(pixels, PathColour, 2);
            if (!shot.SavePng(o.out, &error)) {
                std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
                status = 1;
            } else {
                std::fprintf(out, "%s: %ldx%ld px, %zu path points\n", o.out.c_str(), w, h, run.size());
            }
        }
    }
    // The service is a local of this function, so the global pointer must be cleared before
    // returning.
    AdService::Use(nullptr);
    context.reset();
    return status;
}

}  // namespace hop

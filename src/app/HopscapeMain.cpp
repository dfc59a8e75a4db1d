// The game: opens a window and the menu.
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/ErrorScreen.hpp"
#include "app/GameServices.hpp"
#include "core/AnalyticsController.hpp"
#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/input/InputRouter.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/platform/WindowHost.hpp"
#include "engine/render/GlyphCache.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "flow/Pause.hpp"
#include "game/GameContext.hpp"
#include "game/GameRegistry.hpp"
#include "game/ReplayRecorder.hpp"

namespace {
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: hopscape [--data-dir DIR] [--level N] [--print-first-frame]\n"
                 "  --data-dir DIR        keep progress in DIR instead of the player's data folder\n"
                 "  --level N             start level N at once\n"
                 "  --print-first-frame   print \"first-frame MS\" once the first frame is shown\n");
}
}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // Pictures (rasters, atlas pages) get memory of their own, given back
    // when freed. glibc would otherwise raise this threshold after the first
    // large free and keep such blocks in its heaps: in the heap of a worker
    // thread (the first frame's rasterising), which only that thread
    // reuses, they stayed resident for good (3.5 MB in level 1).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    hop::GlyphCache::StartFontLookup();
    std::string dataDir;
    bool printFirstFrame = false;
    std::string firstScene = hop::GameRegistry::MenuScene;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("hopscape %s\n", HOPSCAPE_VERSION);
            return 0;
        } else if (a == "--data-dir") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hopscape: --data-dir needs a folder\n");
                return 2;
            }
            dataDir = argv[++i];
        } else if (a == "--level") {
            // Digits only: "5abc" is a typo, not level 5.
            const std::string value = i + 1 < argc ? argv[i + 1] : "";
            const bool digits =
                !value.empty() && value.size() <= 6 && value.find_first_not_of("0123456789") == std::string::npos;
            const int n = digits ? std::atoi(value.c_str()) : 0;
            if (n <= 0) {
                std::fprintf(stderr, "hopscape: --level needs a level number, not \"%s\"\n", value.c_str());
                return 2;
            }
            firstScene = hop::SceneLoader::LevelSceneName(n);
            ++i;
        } else if (a == "--print-first-frame") {
            printFirstFrame = true;
        } else {
            std::fprintf(stderr, "hopscape: unknown argument \"%s\" (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (dataDir.empty()) dataDir = hop::DataFolder::PlayerDataDir();
    auto store = hop::SettingsStore::Open(hop::DataFolder::SettingsPath(dataDir));
    hop::GameContext context(store.get());
    // Analytics go to the outbox in the data folder; advertisements come
    // from our local service.
    auto outbox = hop::AnalyticsOutbox::Open(hop::AnalyticsOutbox::PathIn(dataDir));
    hop::AnalyticsController::UseService(outbox.get());
    hop::LocalAdService ads;
    hop::AdService::Use(&ads);

    hop::Engine engine;
    hop::WindowHost host;
    std::string error;
    if (!host.Open("Hopscape", 1280, 720, &error)) {
        std::fprintf(stderr, "hopscape: %s\n", error.c_str());
        return 1;
    }
    hop::GameServices services(engine, hop::GameServices::Mode::Window);
    host.onEvent = [&services](const SDL_Event& e) { services.presentation().input().Queue(e); };
    services.presentation().input().onFocusLost = [] { hop::Pause::PauseOnFocusLost(); };
    hop::SceneRenderer renderer(host.renderer(), host.PixelFormat());
    context.RegisterScenes(engine);
    hop::ReplayRecorder::folder = dataDir + "/replays";
    // A level that cannot be built is shown as a message, never half-started.
    engine.RegisterScene(hop::ErrorScreen::SceneName, hop::ErrorScreen::Build);
    auto showError = [&engine](const std::string& name, const std::string& why) {
        std::fprintf(stderr, "hopscape: cannot load %s: %s\n", name.c_str(), why.c_str());
        hop::ErrorScreen::message = why;
        engine.LoadSceneNow(hop::ErrorScreen::SceneName);
    };
    engine.onSceneLoadFailed = [showError](const std::string& name, const std::string& why) {
        // The scene change is over: the guard must let the next one through.
        hop::SceneLoader::isSceneLoading = false;
        showError(name, why);
    };
    if (!engine.LoadSceneNow(firstScene, &error)) showError(firstScene, error);
    if (printFirstFrame)
        host.onFirstFrame = [start] {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            std::printf("first-frame %lld\n", static_cast<long long>(ms.count()));
            std::fflush(stdout);
        };
    host.frameUnchanged = [&renderer] { return renderer.redrawnPixels() == 0; };
    bool firstFrame = true;
    host.Run(engine, [&renderer, &firstFrame] {
        if (firstFrame) {
            // Every picture of the first frame is new: a frame drawn without
            // them lists them, they are rasterised side by side, then drawn.
            firstFrame = false;
            renderer.atlas().StartListing();
            renderer.Render();
            renderer.atlas().Prepare();
        }
        renderer.Render();
    });
    hop::AdService::Use(nullptr);
    hop::AnalyticsController::UseService(nullptr);
    outbox.reset();
    return 0;
}

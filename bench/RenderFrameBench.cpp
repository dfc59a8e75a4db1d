// One drawn frame of a level-sized view: about 600 sprites (tiles, clouds,
// gems, the animated runner) and a HUD with buttons and a counter, at
// 1280 x 720 in SDL's software renderer on a memory surface. Target: a
// median of 2 ms or less. Also counts heap allocations per drawn frame once
// the atlas is warm (the counter text changes every frame).
//
// Runs without a display. To compare with a real window under Xvfb, set
// SDL_FRAMEBUFFER_ACCELERATION=0 so SDL does not try a GL framebuffer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/Time.hpp"
#include "engine/demo/DemoScene.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/ui/UiEventSystem.hpp"

#include "AllocationCounter.hpp"

namespace {
using namespace hop;

void BM_RenderFrame(benchmark::State& state) {
    Time::ResetForTests();
    Engine engine;
    Presentation presentation(engine);
    OffscreenRenderer out(1280, 720);
    if (!out.ok()) {
        state.SkipWithError(out.error().c_str());
        return;
    }
    // The demo's ground, platform and clouds are ~100 sprites; gems fill the rest.
    engine.RegisterScene("Bench", [](Scene& s, std::string& e) { return DemoScene::Build(s, e, 500); });
    std::string error;
    if (!engine.LoadSceneNow("Bench", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    presentation.ui().PressNamed("right");
    for (int i = 0; i < 30; ++i) {  // warm: every sprite and glyph rasterised
        engine.RunFrame(1.0 / 60.0);
        out.Render();
    }
    long allocs = 0;
    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
        const long before = gAllocs.load();
        out.Render();
        allocs += gAllocs.load() - before;
    }
    state.counters["quads"] = out.scene().quads();
    state.counters["draws"] = out.scene().drawCalls();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

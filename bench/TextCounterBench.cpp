// The in-level counters while they change: the texts written straight into
// the labels, and a level's timer and progress bar stepping with a moving
// player. Reports heap allocations per update (expected: zero).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.hpp"
#include "boosts/ShieldController.hpp"
#include "core/GameObjects.hpp"
#include "core/TextController.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "player/Progress.hpp"
#include "player/TimeController.hpp"
#include "player/playerLife.hpp"

namespace {
using namespace hop;

// Each value comes from i modulo its range, so every number differs from the one before: the
// second runs from 53 down to 4, the time from 300 down to 1, the progress from 0 to 100. Digit
// counts change on the way, so the texts do not keep one length.
void BM_CounterTexts(benchmark::State& state) {
    UiText gems, ananas, time, progress;
    int i = 0;
    // Read after the labels are built but before their first text, so whatever a label allocates
    // for that text counts too, spread over the iterations.
    const long before = gAllocs.load();
    for (auto _ : state) {
        TextController::Instance.SetText(&gems, i % 130, 2);
        TextController::Instance.SetText(&ananas, 53 - i % 50, 2);
        TextController::Instance.SetTimeText(&time, 300 - i % 300);
        TextController::Instance.SetProgressText(&progress, i % 101);
        benchmark::DoNotOptimize(progress.text().data());
        ++i;
    }
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(gAllocs.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CounterTexts);

// The player object's timer and progress in a running engine, the player
// walking right so the percentage keeps changing.
struct Level {
    Engine engine;
    GameObject* player = nullptr;
    Level() {
        Time::ResetForTests();
        // The builder captures this and stores the player through it, so a Level has to stay where
        // it was constructed.
        engine.RegisterScene("Level3", [this](Scene& s, std::string&) {
            auto& registry = s.Create("Level").Add<GameObjects>();
            GameObject& p = s.Create("player");
            p.Add<playerLife>();
            p.Add<ShieldController>();
            auto& time = p.Add<TimeController>();
            auto& progress = p.Add<Progress>();
            time.timeText = &s.Create("time").Add<UiText>("300");
            progress.progressText = &s.Create("percent").Add<UiText>("0 %");
            progress.progressImage = &s.Create("bar").Add<UiImage>();
            progress.maxPosition = 120.0f;
            registry.Player = &p;
            player = &p;
            return true;
        });
        // The builder runs within this call and sets player, which the next line already uses.
        engine.LoadSceneNow("Level3");
        player->Get<TimeController>()->StartCounter();
        Frames(120);  // warm the pools
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            const Vec2 at = player->position();
            // Past 130 the player jumps back to -6. At 0.11 a step one lap takes about 1240 steps,
            // so the position keeps changing however many iterations run.
            player->SetPosition({at.x > 130.0f ? -6.0f : at.x + 0.11f, at.y});
            engine.RunFrame(Time::FixedDeltaTime);
        }
    }
};

void BM_TimerAndProgressSteps(benchmark::State& state) {
    Level level;
    // Read after the constructor, so building the scene and its 120 warm-up frames stay out of the
    // figure.
    const long before = gAllocs.load();
    for (auto _ : state) level.Frames(1);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(gAllocs.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimerAndProgressSteps);

}  // namespace

BENCHMARK_MAIN();

// The engine's own cost per physics step and per frame, with 1,000 objects
// of which 300 have a step hook, and the heap allocations per frame once
// running (expected: zero).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"

namespace {
using namespace hop;

class Stepper : public Component {
public:
    void OnStep() override { value += 1.0f; }
    float value = 0;
};

class Waiter : public Component {
public:
    Routine Loop() {
        for (;;) {
            co_await WaitStep{};
            co_await WaitFrame{};
        }
    }
    void OnSetup() override { StartSequence(Loop()); }
};

struct World {
    Engine engine;
    World() {
        Time::ResetForTests();
        engine.RegisterScene("Bench", [](Scene& s, std::string&) {
            for (int i = 0; i < 1000; ++i) {
                GameObject& o = s.Create("o");
                if (i % 10 < 3) o.Add<Stepper>();
                if (i % 100 == 0) o.Add<Waiter>();
            }
            return true;
        });
        engine.LoadSceneNow("Bench");
        for (int i = 0; i < 120; ++i) engine.RunFrame(1.0 / 60);  // warm the pools
    }
};

// One frame that runs exactly one physics step.
void BM_FrameWithOneStep(benchmark::State& state) {
    World w;
    long allocs = 0;
    for (auto _ : state) {
        const long before = gAllocs.load();
        w.engine.RunFrame(0.02);
        allocs += gAllocs.load() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithOneStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame with no physics step (time scale 0): the frame phases alone.
void BM_FrameWithoutStep(benchmark::State& state) {
    World w;
    Time::timeScale = 0;
    long allocs = 0;
    for (auto _ : state) {
        const long before = gAllocs.load();
        w.engine.RunFrame(1.0 / 60);
        allocs += gAllocs.load() - before;
    }
    Time::timeScale = 1;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithoutStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

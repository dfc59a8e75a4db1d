// Level1 played headless for 300 game seconds (15,000 physics steps, 18,000
// frames), as the solution replays do on every test run. Reports how many
// times faster than real time it runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "sim/LevelRunner.hpp"

namespace {

void BM_Level1ThreeHundredSeconds(benchmark::State& state) {
    const std::string input = "/tmp/hopscape-bench-level1.txt";
    std::ofstream(input) << "0 right\n200 jump\n230 -jump\n";
    hop::RunOptions o;
    o.level = "1";
    o.input = input;
    o.steps = 15000;
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (hop::LevelRunner::Run(o, sink, stderr) != 0) state.SkipWithError("Level1 did not run");
    }
    std::fclose(sink);
    std::remove(input.c_str());
    // 300 s of game per iteration: times real time = 300 / seconds per run.
    state.counters["x_real_time"] = benchmark::Counter(300.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1ThreeHundredSeconds)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

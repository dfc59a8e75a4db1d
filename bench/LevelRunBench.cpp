// Level1 played headless through its shipped solution to the finish, as the
// solution replays do on every test run. Fails when the run does not
// finish, so the timed steps are the level being played, not a game-over
// screen. Reports how many times faster than real time it runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/platform/DataFolder.hpp"
#include "sim/LevelRunner.hpp"

namespace {

void BM_Level1Solution(benchmark::State& state) {
    hop::RunOptions o;
    o.level = "1";
    o.input = hop::DataFolder::AssetDir() + "/solutions/Level1.txt";
    o.until = "finished";
    o.summary = true;
    double gameSeconds = 0;
    for (auto _ : state) {
        FILE* out = std::tmpfile();
        if (hop::LevelRunner::Run(o, out, stderr) != 0) {
            state.SkipWithError("Level1 did not run");
            break;
        }
        std::rewind(out);
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, out) != nullptr;
        std::fclose(out);
        const std::string summary = read ? line : "";
        if (summary.find("\"outcome\":\"finished\"") == std::string::npos) {
            state.SkipWithError(("the solution did not finish Level1: " + summary).c_str());
            break;
        }
        long steps = 0;
        std::sscanf(summary.c_str(), "{\"steps\":%ld", &steps);
        gameSeconds += steps * 0.02;
    }
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1Solution)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

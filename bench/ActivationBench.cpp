// What the object activation saves: the median cost of a frame running one
// physics step on a 280-unit level with 400 awake-able objects, with the
// activation and with every object awake, the activation pass's own cost,
// and heap allocations per step once warm (expected: zero).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.hpp"
#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "core/Layers.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/TileMapCollider.hpp"
#include "world/ObjectsController.hpp"
#include "world/WakeUp.hpp"
#include "world/WakeUpPath.hpp"

namespace {
using namespace hop;

constexpr float LevelLeft = -10.0f, LevelRight = 270.0f;  // 280 units
// BuildLevel spreads objects by these counts and main prints their sum, so a further kind of
// awake-able object has to be added in both places.
constexpr int Walkers = 140, Gems = 180, Paths = 80;      // 400 awake-able objects
constexpr float RunSpeed = 6.75f;                         // the player's top speed, units per second
// At 0.02 s a step, 9000 frames at 6.75 units per second cover 1215 units, while one crossing
// between the turning points is 270.
constexpr int WarmupFrames = 9000;                        // two full runs across the level and back
constexpr int MeasuredFrames = 6000;

// An enemy: walks back and forth (all in step, so they never meet) and
// probes the ground ahead on every second step, as the walkers do.
class BenchWalker : public Component {
public:
    void OnSetup() override { rb = gameObject().Get<Rigidbody>(); }
    void OnStep() override {
        const uint64_t s = Time::StepIndex();
        // The sign comes from the shared step index: steps 0 to 119 give -2, steps 120 to 239 give
        // 2. The vertical speed is passed back unchanged, because writing 0 there would cancel
        // gravity on each step.
        rb->SetVelocity({(s / 120) % 2 ? 2.0f : -2.0f, rb->velocity().y});
        if (s % 2) return;
        const Vec2 p = gameObject().position();
        RaycastHit hit[1];
        // The probe starts 0.5 right of the centre, just past the box's half width of 0.4, and
        // drops 1 unit, through the ground's top at y = 0. DoNotOptimize keeps the result in use,
        // so the compiler can't drop it as dead.
        benchmark::DoNotOptimize(
            Physics::LineCast({p.x + 0.5f, p.y}, {p.x + 0.5f, p.y - 1.0f}, Layers::GroundMask, hit, 1));
    }
    Rigidbody* rb = nullptr;
};

// A gem: counts what enters its trigger.
class BenchGem : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++touched; }
    int touched = 0;
};

// A platform sliding between the two points of its holder.
class BenchPathMover : public Component {
public:
    void OnSetup() override { rb = gameObject().Get<Rigidbody>(); }
    void OnStep() override {
        const float x = gameObject().position().x;
        // Children 0 and 1 are the end points because BuildLevel creates them under the holder
        // before the platform. Creating the platform first would make it measure against itself.
        const float left = gameObject().parent()->GetChild(0)->position().x;
        const float right = gameObject().parent()->GetChild(1)->position().x;
        // Between the ends no velocity is written, so the kinematic body keeps the one it has. The
        // tests use <= and >=, so a step that overshoots an end still turns the platform round.
        if (x <= left)
            rb->SetVelocity({1.5f, 0.0f});
        else if (x >= right)
            rb->SetVelocity({-1.5f, 0.0f});
    }
    Rigidbody* rb = nullptr;
};

// The player running from one end of the level to the other and back.
class BenchRunner : public Component {
public:
    void OnSetup() override { rb = gameObject().Get<Rigidbody>(); }
    void OnStep() override {
        const float x = gameObject().position().x;
        // Turns at x = -5 and x = 265. BuildLevel starts the player at x = -4 with its velocity
        // already set, since nothing is written here between those points.
        if (x <= LevelLeft + 5.0f)
            rb->SetVelocity({RunSpeed, 0.0f});
        else if (x >= LevelRight - 5.0f)
            rb->SetVelocity({-RunSpeed, 0.0f});
    }
    Rigidbody* rb = nullptr;
};

// Centre of cell i when the level, less 2 units at each end, is cut into n equal cells; n must not
// be 0. For 140 walkers the cells are 276 / 140 = 1.97 wide, so they stand from x = -7.01 to x =
// 267.01.
float Spread(int i, int n) {
    return LevelLeft + 2.0f + (LevelRight - LevelLeft - 4.0f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

// Both variants get the same objects, wake-up components included; they differ only in whether the
// root carries an ObjectsController. Walkers, gems and platform holders go under the root, while
// the ground and the player stay outside it.
void BuildLevel(Scene& s, bool activation) {
    GameObject& root = s.Create("Level");
    auto& registry = root.Add<GameObjects>();
    if (activation) root.Add<ObjectsController>();

    GameObject& ground = s.Create("Ground");
    ground.SetLayer(Layers::Ground);
    std::vector<TileRect> rects;
    // Seventy tiles, 4 wide and 2 high, with their top at y = 0. The strict comparison stops
    // before x = 270, so the floor ends exactly at LevelRight.
    for (float x = LevelLeft; x < LevelRight; x += 4.0f) rects.push_back({{x, -2.0f}, {4.0f, 2.0f}});
    ground.Add<TileMapCollider>(rects);

    GameObject& player = s.Create("player");
    player.SetLayer(Layers::Player);
    // The 1.5-high box spans y = 2.25 to 3.75. It clears the walkers, whose tops are at 0.85,
    // overlaps the gems centred at 2.5, and passes 0.05 below the platforms, whose undersides are
    // at 3.8. Being kinematic, the player stays at this height.
    player.SetPosition({LevelLeft + 6.0f, 3.0f});  // above the walkers, through the top gems
    auto& prb = player.Add<Rigidbody>(BodyType::Kinematic);
    prb.SetVelocity({RunSpeed, 0.0f});
    player.Add<BoxCollider>(Vec2{0.8f, 1.5f});
    player.Add<BenchRunner>();
    registry.Player = Ref<GameObject>(&player);

    for (int i = 0; i < Walkers; ++i) {
        GameObject& o = s.Create("walker", &root);
        o.SetTag("MovingObject");
        o.SetLayer(Layers::Enemy);
        // The box is 0.8 high, so a centre at 0.45 leaves a gap of 0.05 above the ground, which
        // the walker falls through when the level starts.
        o.SetPosition({Spread(i, Walkers), 0.45f});
        auto& rb = o.Add<Rigidbody>();
        rb.SetFixedRotation(true);
        o.Add<BoxCollider>(Vec2{0.8f, 0.8f});
        o.Add<BenchWalker>();
        o.Add<WakeUp>();
    }
    for (int i = 0; i < Gems; ++i) {
        GameObject& o = s.Create("gem", &root);
        o.SetTag("Coin");
        o.SetLayer(Layers::Pick);
        o.SetPosition({Spread(i, Gems), 1.0f + static_cast<float>(i % 4) * 0.5f});
        o.Add<BoxCollider>(Vec2{0.5f, 0.5f}).SetTrigger(true);
        o.Add<BenchGem>();
        o.Add<WakeUp>();
    }
    for (int i = 0; i < Paths; ++i) {
        const float x = Spread(i, Paths);
        GameObject& holder = s.Create("holder", &root);
        s.Create("point", &holder).SetPosition({x - 3.0f, 4.0f});
        s.Create("point", &holder).SetPosition({x + 3.0f, 4.0f});
        GameObject& o = s.Create("platform", &holder);
        // The tag sits on the platform rather than on its holder, so World counts one object per
        // path.
        o.SetTag("Path");
        o.SetLayer(Layers::GroundPlatform);
        o.SetPosition({x, 4.0f});
        auto& rb = o.Add<Rigidbody>(BodyType::Kinematic);
        // Even platforms start to the left and odd ones to the right, each 3 units from either of
        // its end points.
        rb.SetVelocity({i % 2 ? 1.5f : -1.5f, 0.0f});
        o.Add<BoxCollider>(Vec2{2.0f, 0.4f});
        o.Add<BenchPathMover>();
        o.Add<WakeUpPath>();
    }
}

// A loaded and warmed-up level, plus a snapshot of which objects are awake. The engine is declared
// before the services that take it, so it is built first and destroyed last. The pointers in
// managed point at scene objects and are of use only while that scene is loaded.
struct World {
    Engine engine;
    GameServices services{engine};
    std::vector<GameObject*> managed;  // every awake-able object
    std::vector<char> wasActive;
    explicit World(bool activation) {
        engine.RegisterScene("Level1", [activation](Scene& s, std::string&) {
            BuildLevel(s, activation);
            return true;
        });
        engine.LoadSceneNow("Level1");
        for (const char* tag : {"MovingObject", "Coin", "Path"}) engine.FindWithTag(tag, managed);
        // The 1 is just a starting value; the Switches call that ends the constructor replaces it
        // with the real state.
        wasActive.assign(managed.size(), 1);
        for (int i = 0; i < WarmupFrames; ++i) engine.RunFrame(Time::FixedDeltaTime);
        // The count is dropped on purpose: this sets the baseline, so that the first measured
        // sample isn't charged with changes made during warm-up.
        Switches();
    }
    // Objects woken or put to sleep since the last call (read outside the timing).
    int Switches() {
        // Counts both directions, so 3 objects woken and 2 put to sleep give 5. An object that
        // changed and changed back since the last call counts as nothing.
        int n = 0;
        for (size_t i = 0; i < managed.size(); ++i) {
            const char now = managed[i]->activeSelf() ? 1 : 0;
            n += now != wasActive[i];
            wasActive[i] = now;
        }
        return n;
    }
    // Reads the snapshot and not the objects, so Switches has to run first for the number to
    // belong to the current sample.
    int Awake() const { return static_cast<int>(std::count(wasActive.begin(), wasActive.end(), 1)); }
};

// Sorts the caller's vector in place. For an even count it takes the upper of the two middle
// values, v[3000] out of 6000, and for no samples it gives 0.0, which main treats as a benchmark
// that did not run.
double Median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Figures {
    double medianUs = 0.0;
    double allocsQuiet = 0.0;      // per step or pass that switched no object
    double allocsPerSwitch = 0.0;  // in steps or passes that did
    double awake = 0.0;            // awake-able objects active, averaged
};
Figures gActivated, gAllAwake, gPass;

// Splits the allocations between quiet samples and those that switched objects.
class AllocTally {
public:
    // A sample with switches has its whole allocation count put down to them: 12 allocations and 3
    // switches add 12 and 3, and Fill later divides the totals instead of averaging per-sample
    // ratios.
    void Add(long allocs, int switches) {
        if (switches == 0) {
            quietAllocs_ += allocs;
            ++quiet_;
        } else {
            switchAllocs_ += allocs;
            switches_ += switches;
        }
    }
    void Fill(Figures& f) const {
        f.allocsQuiet = quiet_ ? static_cast<double>(quietAllocs_) / static_cast<double>(quiet_) : 0.0;
        f.allocsPerSwitch = switches_ ? static_cast<double>(switchAllocs_) / static_cast<double>(switches_) : 0.0;
    }

private:
    long quietAllocs_ = 0, quiet_ = 0, switchAllocs_ = 0, switches_ = 0;
};

// Sets all of f but awake, which the caller must fill in beforehand for the counter to show it.
void Report(benchmark::State& state, Figures& f, std::vector<double>& samples, const AllocTally& tally) {
    f.medianUs = Median(samples);
    tally.Fill(f);
    state.counters["median_us"] = f.medianUs;
    state.counters["allocs_quiet"] = f.allocsQuiet;
    state.counters["allocs_per_switch"] = f.allocsPerSwitch;
    state.counters["awake"] = f.awake;
}

// Times each frame (one physics step each) separately.
Figures TimeFrames(benchmark::State& state, bool activation) {
    // Time is static and outlives a World, so it is reset before the level is built and again once
    // the inner scope has destroyed it. One benchmark's step index then can't carry over into the
    // next.
    Time::ResetForTests();
    Figures f;
    {
        World w(activation);
        std::vector<double> samples;
        samples.reserve(MeasuredFrames);
        AllocTally tally;
        long frames = 0, awake = 0;
        for (auto _ : state) {
            // The counter is read outside the two clock readings, so its cost isn't timed. Relaxed
            // order is enough, as only the number matters and no other data depends on it.
            const long a0 = gAllocs.load(std::memory_order_relaxed);
            const auto t0 = std::chrono::steady_clock::now();
            w.engine.RunFrame(Time::FixedDeltaTime);
            const auto t1 = std::chrono::steady_clock::now();
            const long allocs = gAllocs.load(std::memory_order_relaxed) - a0;
            // Storing stops at the reserved capacity, so the vector never reallocates between
            // frames.
            if (samples.size() < samples.capacity())
                samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            tally.Add(allocs, w.Switches());
            awake += w.Awake();
            ++frames;
        }
        f.awake = frames ? static_cast<double>(awake) / static_cast<double>(frames) : 0.0;
        Report(state, f, samples, tally);
    }
    Time::ResetForTests();
    return f;
}

void BM_StepWithActivation(benchmark::State& state) { gActivated = TimeFrames(state, true); }
void BM_StepAllAwake(benchmark::State& state) { gAllAwake = TimeFrames(state, false); }

// The pass alone, as the player runs: each pass sees the player 0.1 s of
// running further on, so objects wake and sleep along the way.
void BM_ActivationPass(benchmark::State& state) {
    Time::ResetForTests();
    {
        World w(true);
        // The instance exists because World(true) builds the level with a controller; both
        // references are good only while w lives.
        ObjectsController& activation = *ObjectsController::Instance;
        GameObject& player = *GameObjects::Instance->Player;
        std::vector<double> samples;
        samples.reserve(MeasuredFrames);
        AllocTally tally;
        long passes = 0, awake = 0;
        float x = player.position().x, dir = 1.0f;
        for (auto _ : state) {
            // Each pass moves the player 0.675 units by hand. No engine frame runs in this loop,
            // so physics and the runner component stand still and the timing holds the pass alone.
            x += dir * RunSpeed * 0.1f;
            if (x > LevelRight - 5.0f || x < LevelLeft + 5.0f) dir = -dir;
            player.SetPosition({x, 3.0f});
            const long a0 = gAllocs.load(std::memory_order_relaxed);
            const auto t0 = std::chrono::steady_clock::now();
            activation.UpdateAllObjects();
            const auto t1 = std::chrono::steady_clock::now();
            const long allocs = gAllocs.load(std::memory_order_relaxed) - a0;
            if (samples.size() < samples.capacity())
                samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            tally.Add(allocs, w.Switches());
            awake += w.Awake();
            ++passes;
        }
        gPass.awake = passes ? static_cast<double>(awake) / static_cast<double>(passes) : 0.0;
        Report(state, gPass, samples, tally);
    }
    Time::ResetForTests();
}

// A fixed count gives both frame benchmarks the same stretch of running. Left to choose, the
// library would call the function again with growing counts and repeat the warm-up each time.
BENCHMARK(BM_StepWithActivation)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAllAwake)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivationPass)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark left out by a command-line filter leaves its median at 0, so the comparison is
    // printed only when both ran. The target is just printed; the exit code is 0 whatever the
    // ratio.
    if (gAllAwake.medianUs > 0.0 && gActivated.medianUs > 0.0) {
        std::printf(
            "\nframe with one step, median: activated %.1f us (%.0f of %d awake on average), all awake %.1f us\n",
            gActivated.medianUs, gActivated.awake, Walkers + Gems + Paths, gAllAwake.medianUs);
        std::printf("ratio activated / all awake: %.3f (target at most 0.333)\n",
                    gActivated.medianUs / gAllAwake.medianUs);
        std::printf("allocations per step that switched nothing: activated %.3f, all awake %.3f\n",
                    gActivated.allocsQuiet, gAllAwake.allocsQuiet);
        std::printf("allocations per object woken or put to sleep (physics join/leave): %.2f\n",
                    gActivated.allocsPerSwitch);
    }
    if (gPass.medianUs > 0.0)
        std::printf(
            "activation pass, median: %.1f us; allocations per pass that switched nothing %.3f, per switch %.2f\n",
            gPass.medianUs, gPass.allocsQuiet, gPass.allocsPerSwitch);
    return 0;
}

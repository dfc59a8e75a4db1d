// Cost of one physics step of our layer (world step, contact update, pose
// sync, event dispatch, six line casts) against the same level-sized world in
// bare Box2D, plus heap allocations per step in the steady state.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/TileMapCollider.hpp"

namespace {

using namespace hop;

// Terrain must stay 110 floor boxes plus the blocks, as TerrainRect splits at 110. The casts start
// from enemies 0, 10 up to 50, so Enemies must exceed (Casts - 1) * 10.
constexpr int Terrain = 150, Enemies = 60, Platforms = 40, Gems = 150, Casts = 6;
constexpr int Warmup = 200;
constexpr float H = 0.02f;
constexpr int GroundLayer = 10, EnemyLayer = 9, PickLayer = 12, PlatformLayer = 16;

// The level: a floor of 110 boxes with 40 blocks on it, walkers on the floor,
// platforms sliding above and gems in the air.
struct Layout {
    // Gives a lower-left corner and a size. The floor runs from x = 0 to 440 with its top at y =
    // 0. Blocks stand on it 11 apart, with heights 1, 2 and 3 in turn: i = 112 gives k = 2, a
    // block at x = 27 that is 3 high.
    static TileRect TerrainRect(int i) {
        if (i < 110) return {{i * 4.0f, -1.0f}, {4.0f, 1.0f}};
        const int k = i - 110;
        return {{k * 11.0f + 5.0f, 0.0f}, {1.0f, 1.0f + (k % 3)}};
    }
    static Vec2 Enemy(int i) { return {i * 7.3f + 1.5f, 0.45f}; }
    static Vec2 Platform(int i) { return {i * 11.0f + 2.0f, 5.0f}; }
    static Vec2 Gem(int i) { return {i * 2.9f + 0.7f, 2.0f + (i % 4) * 0.5f}; }
    // Integer division flips the sign every 120 steps, and adding i makes neighbours walk in
    // opposite directions: at step 0 enemy 0 gets -2 and enemy 1 gets 2, and at step 120 they
    // swap.
    static float EnemySpeed(int step, int i) { return ((step / 120 + i) % 2 ? 2.0f : -2.0f); }
    static float PlatformSpeed(int step, int i) { return ((step / 100 + i) % 2 ? 1.5f : -1.5f); }
};

double Median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Written by the two benchmarks and read by main for the ratio; 0 means that one did not run.
double gOursUs = 0.0, gBareUs = 0.0;

// Times each step of `step` separately and reports median, mean and allocations.
template <class F>
double TimeSteps(benchmark::State& state, F&& step) {
    std::vector<double> samples;
    samples.reserve(1 << 20);
    // The warm-up calls the same closure, which keeps its own step index, so the first timed step
    // is number 200 and not 0.
    for (int i = 0; i < Warmup; ++i) step();
    long allocs = 0, steps = 0;
    for (auto _ : state) {
        const long a0 = gAllocs.load(std::memory_order_relaxed);
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        allocs += gAllocs.load(std::memory_order_relaxed) - a0;
        ++steps;
        // The reserve of about a million samples is far above the 3000 iterations set below; the
        // check keeps the vector from growing even if that count is raised.
        if (samples.size() < samples.capacity())
            samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double median = Median(samples);
    state.counters["median_us"] = median;
    state.counters["allocs_per_step"] = steps ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
    return median;
}

void BM_OurLayer(benchmark::State& state) {
    Engine engine;
    PhysicsWorld world;
    engine.AddSystem(&world);
    LayerMatrix m;
    // Everything is switched off first, since doing it later would undo the pairs set below. Gems
    // therefore collide with nothing, which the bare world matches with a mask of 0.
    m.SetAll(false);
    m.Set(EnemyLayer, GroundLayer, true);
    m.Set(EnemyLayer, PlatformLayer, true);
    m.Set(EnemyLayer, EnemyLayer, true);
    m.SetSensorsOnly(EnemyLayer, EnemyLayer, true);
    world.SetLayerMatrix(m);

    GameObject& ground = engine.scene().Create("ground");
    ground.SetLayer(GroundLayer);
    std::vector<TileRect> rects;
    for (int i = 0; i < Terrain; ++i) rects.push_back(Layout::TerrainRect(i));
    // One collider holds all 150 boxes, the counterpart of the single static body with 150
    // fixtures in the bare world.
    ground.Add<TileMapCollider>(rects);
    std::vector<Rigidbody*> enemies, platforms;
    for (int i = 0; i < Enemies; ++i) {
        GameObject& o = engine.scene().Create("enemy");
        o.SetLayer(EnemyLayer);
        o.SetPosition(Layout::Enemy(i));
        auto& rb = o.Add<Rigidbody>();
        rb.SetFixedRotation(true);
        o.Add<BoxCollider>(Vec2{0.8f, 0.8f});
        enemies.push_back(&rb);
    }
    for (int i = 0; i < Platforms; ++i) {
        GameObject& o = engine.scene().Create("platform");
        o.SetLayer(PlatformLayer);
        o.SetPosition(Layout::Platform(i));
        auto& rb = o.Add<Rigidbody>(BodyType::Kinematic);
        o.Add<BoxCollider>(Vec2{3.0f, 0.5f});
        platforms.push_back(&rb);
    }
    for (int i = 0; i < Gems; ++i) {
        GameObject& o = engine.scene().Create("gem");
        o.SetLayer(PickLayer);
        o.SetPosition(Layout::Gem(i));
        o.Add<BoxCollider>(Vec2{0.5f, 0.5f}).SetTrigger(true);
    }
    RaycastHit hits[4];
    int stepIndex = 0;
    // The order matches the bare version: set velocities, cast from the positions the previous
    // step left, then step. Changing it in one alone would make the ratio compare different work.
    auto step = [&] {
        for (int i = 0; i < Enemies; ++i)
            enemies[i]->SetVelocity({Layout::EnemySpeed(stepIndex, i), enemies[i]->velocity().y});
        for (int i = 0; i < Platforms; ++i) platforms[i]->SetVelocity({Layout::PlatformSpeed(stepIndex, i), 0.0f});
        int found = 0;
        for (int c = 0; c < Casts; ++c) {
            const Vec2 p = enemies[c * 10]->position();
            found += Physics::LineCast(p, {p.x, p.y - 1.0f}, 1u << GroundLayer, hits, 4);
        }
        benchmark::DoNotOptimize(found);
        // The world is stepped directly and not through the engine's frame loop, so that loop's
        // cost stays out of the figure.
        world.OnPhysicsStep(H);
        ++stepIndex;
    };
    gOursUs = TimeSteps(state, step);
}

// Counts the ground fixtures a ray crosses. In Box2D a return of -1 skips the fixture and carries
// on, while 1 carries on without shortening the ray, so further fixtures are still reported.
class BareCast : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        if ((f->GetFilterData().categoryBits & (1u << GroundLayer)) == 0) return -1.0f;
        ++hits;
        return 1.0f;
    }
    int hits = 0;
};

void BM_BareBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    // Bodies that come to rest would otherwise drop out of the simulation and make later steps
    // cheaper.
    world.SetAllowSleeping(false);
    auto filter = [](int layer, uint32_t mask) {
        b2Filter f;
        // Box2D categories are 16 bits wide, so layer 16 would be cut to 0; the & 15 turns it into
        // bit 0. Layers 9, 10 and 12 keep their own bits, so the four stay distinct. A new layer
        // must not share its low four bits with another.
        f.categoryBits = static_cast<uint16_t>(1u << (layer & 15));
        f.maskBits = static_cast<uint16_t>(mask);
        return f;
    };
    // Box2D's 16 filter bits: fold layers onto them the same way for all.
    const uint16_t enemyBit = 1u << (EnemyLayer & 15), groundBit = 1u << (GroundLayer & 15),
                   platformBit = 1u << (PlatformLayer & 15);
    b2BodyDef gdef;
    b2Body* ground = world.CreateBody(&gdef);
    for (int i = 0; i < Terrain; ++i) {
        const TileRect r = Layout::TerrainRect(i);
        b2PolygonShape box;
        // SetAsBox takes half sizes and a centre. The first floor box, corner (0, -1) and size (4,
        // 1), becomes half sizes (2, 0.5) around (2, -0.5).
        box.SetAsBox(r.size.x * 0.5f, r.size.y * 0.5f, {r.min.x + r.size.x * 0.5f, r.min.y + r.size.y * 0.5f}, 0.0f);
        b2FixtureDef fd;
        // CreateFixture clones the shape, so a box local to the loop body is enough.
        fd.shape = &box;
        fd.friction = 0.0f;
        // Two fixtures collide only when each one's mask accepts the other's category, so the
        // ground has to name the enemies just as they name the ground.
        fd.filter = filter(GroundLayer, enemyBit);
        ground->CreateFixture(&fd);
    }
    std::vector<b2Body*> enemies, platforms;
    for (int i = 0; i < Enemies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position = {Layout::Enemy(i).x, Layout::Enemy(i).y};
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        b2FixtureDef fd;
        fd.shape = &box;
        // The box covers 0.8 * 0.8 = 0.64, so this density gives a mass of 1.
        fd.density = 1.0f / 0.64f;
        fd.friction = 0.0f;
        fd.filter = filter(EnemyLayer, groundBit | platformBit);
        b->CreateFixture(&fd);
        enemies.push_back(b);
    }
    for (int i = 0; i < Platforms; ++i) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position = {Layout::Platform(i).x, Layout::Platform(i).y};
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(1.5f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.0f;
        fd.filter = filter(PlatformLayer, enemyBit);
        b->CreateFixture(&fd);
        platforms.push_back(b);
    }
    for (int i = 0; i < Gems; ++i) {
        b2BodyDef def;
        // No type is set, and a body definition is static by default, so gems stay in the air.
        def.position = {Layout::Gem(i).x, Layout::Gem(i).y};
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        fd.filter = filter(PickLayer, 0);
        b->CreateFixture(&fd);
    }
    int stepIndex = 0;
    auto step = [&] {
        for (int i = 0; i < Enemies; ++i)
            enemies[i]->SetLinearVelocity({Layout::EnemySpeed(stepIndex, i), enemies[i]->GetLinearVelocity().y});
        for (int i = 0; i < Platforms; ++i)
            platforms[i]->SetLinearVelocity({Layout::PlatformSpeed(stepIndex, i), 0.0f});
        // One callback serves all six casts of a step, so hits adds up over them.
        BareCast cast;
        for (int c = 0; c < Casts; ++c) {
            const b2Vec2 p = enemies[c * 10]->GetPosition();
            world.RayCast(&cast, p, {p.x, p.y - 1.0f});
        }
        benchmark::DoNotOptimize(cast.hits);
        // Eight velocity and three position iterations for the solver.
        world.Step(H, 8, 3);
        ++stepIndex;
    };
    gBareUs = TimeSteps(state, step);
}

// Equal fixed counts make both versions time the same steps, 200 to 3199, and so the same motion.
BENCHMARK(BM_OurLayer)->Iterations(3000);
BENCHMARK(BM_BareBox2D)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Guards the division, and prints nothing when a filter left the bare benchmark out.
    if (gBareUs > 0.0)
        std::printf("physics step median: ours %.2f us, bare Box2D %.2f us, ratio %.2f\n", gOursUs, gBareUs,
                    gOursUs / gBareUs);
    return 0;
}

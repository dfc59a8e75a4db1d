#include "pickups/PickupKinds.hpp"

#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "flow/Scores.hpp"
#include "levels/LevelContext.hpp"
#include "levels/PrefabRegistry.hpp"
#include "pickups/ChestPick.hpp"
#include "pickups/CoinBrick.hpp"
#include "pickups/CoinBrickPick.hpp"
#include "pickups/CoinPick.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr const char* StaticObjectTag = "StaticObject";
constexpr float GemRadius = 0.4f;      // world units, the gem's trigger
constexpr Vec2 ChestSize{1.0f, 0.8f};  // world units, as drawn
constexpr float SparkleScale = 0.5f;   // of the 0.75-unit sparkle
constexpr int PickupSortingOrder = 2;
constexpr int EffectSortingOrder = 7;        // over the player
constexpr int FlyingGemSortingOrder = 20;    // over everything in the world on its way to the counter
constexpr Vec2 HeadTriggerSize{0.8f, 0.2f};  // under the brick: 0.15 below to 0.05 above its bottom face

// An effect sprite with a body of its own and no collider, hidden until the
// pickup is taken. Its velocity is kept while inactive: the gem's fan out.
GameObject& Effect(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 local, float gravity,
                   Vec2 velocity = {}) {
    GameObject& e = scene.Create(name, &parent);
    e.SetLocalPosition(local);
    e.Add<SpriteRenderer>(Sprite::Load(sprite), EffectSortingOrder);
    auto& body = e.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    body.SetGravityScale(gravity);
    body.SetVelocity(velocity);
    e.SetActive(false);
    return e;
}

// The placed point is the centre of the gem's cell.
bool BuildGem(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = scene.Create("gem", level.levelRoot);
    o.SetTag(Scores::CoinTag);
    o.SetLayer(Layers::Pick);
    o.SetPosition(placed.object().position);
    o.Add<CircleCollider>(GemRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem.svg"), PickupSortingOrder);
    o.Add<WakeUp>();
    auto& pick = o.Add<CoinPick>();
    static constexpr Vec2 offsets[] = {{-0.3f, 0.0f}, {-0.1f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.0f}};
    static constexpr float fan[] = {-1.5f, -0.5f, 0.5f, 1.5f};  // world units per second sideways
    for (size_t i = 0; i < std::size(offsets); ++i) {
        GameObject& e = Effect(scene, o, ("sparkle" + std::to_string(i)).c_str(), "sprites/pickups/sparkle.svg",
                               offsets[i], 1.0f, {fan[i], 0.0f});
        e.SetLocalScale({SparkleScale, SparkleScale});
        pick.picks.emplace_back(&e);
    }
    level.placed.push_back(&o);
    return true;
}

// Feet on the bottom of the placed cell.
bool BuildChest(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    GameObject& o = scene.Create("chest", level.levelRoot);
    o.SetTag(StaticObjectTag);
    o.SetLayer(Layers::Pick);
    o.SetPosition({cell.x, cell.y - 0.5f + ChestSize.y * 0.5f});
    o.Add<BoxCollider>(ChestSize).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/chest_closed.svg"), PickupSortingOrder);
    o.Add<WakeUp>();
    auto& pick = o.Add<ChestPick>();
    // The opened chest swells and fades in place of the closed one, with
    // sparkles round its lid.
    pick.picks.emplace_back(&Effect(scene, o, "opened", "sprites/pickups/chest_open.svg", {0.0f, 0.0f}, 0.0f));
    static constexpr Vec2 sparkles[] = {{-0.5f, 0.5f}, {0.0f, 0.75f}, {0.5f, 0.5f}};
    for (size_t i = 0; i < std::size(sparkles); ++i)
        pick.picks.emplace_back(&Effect(scene, o, ("sparkle" + std::to_string(i)).c_str(),
                                        "sprites/pickups/sparkle.svg", sparkles[i], 0.0f));
    level.placed.push_back(&o);
    return true;
}

// A solid brick in its cell with a head trigger under it and its gems
// waiting inside, hidden. The gems are the holder's children, not the
// brick's, so the brick's look never reaches them.
bool BuildGemBrick(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const int count = placed.Int("gems");
    if (count < 1) {
        error = "a gem brick holds at least one gem";
        return false;
    }
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    GameObject& holder = scene.Create("gemBrick", level.levelRoot);
    holder.SetTag(StaticObjectTag);
    holder.SetPosition(cell);
    holder.Add<WakeUp>();

    GameObject& brick = scene.Create("brick", &holder);
    brick.SetLayer(Layers::GroundBlock);
    brick.SetLocalPosition({0.0f, 0.0f});
    brick.Add<BoxCollider>(Vec2{1.0f, 1.0f});
    auto& renderer = brick.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem_brick.svg"), PickupSortingOrder);

    // Triggers never sit on terrain layers: the probes would take them for ground.
    GameObject& head = scene.Create("head", &holder);
    head.SetLayer(Layers::Pick);
    head.SetLocalPosition({0.0f, -0.5f - 0.05f});
    head.Add<BoxCollider>(HeadTriggerSize).SetTrigger(true);
    auto& release = head.Add<CoinBrick>();
    release.brick = &brick;
    release.brickRenderer = &renderer;
    for (int i = 0; i < count; ++i) {
        GameObject& gem = scene.Create("brickGem" + std::to_string(i), &holder);
        gem.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem.svg"), FlyingGemSortingOrder);
        gem.Add<WakeUp>();
        gem.Add<CoinBrickPick>();
        gem.SetActive(false);
        release.coins.emplace_back(&gem);
    }
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

void PickupKinds::Register(PrefabRegistry& registry) {
    registry.Register({"Gem", {}, BuildGem});
    registry.Register({"Chest", {}, BuildChest});
    registry.Register({"GemBrick", {PropertySpec::Int("gems", 5).Range(1, 100)}, BuildGemBrick});
}

}  // namespace hop

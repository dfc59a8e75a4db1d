#include "pickups/GemBrickKind.hpp"

#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/CoinBrick.hpp"
#include "pickups/CoinBrickPick.hpp"
#include "pickups/PickupLook.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr int DefaultGems = 5;
constexpr int MaxGems = 50;                  // a brick's gems are built up front
constexpr Vec2 HeadTriggerSize{0.8f, 0.2f};  // under the brick: 0.15 below to 0.05 above its bottom face

// A solid brick in its cell with a head trigger under it and its gems
// waiting inside, hidden. The gems are the holder's children, not the
// brick's, so the brick's look never reaches them.
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    const int count = placed.Int("gems");
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    GameObject& holder = scene.Create("gemBrick", level.levelRoot);
    holder.SetTag(PickupLook::StaticObjectTag);
    holder.SetPosition(cell);
    holder.Add<WakeUp>();

    GameObject& brick = scene.Create("brick", &holder);
    brick.SetLayer(Layers::GroundBlock);
    brick.SetLocalPosition({0.0f, 0.0f});
    brick.Add<BoxCollider>(Vec2{1.0f, 1.0f});
    auto& renderer =
        brick.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem_brick.svg"), PickupLook::SortingOrder);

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
        gem.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem.svg"), PickupLook::FlyingGemSortingOrder);
        gem.Add<WakeUp>();
        gem.Add<CoinBrickPick>();
        gem.SetActive(false);
        release.coins.emplace_back(&gem);
    }
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

ObjectKind GemBrickKind::Kind() {
    return {"GemBrick", {PropertySpec::Int("gems", DefaultGems).Range(1, MaxGems)}, Build};
}

}  // namespace hop

#include "projectiles/CannonKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "projectiles/BulletCannon.hpp"
#include "projectiles/CannonManager.hpp"

namespace hop {
namespace {
constexpr int SortingOrder = 3;
// Left of the barrel's mouth and clear of the cannon's box, so a ball
// never starts inside a collider.
constexpr Vec2 MuzzleOffset{-0.85f, 0.1f};

const KindFields<CannonManager>& Fields() {
    static const auto fields = KindFields<CannonManager>()
                                   .Float("bulletSpeed", &CannonManager::bulletSpeed)
                                   .Range(0.5, 30)
                                   .Int("poolSize", &CannonManager::poolSize)
                                   .Range(1, 16);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    // Untagged: never put to sleep, so the pool's balls fly on with the player away.
    GameObject& holder = scene.Create("cannonHolder", level.levelRoot);
    holder.SetPosition(placed.object().position);
    GameObject& cannon = scene.Create("cannon", &holder);
    cannon.SetLayer(Layers::Ground);
    cannon.SetLocalPosition({0.0f, 0.0f});
    cannon.Add<BoxCollider>(Vec2{1.0f, 1.0f});
    cannon.Add<SpriteRenderer>(Sprite::Load("sprites/projectiles/cannon.svg"), SortingOrder);
    GameObject& muzzle = scene.Create("startBulletPosition", &cannon);
    muzzle.SetLocalPosition(MuzzleOffset);
    auto& manager = cannon.Add<CannonManager>();
    Fields().Apply(placed, manager);
    manager.bulletObject = &BulletCannon::CreateTemplate(scene, &holder);
    manager.startBulletPosition = &muzzle;
    level.placed.push_back(&holder);
    return true;
}
}  // namespace

ObjectKind CannonKind::Kind() { return {"Cannon", Fields().Specs(), Build}; }

}  // namespace hop

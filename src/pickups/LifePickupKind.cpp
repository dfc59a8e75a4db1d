#include "pickups/LifePickupKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/LifePick.hpp"
#include "pickups/PickupLook.hpp"
#include "pickups/ReleasedPickups.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float TriggerRadius = 0.4f;  // world units

// It hangs where it is placed, managed by distance like any static object;
// its effect is not its child, as the pickup switches itself off.
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = scene.Create("lifePickup", level.levelRoot);
    o.SetTag(PickupLook::StaticObjectTag);
    o.SetLayer(Layers::Pick);
    o.SetPosition(placed.object().position);
    o.Add<CircleCollider>(TriggerRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/life.svg"), PickupLook::SortingOrder);
    o.Add<WakeUp>();
    o.Add<LifePick>().lifePicked = Ref<GameObject>(&ReleasedPickups::LifeEffect(scene, *level.levelRoot));
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind LifePickupKind::Kind() { return {"LifePickup", {}, Build}; }

}  // namespace hop

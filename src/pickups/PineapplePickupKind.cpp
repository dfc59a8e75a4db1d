/*
 * Turns a placed map object into a pineapple pickup: a trigger circle with a sprite and an
 * AnanasPick. One field table serves both ends, as Kind() publishes its specs and Build applies
 * the same table to the new component, so the two cannot drift apart. Build also creates the
 * hidden effect and records the pickup in the level's placed list.
 */
#include "pickups/PineapplePickupKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/AnanasPick.hpp"
#include "pickups/PickupLook.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float TriggerRadius = 0.4f;  // world units

const KindFields<AnanasPick>& Fields() {
    // Built on the first call and shared afterwards. Each Range belongs to the Int before it: 0 to
    // 90 for the angle, 0 to 720 for the speed.
    static const auto fields = KindFields<AnanasPick>()
                                   .Int("ROTATION_ANGLE", &AnanasPick::ROTATION_ANGLE)
                                   .Range(0, 90)
                                   .Int("speed", &AnanasPick::speed)
                                   .Range(0, 720);
    return fields;
}

// The effect is its child: the pickup stays active to run the fade.
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = scene.Create("pineapplePickup", level.levelRoot);
    o.SetTag(PickupLook::StaticObjectTag);
    o.SetLayer(Layers::Pick);
    o.SetPosition(placed.object().position);
    o.Add<CircleCollider>(TriggerRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/pineapple_pickup.svg"), PickupLook::SortingOrder);
    o.Add<WakeUp>();
    auto& pick = o.Add<AnanasPick>();
    Fields().Apply(placed, pick);
    pick.pick = Ref<GameObject>(
        &PickupLook::Effect(scene, o, "pineapplePicked", "sprites/pickups/pineapple_pickup.svg", {}, 1.0f));
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind PineapplePickupKind::Kind() { return {"PineapplePickup", Fields().Specs(), Build}; }

}  // namespace hop

/*
 * Assembles the pickups a block lets go: a dynamic body with a solid circle, a separate trigger
 * square for the player, and the component that handles the taking. Life and Shield share the
 * helpers for body and sensor, then add their own parts. Both return the pickup inactive, so
 * nothing falls or can be taken until the caller activates it.
 */
#include "pickups/ReleasedPickups.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "pickups/LifePick.hpp"
#include "pickups/LifePicked.hpp"
#include "pickups/PickupLook.hpp"
#include "pickups/ShieldPick.hpp"

namespace hop {
namespace {
constexpr float SensorSize = 0.8f;  // world units, the player's sensor square

GameObject& Body(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 local) {
    GameObject& o = scene.Create(name, &parent);
    o.SetLayer(Layers::Blocks);
    o.SetLocalPosition(local);
    o.Add<SpriteRenderer>(Sprite::Load(sprite), PickupLook::SortingOrder);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    // Keeps physics from turning the picture when the circle lands or rolls against something.
    body.SetFixedRotation(true);
    o.Add<CircleCollider>(ReleasedPickups::Radius);
    return o;
}

void Sensor(Scene& scene, GameObject& pickup) {
    // Not a circle: the shield turns only its circles into triggers.
    GameObject& sensor = scene.Create("pickArea", &pickup);
    sensor.SetLayer(Layers::Pick);
    // The square reaches 0.4 from the centre and the solid circle 0.35, so the sensor extends
    // slightly past the solid part on each side.
    sensor.Add<BoxCollider>(Vec2{SensorSize, SensorSize}).SetTrigger(true);
}
}  // namespace

GameObject& ReleasedPickups::LifeEffect(Scene& scene, GameObject& parent) {
    // The zero offset puts the heart at the parent's origin, not at the `local` position Life()
    // gives its pickup.
    GameObject& effect = PickupLook::Effect(scene, parent, "lifePicked", "sprites/pickups/life.svg", {}, 1.0f);
    effect.Add<LifePicked>();
    return effect;
}

GameObject& ReleasedPickups::Life(Scene& scene, GameObject& parent, Vec2 local) {
    GameObject& o = Body(scene, parent, "lifePickup", "sprites/pickups/life.svg", local);
    Sensor(scene, o);
    o.Add<LifePick>().lifePicked = Ref<GameObject>(&LifeEffect(scene, parent));
    o.SetActive(false);
    return o;
}

GameObject& ReleasedPickups::Shield(Scene& scene, GameObject& parent, Vec2 local) {
    GameObject& o = Body(scene, parent, "shieldPickup", "sprites/pickups/shield.svg", local);
    // Must be created before the sensor: ShieldPick::InitShieldPick takes child 0 as the bubble,
    // and the sensor has no sprite to shimmer.
    GameObject& bubble = scene.Create("bubble", &o);
    bubble.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/shield_bubble.svg"), PickupLook::SortingOrder + 1);
    Sensor(scene, o);
    o.Add<ShieldPick>();
    o.SetActive(false);
    return o;
}

}  // namespace hop

/*
 * Builds a sprite object with a dynamic body under a given parent and returns it switched off,
 * ready to be activated later.
 */
#include "pickups/PickupLook.hpp"

#include "engine/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hop {

GameObject& PickupLook::Effect(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 local,
                               float gravity, Vec2 velocity) {
    GameObject& e = scene.Create(name, &parent);
    // With {} the effect starts at the parent's origin, which is the pickup's own position only
    // when the pickup is the parent.
    e.SetLocalPosition(local);
    e.Add<SpriteRenderer>(Sprite::Load(sprite), EffectSortingOrder);
    auto& body = e.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    body.SetGravityScale(gravity);
    body.SetVelocity(velocity);
    e.SetActive(false);
    return e;
}

}  // namespace hop

/*
 * Supplies the parts enemy builders have in common: a tagged, layered dynamic body with its
 * sprite, empty child markers for probes, and an animator asset. Create hangs the object under the
 * level root and returns it for the caller to add colliders, animation and behaviour.
 */
#include "enemies/EnemyBody.hpp"

#include <string>

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {

GameObject& EnemyBody::Create(LevelContext& level, const char* name, Vec2 position, const char* sprite) {
    GameObject& o = level.scene().Create(name, level.levelRoot);
    o.SetTag(MovingObjectTag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(position);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    body.SetFixedRotation(true);
    body.SetGravityScale(Gravity);
    auto& renderer = o.Add<SpriteRenderer>(Sprite::Load(sprite), SortingOrder);
    renderer.flipX = true;
    o.Add<WakeUp>();
    return o;
}

GameObject& EnemyBody::Marker(Scene& scene, GameObject& parent, const char* name, Vec2 local) {
    GameObject& m = scene.Create(name, &parent);
    // Local to the parent, so the marker is carried along with it and changes sides when the
    // parent's x scale is negated.
    m.SetLocalPosition(local);
    return m;
}

std::shared_ptr<const AnimatorController> EnemyBody::Controller(const char* asset) {
    std::string error;
    return AnimatorController::Load(asset, error);
}

}  // namespace hop

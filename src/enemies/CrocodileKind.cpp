/*
 * Registers the crocodile as a placeable kind. Build turns the common enemy body into a kinematic
 * one drawn behind the ground, gives it a trigger capsule and animation, then adds the behaviour
 * with its placed values. The placed point becomes the top of the dive, since Crocodile takes its
 * upper bound from the position at set-up.
 */
#include "enemies/CrocodileKind.hpp"

#include "enemies/Crocodile.hpp"
#include "enemies/EnemyBody.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
constexpr int SortingOrder = -3;  // behind the ground, which hides it at the bottom of its pit

const KindFields<Crocodile>& Fields() {
    // The speed starts at 0.1 rather than 0 because a motionless crocodile would never cross a
    // bound and so never change state.
    static const auto fields = KindFields<Crocodile>()
                                   .Float("speed", &Crocodile::speed)
                                   .Range(0.1, 20)
                                   .Float("distanceToPass", &Crocodile::distanceToPass)
                                   .Range(0, 20);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = EnemyBody::Create(level, "crocodile", placed.object().position, "sprites/enemies/crocodile_0.svg");
    // Moved by its velocity only, never by gravity or pushes.
    o.Get<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    auto* renderer = o.Get<SpriteRenderer>();
    renderer->flipX = false;
    renderer->sortingOrder = SortingOrder;
    // Reaches from 0.725 below the centre to 0.625 above it; as a trigger it reports touches
    // without blocking anyone.
    o.Add<CapsuleCollider>(Vec2{0.75f, 1.35f}, Vec2{0.0f, -0.05f}).SetTrigger(true);
    o.Add<Animator>(EnemyBody::Controller("anim/crocodile.json"));
    Fields().Apply(placed, o.Add<Crocodile>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind CrocodileKind::Kind() { return {"Crocodile", Fields().Specs(), Build}; }

}  // namespace hop

#include "enemies/WalkerKind.hpp"

#include "core/Layers.hpp"
#include "enemies/EnemyBody.hpp"
#include "enemies/EnemyMovement.hpp"
#include "enemies/PlayerDieBySnail.hpp"
#include "enemies/SnailDie.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
const KindFields<EnemyMovement>& Fields() {
    static const auto fields = KindFields<EnemyMovement>()
                                   .Float("moveSpeed", &EnemyMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("diedInterval", &EnemyMovement::diedInterval)
                                   .Range(0, 60)
                                   .Float("deathVelocity", &EnemyMovement::deathVelocity)
                                   .Range(0, 50)
                                   .Float("wallCheckRadius", &EnemyMovement::wallCheckRadius)
                                   .Range(0, 5);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = EnemyBody::Create(level, "walker", placed.object().position, "sprites/enemies/walker_0.svg");
    // The solid part only holds it on the ground; it stays under the stomp
    // trigger so a falling player meets the stomp before anything solid.
    o.Add<CapsuleCollider>(Vec2{0.6f, 0.5f}, Vec2{0.0f, -0.25f});
    o.Add<Animator>(EnemyBody::Controller("anim/walker.json"));

    GameObject& stomp = scene.Create("stomp", &o);
    stomp.SetLayer(Layers::Enemy);
    stomp.Add<CapsuleCollider>(Vec2{0.9f, 0.5f}, Vec2{0.0f, 0.25f}).SetTrigger(true);
    stomp.Add<SnailDie>();
    // Wider than the solid part, so a side touch reaches it first; its top
    // stays 0.1 under the stomp trigger so one falling step never meets both.
    GameObject& bodyTrigger = scene.Create("body", &o);
    bodyTrigger.SetLayer(Layers::Enemy);
    bodyTrigger.Add<CapsuleCollider>(Vec2{1.0f, 0.35f}, Vec2{0.0f, -0.275f}).SetTrigger(true);
    bodyTrigger.Add<PlayerDieBySnail>();

    auto& walker = o.Add<EnemyMovement>();
    Fields().Apply(placed, walker);
    // Down-probe markers 0.4 above the feet, so one unit reaches the ground.
    walker.wallCheck = &EnemyBody::Marker(scene, o, "wallCheck", {0.4f, -0.2f});
    walker.fallingCheck = &EnemyBody::Marker(scene, o, "fallingCheck", {0.45f, -0.1f});
    walker.blockCheck = &EnemyBody::Marker(scene, o, "blockCheck", {-0.2f, -0.1f});
    walker.blockCheck2 = &EnemyBody::Marker(scene, o, "blockCheck2", {0.2f, -0.1f});
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind WalkerKind::Kind() { return {"Walker", Fields().Specs(), Build}; }

}  // namespace hop

#include "enemies/EnemyKinds.hpp"

#include <memory>
#include <string>

#include "core/Layers.hpp"
#include "enemies/EnemyMovement.hpp"
#include "enemies/Jez.hpp"
#include "enemies/PlayerDieBySnail.hpp"
#include "enemies/SnailDie.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "levels/PrefabRegistry.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr const char* MovingObjectTag = "MovingObject";
constexpr float EnemyGravity = 2.0f;
constexpr int EnemySortingOrder = 3;         // above the ground, under the player
constexpr float HedgehogHalfHeight = 0.35f;  // world units, feet on the bottom of the sprite

std::shared_ptr<const AnimatorController> LoadController(const char* asset) {
    std::string error;
    return AnimatorController::Load(asset, error);
}

GameObject& Marker(Scene& scene, GameObject& parent, const char* name, Vec2 local) {
    GameObject& m = scene.Create(name, &parent);
    m.SetLocalPosition(local);
    return m;
}

// The body every walking enemy shares: dynamic, upright, on the Enemy layer,
// managed by distance. The art faces left; levels author enemies facing
// right and their set-up mirrors them once, so the sprite is drawn flipped.
GameObject& EnemyBody(LevelContext& level, const char* name, Vec2 position, const char* sprite) {
    GameObject& o = level.scene().Create(name, level.levelRoot);
    o.SetTag(MovingObjectTag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(position);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    body.SetFixedRotation(true);
    body.SetGravityScale(EnemyGravity);
    auto& renderer = o.Add<SpriteRenderer>(Sprite::Load(sprite), EnemySortingOrder);
    renderer.flipX = true;
    o.Add<WakeUp>();
    return o;
}

// The placed point is the centre of the one-unit cell the enemy stands in.
bool BuildWalker(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = EnemyBody(level, "walker", placed.object().position, "sprites/enemies/walker_0.svg");
    // The solid part only holds it on the ground; it stays under the stomp
    // trigger so a falling player meets the stomp before anything solid.
    o.Add<CapsuleCollider>(Vec2{0.6f, 0.5f}, Vec2{0.0f, -0.25f});
    o.Add<Animator>(LoadController("anim/walker.json"));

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
    walker.diedInterval = placed.Float("diedInterval");
    walker.deathVelocity = placed.Float("deathVelocity");
    walker.moveSpeed = placed.Float("moveSpeed");
    walker.wallCheckRadius = placed.Float("wallCheckRadius");
    // Down-probe markers 0.4 above the feet, so one unit reaches the ground.
    walker.wallCheck = &Marker(scene, o, "wallCheck", {0.4f, -0.2f});
    walker.fallingCheck = &Marker(scene, o, "fallingCheck", {0.45f, -0.1f});
    walker.blockCheck = &Marker(scene, o, "blockCheck", {-0.2f, -0.1f});
    walker.blockCheck2 = &Marker(scene, o, "blockCheck2", {0.2f, -0.1f});
    level.placed.push_back(&o);
    return true;
}

bool BuildHedgehog(LevelContext& level, const PlacedObject& placed, std::string&) {
    const Vec2 cell = placed.object().position;
    GameObject& o =
        EnemyBody(level, "hedgehog", {cell.x, cell.y - 0.5f + HedgehogHalfHeight}, "sprites/enemies/hedgehog_0.svg");
    o.Add<CapsuleCollider>(Vec2{0.7f, 0.45f}, Vec2{0.0f, -0.125f});
    // Taller than the solid part: a touch from above still reaches it.
    o.Add<CapsuleCollider>(Vec2{0.95f, 0.6f}).SetTrigger(true);
    o.Add<Animator>(LoadController("anim/hedgehog.json"));
    auto& jez = o.Add<Jez>();
    jez.moveSpeed = placed.Float("moveSpeed");
    jez.wallCheckRadius = placed.Float("wallCheckRadius");
    jez.wallCheck = &Marker(level.scene(), o, "wallCheck", {0.45f, -0.1f});
    level.placed.push_back(&o);
    return true;
}
}  // namespace

void EnemyKinds::Register(PrefabRegistry& registry) {
    registry.Register({"Walker",
                       {PropertySpec::Float("moveSpeed", 1.5), PropertySpec::Float("diedInterval", 3.0),
                        PropertySpec::Float("deathVelocity", 6.0), PropertySpec::Float("wallCheckRadius", 0.2)},
                       BuildWalker});
    registry.Register({"Hedgehog",
                       {PropertySpec::Float("moveSpeed", 1.5), PropertySpec::Float("wallCheckRadius", 0.2)},
                       BuildHedgehog});
}

}  // namespace hop

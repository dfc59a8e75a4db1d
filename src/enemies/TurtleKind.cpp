#include "enemies/TurtleKind.hpp"

#include "core/Layers.hpp"
#include "enemies/EnemyBody.hpp"
#include "enemies/PlayerDieByTurtle.hpp"
#include "enemies/TurtleDie.hpp"
#include "enemies/TurtleMovement.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
// The origin sits 0.2 above the feet: the body trigger's fixed shapes then
// stay under a pineapple's flight height, which only the stomp trigger meets.
constexpr float FeetBelow = 0.2f;            // world units from the origin down to the feet
constexpr float MarkerY = 0.4f - FeetBelow;  // down-probe markers 0.4 above the feet
constexpr float SpriteHeight = 1.0f;         // world units: the 128 x 64 canvas

const KindFields<TurtleMovement>& Fields() {
    static const auto fields = KindFields<TurtleMovement>()
                                   .Float("moveSpeed", &TurtleMovement::moveSpeed)
                                   .Range(0, 20)
                                   .Float("deadMovingSpeed", &TurtleMovement::deadMovingSpeed)
                                   .Range(0, 30)
                                   .Float("wallCheckRadius", &TurtleMovement::wallCheckRadius)
                                   .Range(0, 5)
                                   .Float("aliveInterval", &TurtleMovement::aliveInterval)
                                   .Range(0, 60);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    const Vec2 cell = placed.object().position;
    GameObject& o =
        EnemyBody::Create(level, "turtle", {cell.x, cell.y - 0.5f + FeetBelow}, "sprites/enemies/turtle_0.svg");
    // Drawn as authored, facing left: the turtle is not mirrored at set-up.
    auto* renderer = o.Get<SpriteRenderer>();
    renderer->flipX = false;
    renderer->pivot = {0.5f, FeetBelow / SpriteHeight};  // feet on the canvas's bottom edge
    // The solid capsule that holds it on the ground (helpCollider): inside
    // the body trigger's shell shape too, so a sliding shell's trigger meets
    // the player before its solid part can push him.
    o.Add<CapsuleCollider>(Vec2{0.8f, 0.45f}, Vec2{0.25f, 0.225f - FeetBelow});
    o.Add<Animator>(EnemyBody::Controller("anim/turtle.json"));

    // Children in the order the turtle reads them.
    EnemyBody::Marker(scene, o, "wallCheck", {-0.7f, 0.05f});
    EnemyBody::Marker(scene, o, "fallingCheck", {-0.55f, MarkerY});
    GameObject& body = scene.Create("body", &o);
    body.SetLayer(Layers::Enemy);
    body.Add<CapsuleCollider>(TurtleMovement::WalkingSize, TurtleMovement::WalkingOffset).SetTrigger(true);
    body.Add<PlayerDieByTurtle>();
    // Its bottom 0.1 over the body trigger's top, so a falling player meets
    // the stomp first.
    GameObject& stomp = scene.Create("stomp", &o);
    stomp.SetLayer(Layers::Enemy);
    stomp.Add<CapsuleCollider>(Vec2{1.3f, 0.45f}, Vec2{0.15f, 0.66f}).SetTrigger(true);
    stomp.Add<TurtleDie>();
    // Under both ends of the solid capsule.
    EnemyBody::Marker(scene, o, "blockCheck", {-0.1f, MarkerY});
    EnemyBody::Marker(scene, o, "blockCheck2", {0.6f, MarkerY});

    auto& turtle = o.Add<TurtleMovement>();
    Fields().Apply(placed, turtle);
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind TurtleKind::Kind() { return {"Turtle", Fields().Specs(), Build}; }

}  // namespace hop

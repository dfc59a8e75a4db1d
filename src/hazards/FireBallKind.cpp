/*
 * Builds one fire ball from a placed object: a kinematic body, a trigger circle, a sprite and the
 * controller that drives them. Build has no failing case, so it leaves the error text unnamed and
 * returns true.
 */
#include "hazards/FireBallKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/FireBallController.hpp"
#include "hazards/HazardLook.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float TriggerRadius = 0.33f;  // world units, at scale 1

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("fireBall", level.levelRoot);
    o.SetTag(FireBallController::Tag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(placed.object().position);
    // Kinematic, moved by its velocity: it passes through the terrain.
    o.Add<Rigidbody>(BodyType::Kinematic);
    o.Add<CircleCollider>(TriggerRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/fire_ball.svg"), HazardLook::SortingOrder + 1);
    // KnockOut looks this component up to mark the ball as finished.
    o.Add<WakeUp>();
    o.Add<FireBallController>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

// The empty list means that a level has no fields to set on this kind.
ObjectKind FireBallKind::Kind() { return {"FireBall", {}, Build}; }

}  // namespace hop

/*
 * Builds a rolling log with a dynamic body, a solid circle and a slightly larger trigger circle,
 * then lets the level's fields adjust its Balvan component. The same field table serves Kind,
 * which publishes the specs, and Build, which applies the placed values, so the two cannot drift
 * apart.
 */
#include "hazards/LogKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/Balvan.hpp"
#include "hazards/HazardLook.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float Radius = 0.5f;          // world units: it fills its cell
constexpr float TriggerRadius = 0.58f;  // a touch reaches it before the solid part stops the player
constexpr float Mass = 5.0f;

const KindFields<Balvan>& Fields() {
    // Built once, on first use, and shared by later calls; each Range bounds the field named just
    // before it.
    static const auto fields = KindFields<Balvan>()
                                   .Float("speed", &Balvan::speed)
                                   .Range(0, 100000)
                                   .Float("torque", &Balvan::torque)
                                   .Range(-100000, 100000);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("log", level.levelRoot);
    // The log travels, so it must be woken by where it is now, not where it was placed.
    o.SetTag(HazardLook::MovingObjectTag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(placed.object().position);
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(Mass);
    o.Add<CircleCollider>(Radius);
    // Reaches 0.58 - 0.5 = 0.08 units beyond the solid circle.
    o.Add<CircleCollider>(TriggerRadius).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/log.svg"), HazardLook::SortingOrder);
    o.Add<WakeUp>();
    Fields().Apply(placed, o.Add<Balvan>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind LogKind::Kind() { return {"Log", Fields().Specs(), Build}; }

}  // namespace hop

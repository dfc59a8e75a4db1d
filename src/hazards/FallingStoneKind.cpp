#include "hazards/FallingStoneKind.hpp"

#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "hazards/HazardLook.hpp"
#include "hazards/StoneFalling.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr Vec2 SolidSize{0.9f, 0.9f};    // what it rests on
constexpr Vec2 TriggerSize{1.0f, 1.0f};  // what hurts: a little beyond the solid part

const KindFields<StoneFalling>& Fields() {
    static const auto fields = KindFields<StoneFalling>()
                                   .Float("playerOffset", &StoneFalling::playerOffset)
                                   .Range(-20, 20)
                                   .Float("gravityFalling", &StoneFalling::gravityFalling)
                                   .Range(0.1, 10);
    return fields;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& o = scene.Create("stone", level.levelRoot);
    o.SetTag(HazardLook::StaticObjectTag);
    o.SetLayer(Layers::Enemy);
    o.SetPosition(placed.object().position);
    // Dynamic without gravity: it hangs until its gravity is raised.
    auto& body = o.Add<Rigidbody>(BodyType::Dynamic);
    body.SetMass(1.0f);
    body.SetFixedRotation(true);
    body.SetGravityScale(0.0f);
    o.Add<BoxCollider>(TriggerSize).SetTrigger(true);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/hazards/stone.svg"), HazardLook::SortingOrder);
    // The solid part on a harmless layer: it lands on every terrain layer
    // but never pushes the player, whom only the trigger concerns.
    GameObject& solid = scene.Create("stoneSolid", &o);
    solid.SetLayer(Layers::Blocks);
    solid.Add<BoxCollider>(SolidSize);
    o.Add<WakeUp>();
    Fields().Apply(placed, o.Add<StoneFalling>());
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind FallingStoneKind::Kind() { return {"FallingStone", Fields().Specs(), Build}; }

}  // namespace hop
